#pragma once
// The screen context of a gear card: it publishes the gear's runner under "GearRunner" and its
// view runner under "GearViewRunner", and carries the card's buttons. The gear comes from the
// "GearIndex" parameter when there is one, else the index set on the card; -1 is no gear and
// publishes nothing, as does an index the "gears" table has no row for.

#include "core/binding/PropertyContext.h"

namespace delve {

class GearRunnerContext : public PropertyContext {
public:
    GearRunnerContext() = default;
    explicit GearRunnerContext(int gearIndex) : m_gearIndex(gearIndex) {}
    GearRunnerContext(const GearRunnerContext& other)
        : PropertyContext(other), m_gearIndex(other.m_gearIndex) {}

    int m_gearIndex = 0;

    void OnUpgrade();
    void OnUpgradeWithGems();
    // Reports the gem shortfall of the next level and shows the gem offer.
    void OnNotEnoughGemsForUpgrade();

protected:
    void Install(const PropertyParameters* parameters) override;
};

}  // namespace delve
