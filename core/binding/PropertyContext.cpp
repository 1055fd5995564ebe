/*
 * Holds the provider table of one context. The optional separates a context that was not
 * installed, where a lookup throws, from one that lacks the name, where it returns a null object.
 */
#include "core/binding/PropertyContext.h"

#include "core/binding/BindingError.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "platform/io/Log.h"

namespace delve {

void PropertyContext::PerformInstall(const PropertyParameters* parameters) {
    // Replaces the previous table before Install runs, so names published last time are not
    // refused as duplicates.
    m_providers.emplace();
    Install(parameters);
}

void PropertyContext::Add(const std::string& name, PropertyObject object) {
    // A provider added ahead of the installation creates the table, and lookups succeed from then
    // on; a later PerformInstall discards it.
    if (!m_providers) m_providers.emplace();
    if (!m_providers->emplace(name, std::move(object)).second) {
        io::Log::Error("The context on " + SceneObjectExtensions::GetPath(gameObject()) +
                       " already publishes \"" + name + "\"");
    }
}

PropertyObject PropertyContext::GetProvider(std::string_view name) const {
    if (!m_providers) {
        throw BindingError("The context on " + SceneObjectExtensions::GetPath(gameObject()) +
                           " was asked for \"" + std::string(name) + "\" before it was installed");
    }
    const auto it = m_providers->find(name);
    return it == m_providers->end() ? PropertyObject() : it->second;
}

}  // namespace delve
