/*
 * Keeps two indexes over the same shared class records, one by name for bindings written as text
 * and one by run-time type. Add fills both or neither, and the first registration wins for classes
 * and fields alike.
 */
#include "core/binding/PropertyClassRegistry.h"

#include "platform/io/Log.h"

namespace delve {

const PropertyFieldInfo* PropertyClassInfo::Field(std::string_view name) const {
    const auto it = m_fields.find(name);
    return it == m_fields.end() ? nullptr : &it->second;
}

void PropertyClassInfo::AddField(PropertyFieldInfo field) {
    // The key is copied out first because the field itself is moved in the same call.
    std::string name = field.name;
    if (!m_fields.emplace(std::move(name), std::move(field)).second) {
        io::Log::Error("The bindable class " + m_name + " lists a field twice");
    }
}

PropertyClassRegistry& PropertyClassRegistry::Instance() {
    // Allocated once and not deleted, so it stays usable while other statics are destroyed. The
    // built-in classes are added through r, since calling Instance() from inside this initialiser
    // would re-enter it.
    static PropertyClassRegistry* const registry = [] {
        auto* r = new PropertyClassRegistry();
        detail::RegisterBuiltInPropertyClasses(*r);
        return r;
    }();
    return *registry;
}

const PropertyClassInfo* PropertyClassRegistry::Find(std::string_view name) const {
    auto it = m_byName.find(name);
    if (it != m_byName.end()) return it->second.get();
    // The full name was tried first; only then is one qualifier cut off, so
    // "delve.ParameterRunner" is looked up as "ParameterRunner".
    for (std::string_view prefix : {std::string_view("delve::"), std::string_view("delve.")}) {
        if (name.substr(0, prefix.size()) == prefix) {
            it = m_byName.find(name.substr(prefix.size()));
            if (it != m_byName.end()) return it->second.get();
        }
    }
    return nullptr;
}

const PropertyClassInfo* PropertyClassRegistry::Find(std::type_index type) const {
    const auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second.get();
}

bool PropertyClassRegistry::Add(std::shared_ptr<PropertyClassInfo> info) {
    if (!info) return false;
    // Both keys are checked before either map changes, which keeps the two indexes in step.
    if (m_byName.count(info->name()) != 0 || m_byType.count(info->type()) != 0) {
        io::Log::Error("The bindable class " + info->name() + " is registered twice");
        return false;
    }
    m_byType.emplace(info->type(), info);
    std::string name = info->name();
    m_byName.emplace(std::move(name), std::move(info));
    return true;
}

}  // namespace delve
