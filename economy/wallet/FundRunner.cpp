/*
 * Moves coins, gems, medals, keys, chests, berries and materials in and out of the player record
 * and sends notices of several of them to analytics. Coin gains and taps are gathered in
 * m_addMoney and m_addTap and reach the record in Flush, which a routine runs once a frame; the
 * other changes are written at once. PostInit starts that routine and listens for the prestige,
 * where PrestigeFunds flushes, clears the coins and turns the backpack into banked materials.
 * Release flushes what is left.
 */
#include "economy/wallet/FundRunner.h"

#include <algorithm>
#include <memory>

#include "core/sceneflow/SceneLoader.h"
#include "core/settings/GameSettings.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/io/Log.h"
#include "services/analytics/GameAnalytics.h"
#include "state/enums/BlockType.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

constexpr int kGold = static_cast<int>(BlockType::Gold);
constexpr int kRelics = static_cast<int>(BlockType::Relics);
// Block types from 0 up to relics are the materials and have cells in the per-material lists;
// MaterialCell refuses higher ones.
constexpr int kLastMaterial = kRelics;

template <class T>
void Raise(rx::ReactiveProperty<T>& cell, T amount) {
    // Stops at the type's limit instead of wrapping, so a huge gain cannot turn a balance
    // negative.
    cell.Value(engine::SaturatingAdd(cell.Value(), amount));
}

template <class T>
void Lower(rx::ReactiveProperty<T>& cell, T amount) {
    cell.Value(engine::SaturatingSub(cell.Value(), amount));
}

// The cell of a material in a per-material list; nullptr (logged) when the type is no material
// or the list does not hold it.
rx::ReactiveProperty<std::int64_t>* MaterialCell(PlayerData::CellList<std::int64_t>& list,
                                                 int blockType, const char* what) {
    if (blockType < 0 || blockType > kLastMaterial) {
        io::Log::Warning(std::string("The wallet refuses a block type outside the materials for ") +
                         what + ": " + std::to_string(blockType));
        return nullptr;
    }
    // The check above has ruled out negative types, which this cast would turn into huge numbers.
    if (static_cast<std::size_t>(blockType) >= list.size()) {
        io::Log::Error(std::string("The player record has no ") + what + " cell for block type " +
                       std::to_string(blockType));
        return nullptr;
    }
    return &list[static_cast<std::size_t>(blockType)];
}

engine::Routine FlushEveryFrame(std::weak_ptr<FundRunner> runner) {
    while (true) {
        std::shared_ptr<FundRunner> self = runner.lock();
        // Ends once the runner is gone or is no longer the current instance.
        if (!self || FundRunner::Instance() != self.get()) co_return;
        self->Flush();
        // The strong pointer must go before the wait: kept in the suspended routine, it would hold
        // the runner alive.
        self.reset();
        co_await engine::WaitForFrames(1);
    }
}

}  // namespace

void FundRunner::AddCoins(const BigDouble& amount) {
    // Gathered rather than written, so many gains in a frame reach the listeners of Coins as one
    // change. Until the flush the balance does not show them.
    m_addMoney = m_addMoney + amount;
}

void FundRunner::RemoveCoins(const BigDouble& amount) {
    PlayerData& data = PlayerData::Instance();
    // Taken at once from the flushed balance, with no test here: the caller compares first, as
    // UpgradeHero does.
    data.Coins.Value(data.Coins.Value() - amount);
}

void FundRunner::CountBlockTap() {
    m_addTap = engine::SaturatingAdd<std::int64_t>(m_addTap, 1);
}

void FundRunner::CountBlockDestroy(int blockType) {
    // Diamonds, TNT and the other non-materials are not counted.
    if (blockType > kLastMaterial) return;
    PlayerData& data = PlayerData::Instance();
    // A negative type gets past the first test and is refused here, with a warning.
    rx::ReactiveProperty<std::int64_t>* destroyed =
        MaterialCell(data.LifetimeBlocksDestroyed, blockType, "destroyed blocks");
    if (destroyed == nullptr) return;
    // Gold is counted as destroyed but does not go into the backpack.
    if (blockType != kGold) AddResource(blockType, 1);
    Raise<std::int64_t>(*destroyed, 1);
}

