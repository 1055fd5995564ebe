/*
 * Builds one booster's live values from the player record and carries out its purchase. The
 * constructor chains them: the bought count drives the cap flag and the cost, the cost drives
 * availability and the upgrade text, and the effect drives the bonus text. BuyBooster therefore
 * only pays and writes the effect and count, and the shown values follow. The constructor must run
 * first, as it makes the record's cells that the purchase indexes without a check.
 */
#include "economy/boosters/BoosterRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/boosters/BoosterCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

std::string Text(const std::string& key) {
    return LocalizationService::Instance().Text(key).value_or(std::string());
}

// Pads the list with the fallback up to the index, which must not be negative; existing cells keep
// their saved values. Since the collection makes runners in ascending order, a lower booster's
// missing cell has already got its own fallback.
template <class T>
rx::ReactiveProperty<T>& Cell(std::vector<rx::ReactiveProperty<T>>& cells, int index, T fallback) {
    while (cells.size() <= static_cast<std::size_t>(index)) cells.emplace_back(fallback);
    return cells[static_cast<std::size_t>(index)];
}

}  // namespace

DELVE_PROPERTY_CLASS(BoosterRunner, BoosterMaxReached, BoosterCost, BoosterAvailable, BoosterName,
                     BoosterDescription, BoosterBonus, BoosterNextUpgrade, ActiveBooster);

BoosterRunner::BoosterRunner(int booster) : BoosterIndex(booster) {
    const auto& rows = Economies::Instance().Boosters();
    // Without a table row the default config stays in use.
    if (rows && booster >= 0 && static_cast<std::size_t>(booster) < rows->size()) {
        m_boosterConfig = (*rows)[static_cast<std::size_t>(booster)];
    }
    const GameSettings& settings = GameSettings::Instance();
    m_maxBoosterAmount = booster == static_cast<int>(BoosterEnum::DamageMultiplier)
                             ? settings.MaxDamageBoosterPurchaseAmount
                             : settings.MaxBoosterPurchaseAmount;
    const std::string name = ToString(static_cast<BoosterEnum>(booster));
    BoosterName.Value(Text("GemBooster.Title." + name));
    BoosterDescription.Value(Text("GemBooster.Desc." + name));

    // Puts the property's subscription into m_subscriptions, so it is held with the runner, and
    // passes the property on.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };
    PlayerData& data = PlayerData::Instance();
    auto& bought = Cell(data.BoostersBought, booster, 0);
    auto& effect = Cell(data.BoostersEffect, booster,
                        BoosterCollectionRunner::IsBoosterMultiplier(booster) ? 1.0f : 0.0f);
    const int max = m_maxBoosterAmount;
    BoosterMaxReached =
        own(bought.Select([max](std::int32_t n) { return n >= max; }).ToReadOnlyReactiveProperty());
    BoosterCost = own(bought
                          .Select([booster](std::int32_t n) {
                              // n is the count already bought, so this is the price of the next
                              // purchase.
                              return EconomyHelpers::Current().GetBoosterCost(booster, n);
                          })
                          .ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue));
    BoosterAvailable =
        own(rx::CombineLatest(data.Gems, BoosterCost, [](std::int32_t gems, int cost) {
                // Compares gems with cost only; the cap is left to BoosterMaxReached.
                return gems >= cost;
            }).ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue));
    BoosterBonus = own(effect
                           .Select([booster](float) {
                               // The text is read from the record's cell, not from the value
                               // passed in.
                               return BoosterCollectionRunner::GetBoosterBonusString(booster);
                           })
                           .ToReadOnlyReactiveProperty());
    BoosterNextUpgrade =
        own(BoosterCost
                .Select([booster](int) {
                    return BoosterCollectionRunner::GetBoosterNextUpgradeString(booster);
                })
                .ToReadOnlyReactiveProperty());
    BoosterCollectionRunner* collection = BoosterCollectionRunner::Instance();
    ActiveBooster = own(
        collection != nullptr
            ? collection->ActiveBooster.Select([booster](int active) { return active == booster; })
                  .ToReadOnlyReactiveProperty()
            : rx::Observable<bool>::Return(false).ToReadOnlyReactiveProperty());
}

void BoosterRunner::BuyBooster() {
    PlayerData& data = PlayerData::Instance();
    auto& bought = data.BoostersBought[static_cast<std::size_t>(BoosterIndex)];
    // Checked before the payment, so no gems are taken at the cap.
    if (bought.Value() >= m_maxBoosterAmount) return;
    FundRunner* fund = FundRunner::Instance();
    if (fund == nullptr) return;
    const std::string name = ToString(static_cast<BoosterEnum>(BoosterIndex));
    // The effect comes only with a payment that was taken.
    if (!fund->PayGems(BoosterCost.Value(), name, "boosters")) return;
    auto& effect = data.BoostersEffect[static_cast<std::size_t>(BoosterIndex)];
    effect.Value(effect.Value() + m_boosterConfig.RewardAmount);
    // Raised only after the payment, since a new count moves BoosterCost on to the next price.
    bought.Value(bought.Value() + 1);
    if (BoosterCollectionRunner* collection = BoosterCollectionRunner::Instance()) {
        // Comes last, so the requested save finds both effect and count updated.
        collection->Save("booster_bought_" + name);
    }
}

void BoosterRunner::NotEnoughGemsForBooster() {
    // Passes the full cost, not the missing part.
    if (FundRunner* fund = FundRunner::Instance()) fund->ReportGemShortfall(BoosterCost.Value());
}

}  // namespace delve
