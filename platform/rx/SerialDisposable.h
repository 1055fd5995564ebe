#pragma once
// A replaceable slot for one disposable: setting a new one disposes the one it replaces. Disposing
// the slot disposes its content and every later content at once. Copies share the slot, and the
// slot is itself a Disposable (it can be returned as a subscription or added to a bag).

#include "platform/rx/Disposable.h"

namespace delve::rx {

namespace detail {
class SerialImpl;
}

class SerialDisposable : public Disposable {
public:
    SerialDisposable();

    void Set(const Disposable& disposable) const;
    [[nodiscard]] Disposable Get() const;

private:
    [[nodiscard]] detail::SerialImpl& Serial() const;
};

}  // namespace delve::rx
