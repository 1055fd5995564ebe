#pragma once
// The game's own log front: every part of the game logs its warnings and errors through it.

#include <string_view>

namespace delve {

class Debug {
public:
    Debug() = delete;

    static void LogError(std::string_view text);
    static void LogWarning(std::string_view text);

    // A development build (extra checks and tools); off unless the app turns it on.
    [[nodiscard]] static bool isDebugBuild() { return s_debugBuild; }
    static void SetDebugBuild(bool debugBuild) { s_debugBuild = debugBuild; }

private:
    inline static bool s_debugBuild = false;
};

}  // namespace delve
