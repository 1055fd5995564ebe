/*
 * Passes a button's clicks on to OnClick through a process-wide gate. Awake adds the listener,
 * HandleClick checks and sets the static pair pressed and pressedFrame, and OnDestroy removes the
 * listener if the button still exists.
 */
#include "core/ui/components/OneAtATimeButton.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/rx/FrameLoop.h"
#include "platform/ui/Button.h"

namespace delve {

bool OneAtATimeButton::pressed = false;
std::int64_t OneAtATimeButton::pressedFrame = -1;

void OneAtATimeButton::Awake() {
    ui::Button* button = GetComponent<ui::Button>();
    if (button == nullptr) return;
    m_button = button;
    const engine::Ref<OneAtATimeButton> self(this);
    m_listener = button->onClick.AddListener([self] {
        if (self) self->HandleClick();
    });
}

void OneAtATimeButton::HandleClick() {
    rx::FrameLoop& loop = rx::FrameLoop::Main();
    // Both must match, so a mark from an older frame does not block even if its clearing callback
    // never ran.
    if (pressed && pressedFrame == loop.FrameCount()) return;
    // The mark is set before the handlers run, so a guarded click raised from inside them is
    // ignored too.
    pressed = true;
    pressedFrame = loop.FrameCount();
    loop.NextFrame([] { pressed = false; });
    OnClick.InvokeFrom(SceneObjectExtensions::GetPath(gameObject()));
}

void OneAtATimeButton::OnDestroy() {
    if (ui::Button* button = m_button.Get()) button->onClick.RemoveListener(m_listener);
}

}  // namespace delve
