/*
 * Runs the drill's cycle on stored player data: a finished ad pushes the end time back and raises
 * the level, and collecting resets both and pays out. The constructor builds the bindable
 * properties, and PostInit then starts the sampling and listens to the ads. DrillTimeStamp holds
 * the end moment in ticks, while m_secondsLeft is a sampled copy of the time remaining, so code
 * that moves the end time has to trigger a new sample for the display to follow at once.
 */
#include "world/events/DrillRunner.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/config/EnumNames.h"
#include "core/helpers/TextUtils.h"
#include "core/localisation/LocalizationService.h"
#include "core/numbers/BigString.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/io/Log.h"
#include "services/ads/AdRunner.h"
#include "state/enums/BlockType.h"
#include "state/record/PlayerData.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve {

DELVE_PROPERTY_CLASS(DrillRunner, UpdateTimer, DrillAvailable, DurationLeft, DrillCollectable,
                     DrillMaxLevel, DrillAdCooldown, DrillAdAvailable, DrillAdCooldownLeft);

namespace {

// One tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr const char* kReason = "drill";
// The backpack materials a drill digs: Grass to Gold.
constexpr int kDrilledMaterials = 6;

// Fractions are cut off and negative spans become 0: 19,999,999 ticks give 1, and 9,999,999 give
// 0. A drill therefore counts as finished once less than a whole second remains.
std::int32_t WholeSeconds(std::int64_t ticks) {
    return engine::SaturatingCast<std::int32_t>(std::max<std::int64_t>(ticks / kTicksPerSecond, 0));
}

}  // namespace

DrillRunner::DrillRunner() {
    PlayerData& data = PlayerData::Instance();
    m_subscriptions.Add(TimedFeatureClock::IsSynced().Subscribe(
        [this](bool synced) { DrillAvailable.Value(synced); }));

    DurationLeft =
        m_secondsLeft.Select([](std::int32_t s) { return TextUtils::FormatSecondsShort(s); })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DurationLeft.AsDisposable());
    // The level is needed as well as the time, because a drill that was never started also has 0
    // seconds left.
    DrillCollectable =
        rx::CombineLatest(m_secondsLeft, data.DrillLevel, [](std::int32_t s, std::int32_t level) {
            return s == 0 && level > 0;
        }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DrillCollectable.AsDisposable());
    DrillMaxLevel =
        data.DrillLevel.Select([](std::int32_t level) { return level >= m_maxDrillAds; })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DrillMaxLevel.AsDisposable());

    DrillAdCooldown = m_adCooldown.AsReadOnly();
    // Without an ad runner this constant false stays in the combination below, so the drill's ad
    // is never offered.
    rx::ReadOnlyReactiveProperty<bool> adReady(false);
    if (AdRunner* ads = AdRunner::Instance()) adReady = ads->AdReady();
    // An ad is offered only when the cooldown is over, the level is below the maximum and an ad is
    // ready.
    DrillAdAvailable = rx::CombineLatest(m_adCooldown, data.DrillLevel, adReady,
                                         [](std::int32_t cooldown, std::int32_t level, bool ready) {
                                             return cooldown <= 0 && level < m_maxDrillAds && ready;
                                         })
                           .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DrillAdAvailable.AsDisposable());
    // Shows the countdown while it runs and the "not available" text at 0, or a blank if that text
    // has no translation.
    DrillAdCooldownLeft = m_adCooldown
                              .Select([](std::int32_t s) {
                                  return s > 0 ? TextUtils::FormatSecondsShort(s)
                                               : LocalizationService::Instance()
                                                     .Text("AD.Placement.NotAvailable")
                                                     .value_or("");
                              })
                              .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DrillAdCooldownLeft.AsDisposable());

    // Done last, so the context is handed over with its derived properties already built.
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

