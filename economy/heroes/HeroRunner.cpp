/*
 * Turns one hero's saved record into a net of observable properties. The constructor first takes
 * over the record's values and then builds the rest on them: plain views of level, tier and
 * berries, and event properties that compare a value with the one before. The order inside it
 * matters, since a chain can only be built on a property already assigned. Berries are fed through
 * ConsumeBerry or EvolveTiers, which both end in PassTiers; the changes to Berries and Tier then
 * run through the same net.
 */
#include "economy/heroes/HeroRunner.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "economy/common/ScreenCalls.h"
#include "core/binding/PropertyClassRegistry.h"
#include "core/localisation/LocalizationService.h"
#include "core/settings/SettingDivisor.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/heroes/HeroStateFactory.h"
#include "platform/rx/PublishMode.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

// Throws rather than returning a default, since the constructor copies the row and a hero without
// one cannot be built.
const HeroConfig& Row(int hero) {
    const auto& rows = Economies::Instance().Heroes();
    if (!rows || hero < 0 || static_cast<std::size_t>(hero) >= rows->size()) {
        throw std::out_of_range("No row of \"heros\" for hero " + std::to_string(hero));
    }
    return (*rows)[static_cast<std::size_t>(hero)];
}

std::string Text(const std::string& key) {
    return LocalizationService::Instance().Text(key).value_or(std::string());
}

}  // namespace

DELVE_PROPERTY_CLASS(HeroRunner, LocalizedName, LocalizedNameDesc, Level, LifetimeLevel, Tier,
                     Berries, UnusedBerries, BerryIndex, ChunkIndex, FoundOnce, Found,
                     IsNextLevelMilestone, UnlockedPerkCount, MilestoneProgress, BerryProgress,
                     BerryRequirement, NextMilestoneText, TierUpAvailable, MiniMilestoneTitle,
                     MiniMilestoneText, HeroTierUpgradeTriggered);

HeroRunner::HeroRunner(int hero)
    : m_heroState(HeroStateFactory::GetOrCreateHeroState(hero)), m_heroConfig(Row(hero)) {
    HeroIndex = hero;
    // The index cycles through 0 to 4, so hero 7 gets 2. The notification is forced because the
    // result can equal the starting value 1, as it does for hero 1.
    BerryIndex.SetValueAndForceNotify(hero % 5);
    Level = m_heroState.Level;
    LifetimeLevel = m_heroState.LifetimeLevel;
    Tier = m_heroState.Tier;
    Berries = m_heroState.Berries;
    UnusedBerries = m_heroState.UnusedBerries;
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };

    rx::ReactiveProperty<int> lifetime = LifetimeLevel;
    m_subscriptions.Add(Level.Subscribe([lifetime](int level) mutable {
        if (level > lifetime.Value()) lifetime.Value(level);
    }));
    Rank = own(Tier.Select([](int tier) { return EconomyHelpers::Current().GetRank(tier); })
                   .ToReadOnlyReactiveProperty());
    LocalizedName.Value(Text("Companion.Name." + std::to_string(hero)));
    LocalizedNameDesc.Value(Text("Companion.Name.Desc." + std::to_string(hero)));
    MiniMilestoneTitle.Value(LocalizedName.Value() + " " + Text("Attribute.Milestone") + "!");
    ChunkIndex.Value(m_heroConfig.UnlockAtChunk);
    FoundOnce = own(LifetimeLevel.Select([](int l) { return l > 0; }).ToReadOnlyReactiveProperty());
    Found = own(Level.Select([](int l) { return l > 0; }).ToReadOnlyReactiveProperty());
    IsNextLevelMilestone =
        own(Level
                .Select([hero](int l) {
                    // Asks about the level after the current one, so level 9 checks 10; INT_MAX
                    // stays as it is because adding 1 would overflow.
                    return EconomyHelpers::Current().IsMilestone(hero, l == INT_MAX ? l : l + 1);
                })
                .ToReadOnlyReactiveProperty());
    UnlockedPerkCount =
        own(Level.Select([](int l) { return EconomyHelpers::Current().GetUnlockedPerkCount(l); })
                .ToReadOnlyReactiveProperty());
    // Pairwise needs two values, so the first count raises nothing by itself. A count going from 2
    // to 3 reports perk index 2, as indices start at 0; a fall to 0, as when the hero is locked,
    // is dropped since it would give index -1.
    PerkUnlockTriggered = own(
        UnlockedPerkCount.Pairwise()
            .Where([](const rx::Pair<int>& p) { return p.Current != p.Previous && p.Current > 0; })
            .Select(
                [hero](const rx::Pair<int>& p) { return PerkUnlockedInfo(hero, p.Current - 1); })
            .ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue));
    // A companion's perk reached again after a prestige gets a small notice; the first time is
    // the perk-unlocked banner's.
    if (hero > 0) {
        m_subscriptions.Add(PerkUnlockTriggered.Subscribe([this](const PerkUnlockedInfo& info) {
            if (Level.Value() < LifetimeLevel.Value())
                ScreenCalls::Call(ScreenCalls::PerkReachedAgain, info);
        }));
    }
    // The helper gets both ends of the level change, as one step can pass several levels. Empty
    // results must be dropped before the last Select, which dereferences the optional without a
    // check.
    MiniMilestoneTriggered =
        own(Level.Pairwise()
                .Select([hero](const rx::Pair<int>& p) {
                    return EconomyHelpers::Current().GetMiniMilestoneOrNull(hero, p.Previous,
                                                                            p.Current);
                })
                .Where([](const std::optional<BonusMultConfig>& b) { return b.has_value(); })
                .Select([](const std::optional<BonusMultConfig>& b) { return *b; })
                .ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue));
    MiniMilestoneText = own(MiniMilestoneTriggered
                                .Select([this](const BonusMultConfig& c) {
                                    // Amounts of 2 and then 3 while the notice is up show 6; once
                                    // it is gone, the next amount starts afresh. This step changes
                                    // a member, so the chain must keep its single subscriber: a
                                    // second one would multiply twice.
                                    if (MiniMilestoneNoticeShowing.Value()) {
                                        m_currentMiniMilestoneMultiplier *= c.Amount;
                                    } else {
                                        m_currentMiniMilestoneMultiplier = c.Amount;
                                    }
                                    return BonusTypeHelper::GetAttributeText(
                                        c.BonusType, m_currentMiniMilestoneMultiplier);
                                })
                                .ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue));
    // Subscribed to the text rather than to MiniMilestoneTriggered, so the call is made with the
    // new text already worked out.
    m_subscriptions.Add(MiniMilestoneText.Subscribe(
        [this](const std::string&) { ScreenCalls::Call(ScreenCalls::MiniMilestone, *this); }));
    // The value is the same hero index each time, so without EveryValue a second evolution would
    // look like a repeat.
    HeroTierUpgradeTriggered =
        own(Tier.Pairwise()
                .Where([](const rx::Pair<int>& p) { return p.Current != p.Previous; })
                .Select([hero](const rx::Pair<int>&) { return hero; })
                .ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue));
    MilestoneProgress =
        own(Level.Select([](int l) { return EconomyHelpers::Current().GetMilestoneProgress(l); })
                .ToReadOnlyReactiveProperty());
    BerryProgress = own(rx::CombineLatest(Tier, Berries, [](int tier, int berries) {
                            return EconomyHelpers::Current().GetBerryProgress(tier, berries);
                        }).ToReadOnlyReactiveProperty());
    BerryRequirement =
        own(rx::CombineLatest(Tier, Berries, [](int tier, int berries) {
                return EconomyHelpers::Current().GetBerryRequirementText(tier, berries);
            }).ToReadOnlyReactiveProperty());
    TierUpAvailable =
        own(rx::CombineLatest(Tier, Berries, UnusedBerries, [](int tier, int berries, int unused) {
                return static_cast<std::int64_t>(berries) + unused >=
                       EconomyHelpers::Current().GetTierBerryDeltaReq(tier);
            }).ToReadOnlyReactiveProperty());
    // Level 0 is held back, so a hero that is locked again keeps the last text.
    NextMilestoneText = own(Level.Where([](int l) { return l > 0; })
                                .Select([hero](int l) {
                                    return EconomyHelpers::Current().GetNextMilestoneText(hero, l);
                                })
                                .ToReadOnlyReactiveProperty());
}

