/*
 * Holds name and builder in one shared immutable block, which copies share; without a block the
 * name is empty and Build does nothing.
 */
#include "platform/engine/scene/Prefab.h"

namespace delve::engine {

Prefab::Prefab(std::string name, Builder builder)
    : m_impl(std::make_shared<const Impl>(Impl{std::move(name), std::move(builder)})) {}

const std::string& Prefab::name() const {
    static const std::string none;
    return m_impl ? m_impl->name : none;
}

void Prefab::Build(GameObject& root) const {
    if (m_impl && m_impl->builder) m_impl->builder(root);
}

}  // namespace delve::engine
