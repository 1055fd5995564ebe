#pragma once
// The generic parameter holder of screen templates: a template that shows a plain number, a big
// number, a text or a flag binds to these fields, and its ParameterRunnerContext fills them from
// the parameters of the template's instantiation. Not a scene runner: each context makes its own.

#include <cstdint>
#include <string>

#include "core/numbers/BigDouble.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class ParameterRunner {
public:
    rx::ReactiveProperty<std::int32_t> IntValue{0};
    rx::ReactiveProperty<BigDouble> BigDoubleValue{BigDouble::ZERO};
    rx::ReactiveProperty<std::string> StringValue{std::string()};
    rx::ReactiveProperty<bool> BoolValue{false};
};

}  // namespace delve
