#pragma once
// Two successive values of a stream (see Observable::Pairwise).

namespace delve::rx {

template <class T>
struct Pair {
    T Previous;
    T Current;

    friend bool operator==(const Pair&, const Pair&) = default;
};

}  // namespace delve::rx
