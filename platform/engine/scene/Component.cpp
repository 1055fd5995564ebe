#include "platform/engine/scene/Component.h"

#include <stdexcept>

#include "platform/engine/scene/GameObject.h"

namespace delve::engine {

Component::Component() = default;

// A copy starts detached and not yet awoken; only what the type itself holds is copied.
Component::Component(const Component& other)
    : Object(other), m_cloner(other.m_cloner), m_isBehaviour(other.m_isBehaviour) {}

Component::~Component() = default;

GameObject& Component::gameObject() const {
    if (m_gameObject == nullptr)
        throw std::logic_error("the component is not attached to an object");
    return *m_gameObject;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const Parameters& Component::GetParameters() const {
    return m_gameObject ? m_gameObject->GetParameters() : Parameters::Empty();
}

}  // namespace delve::engine
