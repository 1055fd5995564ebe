#pragma once
// The controls that move between "Main" and the fortune pod's scene "TimeMachine". Entering stamps
// the entry time (which starts the pod's cooldown) and is refused while the pod is not available;
// leaving first ends the run. Either way the scene's transition overlay shows, and one second
// later the scene switch starts; a control switches once, so a second tap does nothing.

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::scenes {

class GambleSceneSwitch : public engine::Behaviour {
public:
    enum class Target { TimeMachine = 0, Main = 1 };

    GambleSceneSwitch() = default;
    explicit GambleSceneSwitch(Target target) : m_target(target) {}
    GambleSceneSwitch(const GambleSceneSwitch&) = default;

    // True when the switch was started.
    bool Press();
    [[nodiscard]] bool Switching() const { return m_switching; }

private:
    static engine::Routine SwitchAfterOverlay(Target target);

    Target m_target = Target::TimeMachine;
    bool m_switching = false;
};

}  // namespace delve::scenes
