#pragma once
// Plays an AnimatorController on its object: it keeps the parameters (triggers, bools, ints,
// floats), switches states by the controller's transitions and lengths, and applies the current
// state's motions, every Animation phase by the frame's game time times its speed. A trigger
// stays set until a transition uses it (or ResetTrigger). Without a controller it only keeps the
// parameters.
//
// Every parameter change and Play is written to the call record (calls()), so tests can see what
// the code asked for.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimationDriver.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {

class GameObject;

struct AnimatorCall {
    enum class Kind { SetTrigger, ResetTrigger, SetBool, SetInteger, SetFloat, Play };
    Kind kind;
    std::string name;
    float value = 0.0f;  // bools as 0 or 1

    friend bool operator==(const AnimatorCall&, const AnimatorCall&) = default;
};

class Animator : public Behaviour, public Animated {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : m_controller(std::move(controller)) {}
    // A copy has the controller and the parameters, and starts in the default state.
    Animator(const Animator& other);

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const {
        return m_controller;
    }
    // Starts over in the new controller's default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;

    // Enters a state at once (from its start); unknown names are ignored with a warning.
    void Play(std::string_view state);
    // "" before the first step or without a controller.
    [[nodiscard]] const std::string& currentStateName() const { return m_state; }
    [[nodiscard]] bool IsInState(std::string_view state) const { return m_state == state; }
    // Seconds in the current state, and that over its length (0 without one).
    [[nodiscard]] float stateTime() const { return m_stateTime; }
    [[nodiscard]] float normalizedTime() const;

    float speed = 1.0f;

    [[nodiscard]] const std::vector<AnimatorCall>& calls() const { return m_calls; }
    // How many calls of a kind with that name were made.
    [[nodiscard]] int CountCalls(AnimatorCall::Kind kind, std::string_view name) const;
    void ClearCalls() { m_calls.clear(); }

    void AnimationStep(float dt, float unscaledDt) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        bool trigger = false;
        bool flag = false;
        int integer = 0;
        float number = 0.0f;
    };
    struct Running {
        const AnimatorMotion* motion;
        Ref<GameObject> target;
        Vector3 start;
    };
    Parameter& Param(std::string_view name);
    [[nodiscard]] const Parameter* FindParam(std::string_view name) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(const AnimatorState& state);
    void ApplyMotions(float fraction);
    bool TakeTransition();

    std::shared_ptr<const AnimatorController> m_controller;
    std::map<std::string, Parameter, std::less<>> m_params;
    std::string m_state;
    float m_stateTime = 0.0f;
    std::vector<Running> m_running;
    std::vector<AnimatorCall> m_calls;
};

}  // namespace delve::engine
