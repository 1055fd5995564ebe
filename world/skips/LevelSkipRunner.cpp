/*
 * Sells and grants jumps ahead in the run. The constructor derives the screen's flags and texts as
 * reactive streams over the player record and the settings, so they follow changes without being
 * polled. A purchase or a finished ad ends in LevelSkip, which raises the chunk through
 * WorldRunner, starts its sequence and then pays an estimate based on the new position.
 * SkippingLevels guards that path: it turns true before the first chunk moves and false once
 * MapSequence reports false. The singletons for world, wallet, ads and formulas may be absent, and
 * each use checks for null first.
 */
#include "world/skips/LevelSkipRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/config/EnumNames.h"
#include "core/helpers/TextUtils.h"
#include "core/localisation/LocalizationService.h"
#include "core/numbers/WeightedObjecExt.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/common/AdOffer.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "services/ads/AdRunner.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/PlayerData.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

// Falls back to the bare number when the localised text is absent, so a label still shows the
// chunk.
std::string ChunkText(std::int64_t chunk) {
    return LocalizationService::Instance()
        .Text("Prestige.ChunkLevel", {std::to_string(chunk)})
        .value_or(std::to_string(chunk));
}

// Takes a pointer to member so that one helper serves every popup holder of the registry. Does
// nothing when the registry or the popup is absent.
void Show(engine::Ref<UIPopupManager> BindingManager::*holder) {
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (UIPopupManager* popup = (registry->*holder).Get()) popup->ShowInfo();
}

// A kind with no cell in the record yields a constant 0, so CombineLatest still gets a value from
// it and can emit.
rx::Observable<std::int32_t> BoughtCount(LevelSkipEnum kind) {
    const auto& bought = PlayerData::Instance().LevelSkipsBought;
    const auto index = static_cast<std::size_t>(kind);
    if (index >= bought.size()) return rx::Observable<std::int32_t>::Return(0);
    return bought[index].AsObservable();
}

// The main chunk plus a skip length, as the screens show it.
rx::ReadOnlyReactiveProperty<std::string> TargetText(int length) {
    return PlayerData::Instance()
        .MainChunk
        .Select([length](std::int32_t chunk) {
            // Widened to 64 bits before adding, so a chunk near the 32-bit limit cannot overflow.
            return ChunkText(static_cast<std::int64_t>(chunk) + length);
        })
        .ToReadOnlyReactiveProperty();
}

}  // namespace

DELVE_PROPERTY_CLASS(LevelSkipRunner, FreeSkipAvailable, SmallSkipAvailable, MediumSkipAvailable,
                     LargeSkipAvailable, NoSkipsAvailable, FreeSkipToLevel, SmallSkipToLevel,
                     MediumSkipToLevel, LargeSkipToLevel, SkipToLevel, FreeSkipCost, SmallSkipCost,
                     MediumSkipCost, LargeSkipCost, MediumSkipUnlocked, LargeSkipUnlocked,
                     MediumSkipUnlockLevel, LargeSkipUnlockLevel, LevelSkipUnlocked, CoinReward,
                     AdTime, AdAvailable, AdTimeLeft, SkippingLevels);

