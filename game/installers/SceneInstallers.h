#pragma once
// Connects the installers to the scene flow: the hooks of "Main" and "TimeMachine" (created,
// first frame, one frame later) and of the two editor scenes, and each scene kind's release
// steps (its registries, after every runner). Call once per process, after the scene flow's
// tables are set up (scenes::RegisterAll does); a second call replaces the hooks and adds release
// steps that do nothing more.

namespace delve {

class SceneInstallers {
public:
    SceneInstallers() = delete;
    static void Register();
};

}  // namespace delve
