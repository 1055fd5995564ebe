/*
 * Lets one click through per frame across all buttons of this type: the first sets a shared static
 * flag, and a callback queued on the main frame loop clears it.
 */
#include "core/ui/OneAtATimeButton.h"

#include "core/SceneObjectExtensions.h"
#include "platform/rx/FrameLoop.h"
#include "platform/ui/Button.h"

namespace delve {

bool OneAtATimeButton::pressed = false;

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
    if (pressed) return;
    // Set before OnClick is invoked, so a click raised from inside a handler is dropped too.
    pressed = true;
    rx::FrameLoop::Main().NextFrame([] { pressed = false; });
    OnClick.InvokeFrom(SceneObjectExtensions::GetPath(gameObject()));
}

void OneAtATimeButton::OnDestroy() {
    if (ui::Button* button = m_button.Get()) button->onClick.RemoveListener(m_listener);
}

}  // namespace delve