LevelSkipRunner::LevelSkipRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // Each derived property passes through here so that its subscription is held by
    // m_subscriptions and ends with it.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };
    const GameSettings& settings = GameSettings::Instance();
    PlayerData& data = PlayerData::Instance();
    // These costs are set once for display; BuyLevelSkipWithGems reads its prices from the
    // settings again.
    FreeSkipCost.Value(settings.FreeLevelSkipCost);
    SmallSkipCost.Value(settings.SmallLevelSkipCost);
    MediumSkipCost.Value(settings.MediumLevelSkipCost);
    LargeSkipCost.Value(settings.LargeLevelSkipCost);
    MediumSkipUnlockLevel.Value(ChunkText(settings.MediumSkipUnlockLevel));
    LargeSkipUnlockLevel.Value(ChunkText(settings.LargeSkipUnlockLevel));

    FreeSkipToLevel =
        own(data.LifetimeChunk
                .Select([](std::int32_t lifetime) { return ChunkText(FreeSkipTarget(lifetime)); })
                .ToReadOnlyReactiveProperty());
    FreeSkipAvailable = own(rx::CombineLatest(data.MainChunk, data.LifetimeChunk,
                                              [](std::int32_t main, std::int32_t lifetime) {
                                                  // Integer division: a target of 25 gives 12, so main
                                                  // chunk 11 offers the free skip and 12 does not. The
                                                  // flag reads false until the first delayed result
                                                  // arrives.
                                                  return main < FreeSkipTarget(lifetime) / 2;
                                              })
                                .Delay(kFlagDelaySeconds)
                                .ToReadOnlyReactiveProperty(false));

    // Copied into a local because the stream's lambda outlives this constructor; left itself
    // captures by reference and is called only inside it.
    const int amount = settings.LevelSkipAmount;
    auto left = [&](LevelSkipEnum kind) {
        return own(rx::CombineLatest(
                       BoughtCount(kind), data.LifetimePrestiges.AsObservable(),
                       [amount](std::int32_t bought, std::int32_t) { return bought < amount; })
                       .ToReadOnlyReactiveProperty());
    };
    SmallSkipAvailable = left(LevelSkipEnum::Small);
    MediumSkipAvailable = left(LevelSkipEnum::Medium);
    LargeSkipAvailable = left(LevelSkipEnum::Large);
    // Combines the three properties assigned just above, so it must come after them. The free skip
    // and the unlock levels play no part in it.
    NoSkipsAvailable =
        own(rx::CombineLatest(
                SmallSkipAvailable.AsObservable(), MediumSkipAvailable.AsObservable(),
                LargeSkipAvailable.AsObservable(),
                [](bool small, bool medium, bool large) { return !(small || medium || large); })
                .Delay(kFlagDelaySeconds)
                .ToReadOnlyReactiveProperty(false));

    const int mediumAt = settings.MediumSkipUnlockLevel;
    const int largeAt = settings.LargeSkipUnlockLevel;
    // Measured against the lifetime chunk, which a prestige does not lower, so an unlocked kind
    // stays unlocked. The bound is inclusive.
    MediumSkipUnlocked =
        own(data.LifetimeChunk.Select([mediumAt](std::int32_t l) { return l >= mediumAt; })
                .ToReadOnlyReactiveProperty());
    LargeSkipUnlocked =
        own(data.LifetimeChunk.Select([largeAt](std::int32_t l) { return l >= largeAt; })
                .ToReadOnlyReactiveProperty());
    LevelSkipUnlocked =
        own(rx::CombineLatest(data.LifetimePrestiges, data.MainChunk,
                              [](std::int32_t prestiges, std::int32_t main) {
                                  // During the first prestige the feature opens at main chunk 5;
                                  // from the second prestige on it is open at any chunk.
                                  return prestiges > 1 || (prestiges == 1 && main > 4);
                              })
                .ToReadOnlyReactiveProperty());
    // Pairwise needs two values, so a flag that is already true at start shows no popup; only a
    // change from false to true does.
    m_subscriptions.Add(
        LevelSkipUnlocked.AsObservable().Pairwise().Subscribe([](const rx::Pair<bool>& change) {
            if (!change.Previous && change.Current) Show(&BindingManager::GoatUnlockedParent);
        }));
    // A new prestige opens every gem kind again.
    m_subscriptions.Add(data.LifetimePrestiges.AsObservable().Skip(1).Subscribe([](std::int32_t) {
        auto& bought = PlayerData::Instance().LevelSkipsBought;
        for (auto& count : bought) count.Value(0);
    }));

    SmallSkipToLevel = own(TargetText(settings.SmallLevelSkipEffect));
    MediumSkipToLevel = own(TargetText(settings.MediumLevelSkipEffect));
    LargeSkipToLevel = own(TargetText(settings.LargeLevelSkipEffect));
    // A length of 0 gives the text of the main chunk itself.
    SkipToLevel = own(TargetText(0));
}

// Takes a share of the lifetime chunk, cut to a whole number, but never less than the minimum.
// With a percent of 0.5 and a minimum of 10, lifetime 101 gives 50 and lifetime 12 gives 10.
int LevelSkipRunner::FreeSkipTarget(std::int32_t lifetimeChunk) {
    const float product =
        GameSettings::Instance().FreeLevelSkipPercent * static_cast<float>(lifetimeChunk);
    const int share = engine::TruncateSaturated<int>(product);
    return std::max(GameSettings::Instance().FreeSkipMinimum, share);
}

