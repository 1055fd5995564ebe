#pragma once
// The base of the interactive widgets (buttons, toggles, sliders, input fields): an interactable
// flag and a visual state (normal, highlighted, pressed, selected, disabled) shown on a target
// graphic by a colour tint or a sprite swap. A widget that is not interactable takes no input.

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/events/EventHandlers.h"

namespace delve::ui {

class Graphic;

class Selectable : public engine::Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    struct ColorBlock {
        engine::Color normalColor = engine::Color::white();
        engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        engine::Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };
    struct SpriteState {
        std::string highlightedSprite;
        std::string pressedSprite;
        std::string selectedSprite;
        std::string disabledSprite;
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    [[nodiscard]] bool interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // Interactable, and active and enabled.
    [[nodiscard]] bool IsInteractable() const { return m_interactable && isActiveAndEnabled(); }

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic that shows the state; an Image for sprite swaps.
    engine::Ref<Graphic> targetGraphic;

    [[nodiscard]] SelectionState currentSelectionState() const;
    [[nodiscard]] bool isPointerInside() const { return m_pointerInside; }
    [[nodiscard]] bool isPointerDown() const { return m_pointerDown; }
    [[nodiscard]] bool hasSelection() const { return m_selected; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the current state on the target graphic.
    void ApplyState();

private:
    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
};

}  // namespace delve::ui
