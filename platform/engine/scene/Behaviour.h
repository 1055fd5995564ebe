#pragma once
// A component with an enabled flag, the per-frame hooks and routines. The engine's order:
// - Awake then OnEnable when the object becomes active in the hierarchy (or at AddComponent on an
//   active object); OnEnable again each time it becomes active and enabled again.
// - Start once, before its first Update, in the start pass of the first frame in which it is
//   active and enabled (behaviours enabled during the Update pass start in the next frame).
// - Update and LateUpdate every frame while active and enabled, in the order behaviours became
//   enabled. A behaviour that does not override one of them is left out of that pass after the
//   first call, so that behaviours without per-frame work cost nothing per frame. The base hooks
//   are private: an override cannot call them.
// - OnDisable when it is disabled or its object (or a parent) is deactivated or destroyed; its
//   routines stop then. OnDestroy after OnDisable when it is destroyed.
// Errors thrown from a hook are logged and the frame goes on.

#include <vector>

#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Component.h"

namespace delve::engine {

namespace detail {
class RoutineState;
}

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // The behaviour's own flag.
    [[nodiscard]] bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its OnEnable has run.
    [[nodiscard]] bool isActiveAndEnabled() const { return m_activeAndEnabled; }

    // A paused behaviour is passed over by the Update pass (its other hooks still run) until it
    // is resumed, and then comes back in its old place among the others: for a behaviour with
    // nothing to do for a while, which is told when it has. A pause outlasts disabling.
    [[nodiscard]] bool updatePaused() const { return m_updatePaused; }
    void SetUpdatePaused(bool paused);

    // Runs the routine's first step at once and the rest over later frames. Refused (with a
    // warning, returning a handle that is not running) while the behaviour is disabled, its object
    // inactive, or it is being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine this behaviour started; other handles are ignored.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Behaviour();
    Behaviour(const Behaviour& other);

    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}

private:
    friend class Lifecycle;
    friend class RoutineScheduler;

    // The base hooks take the behaviour out of their pass.
    virtual void Update();
    virtual void LateUpdate();

    bool m_enabled = true;
    bool m_activeAndEnabled = false;
    bool m_started = false;
    bool m_startQueued = false;
    // Cleared when the base hook ran: the behaviour has no work in that pass.
    bool m_hasUpdate = true;
    bool m_hasLateUpdate = true;
    bool m_updatePaused = false;
    // Position in the engine's list of active and enabled behaviours, and in the lists its
    // Update and LateUpdate passes walk, or -1.
    long m_updateIndex = -1;
    long m_updateSlot = -1;
    long m_lateUpdateSlot = -1;
    std::vector<detail::RoutineState*> m_routines;
};

}  // namespace delve::engine
