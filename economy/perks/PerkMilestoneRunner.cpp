/*
 * Turns hero levels into damage and bonus factors that follow each level change. The constructor
 * builds three groups of streams from the tables: one combined factor per bonus kind over the
 * perks of the configured heroes, the mini-milestone factor of hero 0, and one factor per hero for
 * companion damage. GetDamageMult and GetMiniDamageMult do the sums for a given level and keep no
 * running product, so a level that drops gives the right factor too.
 */
#include "economy/perks/PerkMilestoneRunner.h"

#include <cstdint>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/heroes/HeroStateFactory.h"
#include "platform/io/Log.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

BigDouble Big(float value) {
    return BigDouble(static_cast<double>(value));
}

// The current level of a hero in this run, as a stream.
rx::ReadOnlyReactiveProperty<int> LevelOf(int hero) {
    return HeroStateFactory::GetOrCreateHeroState(hero).Level.AsReadOnly();
}

// A table that is not loaded reads as an empty list, so the loops over it run zero times. The
// result is a reference, into the table or to the shared empty list.
template <class T>
const std::vector<T>& Rows(const Economies::List<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

}  // namespace

DELVE_PROPERTY_CLASS(PerkMilestoneRunner, MiniTapDamageMult);

PerkMilestoneRunner::PerkMilestoneRunner() {
    const Economies& tables = Economies::Instance();
    const std::vector<int>& levels = Rows(tables.PerkMilestones());
    const std::vector<PerkMilestoneConfig>& rows = Rows(tables.PerkMilestoneConfigs());

    // The loop number doubles as the enum value, so BonusMult is indexed by bonus kind.
    for (int t = 0; t < kCount; ++t) {
        const auto kind = static_cast<BonusTypeEnum>(t);
        const float origin = BonusTypeHelper::GetOrigin(kind);
        std::vector<rx::Observable<float>> perks;
        for (const PerkMilestoneConfig& row : rows) {
            // Item i of a row unlocks at entry i of the shared level list; the shorter of the two
            // sets the end.
            for (std::size_t i = 0; i < row.Items.size() && i < levels.size(); ++i) {
                const BonusMultConfig& item = row.Items[i];
                if (item.BonusType != kind) continue;
                const int perkLevel = levels[i];
                const float amount = item.Amount;
                // A locked perk yields the origin of its kind instead of dropping out, so the set
                // of combined streams stays fixed. With a perk level of 25 and an amount of 2,
                // level 24 gives the origin and level 25 gives 2.
                perks.push_back(LevelOf(row.Hero).Select([perkLevel, amount, origin](int level) {
                    return level >= perkLevel ? amount : origin;
                }));
            }
        }
        BonusMult[t] = BonusTypeHelper::CreateCombine(kind, perks)
                           .Select([](float value) { return Big(value); })
                           .ToReadOnlyReactiveProperty();
        m_subscriptions.Add(BonusMult[t].AsDisposable());
    }

    MiniTapDamageMult = LevelOf(0)
                            .Select([](int level) {
                                return GetMiniDamageMult(
                                    Rows(Economies::Instance().HeroMiniMilestones()), level, true);
                            })
                            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(MiniTapDamageMult.AsDisposable());

    const int heroes = static_cast<int>(Rows(tables.Heroes()).size());
    // Hero 0 is included, so the position in CompanionDamageMult equals the hero number.
    for (int h = 0; h < heroes; ++h) {
        auto factor =
            LevelOf(h)
                .Select([h](int level) {
                    return GetDamageMult(BonusTypeEnum::CompanionDamage, h, level) *
                           GetMiniDamageMult(Rows(Economies::Instance().CompanionMiniMilestones()),
                                             level, false);
                })
                .ToReadOnlyReactiveProperty();
        m_subscriptions.Add(factor.AsDisposable());
        CompanionDamageMult.push_back(factor);
    }

    // Done last, when the bound property has been built.
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

BigDouble PerkMilestoneRunner::GetDamageMult(BonusTypeEnum bonusId, int heroIndex, int level) {
    const Economies& tables = Economies::Instance();
    const std::vector<int>& levels = Rows(tables.PerkMilestones());
    const auto& rows = Rows(tables.PerkMilestoneConfigs());
    BigDouble product(1.0);
    if (heroIndex < 0 || static_cast<std::size_t>(heroIndex) >= rows.size()) {
        static bool warned = false;  // asked on every level change: one warning is enough
        if (!warned) {
            warned = true;
            io::Log::Warning("No \"perk_milestones\" row of hero " + std::to_string(heroIndex) +
                             ": no perk factor");
        }
        return product;
    }
    // The row is found by its position, so the rows have to stand in hero order.
    const PerkMilestoneConfig& row = rows[static_cast<std::size_t>(heroIndex)];
    // Stops at the first level not reached, which requires ascending levels. With levels 10, 25
    // and 50, hero level 30 takes items 0 and 1; amounts 2 and 3 of the asked kind give 6.
    for (std::size_t i = 0; i < row.Items.size() && i < levels.size() && level >= levels[i]; ++i) {
        if (row.Items[i].BonusType == bonusId) product = product * Big(row.Items[i].Amount);
    }
    return product;
}

BigDouble PerkMilestoneRunner::GetMiniDamageMult(const std::vector<BonusMultConfig>& configs,
                                                 int level, bool isHero) {
    const std::int64_t step = EconomyHelpers::MiniMilestoneStep();
    const std::vector<int>& perkLevels = Rows(Economies::Instance().PerkMilestones());
    if (configs.empty()) {
        // Warns only once a mini milestone would have counted; below the first step the factor is
        // 1 anyway.
        if (level >= step) io::Log::Warning("The mini-milestone list is empty: no mini milestones");
        return BigDouble(1.0);
    }
    BigDouble product(1.0);
    std::size_t i = 0;
    // The step must be above 0 for the loop to end. The 64-bit counter cannot overflow when the
    // level is near the top of int.
    for (std::int64_t m = step; level >= m; m += step, ++i) {
        bool onPerkLevel = false;
        for (int perkLevel : perkLevels) onPerkLevel = onPerkLevel || perkLevel == m;
        // The list repeats when it runs out, and a skipped perk level still uses up its entry.
        // With step 10, level 35 and amounts 2 and 3, the milestones 10, 20 and 30 give 2 x 3 x 2
        // = 12; if 20 is a perk level and `isHero` is false, 2 x 2 = 4.
        if (isHero || !onPerkLevel) product = product * Big(configs[i % configs.size()].Amount);
    }
    return product;
}

}  // namespace delve
