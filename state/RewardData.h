#pragma once
// A reward: its kind and amount. Tables write it as the member name, "X" and the amount.

#include <utility>

#include "core/BigDouble.h"
#include "state/RewardEnum.h"

namespace delve {

struct RewardData {
    RewardEnum Type = RewardEnum::Invalid;
    BigDouble Amount = BigDouble::ZERO;

    RewardData() = default;
    RewardData(RewardEnum type, BigDouble amount) : Type(type), Amount(std::move(amount)) {}

    friend bool operator==(const RewardData&, const RewardData&) = default;
};

}  // namespace delve
