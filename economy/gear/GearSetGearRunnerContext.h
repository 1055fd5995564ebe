#pragma once
// The screen context of one gear slot inside a gear set card: it takes the set published as
// "GearSetRunner" by the nearest context above it and publishes the gear of its slot (0 to 2)
// under "GearRunner" and that gear's view runner under "GearViewRunner". The slot comes from the
// "GearSetGearIndex" parameter when there is one, else the slot set on the element. A slot the
// set has no gear for, or a card without a set above it, publishes nothing (and logs).

#include "core/binding/PropertyContext.h"

namespace delve {

class GearSetGearRunnerContext : public PropertyContext {
public:
    GearSetGearRunnerContext() = default;
    explicit GearSetGearRunnerContext(int slot) : m_gearSetGearIndex(slot) {}
    GearSetGearRunnerContext(const GearSetGearRunnerContext& other)
        : PropertyContext(other), m_gearSetGearIndex(other.m_gearSetGearIndex) {}

    int m_gearSetGearIndex = 0;

protected:
    void Install(const PropertyParameters* parameters) override;
};

}  // namespace delve
