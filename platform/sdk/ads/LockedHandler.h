#pragma once
// A callback slot that one thread sets and another reads: the network's thread takes a copy and
// calls it outside the lock, so a callback may set the slot again.

#include <mutex>
#include <utility>

namespace delve::sdk {

template <class F>
class LockedHandler {
public:
    void Set(F handler) {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }
    [[nodiscard]] F Get() const {
        std::lock_guard lock(m_mutex);
        return m_handler;
    }

private:
    mutable std::mutex m_mutex;
    F m_handler;
};

}  // namespace delve::sdk
