#pragma once
// Makes its template afresh (plainly) under itself each time it is shown.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Prefab.h"

namespace delve {

class TemplateWhenEnabled : public engine::Behaviour {
public:
    TemplateWhenEnabled() = default;
    TemplateWhenEnabled(const TemplateWhenEnabled&) = default;

    engine::Prefab m_template;

protected:
    void OnEnable() override;
};

}  // namespace delve
