#pragma once
// A weak reference to an engine object (a game object or a component). It never keeps the object
// alive and reads as gone (false, equal to nullptr) once the object is destroyed; reaching through
// a gone reference with -> or * raises MissingObjectError. Hold scene objects only through Refs;
// raw pointers must not outlive the frame they were obtained in.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/scene/CloneContext.h"
#include "platform/engine/scene/MissingObjectError.h"
#include "platform/engine/scene/Object.h"

namespace delve::engine {

// T may be incomplete where a Ref<T> is declared (a forward-declared class in a header).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                         // NOLINT: a null reference converts implicitly
    Ref(T& object) : m_handle(object.handle()) {}  // NOLINT: references are made implicitly
    Ref(T* object) : m_handle(object ? object->handle() : nullptr) {}  // NOLINT
    Ref(const Ref& other) : m_handle(detail::CloneContext::Remap(other.m_handle)) {}
    Ref(Ref&& other) noexcept = default;
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT: a Ref converts to a Ref of a base class
        : m_handle(detail::CloneContext::Remap(other.handle())) {}

    Ref& operator=(const Ref& other) {
        m_handle = detail::CloneContext::Remap(other.m_handle);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept = default;

    // The object, or nullptr once it is gone.
    [[nodiscard]] T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> refers to engine objects only");
        return m_handle && m_handle->object ? static_cast<T*>(m_handle->object) : nullptr;
    }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    T* operator->() const {
        T* p = Get();
        if (p == nullptr) throw MissingObjectError();
        return p;
    }
    T& operator*() const { return *operator->(); }

    void Reset() { m_handle.reset(); }

    [[nodiscard]] const std::shared_ptr<detail::ObjectHandle>& handle() const { return m_handle; }

    // Two references are equal when they reach the same object or are both gone.
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const Object*>(a.Get()) == static_cast<const Object*>(b.Get());
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* p) { return a.Get() == p; }

private:
    std::shared_ptr<detail::ObjectHandle> m_handle;
};

// A reference to the same object as a more derived type; gone when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace delve::engine
