#pragma once
// The base of the bound screen elements: it names a class (m_class) and a field (m_field) as two
// texts, set when the screen is laid out. GetProperty finds the object that plays the class for
// this element (the nearest provider of that name on the element's object or above it, else the
// root context of that class) and returns the field as a read-only reactive value.
//
// Subscriptions an element makes are tied to it (Disposables) and end when it is destroyed.
// A copied element keeps its binding texts and starts unbound.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/binding/BindingError.h"
#include "core/binding/PropertyObject.h"
#include "core/binding/PropertyValueKind.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

struct PropertyFieldInfo;

class UIPropertyBase : public engine::Behaviour {
public:
    std::string m_class;
    std::string m_field;

    // The bound field as a read-only reactive value of T; nothing when the field holds a value of
    // another type. Raises BindingError for a name that is no class, no object for the class, a
    // field the class lacks, or no screen-binding manager.
    template <class T>
    [[nodiscard]] std::optional<rx::ReadOnlyReactiveProperty<T>> GetProperty() const {
        static_assert(kIsPropertyValue<T>,
                      "elements bind int, long, float, bool, text or BigDouble");
        std::any field = ReadField();
        if (auto* p = std::any_cast<rx::ReadOnlyReactiveProperty<T>>(&field)) return *p;
        return std::nullopt;
    }
    // As GetProperty, but a field of another type raises BindingError too: for elements that use
    // the value at once.
    template <class T>
    [[nodiscard]] rx::ReadOnlyReactiveProperty<T> RequireProperty() const {
        if (auto p = GetProperty<T>()) return *p;
        throw BindingError(Describe() + " does not hold a value of the element's type");
    }

    // The widget of kind W on the element's own object; BindingError when there is none.
    template <class W>
    [[nodiscard]] W& RequireWidget() const {
        if (W* widget = GetComponent<W>()) return *widget;
        throw BindingError(Describe() + " has no widget of the kind it needs on its object");
    }

    // The subscriptions tied to this element.
    [[nodiscard]] rx::CompositeDisposable& Disposables() { return *m_disposables; }

protected:
    UIPropertyBase() = default;
    UIPropertyBase(std::string cls, std::string field)
        : m_class(std::move(cls)), m_field(std::move(field)) {}
    UIPropertyBase(const UIPropertyBase& other)
        : engine::Behaviour(other), m_class(other.m_class), m_field(other.m_field) {}
    void OnDestroy() override;

    // "Class.Field on path".
    [[nodiscard]] std::string Describe() const;
    // Runs a binding step; a failure is logged with the element's object path and the element
    // stays unbound (it shows what its widget held). True when the step went through.
    template <class F>
    bool BindGuarded(F&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& e) {
            LogBindingFailure(e.what());
        } catch (...) {
            LogBindingFailure("unknown error");
        }
        return false;
    }

private:
    [[nodiscard]] std::any ReadField() const;
    void LogBindingFailure(const char* what) const;

    std::unique_ptr<rx::CompositeDisposable> m_disposables =
        std::make_unique<rx::CompositeDisposable>();
};

}  // namespace delve
