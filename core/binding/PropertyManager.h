#pragma once
// The screen binding of a scene (a scene runner, made by the scene's installer before the other
// runners). It keeps the root contexts, one object per exact run-time class (the player record,
// the runners whose state screens show), resolves the names bound elements ask for, walks new
// subtrees to install their contexts, and makes objects from templates with a parameter
// dictionary that the contexts of the new subtree read.
//
// Name lookup for a scene object: the first provider of that name published by a context on the
// object (contexts in component order), else on its parent, and so on up; at the top the name must
// be a bindable class (PropertyClassRegistry), and the answer is that class's root context, or
// null when it has none. A name that is no class raises BindingError.
//
// The installation walk, depth first in child order, over inactive objects and disabled
// components too: on each node every context is installed with the parameters (component order),
// then AlwaysStart runs on its UIAlwaysStartPropertyBase and then on its AlwaysStartBehaviour
// components; then each child (the child count is read again before every step, so children added
// on the way are walked). A step that fails is logged as "Expetion for: " and the node's path, with
// the error, and the walk goes on with the next step: one broken element must not leave the rest
// of a screen unbound.

#include <map>
#include <string_view>
#include <typeindex>

#include "core/binding/PropertyObject.h"
#include "core/lifetimes/Singleton.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Prefab.h"

namespace delve::engine {
class GameObject;
class Transform;
}  // namespace delve::engine

namespace delve {

class PropertyParameters;

class PropertyManager : public Singleton<PropertyManager> {
public:
    PropertyManager() = default;

    // Registers an object under its exact run-time class. A second object of the same class is
    // refused with an error.
    template <class T>
    void AddRootContext(T& object) {
        AddRootContext(PropertyObject::Of(object));
    }
    void AddRootContext(PropertyObject object);
    // The root context of an exact class, or null.
    [[nodiscard]] PropertyObject RootContext(std::type_index type) const;
    [[nodiscard]] std::size_t rootContextCount() const { return m_rootContexts.size(); }

    // The object a name denotes for a scene object (see above).
    [[nodiscard]] PropertyObject GetContext(std::string_view name,
                                            const engine::GameObject& asking) const;

    // Installs every top-level object of the active scene, in order, without parameters.
    void InstallScene();
    // Installs one subtree (see above); parameters may be null.
    void InstallContexts(engine::GameObject& root, const PropertyParameters* parameters);

    // Makes the template's object where it stands (no parent), then installs it.
    engine::GameObject* Instantiate(const engine::Prefab& prefab,
                                    const PropertyParameters* parameters = nullptr);
    engine::GameObject* Instantiate(const engine::GameObject& original,
                                    const PropertyParameters* parameters = nullptr);
    // At a world position and rotation.
    engine::GameObject* Instantiate(const engine::Prefab& prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation,
                                    const PropertyParameters* parameters);
    // Under a parent, keeping the template's local pose, so lookups from inside the new subtree
    // already reach the contexts above the parent when it is installed.
    engine::GameObject* InstantiateSetParent(const engine::Prefab& prefab,
                                             const PropertyParameters* parameters,
                                             engine::Transform& parent);
    engine::GameObject* InstantiateSetParent(const engine::Prefab& prefab,
                                             const PropertyParameters* parameters,
                                             engine::Transform& parent,
                                             const engine::Vector3& position,
                                             const engine::Quaternion& rotation);
    // From the template stored under a resource path (SceneObjectExtensions), at a world position
    // and rotation; attached to the parent (local pose kept) before installation where given.
    // A path without a template raises std::invalid_argument.
    engine::GameObject& InstantiateFromResources(std::string_view path,
                                                 const engine::Vector3& position,
                                                 const engine::Quaternion& rotation,
                                                 const PropertyParameters* parameters);
    engine::GameObject& InstantiateFromResourcesSetParent(std::string_view path,
                                                          const engine::Vector3& position,
                                                          const engine::Quaternion& rotation,
                                                          const PropertyParameters* parameters,
                                                          engine::Transform& parent);

private:
    void InstallNode(engine::GameObject& node, const PropertyParameters* parameters);
    engine::GameObject* Installed(engine::GameObject* object, const PropertyParameters* parameters);

    std::map<std::type_index, PropertyObject> m_rootContexts;
};

}  // namespace delve
