#pragma once
// The saved state of one gear, kept in PlayerData::GearStates at the gear's index.

#include "platform/rx/ReactiveProperty.h"

namespace delve {

class GearState {
public:
    static constexpr int LockedLevel = 0;
    static constexpr int UnlockedLevel = 1;

    rx::ReactiveProperty<int> Level{0};
};

}  // namespace delve
