#pragma once
// Shows every object of its list when it starts.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class UISetActive : public engine::Behaviour {
public:
    UISetActive() = default;
    UISetActive(const UISetActive&) = default;

    std::vector<engine::Ref<engine::GameObject>> m_objects;

protected:
    void Start() override {
        for (const auto& object : m_objects)
            if (object) object->SetActive(true);
    }
};

}  // namespace delve
