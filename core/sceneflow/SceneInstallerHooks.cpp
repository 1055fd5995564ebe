/*
 * Holds the hooks of each scene in one process-wide table keyed by scene name, which Set, Remove,
 * Clear and Get share.
 */
#include "core/sceneflow/SceneInstallerHooks.h"

#include <utility>

namespace delve {

std::map<std::string, SceneInstallerHooks::Hooks, std::less<>>& SceneInstallerHooks::Table() {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string.
    static std::map<std::string, Hooks, std::less<>> table;
    return table;
}

void SceneInstallerHooks::Set(std::string scene, Hooks hooks) {
    // Replaces the whole entry: hooks left empty in the new value do not keep their earlier
    // functions.
    Table().insert_or_assign(std::move(scene), std::move(hooks));
}

void SceneInstallerHooks::Remove(std::string_view scene) {
    auto& table = Table();
    if (auto it = table.find(scene); it != table.end()) table.erase(it);
}

void SceneInstallerHooks::Clear() {
    Table().clear();
}

SceneInstallerHooks::Hooks SceneInstallerHooks::Get(std::string_view scene) {
    const auto& table = Table();
    if (auto it = table.find(scene); it != table.end()) return it->second;
    return {};
}

}  // namespace delve
