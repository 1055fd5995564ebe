#pragma once
// An on/off switch: a click flips it while it is interactable, and onValueChanged hears every
// change. Its graphic (a check mark) is shown while it is on. In a toggle group, turning one on
// turns the others of the group off.

#include "platform/engine/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/Event.h"

namespace delve::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    Event<bool> onValueChanged{"Toggle.onValueChanged"};
    // Shown while on.
    engine::Ref<Graphic> graphic;

    [[nodiscard]] bool isOn() const { return m_isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    [[nodiscard]] ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool m_isOn = false;
    engine::Ref<ToggleGroup> m_group;
};

}  // namespace delve::ui
