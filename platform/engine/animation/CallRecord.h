#pragma once
// The call records of the animation stand-ins (animators, particle systems, tweens) keep what
// tests read, but only the latest entries: a session of hours makes millions of calls, and a
// record that only grew would eat the memory. Past kCallRecordLimit entries the older half goes.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace delve::engine {

inline constexpr std::size_t kCallRecordLimit = 4096;

template <class T>
void AppendCall(std::vector<T>& calls, T call) {
    if (calls.size() >= kCallRecordLimit)
        calls.erase(calls.begin(),
                    calls.begin() + static_cast<std::ptrdiff_t>(kCallRecordLimit / 2));
    calls.push_back(std::move(call));
}

// The record AppendCall keeps, at a fraction of its cost per call: entries go into a ring of
// kCallRecordLimit slots, reused (their strings keep their storage), and nothing moves when the
// record fills. It keeps the very entries AppendCall's list would hold after the same appends:
// all of them up to the limit, then the latest half of a full list plus those since it was halved.
template <class Entry>
class CallRing {
public:
    // The slot for the next entry, to be filled in by the caller (it may hold an old entry).
    Entry& Next() {
        ++m_total;
        if (m_slots.size() < kCallRecordLimit) {
            m_next = m_slots.size() + 1;
            return m_slots.emplace_back();
        }
        Entry& slot = m_slots[m_next % kCallRecordLimit];
        m_next = (m_next % kCallRecordLimit) + 1;
        return slot;
    }
    // How many entries the record holds.
    [[nodiscard]] std::size_t size() const {
        constexpr std::size_t half = kCallRecordLimit / 2;
        if (m_total <= kCallRecordLimit) return static_cast<std::size_t>(m_total);
        return half + 1 + static_cast<std::size_t>((m_total - kCallRecordLimit - 1) % half);
    }
    // The i-th entry held, oldest first.
    [[nodiscard]] const Entry& operator[](std::size_t i) const {
        // m_next is one past the newest slot: the held entries end there.
        const std::size_t n = m_slots.size();
        return m_slots[(m_next + n - size() + i) % n];
    }
    void Clear() {
        m_slots.clear();
        m_next = 0;
        m_total = 0;
    }

private:
    std::vector<Entry> m_slots;
    std::size_t m_next = 0;
    std::uint64_t m_total = 0;
};

}  // namespace delve::engine
