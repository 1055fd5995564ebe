#pragma once
// A bonus of a table cell: its kind and its amount (a bonus cell such as AllDamageX1.5). The kind
// None stands for no bonus at that place.

#include "state/enums/BonusTypeEnum.h"

namespace delve {

struct BonusMultConfig {
    BonusTypeEnum BonusType = BonusTypeEnum::None;
    float Amount = 0.0f;
};

}  // namespace delve
