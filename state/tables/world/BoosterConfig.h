#pragma once
// One row of "boosters": row i is the gem booster of BoosterEnum value i.

#include <string>

namespace delve {

struct BoosterConfig {
    std::string BoosterID;
    int InitialGemCost = 0;
    int GemCostIncrease = 0;
    float RewardAmount = 0.0f;  // effect added to the booster's total with each purchase
};

}  // namespace delve
