#pragma once
// What the scene loaders call to build a scene's model, by scene name. A scene's installer fills
// its entry once per process: LoaderCreated runs when the scene's SceneLoader is created (after the
// scene's earlier model was released, for "Main" and "TimeMachine"), LoaderStarted in the
// loader's first frame, SceneStarted one frame after that (tied to the loader: it does not run
// when the scene is gone by then). A scene without an entry builds nothing.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace delve {

class SceneInstallerHooks {
public:
    struct Hooks {
        std::function<void()> LoaderCreated;
        std::function<void()> LoaderStarted;
        std::function<void()> SceneStarted;
    };

    SceneInstallerHooks() = delete;

    // Sets (or replaces) the hooks of a scene.
    static void Set(std::string scene, Hooks hooks);
    static void Remove(std::string_view scene);
    // Forgets every entry (for tests, which stand for fresh processes).
    static void Clear();
    // A copy of the scene's hooks (all empty when it has none), so a hook may change the table.
    [[nodiscard]] static Hooks Get(std::string_view scene);

private:
    static std::map<std::string, Hooks, std::less<>>& Table();
};

}  // namespace delve
