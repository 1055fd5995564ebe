#pragma once
// The texts of the scenes' screens come from the texts table by key, in the player's language:
// these put a key's text on a text widget (through LocalizedText, on its first frame) and make
// the caption of a button. A key without a text shows nothing; the check of the shipped texts
// finds every key a screen asks for.

#include <string>
#include <vector>

namespace delve::engine {
class GameObject;
}
namespace delve::ui {
class Text;
}

namespace delve::scenes {

// Shows the text of `key`, formatted with `args`, on the text widget.
void ShowKey(ui::Text& text, std::string key, std::vector<std::string> args = {});

// A caption filling the button (a child "Label", not in the way of its clicks) with the text of
// `key` at `size`.
ui::Text& KeyCaption(engine::GameObject& button, std::string key, int size);

}  // namespace delve::scenes
