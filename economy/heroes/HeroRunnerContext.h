#pragma once
// The screen context of one hero's card: it publishes that hero's runner, damage runner and cost
// runner to the elements below it, and carries the card's buttons. The hero index comes from the
// "HeroIndex" parameter of the card's template when there is one, else the one set on the card;
// -1 is no hero and publishes nothing.

#include "core/binding/PropertyContext.h"

namespace delve {

class HeroRunnerContext : public PropertyContext {
public:
    HeroRunnerContext() = default;
    explicit HeroRunnerContext(int heroIndex) : m_heroIndex(heroIndex) {}
    HeroRunnerContext(const HeroRunnerContext& other)
        : PropertyContext(other), m_heroIndex(other.m_heroIndex) {}

    int m_heroIndex = -1;

    // Buys the hero's levels of the chosen upgrade step.
    void OnHeroUpgrade();
    // Feeds one unfed berry, or all of them.
    void OnFeedBerry();
    void OnFeedBerries();

protected:
    void Install(const PropertyParameters* parameters) override;
};

}  // namespace delve
