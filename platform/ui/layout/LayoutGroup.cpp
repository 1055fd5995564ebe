#include "platform/ui/layout/LayoutGroup.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

void LayoutGroup::Rebuild() {
    RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr) return;
    std::vector<RectTransform*> children;
    for (engine::GameObject* child : gameObject().Children()) {
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
    }
    SetLayout(children, self->size());
}

void LayoutGroup::LateUpdate() {
    Rebuild();
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y,
                             const engine::Vector2& size) const {
    const RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr) return;
    const engine::Vector2 pivot = child.pivot();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
}

}  // namespace delve::ui
