#pragma once
// Lets only one guarded button act per frame: it takes the clicks of the button on its object,
// ignores a click while any guarded button has acted in this frame, and otherwise marks the frame
// and invokes OnClick. A failing OnClick handler is logged (see ui::Event), and the mark is
// cleared at the next frame all the same.

#include <cstdint>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/events/Event.h"

namespace delve {

namespace ui {
class Button;
}

class OneAtATimeButton : public engine::Behaviour {
public:
    OneAtATimeButton() = default;
    OneAtATimeButton(const OneAtATimeButton& other)
        : engine::Behaviour(other), OnClick(other.OnClick) {}

    ui::Event<> OnClick{"OneAtATimeButton.OnClick"};

    // A guarded button acted in this frame (process-wide).
    static bool pressed;
    // The frame in which it did (a guard left over from a loop that was reset counts as clear).
    static std::int64_t pressedFrame;

    // What a click of the button does.
    void HandleClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ui::Button> m_button;
    ui::Event<>::ListenerId m_listener = 0;
};

}  // namespace delve
