#pragma once
// The value of a stream that only signals that something happened.

namespace delve::rx {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace delve::rx
