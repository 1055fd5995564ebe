#pragma once
// The level skips in "Main": a row at the foot of the screen, shown once skips are open, with the
// free skip (by a rewarded ad) and the small skip (for gems), and the popups the skip sequence
// shows (entry, loading, success with the coins paid, unlocked).

namespace delve::engine {
class GameObject;
}

namespace delve {
class BindingManager;
}

namespace delve::scenes {

void BuildLevelSkipScreens(BindingManager& registry, engine::GameObject& canvas);

}  // namespace delve::scenes
