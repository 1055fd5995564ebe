#pragma once
// One hero (0 the main hero, 1 and up the companions) and everything derived from its saved
// record: found flags, ranks, perks, mini milestones and their notices, berry progress and names.
// Level, LifetimeLevel, Tier, Berries and UnusedBerries are the saved record's own values, so
// every change is in the player record. The lifetime level follows every rise of the level and
// never falls.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/common/SceneSubscriptions.h"
#include "economy/perks/PerkRunner.h"
#include "economy/perks/PerkUnlockedInfo.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/RankEnum.h"
#include "state/record/HeroState.h"
#include "state/tables/cells/BonusMultConfig.h"
#include "state/tables/world/HeroConfig.h"

namespace delve {

class HeroRunner {
public:
    // The last tier whose evolution shows the popup.
    static constexpr int kLastTierWithPopup = 4;

    // Hero `hero` of the "heros" table; the row must exist.
    explicit HeroRunner(int hero);
    HeroRunner(const HeroRunner&) = delete;
    HeroRunner& operator=(const HeroRunner&) = delete;

    int HeroIndex = 0;
    rx::ReactiveProperty<std::string> LocalizedName{std::string()};
    rx::ReactiveProperty<std::string> LocalizedNameDesc{std::string()};
    rx::ReactiveProperty<int> Level;
    rx::ReactiveProperty<int> LifetimeLevel;
    rx::ReactiveProperty<int> Tier;
    rx::ReactiveProperty<int> Berries;
    rx::ReactiveProperty<int> UnusedBerries;
    rx::ReadOnlyReactiveProperty<RankEnum> Rank;
    rx::ReactiveProperty<int> BerryIndex{1};
    rx::ReactiveProperty<int> ChunkIndex{0};
    rx::ReadOnlyReactiveProperty<bool> FoundOnce;
    rx::ReadOnlyReactiveProperty<bool> Found;
    rx::ReadOnlyReactiveProperty<bool> IsNextLevelMilestone;
    rx::ReadOnlyReactiveProperty<int> UnlockedPerkCount;
    rx::ReadOnlyReactiveProperty<float> MilestoneProgress;
    rx::ReadOnlyReactiveProperty<float> BerryProgress;
    rx::ReadOnlyReactiveProperty<std::string> BerryRequirement;
    rx::ReadOnlyReactiveProperty<std::string> NextMilestoneText;
    rx::ReadOnlyReactiveProperty<bool> TierUpAvailable;
    // Event properties: every value is published, also a repeat.
    rx::ReadOnlyReactiveProperty<PerkUnlockedInfo> PerkUnlockTriggered;
    rx::ReadOnlyReactiveProperty<BonusMultConfig> MiniMilestoneTriggered;
    rx::ReactiveProperty<std::string> MiniMilestoneTitle{std::string()};
    rx::ReadOnlyReactiveProperty<std::string> MiniMilestoneText;
    rx::ReadOnlyReactiveProperty<int> HeroTierUpgradeTriggered;

    // The hero's perk of an index, made on first request (with every lower one) and kept.
    PerkRunner& GetOrCreatePerkRunner(int perk);

    // Feeds one unfed berry; every requirement reached spends it and evolves one tier.
    void ConsumeBerry();
    // Feeds every unfed berry at once, without the evolve popup.
    void EvolveTiers();

    [[nodiscard]] const HeroConfig& Config() const { return m_heroConfig; }
    // Whether a notice of this hero's mini milestone is still on screen; the notices screen sets
    // it. While it is, further mini milestones multiply into the notice's text.
    rx::ReactiveProperty<bool> MiniMilestoneNoticeShowing{false};

private:
    void PassTiers(bool withPopup);

    HeroState& m_heroState;
    HeroConfig m_heroConfig;
    std::vector<std::unique_ptr<PerkRunner>> m_perkRunners;
    float m_currentMiniMilestoneMultiplier = 1.0f;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
