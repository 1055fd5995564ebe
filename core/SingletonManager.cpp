#include "core/SingletonManager.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/io/Log.h"

namespace delve {

namespace {

// Never destroyed: runners may still be registered when the process ends, and their teardown must
// not race the teardown of the services they listen to.
std::vector<std::shared_ptr<IReleasable>>& ReleasedGeneration() {
    static auto* released = new std::vector<std::shared_ptr<IReleasable>>();
    return *released;
}

void FreeLastFirst(std::vector<std::shared_ptr<IReleasable>>& entries) {
    while (!entries.empty()) entries.pop_back();
}

}  // namespace

std::vector<std::shared_ptr<IReleasable>>& SingletonManager::Registry() {
    static auto* m_release = new std::vector<std::shared_ptr<IReleasable>>();
    return *m_release;
}

void SingletonManager::Register(std::shared_ptr<IReleasable> releasable) {
    if (releasable == nullptr) return;
    Registry().push_back(std::move(releasable));
}

void SingletonManager::ReleaseAll() {
    // The runners released last time: their scene and everything tied to it are gone by now.
    std::vector<std::shared_ptr<IReleasable>> previous = std::exchange(ReleasedGeneration(), {});
    FreeLastFirst(previous);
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
    // Kept until the next release: the scene's loader may still be alive (a restart asked for from
    // inside the scene), and what is tied to it may still reach these runners this frame.
    ReleasedGeneration() = std::move(entries);
}

std::size_t SingletonManager::ReleasedCount() {
    return ReleasedGeneration().size();
}

std::size_t SingletonManager::Count() {
    return Registry().size();
}

std::vector<std::shared_ptr<IReleasable>> SingletonManager::Entries() {
    return Registry();
}

}  // namespace delve
