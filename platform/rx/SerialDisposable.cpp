/*
 * Implements a shared slot whose content is swapped out before it is disposed, so code run by that
 * disposal already sees the new state.
 */
#include "platform/rx/SerialDisposable.h"

#include <utility>

namespace delve::rx {
namespace detail {

class SerialImpl final : public DisposableImpl {
public:
    void Set(const Disposable& disposable) {
        if (IsDisposed()) {
            disposable.Dispose();
            return;
        }
        Disposable previous = std::exchange(m_current, disposable);
        // Setting the disposable already held must not dispose it, as it stays in the slot.
        if (!(previous == disposable)) previous.Dispose();
    }
    [[nodiscard]] Disposable Get() const { return m_current; }

protected:
    void DoDispose() override {
        Disposable current = std::exchange(m_current, Disposable());
        current.Dispose();
    }

private:
    Disposable m_current;
};

}  // namespace detail

SerialDisposable::SerialDisposable() : Disposable(std::make_shared<detail::SerialImpl>()) {}

void SerialDisposable::Set(const Disposable& disposable) const {
    // Keeps the slot alive during the call, since disposing the old content may drop the last
    // handle.
    auto keep = Impl();
    static_cast<detail::SerialImpl&>(*keep).Set(disposable);
}

Disposable SerialDisposable::Get() const {
    return Serial().Get();
}

detail::SerialImpl& SerialDisposable::Serial() const {
    return static_cast<detail::SerialImpl&>(*Impl());
}

}  // namespace delve::rx
