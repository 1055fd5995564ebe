/*
 * Hit-tests an element and finds its canvas, both through the RectTransform on the same object,
 * whose lookup is cached.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

bool Graphic::Raycast(const engine::Vector2& screenPoint) const {
    const RectTransform* rt = rectTransform();
    // The rect test runs first, so the climb through the parents for clipping scroll views happens
    // only for points on the element.
    return rt != nullptr && rt->ContainsWorldPoint(screenPoint) &&
           !ScrollRect::ClipsAway(gameObject(), screenPoint);
}

Canvas* Graphic::canvas() const {
    if (const RectTransform* rt = rectTransform()) return rt->canvas();
    return Canvas::Of(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    if (m_rectTransform.valid()) return m_rectTransform.get();
    return m_rectTransform.Set(GetComponent<RectTransform>());
}

}  // namespace delve::ui
