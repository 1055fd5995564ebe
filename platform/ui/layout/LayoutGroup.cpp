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

// Checked by every group in every frame, so the usual answer (nothing changed) takes a few loads
// and compares without branching on each field; finding out whether the group's size changed is
// left to SizeChanged, which runs only when some rect or the structure changed.
inline bool LayoutGroup::Unchanged() const {
    const bool dirty = m_dirty | (m_childrenVersion != gameObject().childrenVersion());
    const int placement = (padding.left ^ m_padding.left) | (padding.right ^ m_padding.right) |
                          (padding.top ^ m_padding.top) | (padding.bottom ^ m_padding.bottom) |
                          (static_cast<int>(childAlignment) ^ static_cast<int>(m_childAlignment));
    if (dirty | (placement != 0) || SettingsChanged()) return false;
    return (m_sizeSeen.rectVersion == RectTransform::rectVersion() &&
            m_sizeSeen.structureVersion == engine::GameObject::structureVersion()) ||
           !SizeChanged();
}

bool LayoutGroup::SizeChanged() const {
    const RectTransform* rt = self();
    if (rt != nullptr && rt->size() != m_size) return true;
    m_sizeSeen.rectVersion = RectTransform::rectVersion();
    m_sizeSeen.structureVersion = engine::GameObject::structureVersion();
    return false;
}

bool LayoutGroup::NeedsLayout() const {
    return !Unchanged();
}

void LayoutGroup::LateUpdate() {
    if (!Unchanged()) Rebuild();
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y,
                             const engine::Vector2& size) const {
    const engine::Vector2 pivot = child.pivot();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
}

}  // namespace delve::ui
