#pragma once
// An object handed to the screen binding: a root context, or a provider a context publishes (a
// runner, a record, a boxed index). It remembers the object's exact run-time class, which is how
// root contexts are keyed and how a bound element's class name is checked against the object.
// It either refers to an object owned elsewhere (a scene runner), shares ownership (a per-item
// runner or record), or holds a value of its own (a boxed int). A default-made one is null.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace delve {

class PropertyObject {
public:
    PropertyObject() = default;

    // Refers to an object that outlives every use of this handle.
    template <class T>
    static PropertyObject Of(T& object) {
        return PropertyObject(std::shared_ptr<void>(std::shared_ptr<void>(), MostDerived(object)),
                              typeid(object));
    }
    // Shares the ownership of an object (null for a null pointer).
    template <class T>
    static PropertyObject Shared(std::shared_ptr<T> object) {
        if (!object) return {};
        void* address = MostDerived(*object);
        const std::type_info& type = typeid(*object);
        return PropertyObject(std::shared_ptr<void>(std::move(object), address), type);
    }
    // Holds a copy of a value (an index, an enumeration value).
    template <class T>
    static PropertyObject Value(T value) {
        return Shared(std::make_shared<std::decay_t<T>>(std::move(value)));
    }

    [[nodiscard]] bool IsNull() const { return m_object == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    // The exact class of the object; that of void for null.
    [[nodiscard]] std::type_index type() const { return m_type; }
    // The address of the whole object (of its exact class).
    [[nodiscard]] void* address() const { return m_object.get(); }

    // The object when its exact class is T, else nullptr.
    template <class T>
    [[nodiscard]] T* As() const {
        if (IsNull() || m_type != std::type_index(typeid(T))) return nullptr;
        return static_cast<T*>(m_object.get());
    }

    friend bool operator==(const PropertyObject& a, const PropertyObject& b) {
        return a.m_object.get() == b.m_object.get() && (a.IsNull() || a.m_type == b.m_type);
    }

private:
    PropertyObject(std::shared_ptr<void> object, const std::type_info& type)
        : m_object(std::move(object)), m_type(type) {}

    template <class T>
    static void* MostDerived(T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return const_cast<void*>(dynamic_cast<const volatile void*>(&object));
        } else {
            return const_cast<std::remove_cv_t<T>*>(&object);
        }
    }

    std::shared_ptr<void> m_object;
    std::type_index m_type = typeid(void);
};

}  // namespace delve
