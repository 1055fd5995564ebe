#include "core/SingletonManager.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/io/Log.h"

namespace delve {

std::vector<std::shared_ptr<IReleasable>>& SingletonManager::Registry() {
    static std::vector<std::shared_ptr<IReleasable>> m_release;
    return m_release;
}

void SingletonManager::Register(std::shared_ptr<IReleasable> releasable) {
    if (releasable == nullptr) return;
    Registry().push_back(std::move(releasable));
}

void SingletonManager::ReleaseAll() {
    // Taken out first, so a release that registers something cannot disturb the walk.
    std::vector<std::shared_ptr<IReleasable>> entries = std::exchange(Registry(), {});
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        try {
            (*it)->Release();
        } catch (const std::exception& e) {
            io::Log::Error(std::string("A runner failed to release: ") + e.what());
        } catch (...) {
            io::Log::Error("A runner failed to release");
        }
    }
    // Freed in the same order as released: the last made first.
    while (!entries.empty()) entries.pop_back();
}

std::size_t SingletonManager::Count() {
    return Registry().size();
}

std::vector<std::shared_ptr<IReleasable>> SingletonManager::Entries() {
    return Registry();
}

}  // namespace delve
