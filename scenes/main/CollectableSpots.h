#pragma once
// The places of the interface of "Main" where collectable rewards pop up, and the reward object
// itself: tapping it pays a random reward and removes it.

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

inline constexpr int kCollectableSpotCount = 4;

void BuildCollectableSpots(engine::GameObject& canvas);

}  // namespace delve::scenes
