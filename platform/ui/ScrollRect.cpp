/*
 * Scrolls by changing the content's anchoredPosition and derives everything else from the two
 * rects, so no scroll position is stored. Drags, the wheel and MoveContent shift the content by a
 * delta, while the normalised setters compute where its lower edge must lie. Each of these reads
 * the normalised position first and passes it to Notify, which raises onValueChanged only if it
 * differs afterwards. ClipsAway is separate: it serves the hit test of graphics and relies on the
 * count of enabled scroll views.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/HierarchyPath.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

using engine::Vector2;

// The drag in progress is not copied, so the copy waits for its own OnBeginDrag.
ScrollRect::ScrollRect(const ScrollRect& other)
    : engine::Behaviour(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      scrollSensitivity(other.scrollSensitivity),
      onValueChanged(other.onValueChanged) {}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Returns false, leaving no usable bounds, when the view or the content is missing; callers must
// check before reading them.
bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return false;
    viewBounds = view->rect();
    const auto corners = c->WorldCorners();
    // The box starts at the first corner and grows over all of them, which keeps it correct when
    // the content is scaled or rotated relative to the view.
    Vector2 lo = view->WorldToLocal({corners[0].x, corners[0].y});
    Vector2 hi = lo;
    for (const auto& p : corners) {
        const Vector2 l = view->WorldToLocal({p.x, p.y});
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
    }
    contentBounds = Rect::MinMax(lo, hi);
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb;
    Rect vb;
    if (!Bounds(cb, vb)) return {};
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        // The part of the content that does not fit is the scroll range. Content 300 high from -50
        // in a view 100 high from 0 hides 200, so the position is (0 + 50) / 200 = 0.25.
        const float hidden = cSize - vSize;
        // Content that fits has no range to divide by, so the result is just one end or the other.
        if (hidden <= 0.0f) return vMin > cMin ? 1.0f : 0.0f;
        return (vMin - cMin) / hidden;
    };
    return {axis(cb.x, cb.width, vb.x, vb.width), axis(cb.y, cb.height, vb.y, vb.height)};
}

void ScrollRect::SetAxis(int axis, float value) {
    // NaN would pass through the clamp and end up in the content's position.
    if (std::isnan(value)) return;
    Rect cb;
    Rect vb;
    RectTransform* c = content.Get();
    if (c == nullptr || !Bounds(cb, vb)) return;
    const float cMin = axis == 0 ? cb.x : cb.y;
    const float cSize = axis == 0 ? cb.width : cb.height;
    const float vMin = axis == 0 ? vb.x : vb.y;
    const float vSize = axis == 0 ? vb.width : vb.height;
    // The calculation of normalizedPosition reversed: with 200 hidden, the view's edge at 0 and
    // value 0.25, the content's edge belongs at -50, and the content is shifted by the gap between
    // that and its present edge. Content that fits is aligned with the view's lower edge whatever
    // the value.
    const float hidden = cSize - vSize;
    if (movementType == MovementType::Clamped) value = std::clamp(value, 0.0f, 1.0f);
    // Where the content's lower edge must sit for this position.
    const float target = hidden > 0.0f ? vMin - value * hidden : vMin;
    Vector2 p = c->anchoredPosition();
    (axis == 0 ? p.x : p.y) += target - cMin;
    c->SetAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    // Taken before both axes move, so listeners hear one change rather than one per axis.
    const Vector2 before = normalizedPosition();
    SetAxis(0, position.x);
    SetAxis(1, position.y);
    Notify(before);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    const Vector2 before = normalizedPosition();
    SetAxis(0, v);
    Notify(before);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    const Vector2 before = normalizedPosition();
    SetAxis(1, v);
    Notify(before);
}

void ScrollRect::MoveContent(const Vector2& delta) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 before = normalizedPosition();
    Vector2 p = c->anchoredPosition();
    if (horizontal) p.x += delta.x;
    if (vertical) p.y += delta.y;
    c->SetAnchoredPosition(p);
    if (movementType == MovementType::Clamped) {
        Rect cb;
        Rect vb;
        // Measured again after the move, so the correction below works on where the content now
        // lies.
        if (Bounds(cb, vb)) {
            // Gives the shift that undoes an overshoot. Content 10..310 over a view 0..100 leaves
            // a gap at the low end, so it returns -10; smaller content at -5..35 sticks out and
            // gets +5. Zero means the axis is already within bounds.
            auto offset = [](float cMin, float cMax, float vMin, float vMax) {
                if (cMax - cMin >= vMax - vMin) {
                    // Larger content covers the view.
                    if (cMin > vMin) return vMin - cMin;
                    if (cMax < vMax) return vMax - cMax;
                } else {
                    // Smaller content stays inside it.
                    if (cMin < vMin) return vMin - cMin;
                    if (cMax > vMax) return vMax - cMax;
                }
                return 0.0f;
            };
            Vector2 q = c->anchoredPosition();
            q.x += offset(cb.xMin(), cb.xMax(), vb.xMin(), vb.xMax());
            q.y += offset(cb.yMin(), cb.yMax(), vb.yMin(), vb.yMax());
            c->SetAnchoredPosition(q);
        }
    }
    Notify(before);
}

Vector2 ScrollRect::ScreenToViewDelta(const Vector2& screenDelta) const {
    RectTransform* view = View();
    if (view == nullptr) return screenDelta;
    // Converting both ends and subtracting cancels the view's own position, leaving just the
    // movement in its units.
    const Vector2 a = view->WorldToLocal({0.0f, 0.0f});
    const Vector2 b = view->WorldToLocal(screenDelta);
    return b - a;
}

void ScrollRect::Notify(const Vector2& before) {
    const Vector2 after = normalizedPosition();
    // Content that fits can move inside the view while its normalised position stays at 0 or 1;
    // such moves raise nothing.
    if (after == before) return;
    onValueChanged.InvokeFrom(HierarchyPath(gameObject()), after);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_dragging || !isActiveAndEnabled()) return;
    MoveContent(ScreenToViewDelta(data.delta));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // Done without the active check, so a drag that ends while the view is disabled still clears
    // the flag.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    // A wheel turn up shows what lies above: the content moves down.
    Vector2 d = data.scrollDelta * scrollSensitivity;
    d.y = -d.y;
    // A view that scrolls only sideways uses the vertical wheel. d.y was just negated, so -d.y
    // restores the sign: a scaled turn of 10 moves the content by +10 in x.
    if (!vertical && horizontal) d = {-d.y, 0.0f};
    MoveContent(d);
}

bool ScrollRect::ClipsAway(const engine::GameObject& object, const engine::Vector2& screenPoint) {
    // Spares every hit test the climb through the parents when no scroll view is enabled.
    if (s_enabled <= 0) return false;
    // Walking up from the graphic: a scroll view above it clips it when its viewport is an
    // object passed on the way (or the scroll view's own object).
    std::vector<const engine::GameObject*> passed;
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        passed.push_back(at);
        const ScrollRect* scroll = at->GetComponent<ScrollRect>();
        if (scroll == nullptr || !scroll->isActiveAndEnabled()) continue;
        const RectTransform* view = scroll->View();
        if (view == nullptr) continue;
        // A viewport not on the path from the graphic, such as one beside it, does not contain the
        // graphic and must not clip it.
        if (std::find(passed.begin(), passed.end(), &view->gameObject()) == passed.end()) continue;
        // The climb goes on after a view that contains the point, since with nested scroll views
        // an outer one may still cut it away.
        if (!view->ContainsWorldPoint(screenPoint)) return true;
    }
    return false;
}

}  // namespace delve::ui
