#pragma once
// What the next level-up of one hero costs in coins and how many levels it buys, for the upgrade
// step chosen (one level, up to the next tenth level, or as many as the coins pay for), and
// whether it is affordable now. Prices below 1 show and charge 1.

#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class HeroRunner;

class HeroCostRunner {
public:
    explicit HeroCostRunner(int hero);
    HeroCostRunner(const HeroCostRunner&) = delete;
    HeroCostRunner& operator=(const HeroCostRunner&) = delete;

    rx::ReadOnlyReactiveProperty<BigDouble> Cost;
    rx::ReadOnlyReactiveProperty<bool> UpgradeAvailable;
    int HeroIndex = 0;
    rx::ReadOnlyReactiveProperty<int> LevelsToUpgrade;

private:
    HeroRunner* m_heroRunner = nullptr;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
