#pragma once
// The saved state of one active skill, kept in PlayerData::SkillStates at its SkillsEnum value.
// A new skill starts with three uses in hand and long past its last use.

#include <cstdint>

#include "platform/rx/ReactiveProperty.h"

namespace delve {

class SkillState {
public:
    static constexpr int kInitialAmount = 3;
    // 99 days in ticks: "never used" for every cooldown and duration rule.
    static constexpr std::int64_t kLongAgoTicks = 85'536'000'000'000;

    rx::ReactiveProperty<int> Amount{kInitialAmount};  // uses in hand
    rx::ReactiveProperty<std::int64_t> CooldownTimeStamp{0};
    rx::ReactiveProperty<std::int64_t> ElapsedTime{kLongAgoTicks};  // ticks since the last use
    rx::ReactiveProperty<int> LifetimeUsed{0};
};

}  // namespace delve
