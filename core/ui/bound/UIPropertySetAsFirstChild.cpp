/*
 * Places the object among its siblings by a bound bool, read afresh at each Apply.
 */
#include "core/ui/bound/UIPropertySetAsFirstChild.h"

#include "platform/engine/scene/GameObject.h"

namespace delve {

void UIPropertySetAsFirstChild::Start() {
    // Must be read before Apply, which may move the object and lose its original place.
    m_index = gameObject().siblingIndex();
    BindGuarded([&] { m_property = GetProperty<bool>(); });
    Apply();
    m_started = true;
}

void UIPropertySetAsFirstChild::OnEnable() {
    if (m_started) Apply();
}

void UIPropertySetAsFirstChild::Apply() {
    if (!m_property) return;
    if (m_property->Value() == m_moveOnTrue) {
        gameObject().SetAsFirstSibling();
    } else {
        gameObject().SetSiblingIndex(m_index);
    }
}

}  // namespace delve
