/*
 * Turns pointer and selection events into one visual state and shows it on the target graphic as a
 * tint or a swapped sprite. The handlers only record flags for pressed, inside and selected; each
 * then calls ApplyState, which works the state out afresh from all of them. Events can therefore
 * overlap or arrive in different orders without one undoing another's effect. Derived classes that
 * override the enable, disable or selection methods must call these versions to keep the flags and
 * the look in step.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace delve::ui {

// A copy keeps what a scene tool sets, not the pointer state of the original.
Selectable::Selectable(const Selectable& other)
    : engine::Behaviour(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      transition(other.transition),
      colors(other.colors),
      spriteState(other.spriteState),
      targetGraphic(other.targetGraphic),
      m_interactable(other.m_interactable) {}

// An unchanged value returns early, since the look would not change either.
void Selectable::SetInteractable(bool value) {
    if (m_interactable == value) return;
    m_interactable = value;
    ApplyState();
}

// The order of the tests is the priority when several flags are set. A selected element under the
// pointer shows as Selected, and one held down shows as Pressed even after the pointer has slid
// off it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a non-interactable element is not recorded, whereas a release is always taken, so
    // the flag cannot stay set after the pointer is let go.
    if (!IsInteractable()) return;
    m_pointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    ApplyState();
}

void Selectable::OnSelect() {
    m_selected = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    m_selected = false;
    ApplyState();
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; otherwise the one on the same object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    // No exit, release or deselect event need follow once the element is off, so the flags are
    // cleared here; otherwise it could come back looking pressed or selected.
    m_pointerDown = false;
    m_pointerInside = false;
    m_selected = false;
    ApplyState();
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.Get();
    // Without a target graphic the flags are still kept, but nothing is shown.
    if (g == nullptr) return;
    // A disabled selectable shows as disabled; a switched-off one (not active) as normal.
    const SelectionState state =
        !m_interactable ? SelectionState::Disabled
                        : (isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal);
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            const ColorBlock& c = colors;
            const engine::Color tint = state == SelectionState::Highlighted ? c.highlightedColor
                                       : state == SelectionState::Pressed   ? c.pressedColor
                                       : state == SelectionState::Selected  ? c.selectedColor
                                       : state == SelectionState::Disabled  ? c.disabledColor
                                                                            : c.normalColor;
            // Written to the state tint, not the colour, so the graphic's own colour survives
            // every state change.
            g->SetStateTint(tint);
            break;
        }
        case Transition::SpriteSwap: {
            // Only an Image has a sprite to swap; any other graphic is left as it is.
            auto* image = dynamic_cast<Image*>(g);
            if (image == nullptr) break;
            const SpriteState& s = spriteState;
            // The base sprite is never overwritten. Normal sets an empty override, which makes
            // activeSprite() fall back to it, and a state with no sprite of its own does the same.
            image->SetOverrideSprite(state == SelectionState::Highlighted ? s.highlightedSprite
                                     : state == SelectionState::Pressed   ? s.pressedSprite
                                     : state == SelectionState::Selected  ? s.selectedSprite
                                     : state == SelectionState::Disabled  ? s.disabledSprite
                                                                          : std::string());
            break;
        }
    }
}

}  // namespace delve::ui
