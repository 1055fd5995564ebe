#pragma once
// An object template: a name and a builder that fills a fresh root object with components and
// children, as a scene tool would have laid it out. Instantiate runs the builder on a new root
// before any Awake of the new tree, so builders set fields freely. Copies of a Prefab are the same
// template (they compare equal), so a Prefab can key a pool.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace delve::engine {

class GameObject;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder);

    [[nodiscard]] bool valid() const { return m_impl != nullptr; }
    // The name the root of every instance gets.
    [[nodiscard]] const std::string& name() const;
    // Runs the builder on root (nothing for an empty builder or an invalid Prefab).
    void Build(GameObject& root) const;

    friend bool operator==(const Prefab& a, const Prefab& b) { return a.m_impl == b.m_impl; }
    // Stable for the life of the template; equal for equal Prefabs (0 for an invalid one).
    [[nodiscard]] std::size_t hash() const { return std::hash<const void*>()(m_impl.get()); }

private:
    struct Impl {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Impl> m_impl;
};

}  // namespace delve::engine

template <>
struct std::hash<delve::engine::Prefab> {
    std::size_t operator()(const delve::engine::Prefab& prefab) const noexcept {
        return prefab.hash();
    }
};
