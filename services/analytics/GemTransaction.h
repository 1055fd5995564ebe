#pragma once
// One change of the gem balance, as the wallet reports it to analytics.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/sdk/analytics/Analytics.h"
#include "services/analytics/AnalyticsText.h"

namespace delve {

struct GemTransaction {
    GemTransaction(std::int32_t amountValue, std::string transactionText, std::string reasonText,
                   std::string typeText, std::int32_t chunkValue)
        : amount(amountValue),
          transaction(std::move(transactionText)),
          reason(std::move(reasonText)),
          type(std::move(typeText)),
          chunk(chunkValue) {}

    std::int32_t amount;
    std::string transaction;  // "addFunds" or "spendFunds"
    std::string reason;
    std::string type;
    std::int32_t chunk;  // the main chunk at the time

    [[nodiscard]] sdk::Analytics::Parameters asDictionary() const {
        return {{"Amount", AnalyticsText::Of(amount)},
                {"Transaction", transaction},
                {"Reason", reason},
                {"Type", type},
                {"Current_Chunk", AnalyticsText::Of(chunk)}};
    }
};

}  // namespace delve
