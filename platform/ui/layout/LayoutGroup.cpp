/*
 * Runs the layout pass shared by the groups: Rebuild collects the children, the derived SetLayout
 * places them through PlaceChild, and the inputs used are then kept. Later checks compare against
 * those kept values to decide whether to run again.
 */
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
    // Without a rect the group stays dirty, so a later LateUpdate tries again.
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
    // The size from before the placing, so that a change the layout itself caused still shows up
    // in SizeChanged.
    m_size = size;
    m_padding = padding;
    m_childAlignment = childAlignment;
    KeepSettings();
    ++m_layouts;
}

bool LayoutGroup::SizeChanged() const {
    const RectTransform* rt = self();
    // The versions aren't noted here, so the answer stays true until Rebuild stores the new size.
    if (rt != nullptr && rt->size() != m_size) return true;
    m_sizeSeen.rectVersion = RectTransform::rectVersion();
    m_sizeSeen.structureVersion = engine::GameObject::structureVersion();
    return false;
}

bool LayoutGroup::NeedsLayout() const {
    return SettingsChanged() || !OthersUnchanged();
}

void LayoutGroup::LateUpdate() {
    LayOutIfChanged(SettingsChanged());
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y,
                             const engine::Vector2& size) const {
    const engine::Vector2 pivot = child.pivot();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    // Anchored positions count upwards, hence the minus sign. A 100 by 50 child at (10, 20) with a
    // centred pivot goes to (60, -45).
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
}

}  // namespace delve::ui
