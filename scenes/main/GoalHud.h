#pragma once
// The tutorial goal in the heads-up display of "Main": the goal shown (it follows the tutorial's
// step three seconds later) with its progress, a button that completes a goal the player only
// has to acknowledge, and a button that claims the gems of a completed goal.

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

void BuildGoalHud(engine::GameObject& canvas);

}  // namespace delve::scenes
