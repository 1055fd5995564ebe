#pragma once
// The screen context of a gear set card: it publishes the set's runner under "GearSetRunner".
// The set comes from the "GearSetIndex" parameter when there is one, else the index set on the
// card; a negative index publishes nothing.

#include "core/binding/PropertyContext.h"

namespace delve {

class GearSetRunnerContext : public PropertyContext {
public:
    GearSetRunnerContext() = default;
    explicit GearSetRunnerContext(int setIndex) : m_gearSetIndex(setIndex) {}
    GearSetRunnerContext(const GearSetRunnerContext& other)
        : PropertyContext(other), m_gearSetIndex(other.m_gearSetIndex) {}

    int m_gearSetIndex = 0;

protected:
    void Install(const PropertyParameters* parameters) override;
};

}  // namespace delve