void FundRunner::AddResource(int blockType, std::int64_t amount) {
    rx::ReactiveProperty<std::int64_t>* cell =
        MaterialCell(PlayerData::Instance().BlocksInBackpack, blockType, "the backpack");
    if (cell != nullptr) Raise(*cell, amount);
}

void FundRunner::AddGems(std::int32_t amount, const std::string& reason, const std::string& type) {
    PlayerData& data = PlayerData::Instance();
    // The balance is raised last: when listeners of Gems run, the lifetime total is up to date and
    // the analytics notice is out.
    Raise(data.LifetimeGems, amount);
    GameAnalytics::Instance().GemTransactions.OnNext(
        GemTransaction(amount, "addFunds", reason, type, data.MainChunk.Value()));
    Raise(data.Gems, amount);
}

bool FundRunner::PayGems(std::int32_t price, const std::string& reason, const std::string& type) {
    PlayerData& data = PlayerData::Instance();
    if (data.Gems.Value() < price) {
        ReportGemShortfall(price);
        return false;
    }
    const std::int32_t before = data.Gems.Value();
    RemoveGems(price, reason, type);
    // RemoveGems has no result of its own, so a changed balance proves the payment. A price of 0
    // changes nothing and still counts as paid.
    return price <= 0 || data.Gems.Value() != before;
}

void FundRunner::ReportGemShortfall(std::int64_t price) {
    // A price of 80 against 50 gems reports 30; a price that is covered reports 0. The 64-bit
    // result is brought into the 32-bit range before it goes out.
    const std::int64_t missing = engine::SaturatingSub(price, PlayerData::Instance().Gems.Value());
    NotEnoughGems.OnNext(engine::SaturatingCast<std::int32_t>(std::max<std::int64_t>(0, missing)));
}

void FundRunner::RemoveGems(std::int32_t amount, const std::string& reason,
                            const std::string& type) {
    PlayerData& data = PlayerData::Instance();
    const std::int32_t balance = data.Gems.Value();
    // Refused as a whole, with no part payment: 80 asked from 50 leaves 50 and sends out 30 as
    // missing.
    if (amount > balance) {
        const std::int32_t missing = engine::SaturatingSub(amount, balance);
        io::Log::Warning("A payment of " + std::to_string(amount) + " gems (" + reason +
                         ") is refused: " + std::to_string(missing) + " gems short");
        NotEnoughGems.OnNext(missing);
        return;
    }
    GameAnalytics::Instance().GemTransactions.OnNext(
        GemTransaction(amount, "spendFunds", reason, type, data.MainChunk.Value()));
    Lower(data.Gems, amount);
}

void FundRunner::AddMedals(std::int32_t amount) {
    PlayerData& data = PlayerData::Instance();
    Raise(data.LifetimeMedals, amount);
    Raise(data.Medals, amount);
}

void FundRunner::RemoveMedals(std::int32_t amount) {
    Lower(PlayerData::Instance().Medals, amount);
}

void FundRunner::AddKeys(std::int32_t amount, const std::string& reason) {
    PlayerData& data = PlayerData::Instance();
    Raise(data.LifetimeKeys, amount);
    GameAnalytics::Instance().KeyTransactions.OnNext(KeyTransaction(amount, reason));
    Raise(data.Keys, amount);
}

void FundRunner::RemoveKeys(std::int32_t amount) {
    PlayerData& data = PlayerData::Instance();
    // Unlike a gem shortfall, too few keys are logged without a notice to listeners.
    if (amount > data.Keys.Value()) {
        io::Log::Warning("A payment of " + std::to_string(amount) + " keys is refused: only " +
                         std::to_string(data.Keys.Value()) + " held");
        return;
    }
    // The amount alone marks a chest opening: a payment equal to the chest's key cost is reported
    // as one chest opened.
    if (amount == GameSettings::Instance().NormalChestKeyCost) {
        GameAnalytics::Instance().ChestTransactions.OnNext(
            ChestTransaction(1, "openKeyChest", "open"));
    }
    Lower(data.Keys, amount);
}

