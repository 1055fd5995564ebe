/*
 * Joins a skill's saved record, its table row and the game settings into live properties. The
 * constructor builds a chain from the lock and the elapsed time up to Active, Cooldown and
 * Available, then subscribes the reactions that write back to the record. ActivateSkill, AddAmount
 * and ResetCooldown change just the record, and the chain and the subscriptions bring the visible
 * state into line. Two saved values carry the time: ElapsedTime for the activity and
 * CooldownTimeStamp for the wait after it.
 */
#include "economy/skills/SkillRunner.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/binding/PropertyClassRegistry.h"
#include "core/clock/TickerService.h"
#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/skills/SkillStateFactory.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "services/ads/AdRunner.h"
#include "services/analytics/GameAnalytics.h"
#include "state/enums/AdPlacement.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/time/ServerTimeService.h"

namespace delve {
namespace {

std::string Text(const std::string& key) {
    return LocalizationService::Instance().Text(key).value_or(std::string());
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The whole seconds of a duration bonus, cut toward zero.
int WholeSeconds(const BigDouble& bonus) {
    const double seconds = bonus.ToDouble();
    // Keeps the cast within the range of int: a bonus of 3e9 becomes 2,000,000,000, while -3e9 and
    // NaN become 0.
    if (!(seconds > -2.0e9 && seconds < 2.0e9)) return seconds > 0 ? 2'000'000'000 : 0;
    return static_cast<int>(seconds);
}

rx::Observable<BigDouble> DurationBonus(SkillsEnum skill) {
    // The bonus kind is found by offset, so the duration kinds in BonusTypeEnum must follow the
    // order of SkillsEnum, starting at SkillAutoMineDuration. A reordering of either enum would
    // give a skill another one's bonus.
    const auto kind = static_cast<BonusTypeEnum>(
        static_cast<int>(BonusTypeEnum::SkillAutoMineDuration) + static_cast<int>(skill));
    // With the bonus runner the duration follows later bonus changes; without it the current value
    // is taken once and stays.
    if (CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance()) {
        return bonuses->BonusMult[static_cast<int>(kind)];
    }
    return rx::Observable<BigDouble>::Return(CumulativeBonusRunner::Current(kind));
}

// The ad placement that carries the skill's name (compared ignoring case).
std::optional<AdPlacement> PlacementOf(SkillsEnum skill) {
    const std::string name = ToString(skill);
    auto lower = [](std::string_view text) {
        std::string out(text);
        // The character goes through unsigned char because std::tolower is undefined for negative
        // values other than EOF.
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    for (const auto& member : Members<AdPlacement>()) {
        if (lower(member.name) == lower(name)) return member.value;
    }
    // With no matching placement the constructor subscribes to no ad outcomes and WatchAd does
    // nothing.
    return std::nullopt;
}

}  // namespace

DELVE_PROPERTY_CLASS(SkillRunner, Cost, LevelReq, LifetimeUsed, Locked, Amount, CanAffordPurchase,
                     MaxDuration, SecondsLeft, Active, CooldownSeconds, Cooldown, Available,
                     OutOfStock, LocalizedName, LocalizedDesc, AdAvailable);

SkillRunner::SkillRunner(SkillsEnum skill)
    : Skill(skill), m_state(&SkillStateFactory::GetOrCreateSkillState(skill)) {
    const std::string name = ToString(skill);
    const auto& table = Economies::Instance().Skills();
    // An empty list stands in for a table that is not loaded, so that case ends in the same
    // exception as a missing row.
    const std::vector<SkillConfig> none;
    const std::vector<SkillConfig>& rows = table ? *table : none;
    const auto row = std::find_if(rows.begin(), rows.end(), [&name](const SkillConfig& config) {
        return config.Name == name;
    });
    if (row == rows.end()) {
        throw std::runtime_error("The skills table has no row for the skill " + name);
    }
    m_config = *row;
    const auto index = static_cast<std::size_t>(skill);
    const auto& costs = GameSettings::Instance().SkillPurchaseCost;
    // A skill beyond the end of the price list costs 0, which BuyMore treats as free.
    Cost.Value(index < costs.size() ? costs[index] : 0);
    LevelReq.Value(m_config.LevelReq);
    LifetimeUsed = m_state->LifetimeUsed;
    LocalizedName.Value(Text("Skill.Name." + name));
    LocalizedDesc.Value(Text("Skill.Name.Desc." + name));

    // Ties each derived property to this runner's subscriptions. The order below matters, since
    // each step reads properties assigned before it: Locked feeds Amount, and MaxDuration feeds
    // SecondsLeft, then Active, Cooldown, Available and OutOfStock.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };
    const int levelReq = m_config.LevelReq;
    Locked = own(HeroStateFactory::GetOrCreateHeroState(0)
                     .LifetimeLevel.Select([levelReq](int level) { return level < levelReq; })
                     .ToReadOnlyReactiveProperty());
    // Hiding the stock while locked makes the unlock look like a rise: with 3 in the record,
    // Amount goes from 0 to 3, and the subscription on Amount further down clears the cooldown.
    Amount = own(rx::CombineLatest(Locked, m_state->Amount, [](bool locked, int amount) {
                     return locked ? 0 : amount;
                 }).ToReadOnlyReactiveProperty());
    const int cost = Cost.Value();
    CanAffordPurchase = own(PlayerData::Instance()
                                .Gems.Select([cost](std::int32_t gems) { return gems >= cost; })
                                .ToReadOnlyReactiveProperty());
    const int duration = m_config.DurationSeconds;
    // TNT keeps the duration of its table row, so no duration bonus is looked up for it.
    if (skill == SkillsEnum::TNT) {
        MaxDuration = own(rx::Observable<int>::Return(duration).ToReadOnlyReactiveProperty());
    } else {
        MaxDuration = own(DurationBonus(skill)
                              .Select([duration](const BigDouble& bonus) {
                                  // Added in 64 bits before clamping; a row of 30 seconds with a
                                  // bonus of 12.7 gives 42.
                                  return ClampToInt(static_cast<std::int64_t>(duration) +
                                                    WholeSeconds(bonus));
                              })
                              .ToReadOnlyReactiveProperty());
    }
    SecondsLeft =
        own(rx::CombineLatest(MaxDuration, m_state->ElapsedTime, [](int max, std::int64_t elapsed) {
                // The division drops the started second: a maximum of 30 with 125,000,000 elapsed
                // ticks gives 30 - 12 = 18. After the end the value stays at 0, although the
                // elapsed time goes on growing.
                const std::int64_t left =
                    static_cast<std::int64_t>(max) - elapsed / kTicksPerSecond;
                return ClampToInt(std::max<std::int64_t>(0, left));
            }).ToReadOnlyReactiveProperty());
    Active =
        own(SecondsLeft.Select([](int left) { return left > 0; }).ToReadOnlyReactiveProperty());
    // CooldownSeconds can be above zero during the activity too, because UpdateCooldown runs on
    // those ticks as well. The check of Active keeps that from showing as a cooldown.
    Cooldown = own(rx::CombineLatest(CooldownSeconds, Active, [](int seconds, bool active) {
                       return seconds > 0 && !active;
                   }).ToReadOnlyReactiveProperty());
    Available =
        own(rx::CombineLatest(Active, Cooldown, Locked, [](bool active, bool cooling, bool locked) {
                return !(active || cooling) && !locked;
            }).ToReadOnlyReactiveProperty());
    OutOfStock = own(rx::CombineLatest(Available, Amount, [](bool available, int amount) {
                         return available && amount <= 0;
                     }).ToReadOnlyReactiveProperty());
    AdRunner* ads = AdRunner::Instance();
    AdAvailable = own(
        ads != nullptr
            ? ads->AdReady().Select([](bool ready) { return ready; }).ToReadOnlyReactiveProperty()
            : rx::Observable<bool>::Return(false).ToReadOnlyReactiveProperty());

    // The first value of Locked forms no pair, so a skill that is already unlocked when the runner
    // is made does not announce an unlock.
    m_subscriptions.Add(Locked.Pairwise().Subscribe([this, skill](const rx::Pair<bool>& change) {
        if (change.Previous && !change.Current) m_unlockTriggered.OnNext(skill);
    }));

    // Game-clock time runs the activity; a record idle for two days or more costs nothing.
    m_subscriptions.Add(TickerService::MasterTicks().Subscribe([this](std::int64_t ticks) {
        const std::int64_t elapsed = m_state->ElapsedTime.Value();
        if (elapsed >= kIdleTicks) return;
        // The elapsed time is written before the cooldown is counted. If this step ends the
        // activity, the subscription on Active stamps the end first, and UpdateCooldown then
        // counts from the new stamp.
        m_state->ElapsedTime.Value(elapsed + std::max<std::int64_t>(0, ticks));
        UpdateCooldown();
    }));
    // Recounts at once when the stamp changes, without waiting for a tick. UpdateCooldown may
    // itself write the stamp and so enter here again; the nested pass finds a stamp that is no
    // longer ahead of the clock and writes nothing more.
    m_subscriptions.Add(m_state->CooldownTimeStamp.Subscribe([this](std::int64_t) {
        if (!Locked.Value()) UpdateCooldown();
    }));
    // The full cooldown starts when the activity ends; a start is reported to analytics.
    m_subscriptions.Add(Active.Pairwise().Subscribe([this, skill](const rx::Pair<bool>& change) {
        if (change.Previous && !change.Current) {
            m_state->CooldownTimeStamp.Value(ServerTimeService::NowTicks());
        } else if (!change.Previous && change.Current) {
            GameAnalytics::Instance().SkillUsed.OnNext(skill);
        }
    }));
    // Only a rise clears the cooldown; using up stock leaves it running.
    m_subscriptions.Add(Amount.Pairwise().Subscribe([this](const rx::Pair<int>& change) {
        if (change.Current > change.Previous) ResetCooldown();
    }));
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        m_subscriptions.Add(prestige->PrestigeTriggered.Subscribe([this](PrestigeOrder phase) {
            if (phase != PrestigeOrder::PrestigeStart) return;
            m_state->CooldownTimeStamp.Value(0);
            m_state->ElapsedTime.Value(kIdleTicks);
        }));
    }
    if (ads != nullptr) {
        if (const auto placement = PlacementOf(skill)) {
            const AdPlacement own = *placement;
            m_subscriptions.Add(ads->AdPlacementFinished().Subscribe([this, own](AdPlacement p) {
                if (p == own) ResetCooldown();
            }));
            // A skipped and a failed ad share this handler, and neither touches the cooldown. The
            // comparison is needed because the ad streams report the outcomes of other placements
            // too.
            auto offerAgain = [this, own](AdPlacement p) {
                if (p == own) SkillAdSkipped();
            };
            m_subscriptions.Add(ads->AdPlacementSkipped().Subscribe(offerAgain));
            m_subscriptions.Add(ads->AdPlacementFailed().Subscribe(offerAgain));
        }
    }
    // Gives CooldownSeconds its first value even for a locked skill, which the subscription on the
    // stamp passes over.
    UpdateCooldown();
}

void SkillRunner::ActivateSkill() {
    // Only a running activity stops the call. Lock, stock and cooldown are not checked here, so a
    // caller that cares about them reads Available and Amount first.
    if (Active.Value()) return;
    // Active turns true here, so the reactions to the start see the count before this use.
    m_state->ElapsedTime.Value(0);
    const std::int64_t ahead = static_cast<std::int64_t>(MaxDuration.Value()) * kTicksPerSecond;
    // This stamp lies ahead of the clock, so UpdateCooldown pulls it back to now; the end of the
    // activity then writes the stamp from which the real wait is counted.
    m_state->CooldownTimeStamp.Value(ServerTimeService::NowTicks() + ahead);
    m_state->LifetimeUsed.Value(m_state->LifetimeUsed.Value() + 1);
}

void SkillRunner::UpdateCooldown() {
    const std::int64_t now = ServerTimeService::NowTicks();
    // Without this step a stamp ahead of the clock would make the time since it negative and the
    // wait longer than the configured cooldown. With a cooldown of 60 seconds and a stamp 25
    // seconds old, 35 are left.
    if (m_state->CooldownTimeStamp.Value() > now) m_state->CooldownTimeStamp.Value(now);
    const std::int64_t since = (now - m_state->CooldownTimeStamp.Value()) / kTicksPerSecond;
    const std::int64_t left = static_cast<std::int64_t>(m_config.CoolDownSeconds) - since;
    CooldownSeconds.Value(ClampToInt(std::max<std::int64_t>(0, left)));
}

void SkillRunner::ResetCooldown() {
    // A zero stamp lies so far in the past that the time left clamps to 0. CooldownSeconds is not
    // written here; the subscription on the stamp recounts it for an unlocked skill.
    m_state->CooldownTimeStamp.Value(0);
}

void SkillRunner::AddAmount(int amount) {
    // The 64-bit sum is clamped, so a large grant cannot wrap around. A negative amount lowers the
    // stock, possibly below zero, which OutOfStock treats like an empty one. On an unlocked skill
    // a rise also clears the cooldown through the subscription on Amount.
    const std::int64_t sum = static_cast<std::int64_t>(m_state->Amount.Value()) + amount;
    m_state->Amount.Value(ClampToInt(sum));
}

void SkillRunner::BuyMore(SkillsEnum skill) {
    // Price and stock are those of this runner; the argument only names the purchase in the
    // payment.
    if (PlayerData::Instance().Gems.Value() < Cost.Value()) {
        NotEnoughGems();
        ShowNotEnoughGemsOverlay();
        return;
    }
    FundRunner* fund = FundRunner::Instance();
    if (fund == nullptr) return;
    // The balance is remembered so that the payment can be checked by its effect: with a cost of
    // 50 and 80 gems, a balance still at 80 afterwards adds no stock. A cost of 0 skips the check,
    // since a free purchase leaves the balance unchanged.
    const std::int32_t before = PlayerData::Instance().Gems.Value();
    // The reason names the skill asked for (every caller asks for the runner's own).
    fund->RemoveGems(Cost.Value(), ToString(skill), "skills");
    // The stock comes only with a payment that was taken.
    if (Cost.Value() > 0 && PlayerData::Instance().Gems.Value() == before) return;
    AddAmount(GameSettings::Instance().SkillPurchaseAmount);
}

void SkillRunner::ShowNotEnoughGemsOverlay() {
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (engine::GameObject* overlay = registry->NotEnoughGemsOverlay.Get()) {
        overlay->SetActive(true);
    }
}

void SkillRunner::NotEnoughGems() {
    // The shortfall is published, not the price: a cost of 50 with 20 gems reports 30. BuyMore
    // calls this only when the balance is too low, so its reports are positive.
    const std::int64_t missing =
        static_cast<std::int64_t>(Cost.Value()) - PlayerData::Instance().Gems.Value();
    if (FundRunner* fund = FundRunner::Instance()) {
        fund->NotEnoughGems.OnNext(ClampToInt(missing));
    }
}

void SkillRunner::WatchAd() {
    AdRunner* ads = AdRunner::Instance();
    const auto placement = PlacementOf(Skill.Value());
    // The call only requests the ad. Its outcome returns through the constructor's subscriptions:
    // a finished ad clears the cooldown, and a skipped or failed one asks for the info popup
    // again.
    if (ads != nullptr && placement) ads->ShowAd(*placement);
}

void SkillRunner::SkillAdSkipped() {
    ShowInfo();
}

void SkillRunner::ShowInfo() {
    // A subject keeps no value for later subscribers, so a screen must already be subscribed to
    // InfoRequested when this is sent.
    m_infoRequested.OnNext(Skill.Value());
}

}  // namespace delve
