#pragma once
// The prestige button of the heads-up display and the close button of the bag-opening screen:
// the button is usable once the main chunk has reached the prestige requirement and starts the
// prestige; the bag-opening screen, shown at the end of the sequence, closes with its button,
// which completes the sequence so that the next prestige can be taken. Built after the registry
// (the bag-opening screen is one of its anchors).

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

void BuildPrestigeHud(engine::GameObject& canvas);

}  // namespace delve::scenes
