#pragma once
// One gain of berries for a hero, as the wallet reports it to analytics. It takes the player's
// lifetime berry count when it is made.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/sdk/analytics/Analytics.h"
#include "services/analytics/AnalyticsText.h"
#include "state/record/PlayerData.h"

namespace delve {

struct BerryTransaction {
    BerryTransaction(std::int32_t amountValue, std::int32_t heroIndexValue, std::string reasonText)
        : amount(amountValue),
          heroIndex(heroIndexValue),
          reason(std::move(reasonText)),
          lifetimeBerries(PlayerData::Instance().LifetimeBerries.Value()) {}

    std::int32_t amount;
    std::int32_t heroIndex;
    std::string reason;
    std::int64_t lifetimeBerries;

    [[nodiscard]] sdk::Analytics::Parameters asDictionary() const {
        return {{"Amount", AnalyticsText::Of(amount)},
                {"HeroIndex", AnalyticsText::Of(heroIndex)},
                {"Reason", reason},
                {"Lifetime_Berries", AnalyticsText::Of(lifetimeBerries)}};
    }
};

}  // namespace delve