void FundRunner::AddRelicsToBackpak(const BigDouble& amount) {
    // Relics in the backpack are not yet counted in LifetimeRelics; PrestigeFunds counts them when
    // it banks them.
    AddResource(kRelics, amount.ToLong());
}

void FundRunner::AddRelicsToFunds(const BigDouble& amount) {
    PlayerData& data = PlayerData::Instance();
    const std::int64_t relics = amount.ToLong();
    Raise(data.LifetimeRelics, relics);
    if (auto* banked = MaterialCell(data.BlocksCollected, kRelics, "banked materials")) {
        Raise(*banked, relics);
    }
}

void FundRunner::RemoveFromFunds(const CraftingRequirement& requirement) {
    auto& banked = PlayerData::Instance().BlocksCollected;
    for (int type = 0; type < CraftingRequirement::kCount; ++type) {
        if (auto* cell = MaterialCell(banked, type, "banked materials")) {
            // Lowered without a floor, and a negative amount would add to the bank: the caller
            // makes sure the price is covered and has no negative entries, as UpgradeGear does.
            Lower(*cell, requirement.Resources[type]);
        }
    }
}

void FundRunner::RemoveFromFundsOrZero(const CraftingRequirement& requirement) {
    auto& banked = PlayerData::Instance().BlocksCollected;
    for (int type = 0; type < CraftingRequirement::kCount; ++type) {
        if (auto* cell = MaterialCell(banked, type, "banked materials")) {
            // A shortage ends at 0: 30 banked against a price of 50 gives -20, raised to 0.
            // RemoveFromFunds would keep the -20.
            cell->Value(std::max<std::int64_t>(
                0, engine::SaturatingSub(cell->Value(), requirement.Resources[type])));
        }
    }
}

void FundRunner::AddNormalChests(std::int32_t amount, const std::string& reason) {
    // The notice goes out before the count changes; the silver and gold chests keep the same
    // order.
    GameAnalytics::Instance().ChestTransactions.OnNext(
        ChestTransaction(amount, "addBronzeChest", reason));
    Raise(PlayerData::Instance().NormalChests, amount);
}

void FundRunner::RemoveNormalChests(std::int32_t amount) {
    GameAnalytics::Instance().ChestTransactions.OnNext(
        ChestTransaction(amount, "openBronzeChest", "open"));
    Lower(PlayerData::Instance().NormalChests, amount);
}

void FundRunner::AddSilverChests(std::int32_t amount, const std::string& reason) {
    GameAnalytics::Instance().ChestTransactions.OnNext(
        ChestTransaction(amount, "addSilverChest", reason));
    Raise(PlayerData::Instance().SilverChests, amount);
}

void FundRunner::RemoveSilverChests(std::int32_t amount) {
    GameAnalytics::Instance().ChestTransactions.OnNext(
        ChestTransaction(amount, "openSilverChest", "open"));
    Lower(PlayerData::Instance().SilverChests, amount);
}

void FundRunner::AddGoldChests(std::int32_t amount, const std::string& reason) {
    GameAnalytics::Instance().ChestTransactions.OnNext(
        ChestTransaction(amount, "addGoldChest", reason));
    Raise(PlayerData::Instance().GoldChests, amount);
}

void FundRunner::RemoveGoldChests(std::int32_t amount) {
    GameAnalytics::Instance().ChestTransactions.OnNext(
        ChestTransaction(amount, "openGoldChest", "open"));
    Lower(PlayerData::Instance().GoldChests, amount);
}

void FundRunner::OpenChests(std::int32_t amount) {
    Raise(PlayerData::Instance().LifetimeAllOpenedChests, amount);
}

void FundRunner::AddBerry(std::int32_t amount, int heroIndex, const std::string& reason) {
    // An index from outside (a gift, a prize) that names no hero of the table is refused
    // rather than growing the hero records.
    if (!HeroTeamRunner::IsHero(heroIndex)) return;
    PlayerData& data = PlayerData::Instance();
    // The type is named because the cell holds 64 bits and the amount 32; deduction would find two
    // different types.
    Raise<std::int64_t>(data.LifetimeBerries, amount);
    Raise(HeroStateFactory::GetOrCreateHeroState(heroIndex).UnusedBerries, amount);
    GameAnalytics::Instance().BerryTransaction.OnNext(BerryTransaction(amount, heroIndex, reason));
}

