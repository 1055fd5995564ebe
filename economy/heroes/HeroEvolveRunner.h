#pragma once
// A snapshot of one hero for an evolve card: its names, tier and berries when the card was made,
// the tier's requirement and the progress toward it. It never follows the hero afterwards and
// never writes it; Animate fills the card's bar with the berries still to feed, capped at full.

#include <string>

#include "platform/rx/ReactiveProperty.h"

namespace delve {

class HeroRunner;

class HeroEvolveRunner {
public:
    explicit HeroEvolveRunner(HeroRunner& hero);

    rx::ReactiveProperty<std::string> LocalizedName{std::string()};
    rx::ReactiveProperty<std::string> LocalizedNameDesc{std::string()};
    rx::ReactiveProperty<int> Tier{0};
    rx::ReactiveProperty<int> Berries{0};
    rx::ReactiveProperty<int> UnusedBerries{0};
    rx::ReactiveProperty<bool> TierUpAvailable{false};
    rx::ReactiveProperty<int> Requirement{1};
    rx::ReactiveProperty<float> Progress{0.0f};

    void Animate();
};

}  // namespace delve
