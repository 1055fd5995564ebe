#pragma once
// One boost of a gear: the bonus at the first level and how much it grows with each level.

#include "state/enums/BoostOperatorEnum.h"
#include "state/tables/cells/BonusMultConfig.h"

namespace delve {

struct GearBoostStruct {
    BonusMultConfig Mult;
    BoostOperatorEnum Operator = BoostOperatorEnum::Add;
    float LevelUpAmount = 0.0f;
};

}  // namespace delve
