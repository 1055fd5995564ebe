#pragma once
// An amount with the weight of its chance (an amount-and-weight cell such as 100X3).

#include "core/numbers/BigDouble.h"

namespace delve {

struct AmountAndWeight {
    BigDouble Amount;
    float Weight = 0.0f;
};

}  // namespace delve
