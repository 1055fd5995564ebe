#pragma once
// The switch of how many levels the hero list's buttons buy (one, ten, as many as the coins pay
// for), beside the hero list.

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

void BuildUpgradeStepToggle(engine::GameObject& canvas);

}  // namespace delve::scenes
