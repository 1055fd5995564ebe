/*
 * Opens chests, whether owned or bought with keys or gems, by rolling weighted rewards, taking the
 * price and granting the result. The open and buy methods check the player's means and hand
 * GenerateAndOpenChest an item count, a reward table and a payment step. It rolls first and pays
 * only when something was rolled, then publishes the granted rewards and shows the opening screen.
 * The constructor derives the button states from the player record. PostInit starts the separate
 * ad part, which tracks when a key chest may be doubled and reacts to the ad's outcome.
 */
#include "economy/chests/ChestRunner.h"

#include <algorithm>
#include <cmath>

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
#include "economy/rewards/RewardFactory.h"
#include "economy/rewards/RewardSource.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "services/ads/AdRunner.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {

DELVE_PROPERTY_CLASS(ChestRunner, CanOpenNormalChest, CanOpenSilverChest, CanOpenGoldChest,
                     CanBuyNormalChestWithKeys, CanBuyNormalChestWithGems,
                     CanBuySilverChestWithGems, CanBuyGoldChestWithGems, HaveFreeChestsToOpen,
                     DoubleAdTime, DoubleAdAvailable, DoubleAdTimeLeft, SequenceDone);

namespace {

// The returned pointer does not own the rows, so it holds only as long as the tables keep the
// list. Null for a chest without a table or a list that is not there.
const std::vector<WeightedObject<ChestRewardConfig>>* Column(ChestEnum chest) {
    const Economies& tables = Economies::Instance();
    Economies::List<WeightedObject<ChestRewardConfig>> list;
    switch (chest) {
        case ChestEnum::KeyChest:
            list = tables.KeyChest();
            break;
        case ChestEnum::BronzeChest:
            list = tables.BronzeChest();
            break;
        case ChestEnum::SilverChest:
            list = tables.SilverChest();
            break;
        case ChestEnum::GoldChest:
            list = tables.GoldChest();
            break;
        default:
            return nullptr;
    }
    return list.get();
}

// Kinds that add to a skill; they must pass SkillOfferable before a draw and come at most once per
// chest.
bool IsSkillKind(RewardEnum type) {
    switch (type) {
        case RewardEnum::AddToSkillAutoMine:
        case RewardEnum::AddToSkillGoldfinger:
        case RewardEnum::AddToSkillTapBoost:
        case RewardEnum::AddToSkillTeamBoost:
        case RewardEnum::AddToSkillTNT:
            return true;
        default:
            return false;
    }
}

// Ask only for kinds that IsSkillKind accepts: the default answers TNT for AddToSkillTNT and for
// every other kind.
SkillsEnum SkillOf(RewardEnum type) {
    switch (type) {
        case RewardEnum::AddToSkillAutoMine:
            return SkillsEnum::AutoMine;
        case RewardEnum::AddToSkillGoldfinger:
            return SkillsEnum::Goldfinger;
        case RewardEnum::AddToSkillTapBoost:
            return SkillsEnum::TapBoost;
        case RewardEnum::AddToSkillTeamBoost:
            return SkillsEnum::TeamBoost;
        default:
            return SkillsEnum::TNT;
    }
}

void Activate(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(true);
}

}  // namespace

ChestRunner::ChestRunner() {
    PlayerData& data = PlayerData::Instance();
    const GameSettings& settings = GameSettings::Instance();
    // Costs are copied into the conditions below, so a later change of the settings would not
    // reach these flags.
    const int keyCost = settings.NormalChestKeyCost;
    const int normalGems = settings.NormalChestGemCost;
    const int silverGems = settings.SilverChestGemCost;
    const int goldGems = settings.GoldChestGemCost;
    const auto positive = [](int n) { return n > 0; };
    CanOpenNormalChest = data.NormalChests.Select(positive).ToReadOnlyReactiveProperty();
    CanOpenSilverChest = data.SilverChests.Select(positive).ToReadOnlyReactiveProperty();
    CanOpenGoldChest = data.GoldChests.Select(positive).ToReadOnlyReactiveProperty();
    CanBuyNormalChestWithKeys = data.Keys.Select([keyCost](int keys) { return keys >= keyCost; })
                                    .ToReadOnlyReactiveProperty();
    CanBuyNormalChestWithGems =
        data.Gems.Select([normalGems](int gems) { return gems >= normalGems; })
            .ToReadOnlyReactiveProperty();
    CanBuySilverChestWithGems =
        data.Gems.Select([silverGems](int gems) { return gems >= silverGems; })
            .ToReadOnlyReactiveProperty();
    CanBuyGoldChestWithGems = data.Gems.Select([goldGems](int gems) { return gems >= goldGems; })
                                  .ToReadOnlyReactiveProperty();
    // Built from the three CanOpen flags, so these must be assigned first. It counts owned chests,
    // not ones the player could buy.
    HaveFreeChestsToOpen =
        rx::CombineLatest(CanOpenNormalChest, CanOpenSilverChest, CanOpenGoldChest,
                          [](bool n, bool s, bool g) { return n || s || g; })
            .ToReadOnlyReactiveProperty();
    if (PropertyManager* properties = PropertyManager::Instance()) {
        // Comes after the derived properties are assigned, so the context is not registered half
        // built.
        properties->AddRootContext(*this);
    }
}

