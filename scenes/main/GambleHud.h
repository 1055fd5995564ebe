#pragma once
// The fortune pod's corner of the main screen: the button that enters the pod, usable while the
// pod is available, and the wait until the next run.

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

void BuildGambleHud(engine::GameObject& canvas);

}  // namespace delve::scenes
