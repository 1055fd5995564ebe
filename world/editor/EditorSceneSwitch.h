#pragma once
// The ways in and out of the level editor, as its controls start them: from the main game into
// the editor the player chose last ("AR" or "LevelEditor"), across to the other editor, and back
// to the main game. Each shows its scene's transition overlay and waits a second before the
// switch; a second request while one waits is ignored.

namespace delve {

class EditorSceneSwitch {
public:
    static constexpr float kTransitionSeconds = 1.0f;

    EditorSceneSwitch() = delete;

    // From the main game, into the editor of PlayerData.AREditorChosen.
    static void EnterEditor();
    // Saves, then to the other editor (which becomes the chosen one).
    static void SwitchEditor();
    // The editor's exit: saves and hands the level to the main game, then back to "Main".
    static void LeaveEditor();

    [[nodiscard]] static bool Pending() { return s_pending; }
    static void ResetForTests() { s_pending = false; }

private:
    inline static bool s_pending = false;
};

}  // namespace delve
