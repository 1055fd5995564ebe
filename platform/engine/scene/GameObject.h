#pragma once
// An object of a scene: a name, a tag, a layer, an own active flag, a place in the hierarchy
// (parent, ordered children), a Transform and an ordered list of components. The engine owns it;
// make one with GameObject::Create or by instantiating a template, and end it with
// Object::Destroy. It belongs to the scene that was active when it was made (a child to its
// parent's scene).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ComponentCast.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Parameters.h"
#include "platform/engine/scene/Transform.h"

namespace delve::engine {

class Engine;
class Scene;

class GameObject final : public Object {
public:
    static constexpr const char* kUntagged = "Untagged";

    // A new object in the active scene, or under parent when given, active by its own flag.
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // A new child of this object.
    GameObject& AddChild(std::string name = "GameObject");

    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    // 0 to 31; other values are ignored.
    [[nodiscard]] int layer() const { return m_layer; }
    void SetLayer(int layer);

    [[nodiscard]] bool activeSelf() const { return m_activeSelf; }
    // Active by its own flag and by every parent's.
    [[nodiscard]] bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    [[nodiscard]] GameObject* parent() const { return m_parent; }
    // Moves the object under parent (nullptr: to the top of its scene), as the last child. With
    // worldPositionStays the world pose is kept, otherwise the local one. Parenting an object
    // under itself or one of its descendants is refused.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(m_children.size()); }
    // nullptr when out of range.
    [[nodiscard]] GameObject* GetChild(int index) const;
    // The children in order, as a list that stays valid while the hierarchy changes.
    [[nodiscard]] std::vector<GameObject*> Children() const;
    // Position among its parent's children (or its scene's top objects).
    [[nodiscard]] int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The child at a path of names separated by "/" ("Panel/Button"), searching inactive
    // children too; the first child of each name wins; nullptr when there is none.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    [[nodiscard]] GameObject& root();
    // True for the object itself and for every descendant of ancestor.
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;
    [[nodiscard]] Scene& scene() const { return *m_scene; }

    [[nodiscard]] Transform& transform() { return m_transform; }
    [[nodiscard]] const Transform& transform() const { return m_transform; }

    // Makes a T with args, attaches it last, and runs its Awake and OnEnable at once when the
    // object is active in the hierarchy (later, when it becomes so, otherwise).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component that is a T, or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // Depth first from this object; only objects active in the hierarchy unless includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents upwards; only active ones unless includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    [[nodiscard]] int componentCount() const { return static_cast<int>(m_components.size()); }
    [[nodiscard]] Component* GetComponentAt(int index) const;

    // The parameter dictionary of the nearest instantiated root at or above this object.
    [[nodiscard]] const Parameters& GetParameters() const;

    // Rises whenever any object gains or loses a component, moves to another parent or to
    // another place among its siblings, or is destroyed, or a behaviour's own enabled flag changes:
    // caches of lookups up the hierarchy (a parent's component, the nearest enabled one of a kind)
    // are valid while it stays put.
    [[nodiscard]] static std::uint64_t structureVersion() { return s_structureVersion; }
    // Rises with structureVersion whenever that rises for a change at this object or below it
    // (a component, an enabled flag, a child moved, added by reparenting or destroyed): caches of
    // lookups down one tree stay valid while the tree's top object keeps its number. Numbers are
    // taken from structureVersion, so no two trees' numbers meet by chance.
    [[nodiscard]] std::uint64_t subtreeVersion() const { return m_subtreeVersion; }
    // Rises whenever this object's children change: one is added, removed or moved in order,
    // its own active flag changes, or it gains or loses a component.
    [[nodiscard]] std::uint64_t childrenVersion() const { return m_childrenVersion; }
    // Rises whenever a change at this object or below it turns objects on or off in the
    // hierarchy (SetActive, a new parent, destruction, the release of a tree being built) or a
    // behaviour at or below it starts or stops being active and enabled: what is shown in a tree
    // stays the same while its top object keeps its number. Numbers come from one count for every
    // object, so no two trees' numbers meet by chance.
    [[nodiscard]] std::uint64_t activationVersion() const { return m_activationVersion; }
    // Rises whenever the top-level objects of a scene change: one made, given a parent, made
    // top-level, destroyed, moved among them or kept over loads, or a scene's objects replaced.
    [[nodiscard]] static std::uint64_t rootsVersion() { return s_rootsVersion; }

private:
    friend class Lifecycle;
    friend class Resources;
    friend class SceneManager;
    friend class Engine;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string m_name;
    std::string m_tag = kUntagged;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    // Being built by a template or scene builder: inactive in the hierarchy until the build ends.
    bool m_staged = false;
    bool m_destroying = false;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    Transform m_transform;
    std::shared_ptr<const Parameters> m_parameters;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::uint64_t m_childrenVersion = 0;
    std::uint64_t m_subtreeVersion = 0;
    std::uint64_t m_activationVersion = 0;

    inline static std::uint64_t s_structureVersion = 0;
    inline static std::uint64_t s_activationCount = 0;
    inline static std::uint64_t s_rootsVersion = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> takes component types only");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    if constexpr (detail::CloneableComponent<T>) {
        static_cast<Component&>(result).m_cloner = &detail::CloneComponent<T>;
    }
    Attach(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (auto* p = ComponentCast<T>(c.get())) return p;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (auto* p = ComponentCast<T>(c.get())) out.push_back(p);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (const auto& child : m_children) {
        if (T* p = child->GetComponentInChildren<T>(includeInactive)) return p;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !m_activeInHierarchy) return out;
    for (T* p : GetComponents<T>()) out.push_back(p);
    for (const auto& child : m_children) {
        for (T* p : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(p);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        if (T* p = o->GetComponent<T>()) return p;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().template GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject().template GetComponents<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().template GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject().template GetComponentInParent<T>(includeInactive);
}

}  // namespace delve::engine
