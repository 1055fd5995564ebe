/*
 * Turns a number in a range into a fraction along one axis and back. Values from code and from the
 * pointer both end in Set, which clamps, stores, moves the fill and handle, then tells the
 * listeners. A pointer position becomes a fraction of the rect first and goes through
 * SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/HierarchyPath.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

// The bounds may come in either order: std::clamp needs lo <= hi, so they are sorted first.
float Slider::Clamp(float v) const {
    const float lo = std::min(m_min, m_max);
    const float hi = std::max(m_min, m_max);
    v = std::clamp(v, lo, hi);
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float v) {
    if (std::isnan(v)) return;
    m_min = v;
    Set(m_value, true);
    // Set returns early when the value still fits, yet its fraction has changed: 5 in 0..10 sits
    // at 0.5, in 4..10 at about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v)) return;
    m_max = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    m_wholeNumbers = v;
    Set(m_value, true);
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    const float clamped = Clamp(v);
    if (clamped == m_value) return;
    m_value = clamped;
    UpdateVisuals();
    // Comes last, so listeners read the new value; one that sets the same value again ends at the
    // equality check above.
    if (notify) onValueChanged.InvokeFrom(HierarchyPath(gameObject()), m_value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: 7.5 from 10 to 0 gives -2.5 / -10
    // = 0.25.
    if (m_max == m_min) return 0.0f;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    if (std::isnan(v)) return;
    SetValue(m_min + (m_max - m_min) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::SetFromPointer(const engine::Vector2& screenPoint) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    const engine::Vector2 local = rt->WorldToLocal(screenPoint);
    const bool horizontal =
        m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const float extent = horizontal ? r.width : r.height;
    // Written negated so that a NaN extent is refused along with an empty one.
    if (!(extent > 0.0f)) return;
    float t = horizontal ? (local.x - r.x) / r.width : (local.y - r.y) / r.height;
    t = std::clamp(t, 0.0f, 1.0f);
    // These directions count from the opposite edge, so 0.75 becomes 0.25.
    if (m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom)
        t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal =
        m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const bool reversed =
        m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    auto setAxis = [axis](engine::Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        engine::Vector2 lo = fill->anchorMin();
        engine::Vector2 hi = fill->anchorMax();
        // At t = 0.25 a reversed bar spans 0.75 to 1 and the handle sits at 0.75; the other axis
        // keeps its anchors.
        lo = setAxis(lo, reversed ? 1.0f - t : 0.0f);
        hi = setAxis(hi, reversed ? 1.0f : t);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1.0f - t : t;
        handle->SetAnchors(setAxis(handle->anchorMin(), at), setAxis(handle->anchorMax(), at));
    }
}

}  // namespace delve::ui
