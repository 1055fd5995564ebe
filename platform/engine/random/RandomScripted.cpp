/*
 * Serves each draw from the front of a queue filled beforehand; Value and the float Range share
 * one queue, so their results must be pushed in call order.
 */
#include "platform/engine/random/RandomScripted.h"

#include <stdexcept>
#include <string>

namespace delve::engine {
namespace {

template <typename T>
T Take(std::deque<T>& queue, const char* what) {
    if (queue.empty()) throw std::logic_error(std::string("RandomScripted: no ") + what + " left");
    T value = queue.front();
    queue.pop_front();
    return value;
}

}  // namespace

std::uint32_t RandomScripted::NextUint32() {
    return Take(m_uints, "uint");
}

// The request is recorded first, so an empty range, which takes nothing from the queue, and a draw
// that throws are recorded too.
int RandomScripted::Range(int min, int maxExclusive) {
    m_intRanges.push_back({min, maxExclusive});
    if (min >= maxExclusive) return min;
    return Take(m_ints, "int");
}

float RandomScripted::Range(float min, float max) {
    m_floatRanges.push_back({min, max});
    return Take(m_floats, "float");
}

float RandomScripted::Value() {
    return Take(m_floats, "float");
}

}  // namespace delve::engine
