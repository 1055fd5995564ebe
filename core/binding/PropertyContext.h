#pragma once
// A component that publishes named objects (providers) to the screen bindings of its scene object
// and of everything below it: the hero runner of a hero row, the index of a map node, the
// parameter holder of a generic template. The installation walk installs it with the parameter
// dictionary of the template's instantiation (none for a scene or a plain subtree); each
// installation starts from an empty table, then the subclass reads the keys it knows and
// publishes what it provides. A copied context starts uninstalled.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/binding/PropertyObject.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve {

class PropertyParameters;

class PropertyContext : public engine::Behaviour {
public:
    // Empties the provider table, then runs Install.
    void PerformInstall(const PropertyParameters* parameters);
    // Publishes a provider. A name this context already publishes is refused with an error.
    void Add(const std::string& name, PropertyObject object);
    // The provider of that name, or a null object. Raises BindingError when the context was never
    // installed: a lookup must not pass a context that has not published yet.
    [[nodiscard]] PropertyObject GetProvider(std::string_view name) const;
    [[nodiscard]] bool installed() const { return m_providers.has_value(); }

protected:
    PropertyContext() = default;
    PropertyContext(const PropertyContext& other) : engine::Behaviour(other) {}

    // Reads the keys the context knows from the parameters (which may be absent) and publishes
    // its providers with Add.
    virtual void Install(const PropertyParameters* parameters) = 0;

private:
    std::optional<std::map<std::string, PropertyObject, std::less<>>> m_providers;
};

}  // namespace delve
