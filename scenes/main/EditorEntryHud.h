#pragma once
// The heads-up display's way into the level editor: a button shown once the editor is unlocked.

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

void BuildEditorEntryHud(engine::GameObject& canvas);

}  // namespace delve::scenes
