#pragma once
// Connects the foundations to the layers above them (LayerLinks) and the installers to the scene
// flow: the hooks of "Main" and "TimeMachine" (created, first frame, one frame later) and of the
// two editor scenes, and each scene kind's release steps (its registries, after every runner). Call once per process, after the scene flow's
// tables are set up (RegisterScenes does); a second call replaces the hooks and adds release
// steps that do nothing more.

namespace delve::engine {
class SceneManager;
}

namespace delve {

class SceneInstallers {
public:
    SceneInstallers() = delete;
    static void Register();
    // The whole game's scenes: the installers' hooks (Register), then the six scenes with the
    // start-up component in "Initialize".
    static void RegisterScenes(engine::SceneManager& scenes);
};

}  // namespace delve
