#pragma once
// One change of a chest stock (or the opening of a key chest), as the wallet reports it to
// analytics. It takes the player's lifetime count of opened chests when it is made.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/sdk/analytics/Analytics.h"
#include "services/analytics/AnalyticsText.h"
#include "state/record/PlayerData.h"

namespace delve {

struct ChestTransaction {
    ChestTransaction(std::int32_t amountValue, std::string transactionText, std::string reasonText)
        : amount(amountValue),
          transaction(std::move(transactionText)),
          reason(std::move(reasonText)),
          openedChests(PlayerData::Instance().LifetimeAllOpenedChests.Value()) {}

    std::int32_t amount;
    std::string transaction;
    std::string reason;
    std::int32_t openedChests;

    [[nodiscard]] sdk::Analytics::Parameters asDictionary() const {
        return {{"Amount", AnalyticsText::Of(amount)},
                {"Transaction", transaction},
                {"Reason", reason},
                {"Lifetime_Opened_Chests", AnalyticsText::Of(openedChests)}};
    }
};

}  // namespace delve
