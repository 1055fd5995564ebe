#pragma once
// One coin pack: its gem price, its coins (the lifetime chunk's block reward times the pack's
// multiplier, at least its minimum), availability, texts and the purchase. A purchase pays the
// gems and credits the coins to the player record before it asks for the save, so a save never
// holds the payment without the coins.

#include <string>

#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class GoldBoosterRunner {
public:
    explicit GoldBoosterRunner(int pack);
    GoldBoosterRunner(const GoldBoosterRunner&) = delete;
    GoldBoosterRunner& operator=(const GoldBoosterRunner&) = delete;

    int GoldBoosterIndex = 0;
    rx::ReactiveProperty<int> BoosterCost{0};
    rx::ReactiveProperty<std::string> BoosterName;
    rx::ReactiveProperty<std::string> BoosterDescription;
    rx::ReadOnlyReactiveProperty<BigDouble> BoosterReward;
    rx::ReadOnlyReactiveProperty<bool> BoosterAvailable;
    rx::ReadOnlyReactiveProperty<bool> ActiveBooster;

    void BuyGoldBooster();
    void NotEnoughGemsForBooster();

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