PerkRunner& HeroRunner::GetOrCreatePerkRunner(int perk) {
    if (perk < 0) throw std::out_of_range("No perk has the index " + std::to_string(perk));
    // New runners take the list's size as their index, so position and perk index stay equal. Held
    // by pointer, they do not move when the vector grows, and references handed out stay valid.
    while (m_perkRunners.size() <= static_cast<std::size_t>(perk)) {
        m_perkRunners.push_back(std::make_unique<PerkRunner>(static_cast<int>(m_perkRunners.size()),
                                                             HeroIndex, UnlockedPerkCount));
    }
    return *m_perkRunners[static_cast<std::size_t>(perk)];
}

void HeroRunner::ConsumeBerry() {
    if (UnusedBerries.Value() <= 0) return;
    Berries.Value(Berries.Value() + 1);
    UnusedBerries.Value(UnusedBerries.Value() - 1);
    PassTiers(true);
}

void HeroRunner::EvolveTiers() {
    const std::int64_t total = static_cast<std::int64_t>(Berries.Value()) + UnusedBerries.Value();
    Berries.Value(static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
    UnusedBerries.Value(0);
    PassTiers(false);
}

// With 35 berries at tier 1 and requirements of 10, 20 and 30 for tiers 1 to 3, the loop leaves 25
// at tier 2, then 5 at tier 3, and stops.
void HeroRunner::PassTiers(bool withPopup) {
    // A requirement below 1 (a bad "tiers" row) is taken as 1, so the loop always ends.
    auto requirement = [this] {
        const int tier = Tier.Value();
        return SettingDivisor::Of(EconomyHelpers::Current().GetTierBerryDeltaReq(tier),
                                  "The berry requirement of tier " + std::to_string(tier));
    };
    while (Berries.Value() >= requirement()) {
        // Spent before the tier rises, because requirement() reads the current tier; the other way
        // round would charge the next tier's price.
        Berries.Value(Berries.Value() - requirement());
        Tier.Value(Tier.Value() + 1);
        // Tiers above 4 evolve without the popup.
        if (withPopup && Tier.Value() <= kLastTierWithPopup)
            ScreenCalls::Call(ScreenCalls::CompanionEvolved, HeroIndex);
    }
}

}  // namespace delve
