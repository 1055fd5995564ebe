#pragma once
// A part of a GameObject: data and behaviour attached with GameObject::AddComponent<T>(...), kept
// in the order added. Plain components have two hooks, Awake (once, when the object is first active
// in the hierarchy, or at once when added to an active object) and OnDestroy (once, before the
// component goes, only if Awake ran). Behaviours add the per-frame hooks.
//
// Components can be copied when an existing object tree is instantiated: a component whose type is
// copy constructible is copied, and its Ref<T> fields that pointed into the original tree point
// into the copy. A component type whose copy constructor exists but cannot be instantiated (for
// example one holding a std::vector of std::unique_ptr) declares
//   static constexpr bool kCloneable = false;
// and a tree holding it is then refused for copying.

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace delve::engine {

class GameObject;
class Transform;
class Parameters;

class Component : public Object {
public:
    ~Component() override;

    // The object this component is attached to. Components are made only through AddComponent,
    // so this holds from construction's end on; it throws std::logic_error on a detached one.
    [[nodiscard]] GameObject& gameObject() const {
        if (m_gameObject == nullptr) Detached();
        return *m_gameObject;
    }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] bool attached() const { return m_gameObject != nullptr; }
    // A small number for the component's concrete class, the same for every component of that
    // class (the key of ComponentCast's tables).
    [[nodiscard]] int classIndex() const {
        if (m_classIndex < 0) m_classIndex = ClassIndexOf(*this);
        return m_classIndex;
    }

    // Shortcuts to the same queries on gameObject().
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    // The parameter dictionary the object's tree was instantiated with (empty when none).
    [[nodiscard]] const Parameters& GetParameters() const;

protected:
    Component();
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Lifecycle;
    friend class Resources;
    friend class RoutineScheduler;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    static int ClassIndexOf(const Component& component);
    // Throws the detached component's std::logic_error.
    [[noreturn]] static void Detached();

    GameObject* m_gameObject = nullptr;
    Cloner m_cloner = nullptr;
    mutable int m_classIndex = -1;
    bool m_isBehaviour = false;
    bool m_awoken = false;
    bool m_destroying = false;
    bool m_destroyNotified = false;
};

namespace detail {

template <class T>
concept CloneableComponent = std::is_copy_constructible_v<T> && !requires {
    requires T::kCloneable == false;
};

template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}

}  // namespace detail

}  // namespace delve::engine

// The component queries are defined with GameObject.
#include "platform/engine/scene/GameObject.h"
