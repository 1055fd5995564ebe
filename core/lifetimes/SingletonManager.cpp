#include "core/lifetimes/SingletonManager.h"

#include <exception>
#include <string>
#include <utility>

#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/Ref.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

struct Entry {
    std::shared_ptr<IReleasable> runner;
    // The loader of the scene the runner was made in; empty when there was none.
    engine::Ref<SceneLoader> scene;
};

// Never destroyed: runners may still be registered when the process ends, and their teardown must
// not race the teardown of the services they listen to.
std::vector<Entry>& Registered() {
    static auto* m_release = new std::vector<Entry>();
    return *m_release;
}

std::vector<Entry>& Released() {
    static auto* released = new std::vector<Entry>();
    return *released;
}

}  // namespace

void SingletonManager::Register(std::shared_ptr<IReleasable> releasable) {
    if (releasable == nullptr) return;
    FreeReleased();
    Registered().push_back(
        Entry{std::move(releasable), engine::Ref<SceneLoader>(SceneLoader::Instance())});
}

void SingletonManager::ReleaseAll() {
    FreeReleased();
    // Taken out first, so a release that registers something cannot disturb the walk.
    std::vector<Entry> entries = std::exchange(Registered(), {});
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        try {
            it->runner->Release();
        } catch (const std::exception& e) {
            io::Log::Error(std::string("A runner failed to release: ") + e.what());
        } catch (...) {
            io::Log::Error("A runner failed to release");
        }
    }
    auto& released = Released();
    for (Entry& entry : entries) released.push_back(std::move(entry));
    FreeReleased();
}

void SingletonManager::FreeReleased() {
    auto& released = Released();
    // Taken out first: a runner's destructor may reach the registry.
    std::vector<Entry> gone;
    std::vector<Entry> kept;
    for (Entry& entry : released) {
        (entry.scene.IsAlive() ? kept : gone).push_back(std::move(entry));
    }
    released = std::move(kept);
    while (!gone.empty()) gone.pop_back();
}

std::size_t SingletonManager::Count() {
    return Registered().size();
}

std::vector<std::shared_ptr<IReleasable>> SingletonManager::Entries() {
    std::vector<std::shared_ptr<IReleasable>> out;
    for (const Entry& entry : Registered()) out.push_back(entry.runner);
    return out;
}

std::size_t SingletonManager::ReleasedCount() {
    return Released().size();
}

}  // namespace delve
