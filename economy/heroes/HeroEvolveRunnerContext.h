#pragma once
// The screen context of an evolve card: a new snapshot of its hero at every installation, under
// "HeroEvolveRunner". The hero index comes from the "HeroIndex" parameter when there is one, else
// the one set on the card.

#include <memory>

#include "core/binding/PropertyContext.h"

namespace delve {

class HeroEvolveRunner;

class HeroEvolveRunnerContext : public PropertyContext {
public:
    HeroEvolveRunnerContext() = default;
    explicit HeroEvolveRunnerContext(int heroIndex) : m_heroIndex(heroIndex) {}
    HeroEvolveRunnerContext(const HeroEvolveRunnerContext& other)
        : PropertyContext(other), m_heroIndex(other.m_heroIndex) {}

    int m_heroIndex = 0;
    std::shared_ptr<HeroEvolveRunner> EvolveRunner;

    // Button: fills the card's bar.
    void OnAnimate();

protected:
    void Install(const PropertyParameters* parameters) override;
};

}  // namespace delve