void ChestRunner::OpenNormalChest() {
    if (PlayerData::Instance().NormalChests.Value() <= 0) return;
    // Normal chests roll on the BronzeChest table. The payment step uses the wallet unchecked,
    // relying on GenerateAndOpenChest to have found one before it calls pay.
    GenerateAndOpenChest(GameSettings::Instance().NormalChestItemCount, ChestEnum::BronzeChest,
                         [] { FundRunner::Instance()->RemoveNormalChests(1); });
}

void ChestRunner::OpenSilverChest() {
    if (PlayerData::Instance().SilverChests.Value() <= 0) return;
    GenerateAndOpenChest(GameSettings::Instance().SilverChestItemCount, ChestEnum::SilverChest,
                         [] { FundRunner::Instance()->RemoveSilverChests(1); });
}

void ChestRunner::OpenGoldChest() {
    if (PlayerData::Instance().GoldChests.Value() <= 0) return;
    GenerateAndOpenChest(GameSettings::Instance().GoldChestItemCount, ChestEnum::GoldChest,
                         [] { FundRunner::Instance()->RemoveGoldChests(1); });
}

void ChestRunner::BuyNormalChestWithKeys(bool doubleReward) {
    const GameSettings& settings = GameSettings::Instance();
    const int cost = settings.NormalChestKeyCost;
    if (PlayerData::Instance().Keys.Value() < cost) return;
    // Doubling affects the items, not the price: an item count of 3 becomes 6 for the same keys.
    const int items = settings.NormalChestItemCount * (doubleReward ? 2 : 1);
    GenerateAndOpenChest(items, ChestEnum::KeyChest,
                         [cost] { FundRunner::Instance()->RemoveKeys(cost); });
}

void ChestRunner::BuyNormalChestWithGems() {
    const GameSettings& s = GameSettings::Instance();
    BuyChestWithGems(s.NormalChestGemCost, s.NormalChestItemCount, ChestEnum::BronzeChest);
}

void ChestRunner::BuySilverChestWithGems() {
    const GameSettings& s = GameSettings::Instance();
    BuyChestWithGems(s.SilverChestGemCost, s.SilverChestItemCount, ChestEnum::SilverChest);
}

void ChestRunner::BuyGoldChestWithGems() {
    const GameSettings& s = GameSettings::Instance();
    BuyChestWithGems(s.GoldChestGemCost, s.GoldChestItemCount, ChestEnum::GoldChest);
}

void ChestRunner::BuyChestWithGems(int gems, int rewardAmount, ChestEnum chest) {
    if (PlayerData::Instance().Gems.Value() < gems) {
        NotEnoughGemsForChest(gems);
        if (BindingManager* registry = BindingManager::Instance()) {
            Activate(registry->NotEnoughGemsOverlay);
        }
        return;
    }
    const std::string reason = ToString(chest);
    GenerateAndOpenChest(rewardAmount, chest, [gems, reason] {
        FundRunner::Instance()->RemoveGems(gems, reason, "chests");
    });
}