void DrillRunner::PostInit() {
    m_subscriptions.Add(
        TickerService::MasterTicksSlow().Subscribe([this](std::int64_t) { Sample(); }));
    // Turning the flag on re-reads the time at once instead of waiting for the next slow tick.
    m_subscriptions.Add(UpdateTimer.Subscribe([this](bool update) {
        if (update) m_secondsLeft.Value(SecondsLeft());
    }));
    // Fills in the time and the cooldown before the first tick arrives.
    Sample();
    if (AdRunner* ads = AdRunner::Instance()) {
        const auto isDrill = [](AdPlacement p) { return p == AdPlacement::Drill; };
        m_subscriptions.Add(ads->AdPlacementFinished().Where(isDrill).Subscribe(
            [this](AdPlacement) { DrillAdFinished(); }));
        m_subscriptions.Add(ads->AdPlacementSkipped().Where(isDrill).Subscribe(
            [this](AdPlacement) { DrillAdSkipped(); }));
        // A failed ad is handled like a skipped one: no time or level is added.
        m_subscriptions.Add(ads->AdPlacementFailed().Where(isDrill).Subscribe(
            [this](AdPlacement) { DrillAdSkipped(); }));
    }
}

// An empty drill stores 0, which lies before the current time; the negative difference comes out
// as 0 seconds.
std::int32_t DrillRunner::SecondsLeft() {
    return WholeSeconds(engine::SaturatingSub(PlayerData::Instance().DrillTimeStamp.Value(),
                                              TimedFeatureClock::NowTicks()));
}

void DrillRunner::Sample() {
    // A false UpdateTimer freezes only the drilling countdown; the ad cooldown below is sampled
    // regardless.
    if (UpdateTimer.Value()) m_secondsLeft.Value(SecondsLeft());
    std::int64_t ticks = 0;
    if (AdRunner* ads = AdRunner::Instance()) ticks = ads->GetNextTimeToShowAd(AdPlacement::Drill);
    m_adCooldown.Value(WholeSeconds(ticks));
}

void DrillRunner::DrillAdFinished() {
    PlayerData& data = PlayerData::Instance();
    const std::int64_t now = TimedFeatureClock::NowTicks();
    if (data.DrillTimeStamp.Value() == 0) data.DrillTimeStamp.Value(now);
    // Time still running is kept, and a drill that has already run out contributes 0 instead of a
    // negative span.
    const std::int64_t left =
        std::max<std::int64_t>(engine::SaturatingSub(data.DrillTimeStamp.Value(), now), 0);
    const std::int64_t duration =
        static_cast<std::int64_t>(GameSettings::Instance().DrillDuration) * kTicksPerSecond;
    // With a duration of 3600 seconds and 600 left, the new end is 4200 seconds from now; with
    // nothing left it is 3600.
    data.DrillTimeStamp.Value(engine::SaturatingAdd(engine::SaturatingAdd(now, left), duration));
    data.DrillLevel.Value(engine::SaturatingAdd(data.DrillLevel.Value(), 1));
    // Forced because the flag may already be true. The notification makes PostInit's subscriber
    // sample the new end time before the popup opens.
    UpdateTimer.SetValueAndForceNotify(true);
    BindingManager::ShowPopup(&BindingManager::DrillSuccessParent);
}

void DrillRunner::DrillAdSkipped() {
    // The entry popup returns only when no drill is under way; with a level already earned, a
    // skipped ad changes nothing.
    if (PlayerData::Instance().DrillLevel.Value() <= 0)
        BindingManager::ShowPopup(&BindingManager::DrillEntryParent);
}

void DrillRunner::CollectDrillReward() {
    PlayerData& data = PlayerData::Instance();
    const std::int32_t level = data.DrillLevel.Value();
    // Nothing to collect: no drill, or one still drilling (a repeated tap after a collection).
    if (level <= 0 || SecondsLeft() > 0) return;
    // Rewards lists the lines of the latest collection only, and the grants below fill it again.
    Rewards.clear();
    // Emptied before the grants, so nothing can collect the same drill twice.
    data.DrillTimeStamp.Value(0);
    data.DrillLevel.Value(0);
    for (const std::optional<RewardData>& reward :
         EconomyHelpers::Current().GetDrillRewards(level)) {
        // Empty entries in the reward rows are passed over.
        if (reward) CollectOneReward(*reward);
    }
    // Sampled directly, so the display follows even while UpdateTimer is false.
    m_secondsLeft.Value(SecondsLeft());
}

