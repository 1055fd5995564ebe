// The bindable classes of the core itself, registered when the registry is first used: the
// parameter holder of generic templates.

#include "core/binding/ParameterRunner.h"
#include "core/binding/PropertyClassRegistry.h"

namespace delve::detail {

void RegisterBuiltInPropertyClasses(PropertyClassRegistry& registry) {
    registry
        .Register<ParameterRunner>("ParameterRunner") DELVE_PP_FOR_EACH(
            DELVE_PROPERTY_FIELD, ParameterRunner, IntValue, BigDoubleValue, StringValue, BoolValue)
        .Done();
}

}  // namespace delve::detail