void ChestRunner::NotEnoughGemsForChest(int gems) {
    // With a cost of 80 and 50 gems, 30 are missing. Zero or less sends nothing, so only a real
    // shortfall reaches the stream from here.
    const int missing = gems - PlayerData::Instance().Gems.Value();
    if (missing <= 0) return;
    // The gem offer listens to the wallet's shortfall stream.
    if (FundRunner* wallet = FundRunner::Instance()) wallet->NotEnoughGems.OnNext(missing);
}

void ChestRunner::GenerateAndOpenChest(int rewardAmount, ChestEnum chest,
                                       const std::function<void()>& pay) {
    FundRunner* wallet = FundRunner::Instance();
    if (wallet == nullptr) {
        io::Log::Error("A chest is opened without a wallet in the scene: nothing is opened");
        return;
    }
    const std::vector<ChestRewardConfig> rows = RandomRewards(rewardAmount, chest);
    if (rows.empty()) {
        io::Log::Warning("A " + ToString(chest) +
                         " rolled no item (its rewards are missing or all weigh 0): it is "
                         "neither taken nor paid");
        return;
    }
    pay();
    wallet->OpenChests(1);
    const Actions granted = RewardSource::CopyFundsAndGrant(
        RewardFactory::ToRewardActions(rows, PlayerData::Instance().LifetimeCreatures.Value()));
    // Set before ChestOpened fires and before the screen appears, so both find the current rewards
    // in place.
    RewardActions.Value(granted);
    ChestOpened.OnNext(granted);
    ShowChestOpening();
}

// Draws one row per pick and builds the candidate list anew each time, because an earlier pick can
// rule out a skill. The result may be shorter than amount, and is empty for a missing table or an
// amount of 0 or less.
std::vector<ChestRewardConfig> ChestRunner::RandomRewards(int amount, ChestEnum chest) const {
    std::vector<ChestRewardConfig> result;
    const auto* column = Column(chest);
    if (column == nullptr || amount <= 0) return result;
    std::vector<RewardEnum> excluded;
    const int lifetimeChunk = PlayerData::Instance().LifetimeChunk.Value();
    for (int pick = 0; pick < amount; ++pick) {
        std::vector<WeightedObject<ChestRewardConfig>> candidates;
        for (const auto& row : *column) {
            const RewardEnum type = row.Value.Reward.Type;
            // A row of weight 0 (or a malformed negative or NaN weight) is never drawn.
            if (!(row.Weight > 0.0f) || std::isinf(row.Weight)) continue;
            if (std::find(excluded.begin(), excluded.end(), type) != excluded.end()) continue;
            if (!IsApplicable(type)) continue;
            candidates.push_back(row);
        }
        // No later pick could find a candidate either, so the rows drawn so far are returned.
        if (candidates.empty()) break;
        ChestRewardConfig picked = WeightedObjecExt::AllotObject(candidates);
        // Relics are scaled by the lifetime chunk's boss relics times the chest multiplier, at
        // least 1, rounded; without EconomyHelpers the factor is 1. 12 relics at 0.3 give 3.6,
        // hence 4, and a table amount of 2 becomes 8. Only the picked copy changes, so the table
        // row keeps its amount.
        if (picked.Reward.Type == RewardEnum::AddToRelics) {
            double scale = 1.0;
            if (const EconomyHelpers* helpers = EconomyHelpers::Instance()) {
                scale = helpers->GetRelicsFromBoss(lifetimeChunk).ToDouble() *
                        static_cast<double>(GameSettings::Instance().ChestRelicMultiplier);
            }
            scale = std::round(std::max(scale, 1.0));
            picked.Reward.Amount = picked.Reward.Amount * BigDouble(scale);
        }
        // Other kinds are not excluded and may come several times in one chest.
        if (IsSkillKind(picked.Reward.Type)) excluded.push_back(picked.Reward.Type);
        result.push_back(picked);
    }
    return result;
}

bool ChestRunner::IsApplicable(RewardEnum type) const {
    // A bottle needs at least 2 lifetime creatures: with 1 the row is left out of the draw.
    if (type == RewardEnum::Bottle) return PlayerData::Instance().LifetimeCreatures.Value() > 1;
    if (IsSkillKind(type)) return SkillOfferable(SkillOf(type));
    return true;
}

