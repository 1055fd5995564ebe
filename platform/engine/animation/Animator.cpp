/*
 * Runs a named-state machine over a GameObject and its children, moving position, scale or
 * rotation as each state plays. The setters only store parameters and log the call; AnimationStep
 * later tests them through TakeTransition, moves the state's time on and writes the pose. Play and
 * SetController act at once, though the pose still waits for the next step. Enter is the one way
 * into a state: it notes each target's value at that moment, and ApplyMotions blends from there.
 * The running motions point into the controller's own data, so they must be cleared whenever the
 * controller changes.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/animation/CallRecord.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

// Transitions taken in one step at most, so that a loop of always-true transitions ends.
constexpr int kMaxTransitionsPerStep = 8;
// Summed frame lengths fall short of a round length by rounding; this much short counts as there.
constexpr float kTimeSlack = 1e-5f;

Vector3 Read(const Transform& t, AnimatorMotion::Property p) {
    switch (p) {
        case AnimatorMotion::Property::LocalPosition:
            return t.localPosition();
        case AnimatorMotion::Property::LocalScale:
            return t.localScale();
        case AnimatorMotion::Property::LocalEulerAngles:
            return t.localEulerAngles();
    }
    return {};
}

void Write(Transform& t, AnimatorMotion::Property p, const Vector3& v) {
    switch (p) {
        case AnimatorMotion::Property::LocalPosition:
            t.SetLocalPosition(v);
            return;
        case AnimatorMotion::Property::LocalScale:
            t.SetLocalScale(v);
            return;
        case AnimatorMotion::Property::LocalEulerAngles:
            t.SetLocalEulerAngles(v);
            return;
    }
}

}  // namespace

// The current state, its time, the running motions and the call log are not copied. The running
// motions refer to the other animator's targets, so the copy enters its default state in its own
// first step.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      Animated(other),
      speed(other.speed),
      m_controller(other.m_controller),
      m_params(other.m_params) {}

// Without a controller a step does nothing: the animator rests in the driver until it has one.
void Animator::OnEnable() {
    if (AnimationDriver* d = AnimationDriver::Current()) d->Add(*this, *this, !m_controller);
}

// Only the driver entry goes: state, time and start values stay, so enabling again carries on from
// the same place.
void Animator::OnDisable() {
    if (AnimationDriver* d = AnimationDriver::Current()) d->Remove(*this);
}

// Parameters outlive the change, so values set before a controller is given count for its first
// transitions. The emptied state name makes the next step enter the new default state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_state.clear();
    m_stateTime = 0.0f;
    m_running.clear();
    if (AnimationDriver* d = AnimationDriver::Current()) {
        if (m_controller) {
            d->Wake(*this);
        } else {
            d->Rest(*this);
        }
    }
}

// Looks up by view first, so a string is built only for a name not seen before.
Animator::Parameter& Animator::Param(std::string_view name) {
    auto it = m_params.find(name);
    if (it == m_params.end()) it = m_params.emplace(std::string(name), Parameter{}).first;
    return it->second;
}

const Animator::Parameter* Animator::FindParam(std::string_view name) const {
    const auto it = m_params.find(name);
    return it == m_params.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(std::string_view name) {
    AppendCall(m_calls, AnimatorCall{AnimatorCall::Kind::SetTrigger, std::string(name), 1.0f});
    Param(name).trigger = true;
}

void Animator::ResetTrigger(std::string_view name) {
    AppendCall(m_calls, AnimatorCall{AnimatorCall::Kind::ResetTrigger, std::string(name), 0.0f});
    Param(name).trigger = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->trigger;
}

void Animator::SetBool(std::string_view name, bool value) {
    AppendCall(m_calls,
               AnimatorCall{AnimatorCall::Kind::SetBool, std::string(name), value ? 1.0f : 0.0f});
    Param(name).flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->flag;
}

void Animator::SetInteger(std::string_view name, int value) {
    AppendCall(m_calls, AnimatorCall{AnimatorCall::Kind::SetInteger, std::string(name),
                                     static_cast<float>(value)});
    Parameter& p = Param(name);
    // Both forms are kept in step because conditions compare only the number, while GetInteger
    // reads the integer.
    p.integer = value;
    p.number = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? p->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    AppendCall(m_calls, AnimatorCall{AnimatorCall::Kind::SetFloat, std::string(name), value});
    Parameter& p = Param(name);
    p.number = value;
    // Casting a float outside int's range is undefined, hence the clamp first and 0 for NaN or
    // infinity. The cast drops the fraction: 2.7 gives 2, and -2.7 gives -2.
    p.integer = std::isfinite(value) ? static_cast<int>(std::clamp(value, -2.0e9f, 2.0e9f)) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? p->number : 0.0f;
}

// The call is logged before the lookup, so CountCalls also finds plays of unknown states. Playing
// the current state restarts it from time 0 with fresh start values.
void Animator::Play(std::string_view state) {
    AppendCall(m_calls, AnimatorCall{AnimatorCall::Kind::Play, std::string(state), 0.0f});
    const AnimatorState* s = m_controller ? m_controller->Find(std::string(state)) : nullptr;
    if (s == nullptr) {
        io::Log::Warning("Animator on \"" + gameObject().name() + "\" has no state \"" +
                         std::string(state) + "\"");
        return;
    }
    Enter(*s);
}

// Can exceed 1 for a state that neither loops nor moves on, as its time keeps growing: 3 seconds
// into a 2 second state gives 1.5.
float Animator::normalizedTime() const {
    const AnimatorState* s = m_controller ? m_controller->Find(m_state) : nullptr;
    if (s == nullptr || s->duration <= 0.0f) return 0.0f;
    return m_stateTime / s->duration;
}

int Animator::CountCalls(AnimatorCall::Kind kind, std::string_view name) const {
    return static_cast<int>(
        std::count_if(m_calls.begin(), m_calls.end(),
                      [&](const AnimatorCall& c) { return c.kind == kind && c.name == name; }));
}

// All conditions must hold, so a transition without conditions is always taken. A parameter never
// set is read as a default Parameter and is not added to the map.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter* p = FindParam(c.parameter);
        const Parameter none;
        const Parameter& v = p ? *p : none;
        const float number = v.number;
        bool ok = false;
        switch (c.kind) {
            case AnimatorCondition::Kind::Trigger:
                ok = v.trigger;
                break;
            case AnimatorCondition::Kind::True:
                ok = v.flag;
                break;
            case AnimatorCondition::Kind::False:
                ok = !v.flag;
                break;
            case AnimatorCondition::Kind::Equals:
                ok = number == c.threshold;
                break;
            case AnimatorCondition::Kind::NotEquals:
                ok = number != c.threshold;
                break;
            case AnimatorCondition::Kind::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorCondition::Kind::Less:
                ok = number < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state come first, then those from the current one, in list order.
    for (int pass = 0; pass < 2 && chosen == nullptr; ++pass) {
        for (const AnimatorTransition& t : m_controller->transitions) {
            const bool any = t.from.empty();
            if (pass == 0 ? !any : t.from != m_state) continue;
            // Without a trigger to use up, such a transition would hold again at once and keep
            // restarting the state it leads to.
            if (any && t.to == m_state) {
                const bool hasTrigger = std::any_of(
                    t.conditions.begin(), t.conditions.end(),
                    [](const auto& c) { return c.kind == AnimatorCondition::Kind::Trigger; });
                if (!hasTrigger) continue;
            }
            if (!Holds(t)) continue;
            chosen = &t;
            break;
        }
    }
    if (chosen == nullptr) return false;
    // Only the chosen transition uses up its triggers; those of transitions passed over stay set
    // for later steps. This comes before the lookup, so a missing target state uses them up too.
    for (const AnimatorCondition& c : chosen->conditions) {
        if (c.kind == AnimatorCondition::Kind::Trigger) Param(c.parameter).trigger = false;
    }
    const AnimatorState* s = m_controller->Find(chosen->to);
    if (s == nullptr) {
        io::Log::Warning("Animator controller \"" + m_controller->name + "\" has no state \"" +
                         chosen->to + "\"");
        return false;
    }
    Enter(*s);
    return true;
}

void Animator::Enter(const AnimatorState& state) {
    m_state = state.name;
    m_stateTime = 0.0f;
    m_running.clear();
    for (const AnimatorMotion& m : state.motions) {
        GameObject* target = m.childPath.empty() ? &gameObject() : gameObject().Find(m.childPath);
        if (target == nullptr) continue;
        // The start value is read once per entry, so a relative motion in a looping state begins
        // each loop from the same place instead of drifting.
        m_running.push_back({&m, Ref<GameObject>(target), Read(target->transform(), m.property)});
    }
}

void Animator::ApplyMotions(float fraction) {
    for (const Running& r : m_running) {
        GameObject* target = r.target.Get();
        if (target == nullptr) continue;
        const AnimatorMotion& m = *r.motion;
        // With a start of 2 and a value of 3, a relative motion ends at 5 and an absolute one at
        // 3.
        const Vector3 end = m.relative ? r.start + m.value : m.value;
        Write(target->transform(), m.property,
              Vector3::LerpUnclamped(r.start, end, Evaluate(m.ease, fraction)));
    }
}

void Animator::AnimationStep(float dt, float /*unscaledDt*/) {
    if (!m_controller || m_controller->states.empty()) return;
    if (m_state.empty() || m_controller->Find(m_state) == nullptr) {
        const AnimatorState* first = m_controller->Find(m_controller->defaultState);
        Enter(first ? *first : m_controller->states.front());
    }
    // Each pass tests from the state just entered, so a chain of transitions can run through
    // within one step.
    for (int i = 0; i < kMaxTransitionsPerStep && TakeTransition(); ++i) {
    }
    const AnimatorState* s = m_controller->Find(m_state);
    if (s == nullptr) return;
    // A paused or invalid step still goes on to write the pose, only without moving the time.
    if (std::isfinite(dt) && dt > 0.0f && std::isfinite(speed) && speed > 0.0f) {
        m_stateTime += dt * speed;
    }
    // A state without length shows its end pose at once and ignores loop and next; only a
    // transition, Play or a new controller leaves it. This also keeps the divisions below from
    // dividing by zero.
    if (s->duration <= 0.0f) {
        ApplyMotions(1.0f);
        return;
    }
    if (m_stateTime + kTimeSlack < s->duration) {
        ApplyMotions(m_stateTime / s->duration);
        return;
    }
    if (s->loop) {
        // The surplus carries into the next loop: 2.3 seconds in a 2 second state becomes 0.3.
        m_stateTime = std::fmod(m_stateTime, s->duration);
        ApplyMotions(m_stateTime / s->duration);
        return;
    }
    // The end pose is written before the next state is entered, since Enter reads its start values
    // from the transforms. Time past the end is dropped, as Enter starts again at 0.
    ApplyMotions(1.0f);
    if (!s->next.empty()) {
        if (const AnimatorState* next = m_controller->Find(s->next)) Enter(*next);
    }
}

}  // namespace delve::engine
