#pragma once
// A popup holder driven by enabling: the first opening makes the popup from its template
// through the screen binding, every later opening shows that same popup again.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class UIPopupOnEnableManager : public engine::Behaviour {
public:
    UIPopupOnEnableManager() = default;
    UIPopupOnEnableManager(const UIPopupOnEnableManager& other)
        : engine::Behaviour(other), m_popupTemplate(other.m_popupTemplate) {}

    engine::Prefab m_popupTemplate;
    engine::Ref<engine::GameObject> m_popup;

protected:
    void OnEnable() override;
};

}  // namespace delve