void FundRunner::PrestigeFunds() {
    // Gains of the ending run count for it; left pending they would join the new run.
    Flush();
    PlayerData& data = PlayerData::Instance();
    data.Coins.Value(BigDouble::ZERO);

    auto& backpack = data.BlocksInBackpack;
    // Relics are handled apart from the loop below: their bonus is ConvertJelly, and
    // AddRelicsToFunds also raises LifetimeRelics. A bonus of 1.5 on 8 carried relics banks 12.
    if (auto* relics = MaterialCell(backpack, kRelics, "the backpack")) {
        const double m = CumulativeBonusRunner::Current(BonusTypeEnum::ConvertJelly).ToDouble();
        const double n = static_cast<double>(relics->Value());
        AddRelicsToFunds(BigDouble(m * n));
        // Emptied after banking, so that the next prestige does not convert the same relics again.
        relics->Value(0);
    }
    for (int type = 0; type < kRelics; ++type) {
        auto* carried = MaterialCell(backpack, type, "the backpack");
        auto* banked = MaterialCell(data.BlocksCollected, type, "banked materials");
        // With either cell missing the material is left as it is, since emptying the backpack
        // without banking would lose it.
        if (carried == nullptr || banked == nullptr) continue;
        // The conversion bonuses must follow ConvertGrass in the order of the block types: type 2
        // takes the bonus two places after ConvertGrass.
        const auto kind =
            static_cast<BonusTypeEnum>(static_cast<int>(BonusTypeEnum::ConvertGrass) + type);
        const double m = CumulativeBonusRunner::Current(kind).ToDouble();
        const double units = m * static_cast<double>(carried->Value());
        // Fractions are dropped: a bonus of 1.25 on 5 blocks gives 6.25 and banks 6.
        Raise(*banked, engine::TruncateSaturated<std::int64_t>(units));
        carried->Value(0);
    }
}

void FundRunner::Flush() {
    PlayerData& data = PlayerData::Instance();
    if (m_addMoney != BigDouble::ZERO) {
        // The pending sum is cleared before the cells are written: a listener that calls AddCoins
        // during the write starts a new sum, which a later clearing would wipe out.
        const BigDouble gain = m_addMoney;
        m_addMoney = BigDouble::ZERO;
        data.LifetimeCoins.Value(data.LifetimeCoins.Value() + gain);
        data.Coins.Value(data.Coins.Value() + gain);
    }
    if (m_addTap != 0) {
        const std::int64_t taps = m_addTap;
        m_addTap = 0;
        Raise(data.LifetimeBlocksTaps, taps);
    }
}

void FundRunner::PostInit() {
    if (SceneLoader* loader = SceneLoader::Instance()) {
        StartFlushing(*loader);
    } else {
        io::Log::Error("The wallet has no scene loader to flush on: coin gains wait for release");
    }
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        ListenToPrestige(prestige->PrestigeTriggered);
    }
}

void FundRunner::StartFlushing(engine::Behaviour& host) {
    host.StartRoutine(FlushEveryFrame(std::static_pointer_cast<FundRunner>(shared_from_this())));
}

void FundRunner::ListenToPrestige(const rx::Observable<PrestigeOrder>& phases) {
    // One phase passes the filter: run again at a later phase, PrestigeFunds would clear coins
    // earned since.
    m_subscriptions.Add(
        phases.Where([](PrestigeOrder phase) { return phase == PrestigeOrder::PrestigeInit; })
            .Subscribe([this](PrestigeOrder) { PrestigeFunds(); }));
}

void FundRunner::Release() {
    // The last gains are written before the base class releases the instance, and the flag keeps a
    // second call from flushing again.
    if (!m_released) {
        m_released = true;
        Flush();
    }
    Singleton<FundRunner>::Release();
}

}  // namespace delve
