#pragma once
// One gem booster: its cap, gem cost, availability, texts and the purchase. A purchase at the cap
// does nothing; without enough gems it reports the shortfall and changes nothing else; otherwise
// the gems, the effect, the count and the save go together.

#include <cstdint>
#include <string>

#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/tables/world/BoosterConfig.h"

namespace delve {

class BoosterRunner {
public:
    explicit BoosterRunner(int booster);
    BoosterRunner(const BoosterRunner&) = delete;
    BoosterRunner& operator=(const BoosterRunner&) = delete;

    int BoosterIndex = 0;
    rx::ReadOnlyReactiveProperty<bool> BoosterMaxReached;
    rx::ReadOnlyReactiveProperty<int> BoosterCost;
    rx::ReadOnlyReactiveProperty<bool> BoosterAvailable;  // publishes every recomputation
    rx::ReactiveProperty<std::string> BoosterName;
    rx::ReactiveProperty<std::string> BoosterDescription;
    rx::ReadOnlyReactiveProperty<std::string> BoosterBonus;
    rx::ReadOnlyReactiveProperty<std::string> BoosterNextUpgrade;
    rx::ReadOnlyReactiveProperty<bool> ActiveBooster;

    void BuyBooster();
    void NotEnoughGemsForBooster();

    [[nodiscard]] int MaxAmount() const { return m_maxBoosterAmount; }

private:
    BoosterConfig m_boosterConfig;
    int m_maxBoosterAmount = 0;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
