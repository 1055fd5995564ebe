/*
 * Numbers component classes, copies the base part of a component and passes lookups on to its
 * object. On a detached component transform() throws, while GetParameters() falls back to the
 * empty dictionary.
 */
#include "platform/engine/scene/Component.h"

#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/scene/GameObject.h"

namespace delve::engine {

Component::Component() = default;

// A copy starts detached and not yet awoken; only what the type itself holds is copied.
Component::Component(const Component& other)
    : Object(other), m_cloner(other.m_cloner), m_isBehaviour(other.m_isBehaviour) {}

Component::~Component() = default;

int Component::ClassIndexOf(const Component& component) {
    static std::unordered_map<std::type_index, int> indices;
    // size() is read before the insertion, so classes get 0, 1, 2 in the order they are first
    // asked about; a known class keeps its number.
    const auto [it, added] =
        indices.try_emplace(std::type_index(typeid(component)), static_cast<int>(indices.size()));
    return it->second;
}

void Component::Detached() {
    throw std::logic_error("the component is not attached to an object");
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const Parameters& Component::GetParameters() const {
    return m_gameObject ? m_gameObject->GetParameters() : Parameters::Empty();
}

}  // namespace delve::engine
