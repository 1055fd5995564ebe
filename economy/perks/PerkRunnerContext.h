#pragma once
// The screen context of a perk card inside a hero's card: the perk runner of the hero above it,
// of the "PerkIndex" parameter (0 when none was given), under "PerkRunner".

#include "core/binding/PropertyContext.h"

namespace delve {

class PerkRunnerContext : public PropertyContext {
public:
    PerkRunnerContext() = default;
    PerkRunnerContext(const PerkRunnerContext& other)
        : PropertyContext(other), m_perkIndex(other.m_perkIndex) {}

    int m_perkIndex = 0;

    // Button: the perk's information popup, for the hero of the card above.
    void OnShowInfoPopup();

protected:
    void Install(const PropertyParameters* parameters) override;
};

}  // namespace delve
