/*
 * Builds a hero's damage as a chain of streams and hands it out per tap or per hit. The
 * constructor collects the base damage and the bonus factors that apply to the main hero (index 0)
 * or to a companion, and multiplies them into Damage, from which DPS follows.
 * EvaluateDamageAndCritical and RequestHeroDamage only read that stored product, then apply the
 * critical factor or the elapsed time. SceneEnterHappened and RequestHeroDamage share one time
 * stamp, which sets the size of the next companion hit.
 */
#include "economy/heroes/HeroDamageRunner.h"

#include <algorithm>
#include <vector>

#include "core/binding/PropertyClassRegistry.h"
#include "core/localisation/LocalizationService.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/heroes/TrophyMultipliers.h"
#include "economy/perks/PerkMilestoneRunner.h"
#include "economy/skills/HammerTimeRunner.h"
#include "economy/skills/TeamBoostRunner.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/time/Time.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

using Stream = rx::Observable<BigDouble>;

BigDouble Big(float v) {
    return BigDouble(static_cast<double>(v));
}

// A missing factor must still emit something, because CombineLatest gives no product until each
// source has a value. Multiplying by 1 leaves the damage as it is.
Stream One() {
    return Stream::Return(BigDouble(1.0));
}

Stream Bonus(BonusTypeEnum kind) {
    if (CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance()) {
        return bonuses->BonusMult[static_cast<int>(kind)];
    }
    // Without a runner there is nothing to follow, so the value is read once, when the stream is
    // built, and stays fixed.
    return Stream::Return(CumulativeBonusRunner::Current(kind));
}

// The bought damage booster's effect (1 when the record has none).
Stream DamageBooster() {
    auto& effects = PlayerData::Instance().BoostersEffect;
    const auto booster = static_cast<std::size_t>(BoosterEnum::DamageMultiplier);
    // The index is checked against the record's list, which may be shorter than the enum expects.
    if (booster >= effects.size()) return One();
    return effects[booster].Select([](float v) { return Big(v); });
}

// The team boost skill's factor (1 without its runner).
Stream TeamBoost() {
    if (TeamBoostRunner* boost = TeamBoostRunner::Instance()) {
        return boost->DamageMult.Select([](float v) { return Big(v); });
    }
    return One();
}

// The golden hammer's factor on the main hero's taps (1 without its runner).
Stream GoldenHammer() {
    if (HammerTimeRunner* hammer = HammerTimeRunner::Instance()) {
        return hammer->Active.Select([](bool active) {
            return BigDouble(
                active ? static_cast<double>(GameSettings::Instance().GoldenHammerMultiplier)
                       : 1.0);
        });
    }
    return One();
}

std::string Text(const std::string& key, std::string argument) {
    return LocalizationService::Instance().Text(key, {std::move(argument)}).value_or(std::string());
}

}  // namespace

DELVE_PROPERTY_CLASS(HeroDamageRunner, Damage, DPS, TierDamageMult, TierDamageString,
                     TierDamageNextUpgrade, CriticalTap);

