#include "platform/engine/scene/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/io/Log.h"

namespace delve::engine {

Behaviour::Behaviour() {
    m_isBehaviour = true;
}

Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) {}

Behaviour::~Behaviour() {
    // The engine unlists and stops a behaviour before it destroys it; this covers deletion
    // without the hooks (a scene torn down as a whole).
    if (m_updateIndex < 0 && m_routines.empty()) return;
    if (Engine* engine = Engine::TryCurrent()) {
        if (m_updateIndex >= 0) engine->lifecycle().Forget(*this);
        if (!m_routines.empty()) engine->routines().StopAll(*this);
    }
}

void Behaviour::Update() {
    if (Engine* engine = Engine::TryCurrent()) engine->lifecycle().LeavePass(*this, false);
}

void Behaviour::LateUpdate() {
    if (Engine* engine = Engine::TryCurrent()) engine->lifecycle().LeavePass(*this, true);
}

// The Update pass passes over a paused behaviour in its slot, so that resuming brings it back in
// its place, and in the pass under way when that slot is still ahead.
void Behaviour::SetUpdatePaused(bool paused) {
    m_updatePaused = paused;
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    if (!attached()) {
        m_enabled = enabled;
        return;
    }
    Engine::Current().lifecycle().SetEnabled(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!attached()) {
        io::Log::Warning("A routine was not started: its behaviour is not attached to an object");
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (Engine* engine = Engine::TryCurrent()) engine->routines().Stop(*this, handle);
}

void Behaviour::StopAllRoutines() {
    if (m_routines.empty()) return;
    if (Engine* engine = Engine::TryCurrent()) engine->routines().StopAll(*this);
}

}  // namespace delve::engine
