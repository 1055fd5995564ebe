#pragma once
// The three coin packs of the shop; NumBoosters is the count.

#include "core/config/EnumNames.h"

namespace delve {

enum class GoldBoosterEnum : int {
    CoinPack01 = 0,
    CoinPack02 = 1,
    CoinPack03 = 2,
    NumBoosters = 3,
};

template <>
struct EnumNames<GoldBoosterEnum> {
    static constexpr EnumMember<GoldBoosterEnum> kMembers[] = {
        {GoldBoosterEnum::CoinPack01, "CoinPack01"},
        {GoldBoosterEnum::CoinPack02, "CoinPack02"},
        {GoldBoosterEnum::CoinPack03, "CoinPack03"},
        {GoldBoosterEnum::NumBoosters, "NumBoosters"},
    };
};

}  // namespace delve