int LevelSkipRunner::CalculateInitialSkip() const {
    const PlayerData& data = PlayerData::Instance();
    // Zero or negative once the run has reached or passed the target: target 50 at main chunk 60
    // gives -10, and LevelSkip then moves no chunk.
    return engine::SaturatingSub(FreeSkipTarget(data.LifetimeChunk.Value()),
                                 data.MainChunk.Value());
}

void LevelSkipRunner::BuyLevelSkipWithGems() {
    if (SkippingLevels.Value()) return;  // a double tap: the skip under way is the one paid
    const GameSettings& settings = GameSettings::Instance();
    int cost = 0;
    int length = 0;
    switch (SelectedSkip) {
        case LevelSkipEnum::Small:
            cost = settings.SmallLevelSkipCost;
            length = settings.SmallLevelSkipEffect;
            break;
        case LevelSkipEnum::Medium:
            cost = settings.MediumLevelSkipCost;
            length = settings.MediumLevelSkipEffect;
            break;
        case LevelSkipEnum::Large:
            cost = settings.LargeLevelSkipCost;
            length = settings.LargeLevelSkipEffect;
            break;
        case LevelSkipEnum::Free:
            cost = settings.FreeLevelSkipCost;
            // The free length depends on the current position, while the gem kinds have fixed
            // lengths from the settings.
            length = CalculateInitialSkip();
            break;
        default:
            io::Log::Warning("A level skip of no kind was asked for: nothing bought");
            return;
    }
    PlayerData& data = PlayerData::Instance();
    // Checked before anything changes, so a refused purchase leaves gems, count and chunk as they
    // were.
    if (data.Gems.Value() < cost) {
        NotEnoughGemsForLevelSkip(cost);
        if (BindingManager* registry = BindingManager::Instance()) {
            if (engine::GameObject* overlay = registry->NotEnoughGemsOverlay.Get())
                overlay->SetActive(true);
        }
        return;
    }
    FundRunner* wallet = FundRunner::Instance();
    if (wallet == nullptr) {
        io::Log::Warning("A level skip without a wallet: nothing bought");
        return;
    }
    wallet->RemoveGems(cost, "levelSkip_" + ToString(SelectedSkip), "levelSkips");
    const auto index = static_cast<std::size_t>(SelectedSkip);
    // The free kind has no purchase limit and is not counted.
    if (SelectedSkip != LevelSkipEnum::Free && index < data.LevelSkipsBought.size()) {
        auto& bought = data.LevelSkipsBought[index];
        bought.Value(engine::SaturatingAdd(bought.Value(), 1));
    }
    LevelSkip(length);
}

bool LevelSkipRunner::LevelSkip(int skipAmount) {
    if (SkippingLevels.Value()) {
        io::Log::Warning("A level skip is asked for while one runs: ignored");
        return false;
    }
    PlayerData& data = PlayerData::Instance();
    // Read before the chunks move; PayEstimate needs the old position to tell which companions
    // were passed.
    const std::int32_t before = data.MainChunk.Value();
    SkippingLevels.Value(true);
    WorldRunner* world = WorldRunner::Instance();
    if (world != nullptr) {
        // Steps one chunk at a time through the runner, so its lifetime record rises along with
        // the counter. The sequence starts afterwards because it rebuilds the chunks of the new
        // position.
        for (int i = 0; i < skipAmount; ++i) world->IncreaseChunk();
        world->LevelSkip();
        // The skip is over with the first false of the sequence's flag; the sequence has set it
        // true by now, so a world without a running sequence ends the skip at once.
        m_subscriptions.Add(world->MapSequence.AsObservable()
                                .First([](bool onMap) { return !onMap; })
                                .Subscribe([this](bool) { SkippingLevels.Value(false); }));
    } else {
        io::Log::Error("A level skip without the world runner: the run stays where it is");
        SkippingLevels.Value(false);
    }
    // Must follow the moves, since PayEstimate takes the main chunk it finds as the position
    // reached.
    PayEstimate(skipAmount, before);
    return true;
}

