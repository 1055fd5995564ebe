/*
 * Prices a coin pack from the settings, follows the player's progress to work out its coins, and
 * sells it. The price is set at construction; the reward changes with the lifetime chunk and
 * availability with the gems. A purchase runs pay, add coins, flush, save, in that order, and
 * stops before the coins if the payment is refused. No cap is applied and no count of purchases is
 * kept here.
 */
#include "economy/boosters/GoldBoosterRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/localisation/LocalizationService.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/boosters/GoldBoosterCollectionRunner.h"
#include "economy/boosters/GoldBoosterEnum.h"
#include "economy/wallet/FundRunner.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

std::string Text(const std::string& key) {
    return LocalizationService::Instance().Text(key).value_or(std::string());
}

}  // namespace

DELVE_PROPERTY_CLASS(GoldBoosterRunner, BoosterCost, BoosterName, BoosterDescription, BoosterReward,
                     BoosterAvailable, ActiveBooster);

GoldBoosterRunner::GoldBoosterRunner(int pack) : GoldBoosterIndex(pack) {
    const GameSettings& settings = GameSettings::Instance();
    const auto index = static_cast<std::size_t>(pack);
    // at() checks the index, so the price, multiplier and minimum lists each need an entry for
    // this pack.
    BoosterCost.Value(settings.GoldBoosterPrices.at(index));
    const float multiplier = settings.GoldBoosterMultipliers.at(index);
    const int minimum = settings.GoldBoosterMinRewards.at(index);
    const std::string name = ToString(static_cast<GoldBoosterEnum>(pack));
    BoosterName.Value(Text("GemBooster.Title." + name));
    BoosterDescription.Value(Text("GemBooster.Desc." + name));

    // Keeps the property's subscription in m_subscriptions, together with the runner.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };
    PlayerData& data = PlayerData::Instance();
    BoosterReward = own(data.LifetimeChunk
                            .Select([](std::int32_t chunk) {
                                // Neighbouring chunks with the same block reward cause no new
                                // calculation, as DistinctUntilChanged drops the repeats.
                                return EconomyHelpers::Current().GetBiomeConfig(chunk).BlockReward;
                            })
                            .DistinctUntilChanged()
                            .Select([multiplier, minimum](const BigDouble& blockReward) {
                                // With multiplier 50 and minimum 500, a block reward of 20 gives
                                // 1000, while one of 4 gives 200 and is lifted to 500.
                                const BigDouble reward =
                                    blockReward * BigDouble(static_cast<double>(multiplier));
                                const BigDouble floor(static_cast<double>(minimum));
                                return reward > floor ? reward : floor;
                            })
                            .ToReadOnlyReactiveProperty());
    BoosterAvailable =
        own(rx::CombineLatest(data.Gems, BoosterCost, [](std::int32_t gems, int cost) {
                // An exact match is enough: 80 gems make a pack priced 80 available.
                return gems >= cost;
            }).ToReadOnlyReactiveProperty());
    // Looked up once, here; without a collection the flag stays false for this runner.
    GoldBoosterCollectionRunner* collection = GoldBoosterCollectionRunner::Instance();
    ActiveBooster =
        own(collection != nullptr
                ? collection->ActiveBooster.Select([pack](int active) { return active == pack; })
                      .ToReadOnlyReactiveProperty()
                : rx::Observable<bool>::Return(false).ToReadOnlyReactiveProperty());
}

void GoldBoosterRunner::BuyGoldBooster() {
    FundRunner* fund = FundRunner::Instance();
    if (fund == nullptr) return;
    const std::string name = ToString(static_cast<GoldBoosterEnum>(GoldBoosterIndex));
    // The coins come only with a payment that was taken.
    if (!fund->PayGems(BoosterCost.Value(), name, "coinpacks")) return;
    fund->AddCoins(BoosterReward.Value());
    // The coins reach the record now, so the save below holds them with the payment.
    fund->Flush();
    if (GoldBoosterCollectionRunner* collection = GoldBoosterCollectionRunner::Instance()) {
        collection->Save("booster_bought_" + name);
    }
}

void GoldBoosterRunner::NotEnoughGemsForBooster() {
    // Sends the whole price; how many gems are missing is not worked out here.
    if (FundRunner* fund = FundRunner::Instance()) fund->ReportGemShortfall(BoosterCost.Value());
}

}  // namespace delve
