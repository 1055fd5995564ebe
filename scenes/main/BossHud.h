#pragma once
// The boss road's part of the heads-up display of "Main": the boss timer (seconds left and the
// boss's health while a fight is on) with the give-up button, the "fight again" button while a
// boss is owed, the reward screens the boss success manager shows after a kill (the reward
// panel with its collect button, the freed companion's panel with its add-to-team button), and
// the boss road's templates, among them the dynamite the registry hands to the tap boost.

namespace delve {
class BindingManager;
}

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

void BuildBossHud(engine::GameObject& canvas, BindingManager& registry);

}  // namespace delve::scenes
