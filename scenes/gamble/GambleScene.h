#pragma once
// The object tree of the fortune pod's scene "TimeMachine": the registry object "BindingManager"
// with the capsules and their animators, the machine, the card dim, the popups and the transition
// overlay; the screen with the four capsules, the level, the pot, and the continue, claim, give-up,
// pay and leave buttons, each calling the pod's rules. The scene's loader is made before this.

namespace delve::engine {
class Scene;
}

namespace delve::scenes {

void BuildGambleScene(engine::Scene& scene);

}  // namespace delve::scenes
