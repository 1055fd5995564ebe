/*
 * Resolves an element's two texts to a live field value, and reports failures with the element's
 * path. ReadField goes from class name to providing object to field, and throws BindingError at
 * the first step that finds nothing.
 */
#include "core/binding/UIPropertyBase.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "platform/io/Log.h"

namespace delve {

std::string UIPropertyBase::Describe() const {
    return m_class + "." + m_field + " on " + SceneObjectExtensions::GetPath(gameObject());
}

std::any UIPropertyBase::ReadField() const {
    const PropertyClassInfo* cls = PropertyClassRegistry::Instance().Find(m_class);
    if (cls == nullptr) throw BindingError("No class is named \"" + m_class + "\"");
    const PropertyManager* manager = PropertyManager::Instance();
    if (manager == nullptr)
        throw BindingError("There is no screen-binding manager for " + Describe());
    const PropertyObject object = manager->GetContext(m_class, gameObject());
    if (!object) throw BindingError("There is no " + m_class + " for " + Describe());
    // The reader below receives a bare address, so the object's exact class must match the
    // registered one first; even a derived class is refused.
    if (object.type() != cls->type()) {
        throw BindingError("The object provided as " + m_class + " for " + Describe() +
                           " is of another class");
    }
    const PropertyFieldInfo* field = cls->Field(m_field);
    if (field == nullptr) throw BindingError(m_class + " has no field \"" + m_field + "\"");
    return field->read(object.address());
}

void UIPropertyBase::LogBindingFailure(const char* what) const {
    io::Log::Error("Binding of " + Describe() + " failed: " + what);
}

// Ends the subscriptions added through Disposables, so streams that outlive the element stop
// calling into it.
void UIPropertyBase::OnDestroy() {
    m_disposables->Dispose();
}

}  // namespace delve
