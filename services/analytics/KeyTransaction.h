#pragma once
// One gain of keys, as the wallet reports it to analytics. It takes the player's lifetime key
// count when it is made.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/sdk/analytics/Analytics.h"
#include "services/analytics/AnalyticsText.h"
#include "state/record/PlayerData.h"

namespace delve {

struct KeyTransaction {
    KeyTransaction(std::int32_t amountValue, std::string reasonText)
        : amount(amountValue),
          reason(std::move(reasonText)),
          lifetimeKeys(PlayerData::Instance().LifetimeKeys.Value()) {}

    std::int32_t amount;
    std::string reason;
    std::int32_t lifetimeKeys;

    [[nodiscard]] sdk::Analytics::Parameters asDictionary() const {
        return {{"Amount", AnalyticsText::Of(amount)},
                {"Reason", reason},
                {"Lifetime_Keys", AnalyticsText::Of(lifetimeKeys)}};
    }
};

}  // namespace delve
