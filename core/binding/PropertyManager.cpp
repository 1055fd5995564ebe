/*
 * Installs object trees for screen binding and resolves the names that bindings ask for. The walk
 * goes depth first from parent to child and, on each node, runs the contexts before the elements
 * and behaviours that may look them up. Lookups run the other way, from the asking object up
 * through its parents, and end at the root contexts, which are keyed by class. The instantiation
 * methods create an object, attach it to its parent if one is given, and then start the walk,
 * because a lookup can only reach contexts above the object once it is attached.
 */
#include "core/binding/PropertyManager.h"

#include <exception>
#include <string>

#include "core/binding/AlwaysStartBehaviour.h"
#include "core/binding/BindingError.h"
#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyContext.h"
#include "core/binding/UIAlwaysStartPropertyBase.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"

namespace delve {

namespace {

// Runs one step of the walk; a failure is logged with the node's path and the walk goes on.
template <class F>
void Guarded(const std::string& path, F&& step) {
    // Catching here confines a failure to one component: its siblings and the node's children are
    // still installed.
    try {
        step();
    } catch (const std::exception& e) {
        io::Log::Error("Expetion for: " + path + " " + e.what());
    } catch (...) {
        io::Log::Error("Expetion for: " + path + " unknown error");
    }
}

}  // namespace

// Accepts one object for each run-time class. A second one of the same class is logged and
// dropped, and the first stays in place.
void PropertyManager::AddRootContext(PropertyObject object) {
    if (!object) {
        io::Log::Error("A null object cannot be a root context of the screen binding");
        return;
    }
    if (!m_rootContexts.emplace(object.type(), object).second) {
        const PropertyClassInfo* cls = PropertyClassRegistry::Instance().Find(object.type());
        // The class may be absent from the registry, in which case the message falls back to the
        // type's own name.
        io::Log::Error("A root context of class " +
                       (cls ? cls->name() : std::string(object.type().name())) +
                       " is registered already");
    }
}

PropertyObject PropertyManager::RootContext(std::type_index type) const {
    const auto it = m_rootContexts.find(type);
    return it == m_rootContexts.end() ? PropertyObject() : it->second;
}

// The nearest provider wins: if a row and the list above it both publish "HeroRunner", an object
// inside the row gets the row's. When no context on the way up has the name, it is read as a class
// name and leads to the root context of that class. An unknown class name throws BindingError,
// while a known class without a root context gives a null object.
PropertyObject PropertyManager::GetContext(std::string_view name,
                                           const engine::GameObject& asking) const {
    for (const engine::GameObject* o = &asking; o != nullptr; o = o->parent()) {
        for (const PropertyContext* context : o->GetComponents<PropertyContext>()) {
            // An uninstalled context throws here and so ends the search, which prevents a provider
            // further up from being taken by mistake. A null object counts as not found, and the
            // search continues.
            if (PropertyObject p = context->GetProvider(name)) return p;
        }
    }
    const PropertyClassInfo* cls = PropertyClassRegistry::Instance().Find(name);
    if (cls == nullptr) throw BindingError("No class is named \"" + std::string(name) + "\"");
    return RootContext(cls->type());
}

void PropertyManager::InstallScene() {
    for (engine::GameObject* root :
         engine::SceneManager::Current().activeScene().GetRootObjects()) {
        // Scene objects come from no template, so their contexts are installed without parameters.
        InstallContexts(*root, nullptr);
    }
}

void PropertyManager::InstallContexts(engine::GameObject& root,
                                      const PropertyParameters* parameters) {
    InstallNode(root, parameters);
}

// Any step may run code that destroys the node or its components. The node and each component are
// therefore held through a Ref, which is tested before use, and the walk leaves the node as soon
// as it is gone.
void PropertyManager::InstallNode(engine::GameObject& node, const PropertyParameters* parameters) {
    const engine::Ref<engine::GameObject> keep(node);
    // Worked out before the first step, so that a failure can still be logged with the path if the
    // step destroyed the node.
    const std::string path = SceneObjectExtensions::GetPath(node);
    // Contexts come first so that their providers are published when the steps below, or the
    // children, look them up.
    for (PropertyContext* context : node.GetComponents<PropertyContext>()) {
        const engine::Ref<PropertyContext> ref(context);
        Guarded(path, [&] {
            if (ref) ref->PerformInstall(parameters);
        });
        if (!keep) return;
    }
    for (UIAlwaysStartPropertyBase* element : node.GetComponents<UIAlwaysStartPropertyBase>()) {
        const engine::Ref<UIAlwaysStartPropertyBase> ref(element);
        Guarded(path, [&] {
            if (ref) ref->AlwaysStart();
        });
        if (!keep) return;
    }
    for (AlwaysStartBehaviour* behaviour : node.GetComponents<AlwaysStartBehaviour>()) {
        const engine::Ref<AlwaysStartBehaviour> ref(behaviour);
        Guarded(path, [&] {
            if (ref) ref->AlwaysStart();
        });
        if (!keep) return;
    }
    // The count is read again on each pass because installing a child can change the list of
    // children, and keep is tested first because it can also destroy this node.
    for (int i = 0; keep && i < keep->childCount(); ++i) {
        // Descendants receive the same parameters as the root, so a context deep inside a template
        // can read them too.
        if (engine::GameObject* child = keep->GetChild(i)) InstallNode(*child, parameters);
    }
}

// Passes a null object through without installing it, so the callers below can hand over the
// engine's result unchecked and return null themselves.
engine::GameObject* PropertyManager::Installed(engine::GameObject* object,
                                               const PropertyParameters* parameters) {
    if (object != nullptr) InstallContexts(*object, parameters);
    return object;
}

engine::GameObject* PropertyManager::Instantiate(const engine::Prefab& prefab,
                                                 const PropertyParameters* parameters) {
    return Installed(engine::Resources::Current().Instantiate(prefab), parameters);
}

engine::GameObject* PropertyManager::Instantiate(const engine::GameObject& original,
                                                 const PropertyParameters* parameters) {
    return Installed(engine::Resources::Current().Instantiate(original), parameters);
}

engine::GameObject* PropertyManager::Instantiate(const engine::Prefab& prefab,
                                                 const engine::Vector3& position,
                                                 const engine::Quaternion& rotation,
                                                 const PropertyParameters* parameters) {
    return Installed(engine::Resources::Current().Instantiate(prefab, position, rotation),
                     parameters);
}

engine::GameObject* PropertyManager::InstantiateSetParent(const engine::Prefab& prefab,
                                                          const PropertyParameters* parameters,
                                                          engine::Transform& parent) {
    // The parent goes into the instantiation itself, so the walk already finds the contexts above
    // the new object.
    return Installed(engine::Resources::Current().Instantiate(prefab, &parent.gameObject()),
                     parameters);
}

engine::GameObject* PropertyManager::InstantiateSetParent(const engine::Prefab& prefab,
                                                          const PropertyParameters* parameters,
                                                          engine::Transform& parent,
                                                          const engine::Vector3& position,
                                                          const engine::Quaternion& rotation) {
    engine::GameObject* object =
        engine::Resources::Current().Instantiate(prefab, position, rotation);
    // Must come before the installation: without a parent, lookups from the new object would skip
    // the contexts above it and end at the root contexts.
    if (object != nullptr) object->SetParent(&parent.gameObject(), false);
    return Installed(object, parameters);
}

engine::GameObject& PropertyManager::InstantiateFromResources(
    std::string_view path, const engine::Vector3& position, const engine::Quaternion& rotation,
    const PropertyParameters* parameters) {
    // This form yields a reference, so unlike the prefab forms there is no null result to pass on.
    engine::GameObject& object =
        SceneObjectExtensions::InstantiateFromResources(path, position, rotation);
    InstallContexts(object, parameters);
    return object;
}

engine::GameObject& PropertyManager::InstantiateFromResourcesSetParent(
    std::string_view path, const engine::Vector3& position, const engine::Quaternion& rotation,
    const PropertyParameters* parameters, engine::Transform& parent) {
    engine::GameObject& object =
        SceneObjectExtensions::InstantiateFromResources(path, position, rotation);
    // Attached before the walk for the same reason as in InstantiateSetParent.
    object.SetParent(&parent.gameObject(), false);
    InstallContexts(object, parameters);
    return object;
}

}  // namespace delve
