#include "platform/ui/layout/LayoutGroup.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : engine::Behaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}

RectTransform* LayoutGroup::self() const {
    if (m_self.valid()) return m_self.get();
    return m_self.Set(GetComponent<RectTransform>());
}

void LayoutGroup::Rebuild() {
    RectTransform* rt = self();
    if (rt == nullptr) return;
    std::vector<RectTransform*> children;
    for (engine::GameObject* child : gameObject().Children()) {
        if (!child->activeSelf()) continue;
        if (auto* c = child->GetComponent<RectTransform>()) children.push_back(c);
    }
    const engine::Vector2 size = rt->size();
    SetLayout(children, size);
    // Placing the children marked the group dirty; what it has placed them for is kept.
    m_dirty = false;
    m_childrenVersion = gameObject().childrenVersion();
    m_size = size;
    m_padding = padding;
    m_childAlignment = childAlignment;
    KeepSettings();
    ++m_layouts;
}

bool LayoutGroup::NeedsLayout() const {
    if (m_dirty || m_childrenVersion != gameObject().childrenVersion()) return true;
    if (padding != m_padding || childAlignment != m_childAlignment || SettingsChanged()) {
        return true;
    }
    const std::uint64_t rects = RectTransform::rectVersion();
    const std::uint64_t structure = engine::GameObject::structureVersion();
    if (m_sizeSeen.rectVersion == rects && m_sizeSeen.structureVersion == structure) return false;
    const RectTransform* rt = self();
    if (rt != nullptr && rt->size() != m_size) return true;
    m_sizeSeen.rectVersion = rects;
    m_sizeSeen.structureVersion = structure;
    return false;
}

void LayoutGroup::LateUpdate() {
    if (NeedsLayout()) Rebuild();
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y,
                             const engine::Vector2& size) const {
    const engine::Vector2 pivot = child.pivot();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
}

}  // namespace delve::ui
