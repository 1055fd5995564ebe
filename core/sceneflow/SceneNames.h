#pragma once
// The names of the six scenes.

namespace delve {

struct SceneNames {
    static constexpr const char* kInitialize = "Initialize";
    static constexpr const char* kMain = "Main";
    static constexpr const char* kTimeMachine = "TimeMachine";
    static constexpr const char* kAR = "AR";
    static constexpr const char* kLevelEditor = "LevelEditor";
    static constexpr const char* kEmpty = "Empty";
};

}  // namespace delve
