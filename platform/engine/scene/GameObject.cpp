/*
 * Answers hierarchy and component queries by walking the parent, child and component links
 * directly, and passes creation, activation, reparenting, reordering and attaching to the current
 * engine's Lifecycle. The queries change nothing and take time in proportion to the links they
 * walk.
 */
#include "platform/engine/scene/GameObject.h"

#include <climits>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Scene.h"

namespace delve::engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Current().lifecycle().CreateObject(std::move(name), parent);
}

GameObject& GameObject::AddChild(std::string name) {
    return Create(std::move(name), this);
}

void GameObject::SetLayer(int layer) {
    if (layer >= 0 && layer <= 31) m_layer = layer;
}

void GameObject::SetActive(bool active) {
    Engine::Current().lifecycle().SetActive(*this, active);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    Engine::Current().lifecycle().SetParent(*this, parent, worldPositionStays);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

// The list is a snapshot of plain pointers: it does not keep the children alive if they are
// destroyed while it is in use.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(m_children.size());
    for (const auto& c : m_children) out.push_back(c.get());
    return out;
}

int GameObject::siblingIndex() const {
    // A top object has no parent, so its siblings are its scene's roots; m_scene must be set for
    // that case.
    const auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    Engine::Current().lifecycle().SetSiblingIndex(*this, index);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* at = this;
    while (true) {
        // For "Panel/Button" the first pass matches "Panel" and drops 6 characters, leaving
        // "Button"; the second finds no slash, so its match is the result.
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // An empty name fails the whole search, so "/Panel", "Panel//Button" and "Panel/" all give
        // nullptr.
        if (part.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (const auto& child : at->m_children) {
            if (child->m_name == part) {
                next = child.get();
                // There is no going back: of two children named "Panel", only the first is
                // searched for "Button".
                break;
            }
        }
        if (next == nullptr) return nullptr;
        if (slash == std::string_view::npos) return const_cast<GameObject*>(next);
        at = next;
        path.remove_prefix(slash + 1);
    }
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->m_parent != nullptr) o = o->m_parent;
    return *o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
        if (o == &ancestor) return true;
    }
    return false;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return m_components[static_cast<std::size_t>(index)].get();
}

const Parameters& GameObject::GetParameters() const {
    // The nearest dictionary is returned whole, not merged with those above: a key it lacks is not
    // looked up further.
    for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
        if (o->m_parameters) return *o->m_parameters;
    }
    return Parameters::Empty();
}

// Ownership leaves the caller here; AddComponent keeps only a reference it took before the move.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Engine::Current().lifecycle().AttachComponent(*this, std::move(component));
}

}  // namespace delve::engine
