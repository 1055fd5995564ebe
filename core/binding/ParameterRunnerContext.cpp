/*
 * Makes a new holder at each installation and fills it completely before publishing it, so a
 * lookup through this context does not meet a half-filled one.
 */
#include "core/binding/ParameterRunnerContext.h"

#include <string>

#include "core/binding/ParameterRunner.h"
#include "core/binding/PropertyParameters.h"

namespace delve {

void ParameterRunnerContext::Install(const PropertyParameters* parameters) {
    auto runner = std::make_shared<ParameterRunner>();
    if (parameters != nullptr) {
        if (auto v = parameters->Get<int>("IntValue")) runner->IntValue.Value(*v);
        if (auto v = parameters->Get<BigDouble>("BigDoubleValue")) runner->BigDoubleValue.Value(*v);
        if (auto v = parameters->Get<std::string>("StringValue")) runner->StringValue.Value(*v);
        if (auto v = parameters->Get<bool>("BoolValue")) runner->BoolValue.Value(*v);
    }
    // Copied here because the next line moves the local pointer away; the context and the provider
    // then share one holder.
    m_runner = runner;
    Add(kProviderName, PropertyObject::Shared(std::move(runner)));
}

}  // namespace delve
