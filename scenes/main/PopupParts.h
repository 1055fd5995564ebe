#pragma once
// The parts the heads-up display's simple popups are made of: a panel, a line of text, a value
// bound to a runner's field, and the button that closes the popup.

#include <string>

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

// The popup's panel, `width` by `height`, on the popup's root.
void PopupPanel(engine::GameObject& root, float width, float height);
// The text of `key` at height `y` of the panel.
void PopupLine(engine::GameObject& root, const char* name, const std::string& key, float y);
// A text at height `y` bound to `field` of `cls`: a big number or a text.
void PopupValue(engine::GameObject& root, const char* cls, const char* field, bool bigNumber,
                float y);
// The "Close" button at height `y`, which hides the popup (the back key too).
void PopupClose(engine::GameObject& root, float y);

}  // namespace delve::scenes
