#pragma once
// The display copy of coins, gems and keys that reward reveals count up: a reveal copies the real
// balances in, the real rewards are granted at once through the wallet, and each card then adds
// its reward here as it is shown, so the numbers on screen rise card by card while the player
// record already holds the total. Screens bind to its fields by name.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class FakeFundRunner : public Singleton<FakeFundRunner> {
public:
    FakeFundRunner();

    rx::ReactiveProperty<BigDouble> Coins{BigDouble::ZERO};
    rx::ReactiveProperty<std::int32_t> Gems{0};
    rx::ReactiveProperty<std::int32_t> Keys{0};

    // The real coins, gems and keys into the copy.
    void CopyFunds();
    void AddCoins(const BigDouble& amount);
    void AddGems(std::int32_t amount);
    void AddKeys(std::int32_t amount);
};

}  // namespace delve
