#pragma once
// An empty anchor of a list item or panel that, when it starts, loads the item's own visual: the
// template at a resource path made of a fixed prefix and the item's index or member name, read
// from the runner a context above it publishes. The visual is made plainly (no parameters, no
// context installation) and never rebuilt; a missing context or template shows nothing.

#include <optional>
#include <string>
#include <string_view>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyObject.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

class UIProfileParent : public engine::Behaviour {
public:
    // The path of the visual this parent loads now; none without its context.
    [[nodiscard]] virtual std::optional<std::string> ProfilePath() const = 0;

protected:
    UIProfileParent() = default;
    UIProfileParent(const UIProfileParent& other) = default;

    void Start() override;

    // The object of that class the nearest context above publishes, or nullptr.
    template <class T>
    [[nodiscard]] T* Context(std::string_view name) const {
        const PropertyManager* binding = PropertyManager::Instance();
        if (binding == nullptr) return nullptr;
        return binding->GetContext(name, gameObject()).template As<T>();
    }
};

}  // namespace delve
