/*
 * Polls the event system once per frame and passes a back-key release on to the click event of the
 * button on the same object.
 */
#include "core/ui/components/AndroidBackButton.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"

namespace delve {

void AndroidBackButton::Update() {
    const ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr || !events->BackKeyReleasedThisFrame()) return;
    if (ui::Button* button = GetComponent<ui::Button>()) {
        button->onClick.InvokeFrom(SceneObjectExtensions::GetPath(gameObject()));
    }
}

}  // namespace delve
