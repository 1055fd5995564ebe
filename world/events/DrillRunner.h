#pragma once
// The drill: an ad-powered timed reward. Each finished rewarded ad of the placement Drill adds a
// drilling time and raises the drill level, up to seven ads; when the time has run out the player
// collects the rewards of every drill row up to the level, and the drill starts over from level 0.
//
// A collection pays once: it empties the drill before it grants, and a collect with nothing to
// collect (no level, or time still left, as a second tap finds it) pays nothing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

class DrillRunner : public Singleton<DrillRunner> {
public:
    // An amount text and the icon's resource path.
    using RewardLine = std::pair<std::string, std::string>;

    static constexpr std::int32_t m_maxDrillAds = 7;

    DrillRunner();

    rx::ReactiveProperty<bool> UpdateTimer{true};
    rx::ReactiveProperty<bool> DrillAvailable{false};
    rx::ReadOnlyReactiveProperty<std::string> DurationLeft;
    rx::ReadOnlyReactiveProperty<bool> DrillCollectable;
    rx::ReadOnlyReactiveProperty<bool> DrillMaxLevel;
    rx::ReadOnlyReactiveProperty<std::int32_t> DrillAdCooldown;
    rx::ReadOnlyReactiveProperty<bool> DrillAdAvailable;
    rx::ReadOnlyReactiveProperty<std::string> DrillAdCooldownLeft;
    std::vector<RewardLine> Rewards;

    void PostInit();

    void DrillAdFinished();
    void DrillAdSkipped();
    void CollectDrillReward();
    void CollectOneReward(const RewardData& reward);
    void GiveGoldReward();
    void GiveResourceReward();

    // Whole drilling seconds left now, never below 0.
    [[nodiscard]] static std::int32_t SecondsLeft();

private:
    void Sample();

    SceneSubscriptions m_subscriptions;
    rx::ReactiveProperty<std::int32_t> m_secondsLeft{0};
    rx::ReactiveProperty<std::int32_t> m_adCooldown{0};
};

}  // namespace delve