HeroDamageRunner::HeroDamageRunner(int hero) : HeroIndex(hero) {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    m_heroRunner = team != nullptr ? team->GetOrCreateHeroRunner(hero) : nullptr;
    if (m_heroRunner == nullptr) {
        throw std::out_of_range("A damage runner needs the team's hero " + std::to_string(hero));
    }
    // GetDamage reads this copy and m_heroRunner, so both must be set before the level stream
    // below is first subscribed to.
    m_heroConfig = m_heroRunner->Config();
    // Registers the property's subscription in m_subscriptions and hands the property back, so
    // that it can be built, registered and stored in one expression.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };

    TierDamageMult = own(
        m_heroRunner->Tier
            .Select([](int tier) { return Big(EconomyHelpers::Current().GetTierDamageMult(tier)); })
            .ToReadOnlyReactiveProperty());
    // The multiplier is shown as a percentage: 1.5 becomes 150 in the text.
    TierDamageString =
        own(TierDamageMult
                .Select([](const BigDouble& mult) {
                    return Text("Attribute.CompanionDamage", (mult * BigDouble(100.0)).ToString());
                })
                .ToReadOnlyReactiveProperty());
    // Shows the multiplier of the tier after the current one, as a percentage and not as the
    // difference between the two tiers.
    TierDamageNextUpgrade = own(
        m_heroRunner->Tier
            .Select([](int tier) {
                const float next = EconomyHelpers::Current().GetTierDamageMult(tier + 1) * 100.0f;
                return "+" + Text("Attribute.StepMultiplier", NumberFormat::FormatGeneral(next));
            })
            .ToReadOnlyReactiveProperty());

    // The base damage goes in first, and the product below starts from that first entry, so the
    // list is never empty.
    Stream base = m_heroRunner->Level.Select([this](int level) { return GetDamage(level); });
    std::vector<Stream> factors{base};
    PerkMilestoneRunner* perks = PerkMilestoneRunner::Instance();
    TrophyMultipliers& trophies = TrophyMultipliers::Instance();
    if (hero == 0) {
        factors.push_back(Bonus(BonusTypeEnum::AllDamage));
        factors.push_back(Bonus(BonusTypeEnum::TapDamage));
        factors.push_back(perks != nullptr ? Stream(perks->MiniTapDamageMult) : One());
        factors.push_back(DamageBooster());
        factors.push_back(TeamBoost());
        factors.push_back(TierDamageMult);
        factors.push_back(GoldenHammer());
        factors.push_back(Stream(trophies.Hero));
        factors.push_back(Stream(trophies.All));
    } else {
        // A hero index beyond the perk list gets a factor of 1 instead of reading past its end.
        const bool perkFactor =
            perks != nullptr && static_cast<std::size_t>(hero) < perks->CompanionDamageMult.size();
        factors.push_back(perkFactor ? Stream(perks->CompanionDamageMult[hero]) : One());
        factors.push_back(Bonus(BonusTypeEnum::AllDamage));
        factors.push_back(Bonus(BonusTypeEnum::AllCompanionDamage));
        const int category = static_cast<int>(m_heroConfig.Category);
        // The category is added to the first companion category bonus, so category 2 picks the
        // bonus two places after GroundMeleeCompanionDamage. This relies on the four bonuses
        // standing next to each other in the enum, in category order. Other categories get a
        // factor of 1.
        factors.push_back(
            category >= 0 && category <= 3
                ? Bonus(static_cast<BonusTypeEnum>(
                      static_cast<int>(BonusTypeEnum::GroundMeleeCompanionDamage) + category))
                : One());
        factors.push_back(DamageBooster());
        factors.push_back(TeamBoost());
        factors.push_back(TierDamageMult);
        factors.push_back(Stream(trophies.Companion));
        factors.push_back(Stream(trophies.All));
    }
    // A change in one factor multiplies the whole list again: a base of 10 with factors 2 and 1.5
    // gives 30.
    Damage = own(rx::CombineLatest(factors)
                     .Select([](const std::vector<BigDouble>& values) {
                         BigDouble product = values.front();
                         for (std::size_t i = 1; i < values.size(); ++i) {
                             product = product * values[i];
                         }
                         return product;
                     })
                     .ToReadOnlyReactiveProperty());
    const bool mainHero = hero == 0;
    // The main hero's Damage is per tap, so its DPS is a fixed 75 times that; a companion's Damage
    // already counts as one second's worth.
    DPS = own(
        Damage.Select([mainHero](const BigDouble& d) { return mainHero ? d * BigDouble(75.0) : d; })
            .ToReadOnlyReactiveProperty());
}

BigDouble HeroDamageRunner::GetDamage(int level) const {
    // Level 0 and a hero not yet found give zero, which makes the whole product zero whatever the
    // bonuses are.
    if (m_heroRunner == nullptr || !m_heroRunner->Found.Value() || level <= 0) {
        return BigDouble::ZERO;
    }
    // The exponent is level - 1, so level 1 deals exactly InitialDamage and level 3 deals it times
    // the multiplier squared.
    return m_heroConfig.InitialDamage *
           BigDouble::Pow(Big(m_heroConfig.DamageMultiplier), static_cast<double>(level) - 1.0);
}

bool HeroDamageRunner::IsNextCriticalTap() {
    // The bonus scales the base chance: a bonus of 2 on a base of 0.05 gives 0.1, so a roll of
    // 0.08 is critical and one of 0.3 is not.
    const BigDouble chance = CumulativeBonusRunner::Current(BonusTypeEnum::CriticalTapChance) *
                             Big(GameSettings::Instance().CriticalTapChanceBase);
    const float roll = engine::Random::Current().Value();
    // A chance of 0 (or less) never fires, whatever the roll.
    const bool critical = chance > BigDouble::ZERO && Big(roll) <= chance;
    // A plain assignment would stay silent when the value repeats, so listeners would miss the
    // second of two critical taps in a row.
    CriticalTap.SetValueAndForceNotify(critical);
    return critical;
}

void HeroDamageRunner::EvaluateDamageAndCritical(BigDouble& damage, bool& critical) {
    critical = IsNextCriticalTap();
    damage = Damage.Value();
    // Only the local copy is raised; the stored Damage stays the same for the next tap. With a
    // damage of 100, a bonus of 2 and a base multiplier of 5, a critical tap deals 1000.
    if (critical) {
        damage = damage * (CumulativeBonusRunner::Current(BonusTypeEnum::CriticalTapDamage) *
                           Big(GameSettings::Instance().CriticalTapMultBase));
    }
}

BigDouble HeroDamageRunner::RequestHeroDamage() {
    const float now = engine::Time::realtimeSinceStartup();
    // With a damage of 100, a hit 0.4 seconds after the last one deals 40, and one after 3 seconds
    // deals 100. Time beyond one second is lost, not saved up for later hits.
    const float f = std::min(1.0f, now - m_damageTimeStamp);
    // The stamp moves on with each request, even when the damage is zero, so the same stretch of
    // time is never paid twice.
    m_damageTimeStamp = now;
    return Damage.Value() * Big(f);
}

void HeroDamageRunner::SceneEnterHappened() {
    // Without this, the first hit after entering would be measured from an older stamp and could
    // count time spent outside the scene, up to the full second.
    m_damageTimeStamp = engine::Time::realtimeSinceStartup();
}

}  // namespace delve
