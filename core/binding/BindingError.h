#pragma once
// A screen binding that cannot be made: a class name that no class has, no object for a known
// class, a field the class lacks, a parameter of the wrong type, a lookup through a context that
// was never installed. Raised where the binding is made; the installation walk and the elements
// log it with the path of the object concerned.

#include <stdexcept>
#include <string>

namespace delve {

class BindingError : public std::invalid_argument {
public:
    explicit BindingError(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace delve
