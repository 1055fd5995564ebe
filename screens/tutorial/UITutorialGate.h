#pragma once
// What the tutorial gates share: a gate names tutorial goals by their ID, compares the current
// tutorial step with their rows, and drives its element by the result, shown only once the test
// has passed for its delay and hidden at once when it stops passing. The gates wire themselves
// when the contexts of their scene or template are installed, also while their element is
// hidden, and end with the scene or with the element.

#include <string>
#include <string_view>

#include "core/binding/AlwaysStartBehaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "screens/tutorial/TutorialSetActiveOp.h"

namespace delve {

class UITutorialGate : public AlwaysStartBehaviour {
public:
    TutorialSetActiveOp Op = TutorialSetActiveOp::Equals;
    float m_delay = 0.0f;

    void AlwaysStart() override;
    // Moves the tutorial on by one row.
    void OnNextTutorial();

    // The row of the first tutorial goal with that ID; -1 when there is none.
    [[nodiscard]] static int StepIndexOf(std::string_view id);
    // The single-step test of step s against the row index i.
    [[nodiscard]] static bool Passes(TutorialSetActiveOp op, int s, int i);

protected:
    UITutorialGate() = default;
    UITutorialGate(const UITutorialGate& other)
        : AlwaysStartBehaviour(other), Op(other.Op), m_delay(other.m_delay) {}

    // Computes the rows the gate compares with (once, when it is wired).
    virtual void ComputeStepIndexes() = 0;
    // Whether the element is shown (or enabled) at step s.
    [[nodiscard]] virtual bool IsVisible(int step) const = 0;
    // Drives the element by the combined test; the subscription is the gate's.
    virtual rx::Disposable Drive(const rx::Observable<bool>& shown) = 0;

    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
