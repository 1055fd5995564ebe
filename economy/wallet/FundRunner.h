#pragma once
// The wallet: the only code that changes the player's coins, gems, keys, medals, chests, found
// berries, relics and crafting materials (banked and in the backpack). It keeps the lifetime
// counters beside the balances and reports every gem and chest change, every key and berry gain
// and the key payment of a key chest to analytics. Coin gains and block taps arrive many times
// per frame; they are summed here and added to the player record once per frame, so those
// balances notify at most once per frame. At the reset phase of a prestige it banks the
// backpack, each unit worth the current conversion bonus of its material.
//
// Balances add with saturation. Spending gems or keys beyond the balance does nothing: the
// attempt is logged and a gem shortfall is published on NotEnoughGems. Pending coins and taps
// are never lost: a prestige adds them before it resets the run, and so does the release of the
// scene (which also covers the gamble scene, where the per-frame flush does not run).

#include <cstdint>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/balance/CraftingRequirement.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "state/enums/PrestigeOrder.h"

namespace delve::engine {
class Behaviour;
}

namespace delve {

class FundRunner : public Singleton<FundRunner> {
public:
    FundRunner() = default;

    // Coins: gains wait for the next flush, payments apply at once (no floor).
    void AddCoins(const BigDouble& amount);
    void RemoveCoins(const BigDouble& amount);

    // Blocks: a tap waits for the next flush; a broken block of a material adds one unit to the
    // backpack (gold pays coins instead) and counts as destroyed. Types outside Grass..Relics
    // are refused.
    void CountBlockTap();
    void CountBlockDestroy(int blockType);
    void AddResource(int blockType, std::int64_t amount);

    void AddGems(std::int32_t amount, const std::string& reason, const std::string& type);
    void RemoveGems(std::int32_t amount, const std::string& reason, const std::string& type);
    void AddMedals(std::int32_t amount);
    void RemoveMedals(std::int32_t amount);
    void AddKeys(std::int32_t amount, const std::string& reason);
    // Paying the key price of a normal chest reports one opened key chest.
    void RemoveKeys(std::int32_t amount);

    void AddRelicsToBackpak(const BigDouble& amount);
    void AddRelicsToFunds(const BigDouble& amount);
    // Pays a requirement from the banked materials: without a floor, or stopping at 0.
    void RemoveFromFunds(const CraftingRequirement& requirement);
    void RemoveFromFundsOrZero(const CraftingRequirement& requirement);

    void AddNormalChests(std::int32_t amount, const std::string& reason);
    void RemoveNormalChests(std::int32_t amount);
    void AddSilverChests(std::int32_t amount, const std::string& reason);
    void RemoveSilverChests(std::int32_t amount);
    void AddGoldChests(std::int32_t amount, const std::string& reason);
    void RemoveGoldChests(std::int32_t amount);
    void OpenChests(std::int32_t amount);

    void AddBerry(std::int32_t amount, int heroIndex, const std::string& reason);

    // The prestige reset of the run's funds: pending gains added, coins to zero, the backpack
    // banked by the conversion bonuses and emptied.
    void PrestigeFunds();

    // Adds the pending coin gains and taps to the player record now.
    void Flush();
    // Coins and taps waiting for the next flush.
    [[nodiscard]] const BigDouble& PendingCoins() const { return m_addMoney; }
    [[nodiscard]] std::int64_t PendingTaps() const { return m_addTap; }

    // Main scene only: flushes every frame on the scene's loader and banks the backpack at the
    // reset phase of every prestige (when the prestige sequence exists).
    void PostInit();
    // The per-frame flush on a host of routines: now, then once in every frame.
    void StartFlushing(engine::Behaviour& host);
    // Banks the backpack at every PrestigeInit phase of the stream.
    void ListenToPrestige(const rx::Observable<PrestigeOrder>& phases);

    // The gems missing when a gem payment was refused.
    // Pays a gem price for a grant: true when the price was taken (a price of 0 is always paid),
    // false with the shortfall published when the balance does not cover it. The grant follows
    // only a true answer, so a payment and its grant happen together or not at all.
    [[nodiscard]] bool PayGems(std::int32_t price, const std::string& reason,
                               const std::string& type);
    // Publishes on NotEnoughGems what the balance lacks for a price (0 when it does not).
    void ReportGemShortfall(std::int64_t price);
    rx::Subject<std::int32_t> NotEnoughGems;

    // Pending gains are added before the runner goes.
    void Release() override;

private:
    BigDouble m_addMoney = BigDouble::ZERO;
    std::int64_t m_addTap = 0;
    bool m_released = false;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
