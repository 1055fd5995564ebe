/*
 * Clears its object's children before making the new copy, so repeated showings do not pile up
 * copies.
 */
#include "screens/components/TemplateWhenEnabled.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/Resources.h"

namespace delve {

void TemplateWhenEnabled::OnEnable() {
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    engine::GameObject* made = engine::Resources::Current().Instantiate(
        m_template, engine::Vector3(), engine::Quaternion());
    if (made != nullptr) made->SetParent(&gameObject(), false);
}

}  // namespace delve
