#pragma once
// What an Animator plays: named states, each with an optional length, a state to go on to when
// that length has passed, and motions that move, scale or turn the object (or a child) over the
// state's length; and transitions between states on the animator's parameters (triggers, flags,
// integers and floats). Made by scene content and shared by every animator that uses it.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/Ease.h"
#include "platform/engine/math/Vector3.h"

namespace delve::engine {

struct AnimatorMotion {
    enum class Property { LocalPosition, LocalScale, LocalEulerAngles };
    Property property = Property::LocalPosition;
    // The value at the end of the state; with relative, an offset from the value on entering.
    Vector3 value;
    bool relative = false;
    Ease ease = Ease::Linear;
    // A child of the animator's object ("Rig/Camera"), or "" for the object itself.
    std::string childPath;
};

struct AnimatorState {
    std::string name;
    // Seconds; 0: no length (the state holds until a transition leaves it).
    float duration = 0.0f;
    // With a length: played again when it is over, or the state entered then ("" holds the end).
    bool loop = false;
    std::string next;
    std::vector<AnimatorMotion> motions;
};

struct AnimatorCondition {
    enum class Kind { Trigger, True, False, Equals, NotEquals, Greater, Less };
    Kind kind = Kind::Trigger;
    std::string parameter;
    // For Equals, NotEquals, Greater and Less (integers are compared as floats).
    float threshold = 0.0f;
};

struct AnimatorTransition {
    // "" for any state. A transition from any state into the current state fires only when it
    // has a trigger condition.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
    std::string name;
    // Entered first; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    [[nodiscard]] const AnimatorState* Find(const std::string& state) const {
        for (const AnimatorState& s : states) {
            if (s.name == state) return &s;
        }
        return nullptr;
    }
};

}  // namespace delve::engine
