/*
 * Sets the picture once at start and again at each change of the toggle.
 */
#include "screens/components/UIToggleSpriteSwap.h"

#include "platform/ui/Image.h"

namespace delve {

void UIToggleSpriteSwap::Start() {
    ui::Toggle* toggle = targetToggle.Get();
    if (toggle == nullptr) return;
    // Turns off the toggle's own transition, leaving the picture to this component.
    toggle->transition = ui::Selectable::Transition::None;
    // The listener holds a Ref, so it does nothing once this component is gone.
    engine::Ref<UIToggleSpriteSwap> self(this);
    toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->Apply(on);
    });
    Apply(toggle->isOn());
}

void UIToggleSpriteSwap::Apply(bool on) {
    ui::Toggle* toggle = targetToggle.Get();
    if (toggle == nullptr) return;
    if (auto* image = dynamic_cast<ui::Image*>(toggle->targetGraphic.Get()))
        image->SetOverrideSprite(on ? selectedSprite : std::string());
}

}  // namespace delve
