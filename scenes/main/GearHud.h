#pragma once
// The gear and chest elements of the heads-up display of "Main": a button at the foot of the
// screen that opens the gear panel (the banked materials, the milestone progress with its chest
// collector, and one card per gear of the shown sets with its level, boosts, the price of its
// next level and its upgrade button), the popup of newly shown gear sets, and the reveal of an
// opened chest, which turns its cards on the display copy and ends the chest's sequence.

namespace delve {
class BindingManager;
}

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

// Builds the elements under the canvas and places the popups on the registry's holders; call it
// once the registry's anchors exist.
void BuildGearHud(engine::GameObject& canvas, BindingManager& registry);

}  // namespace delve::scenes
