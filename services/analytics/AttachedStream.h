#pragma once
// An input of the analytics layer that a runner attaches its own stream to: the layer listens to
// the slot, and the slot passes on the values of whatever is attached now. Attaching replaces
// the source attached before; the handle Attach returns ends the attachment, so a runner that
// ties it to its scene reports nothing once its scene has ended.

#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"

namespace delve {

template <class T>
class AttachedStream {
public:
    rx::Disposable Attach(const rx::Observable<T>& source) {
        rx::Subject<T> out = m_out;
        const rx::Disposable subscription =
            source.Subscribe([out](const T& value) mutable { out.OnNext(value); });
        m_current.Set(subscription);
        return subscription;
    }

    // The values of the attached sources, from the moment of subscription.
    [[nodiscard]] rx::Observable<T> AsObservable() const { return m_out.AsObservable(); }

private:
    rx::Subject<T> m_out;
    rx::SerialDisposable m_current;
};

}  // namespace delve
