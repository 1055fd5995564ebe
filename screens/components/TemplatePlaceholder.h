#pragma once
// Stands in a scene for one of several templates: when made, it puts a random one of them (made
// plainly) where it stands, under its parent, and goes.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Prefab.h"

namespace delve {

class TemplatePlaceholder : public engine::Behaviour {
public:
    TemplatePlaceholder() = default;
    TemplatePlaceholder(const TemplatePlaceholder&) = default;

    std::vector<engine::Prefab> m_templates;

protected:
    void Awake() override;
};

}  // namespace delve
