#pragma once
// A value of the analytics layer that follows a runner's property once the runner attaches it,
// and holds its own starting value until then (and the last value it took after the source has
// gone). Attaching replaces the source attached before and takes its current value at once; the
// handle Attach returns ends the attachment, so a runner that ties it to its scene changes the
// value no more once its scene has ended. Like a reactive property it publishes only changes.

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace delve {

template <class T>
class AttachedProperty {
public:
    explicit AttachedProperty(T initial) : m_value(std::move(initial)) {}

    rx::Disposable Attach(const rx::Observable<T>& source) {
        rx::ReactiveProperty<T> value = m_value;
        const rx::Disposable subscription =
            source.Subscribe([value](const T& v) mutable { value.Value(v); });
        m_current.Set(subscription);
        return subscription;
    }

    [[nodiscard]] const T& Value() const { return m_value.Value(); }
    // The current value first, then every change.
    [[nodiscard]] rx::Observable<T> AsObservable() const { return m_value.AsObservable(); }

private:
    rx::ReactiveProperty<T> m_value;
    rx::SerialDisposable m_current;
};

}  // namespace delve
