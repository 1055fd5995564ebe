#pragma once
// Raised when code reaches through a Ref<T> to an object that has been destroyed. The frame loop
// catches it like any other error of a hook, logs it and goes on.

#include <stdexcept>

namespace delve::engine {

class MissingObjectError : public std::logic_error {
public:
    MissingObjectError()
        : std::logic_error("the object behind this reference has been destroyed") {}
};

}  // namespace delve::engine