void LevelSkipRunner::PayEstimate(int skipAmount, int chunkBefore) {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (helpers == nullptr) {
        io::Log::Warning("A level skip without the balance formulas: no estimate paid");
        return;
    }
    PlayerData& data = PlayerData::Instance();
    const GameSettings& settings = GameSettings::Instance();
    const std::int32_t after = data.MainChunk.Value();
    const ChunkGeneratingConfig& row = helpers->GetChunkGeneratingConfig(after, false);

    const WorldRunner* world = WorldRunner::Instance();
    const int current = world != nullptr ? world->CurrentChunk().Index : after;
    const auto goldBooster = static_cast<std::size_t>(BoosterEnum::GoldMultiplier);
    // A record without a cell for this booster counts as a neutral factor of 1.
    const float goldMultiplier =
        goldBooster < data.BoostersEffect.size() ? data.BoostersEffect[goldBooster].Value() : 1.0f;
    // One chunk's worth of coins, independent of the skip's length. For example 40 blocks at
    // reward 5, a drop bonus of 2, a booster of 1 and a settings factor of 3 pay 1200.
    CoinReward.Value(BigDouble(static_cast<double>(row.MaxBlocks)) *
                     helpers->GetBiomeConfig(current).BlockReward *
                     CumulativeBonusRunner::Current(BonusTypeEnum::MaterialDrop) *
                     BigDouble(static_cast<double>(goldMultiplier)) *
                     BigDouble(static_cast<double>(settings.ChunksMoneysAfterSkip)));
    if (FundRunner* wallet = FundRunner::Instance()) wallet->AddCoins(CoinReward.Value());

    std::array<std::int64_t, kSkippedMaterials> drawn{};
    // Gold blocks are taken out of the draw: 40 blocks with an average of 8 gold give 32 draws. A
    // result of zero or less draws nothing.
    const int draws = row.MaxBlocks - row.GoldBlockAverage;
    for (int i = 0; i < draws; ++i) {
        // Only Grass to Metal are counted; another drawn type adds nothing.
        const int type = static_cast<int>(WeightedObjecExt::AllotObject(row.Materials));
        if (type >= 0 && type < kSkippedMaterials) ++drawn[static_cast<std::size_t>(type)];
    }
    // A skip of no length (or less) moves nothing and pays no materials.
    const std::int64_t length = std::max(0, skipAmount);
    for (int i = 0; i < kSkippedMaterials; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        // The draw stands for one chunk and is scaled by the length: 7 drawn over 20 chunks at a
        // factor of 0.5 give 70. Fractions are cut, so 7.5 pays 7.
        const float scaled =
            settings.ResourceMultAfterSkip * static_cast<float>(length * drawn[cell]);
        const std::int64_t amount =
            std::max<std::int64_t>(0, engine::TruncateSaturated<std::int64_t>(scaled));
        if (cell < data.BlocksInBackpack.size()) {
            auto& bag = data.BlocksInBackpack[cell];
            bag.Value(engine::SaturatingAdd(bag.Value(), amount));
        }
        // Replaces the figure of the previous skip, whereas the backpack above accumulates.
        SkippedResources[cell] = amount;
    }
    // Unlocked counts before and after the skip; a pair of 3 and 5 means two companions were
    // passed on the way.
    SkippedCompanions = {helpers->GetNumUnlockedHeroes(chunkBefore),
                         helpers->GetNumUnlockedHeroes(after)};
}

void LevelSkipRunner::LevelSkipAdFinished() {
    // The length is worked out when the ad ends, from the position at that moment. If a skip is
    // already running, LevelSkip ignores the request.
    LevelSkip(CalculateInitialSkip());
}

void LevelSkipRunner::LevelSkipAdSkipped() {
    Show(&BindingManager::GoatEntryParent);
}

void LevelSkipRunner::NotEnoughGemsForLevelSkip(int gems) {
    // The gem offer follows the wallet's shortfall stream.
    if (FundRunner* wallet = FundRunner::Instance()) wallet->ReportGemShortfall(gems);
}

// Hands the three ad properties and both outcomes to the shared ad offer. Without an ad runner
// nothing is connected, and the properties keep their initial values.
void LevelSkipRunner::PostInit() {
    AdRunner* ads = AdRunner::Instance();
    if (ads == nullptr) return;
    FollowAdOffer(
        *ads, AdPlacement::LevelSkip, {AdTime, AdAvailable, AdTimeLeft},
        [this] { LevelSkipAdFinished(); }, [this] { LevelSkipAdSkipped(); }, m_subscriptions);
}

}  // namespace delve