void DrillRunner::CollectOneReward(const RewardData& reward) {
    FundRunner* funds = FundRunner::Instance();
    if (funds == nullptr) {
        io::Log::Error("A drill reward without a wallet is not granted");
        return;
    }
    const std::int32_t amount = reward.Amount.ToInt();
    // Adds the line shown to the player; each case calls it after its grant with its own icon.
    const auto line = [&](const char* icon) {
        Rewards.emplace_back(BigString::ToString(reward.Amount, 2), icon);
    };
    switch (reward.Type) {
        // The row's amount is not used for coins: the helper works out its own sum and adds its
        // own line. Resources below work the same way.
        case RewardEnum::AddToCoins:
            GiveGoldReward();
            break;
        case RewardEnum::AddToGems:
            funds->AddGems(amount, kReason, "rewards");
            line("UI/BundleItems/BundleItem_Gems");
            break;
        case RewardEnum::AddToKeys:
            funds->AddKeys(amount, kReason);
            line("UI/BundleItems/BundleItem_Keys");
            break;
        case RewardEnum::AddChestBronze:
            funds->AddNormalChests(amount, kReason);
            line("UI/BundleItems/BundleItem_Chest_Bronze");
            break;
        case RewardEnum::AddChestSilver:
            funds->AddSilverChests(amount, kReason);
            line("UI/BundleItems/BundleItem_Chest_Silver");
            break;
        case RewardEnum::AddChestGold:
            funds->AddGoldChests(amount, kReason);
            line("UI/BundleItems/BundleItem_Chest_Gold");
            break;
        case RewardEnum::AddToResources:
            GiveResourceReward();
            break;
        // Other reward types pay nothing and add no line.
        default:
            break;
    }
}

void DrillRunner::GiveGoldReward() {
    FundRunner* funds = FundRunner::Instance();
    if (funds == nullptr) return;
    const GameSettings& settings = GameSettings::Instance();
    // The configured minimum lifts early players: at chunk 3 with a minimum of 10, the block
    // reward of chunk 10 is used.
    const std::int32_t chunk =
        std::max(PlayerData::Instance().MainChunk.Value(), settings.DrillCoinMinimumConfig);
    const BigDouble coins = EconomyHelpers::Current().GetBiomeConfig(chunk).BlockReward *
                            BigDouble(settings.DrillCoinMultiplier);
    funds->AddCoins(coins);
    Rewards.emplace_back(BigString::ToString(coins, 2), "UI/BundleItems/BundleItem_Coins");
}

void DrillRunner::GiveResourceReward() {
    FundRunner* funds = FundRunner::Instance();
    if (funds == nullptr) return;
    const GameSettings& settings = GameSettings::Instance();
    // Based on the lifetime chunk, unlike the coins, which follow the main chunk; the minimum
    // works the same way.
    const std::int32_t chunk =
        std::max(PlayerData::Instance().LifetimeChunk.Value(), settings.DrillResourceMinimumConfig);
    const ChunkGeneratingConfig& layout =
        EconomyHelpers::Current().GetChunkGeneratingConfig(chunk, false);
    float total = 0.0f;
    // The total covers every material in the layout, including those the drill does not dig.
    for (const auto& material : layout.Materials) total += material.Weight;
    // Written as a negated comparison so that a NaN total is caught too, before it becomes a
    // divisor.
    if (!(total > 0.0f)) {
        io::Log::Warning("The drill's chunk layout has no material weights: no materials paid");
        return;
    }
    std::array<std::int64_t, kDrilledMaterials> amounts{};
    for (const auto& material : layout.Materials) {
        const int type = static_cast<int>(material.Value);
        // Skipped materials keep their share of the total, so their part is lost and not spread
        // over the others.
        if (type < 0 || type >= kDrilledMaterials) continue;
        // With weights 2 and 6, 100 blocks and a multiplier of 1.5, the first material gets 2 / 8
        // * 100 * 1.5 = 37.5, cut to 37.
        const float amount = material.Weight / total * static_cast<float>(layout.MaxBlocks) *
                             settings.DrillResourceMultiplier;
        amounts[static_cast<std::size_t>(type)] = engine::TruncateSaturated<std::int64_t>(amount);
    }
    // Paid in type order, whatever the order of the layout; amounts that were cut to 0 are neither
    // paid nor listed.
    for (int type = 0; type < kDrilledMaterials; ++type) {
        const std::int64_t amount = amounts[static_cast<std::size_t>(type)];
        if (amount <= 0) continue;
        funds->AddResource(type, amount);
        Rewards.emplace_back(std::to_string(amount), "UI/BundleItems/BundleItem_Resource_" +
                                                         ToString(static_cast<BlockType>(type)));
    }
}

}  // namespace delve
