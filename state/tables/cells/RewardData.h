#pragma once
// A reward of a table cell: its kind and its amount (a reward cell such as AddToGemsX50).

#include "core/numbers/BigDouble.h"
#include "state/enums/RewardEnum.h"

namespace delve {

struct RewardData {
    RewardEnum Type = RewardEnum::Invalid;
    BigDouble Amount;
};

}  // namespace delve