bool ChestRunner::SkillOfferable(SkillsEnum skill) {
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    if (skills == nullptr) return false;
    const SkillRunner& runner = skills->GetOrCreateSkillRunner(skill);
    // Both must hold: CooldownSeconds at or above kOfferableCooldownSeconds, and the skill not
    // active. Without a skill collection no skill is offered.
    return runner.CooldownSeconds.Value() >= kOfferableCooldownSeconds && !runner.Active.Value();
}

void ChestRunner::ShowChestOpening() {
    // Cleared before the screen is activated, so the sequence starts out unfinished;
    // CompleteChestSequence sets it to true.
    SequenceDone.Value(false);
    if (BindingManager* registry = BindingManager::Instance())
        Activate(registry->ChestOpeningParent);
}

void ChestRunner::CompleteChestSequence() {
    SequenceDone.Value(true);
}

void ChestRunner::KeyChestAdFinished() {
    // The doubled chest is still paid in keys and goes through the same key check as a plain one.
    BuyNormalChestWithKeys(true);
    if (BindingManager* registry = BindingManager::Instance()) Activate(registry->KeyChestAnimObj);
}

// Also runs for a failed ad. Nothing is bought or taken; the key chest screen is only told to show
// its info.
void ChestRunner::KeyChestAdSkipped() {
    if (BindingManager* registry = BindingManager::Instance()) {
        if (registry->KeyChestOpeningParent) registry->KeyChestOpeningParent->ShowInfo();
    }
}

// Turns the ad runner's waiting time from ticks into whole seconds and derives flag and text from
// it. DoubleAdTime is written first, as both others read it.
void ChestRunner::SampleAdTime() {
    AdRunner* ads = AdRunner::Instance();
    if (ads == nullptr) return;
    const double seconds = static_cast<double>(ads->GetNextTimeToShowAd(AdPlacement::KeyChest)) /
                           static_cast<double>(TickerService::kTicksPerSecond);
    // Negative waits become 0 and fractions are cut: 90.7 gives 90, and 0.6 gives 0, which already
    // counts as no wait.
    const double whole = std::trunc(std::max(0.0, seconds));
    // Held at the largest int, since casting a bigger double is undefined.
    DoubleAdTime.Value(whole >= 2147483647.0 ? 2147483647 : static_cast<int>(whole));
    DoubleAdAvailable.Value(DoubleAdTime.Value() <= 0 && ads->AdReady().Value());
    DoubleAdTimeLeft.Value(DoubleAdTime.Value() > 0
                               ? TextUtils::FormatSecondsShort(DoubleAdTime.Value())
                               : LocalizationService::Instance().TextOr(
                                     "AD.Placement.NotAvailable", "AD.Placement.NotAvailable"));
}

void ChestRunner::PostInit() {
    // Samples once right away, so the values are set before the first slow tick and before the ad
    // subscriptions read DoubleAdTime.
    SampleAdTime();
    m_subscriptions.Add(
        TickerService::MasterTicksSlow().Subscribe([this](std::int64_t) { SampleAdTime(); }));
    ListenToAds();
}

void ChestRunner::ListenToAds() {
    AdRunner* ads = AdRunner::Instance();
    if (ads == nullptr) {
        io::Log::Warning("\"Main\" has no ad runner: the key-chest ad offers nothing");
        return;
    }
    // The double ad is offered as soon as an ad is loaded or lost, not at the next sample only.
    m_subscriptions.Add(ads->AdReady().Subscribe([this](bool ready) {
        // Uses the wait from the latest sample, so a loaded ad is offered only once that wait is
        // 0.
        DoubleAdAvailable.Value(DoubleAdTime.Value() <= 0 && ready);
    }));
    // The result streams carry an AdPlacement, so outcomes of ads for other placements must be
    // filtered out.
    const auto keyChest = [](AdPlacement p) { return p == AdPlacement::KeyChest; };
    m_subscriptions.Add(ads->AdPlacementFinished().Where(keyChest).Subscribe(
        [this](AdPlacement) { KeyChestAdFinished(); }));
    m_subscriptions.Add(ads->AdPlacementSkipped().Where(keyChest).Subscribe(
        [this](AdPlacement) { KeyChestAdSkipped(); }));
    m_subscriptions.Add(ads->AdPlacementFailed().Where(keyChest).Subscribe(
        [this](AdPlacement) { KeyChestAdSkipped(); }));
}

}  // namespace delve
