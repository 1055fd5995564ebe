#pragma once
// The saved state of one hero (0 the main hero, 1 and up the companions), kept in
// PlayerData::HeroStates at the hero's index.

#include "platform/rx/ReactiveProperty.h"

namespace delve {

class HeroState {
public:
    static constexpr int LockedLevel = 0;
    static constexpr int UnlockedLevel = 1;

    rx::ReactiveProperty<int> Level{0};          // level in the current run
    rx::ReactiveProperty<int> LifetimeLevel{0};  // highest level ever reached
    rx::ReactiveProperty<int> Tier{0};
    rx::ReactiveProperty<int> Berries{0};
    rx::ReactiveProperty<int> UnusedBerries{0};
};

}  // namespace delve
