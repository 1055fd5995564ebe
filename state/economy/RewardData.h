#pragma once
// A reward of a table cell: its kind and its amount (a reward cell such as AddToGemsX50).

#include "core/BigDouble.h"
#include "state/RewardEnum.h"

namespace delve {

struct RewardData {
    RewardEnum Type = RewardEnum::Invalid;
    BigDouble Amount;
};

}  // namespace delve
