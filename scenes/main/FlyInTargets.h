#pragma once
// Where the fly-ins of rewards end: each fly-to target of the main registry stands on the counter
// or button that counts what flies there (coins and gold on the coin counter, gems and keys on
// theirs, chests and their cards on the chest button, berries on the hero list, on a leaf that
// the list does not lay out, materials and relics on the gear button).

namespace delve {
class BindingManager;
}

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

// Moves the registry's targets onto their places of the heads-up display under canvas; a place
// that the display does not have is logged and its target stays where it is.
void PlaceFlyInTargets(BindingManager& registry, engine::GameObject& canvas);

}  // namespace delve::scenes
