#pragma once
// The call records of the animation stand-ins (animators, particle systems, tweens) keep what
// tests read, but only the latest entries: a session of hours makes millions of calls, and a
// record that only grew would eat the memory. Past kCallRecordLimit entries the older half goes.

#include <cstddef>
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

}  // namespace delve::engine
