#pragma once
// A pointer found by walking the object hierarchy (a parent's component, the nearest canvas),
// kept until the hierarchy's structure changes (GameObject::structureVersion). A copy starts
// empty: a copied component finds its own neighbours.

#include <cstdint>

#include "platform/engine/scene/GameObject.h"

namespace delve::ui {

template <class T>
class CachedLookup {
public:
    CachedLookup() = default;
    CachedLookup(const CachedLookup&) {}
    CachedLookup& operator=(const CachedLookup&) {
        m_version = kNever;
        return *this;
    }

    [[nodiscard]] bool valid() const { return m_version == engine::GameObject::structureVersion(); }
    [[nodiscard]] T* get() const { return m_value; }
    T* Set(T* value) {
        m_value = value;
        m_version = engine::GameObject::structureVersion();
        return value;
    }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    T* m_value = nullptr;
    std::uint64_t m_version = kNever;
};

}  // namespace delve::ui
