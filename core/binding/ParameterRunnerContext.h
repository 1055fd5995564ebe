#pragma once
// Publishes a new ParameterRunner under "ParameterRunner" at every installation, copying the
// parameters "IntValue" (int), "BigDoubleValue" (BigDouble), "StringValue" (text) and
// "BoolValue" (bool) that are present; absent ones keep the holder's initial values. A value of
// another type is the caller's mistake (BindingError, logged by the walk).

#include <memory>

#include "core/binding/PropertyContext.h"

namespace delve {

class ParameterRunner;

class ParameterRunnerContext : public PropertyContext {
public:
    static constexpr const char* kProviderName = "ParameterRunner";

    ParameterRunnerContext() = default;
    ParameterRunnerContext(const ParameterRunnerContext& other) : PropertyContext(other) {}

    // The holder of the latest installation, or nullptr.
    [[nodiscard]] const std::shared_ptr<ParameterRunner>& runner() const { return m_runner; }

protected:
    void Install(const PropertyParameters* parameters) override;

private:
    std::shared_ptr<ParameterRunner> m_runner;
};

}  // namespace delve
