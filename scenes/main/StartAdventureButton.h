#pragma once
// The start-adventure button of the base camp: shown while the playfield waits at the camp (no
// chunk has been entered, no block is live), it leaves the camp for the first chunk.

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

void BuildStartAdventureButton(engine::GameObject& canvas);

}  // namespace delve::scenes
