/*
 * Keeps three balances for display apart from the player record: CopyFunds reads the record and
 * nothing here writes to it. CopyFunds must come before the rewards are granted, or the cards
 * would count them a second time.
 */
#include "economy/wallet/FakeFundRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/numbers/Saturating.h"
#include "state/record/PlayerData.h"

namespace delve {

DELVE_PROPERTY_CLASS(FakeFundRunner, Coins, Gems, Keys);

FakeFundRunner::FakeFundRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

void FakeFundRunner::CopyFunds() {
    const PlayerData& data = PlayerData::Instance();
    Coins.Value(data.Coins.Value());
    Gems.Value(data.Gems.Value());
    Keys.Value(data.Keys.Value());
}

void FakeFundRunner::AddCoins(const BigDouble& amount) {
    Coins.Value(Coins.Value() + amount);
}

void FakeFundRunner::AddGems(std::int32_t amount) {
    // Stops at the 32-bit limit instead of wrapping.
    Gems.Value(saturating::Add(Gems.Value(), amount));
}

void FakeFundRunner::AddKeys(std::int32_t amount) {
    Keys.Value(saturating::Add(Keys.Value(), amount));
}

}  // namespace delve
