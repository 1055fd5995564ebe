#pragma once
// A settable value that can be watched: it replays its value to a new subscriber and publishes
// a new value only when it differs from the current one (operator==; a type without one
// publishes every set), unless forced. A subscriber that sets a new value while one is being
// published publishes it to everyone at once; the subscribers after it are then not handed the
// older value, so all of them end on the current one. Copies share the property; pass it as a
// ReadOnlyReactiveProperty (or an Observable) to give read access only.

#include <concepts>
#include <memory>
#include <utility>

#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve::rx {

template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : ReadOnlyReactiveProperty<T>(std::make_shared<detail::PropertyState<T>>(
              std::move(initial), PublishMode::OnChange)) {}

    using ReadOnlyReactiveProperty<T>::Value;
    // Sets the value; subscribers hear of it when it changed.
    void Value(const T& value) { SetValue(value); }
    void SetValue(const T& value) {
        auto state = this->StatePtr();
        state->Set(value, false);
    }
    // Sets the value and publishes it even when it is unchanged.
    void SetValueAndForceNotify(const T& value) {
        auto state = this->StatePtr();
        state->Set(value, true);
    }

    // A read-only view sharing this property.
    [[nodiscard]] ReadOnlyReactiveProperty<T> AsReadOnly() const { return *this; }

    template <class Owner>
    ReactiveProperty AddTo(Owner&& owner) const {
        this->AsDisposable().AddTo(owner);
        return *this;
    }
};

}  // namespace delve::rx
