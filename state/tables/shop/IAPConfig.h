#pragma once
// One row of "iaps": a shop offer, what it grants and the offer paired with it as its sale. The
// price text comes from the store once prices are known; a record as loaded has none.

#include <array>
#include <optional>
#include <string>

#include "state/enums/IAPProductEnum.h"
#include "state/enums/IAPType.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

struct IAPConfig {
    // The localisation key of the price shown before prices are known.
    static constexpr const char* kDefaultButtonTextKey = "IAPItem.DefaultButtonText";

    std::string AppleID;
    std::string GoogleID;
    IAPType Type = IAPType::Consumable;
    IAPProductEnum ProductEnum = IAPProductEnum::iap1;
    std::optional<RewardData> Reward;
    std::array<std::optional<RewardData>, 2> ExtraRewards;
    IAPProductEnum SaleEnum = IAPProductEnum::iap1;
    std::optional<std::string> LocalizedPrice;

    // The product identifier on every platform.
    [[nodiscard]] const std::string& ProductID() const { return AppleID; }

    // The price text, or the given default (the localised text of kDefaultButtonTextKey) when
    // the record carries none.
    [[nodiscard]] std::string GetLocalizedPriceStringOrDefault(
        const std::string& defaultText) const {
        return LocalizedPrice ? *LocalizedPrice : defaultText;
    }
    [[nodiscard]] std::string GetLocalizedPriceStringOrEmpty() const {
        return LocalizedPrice ? *LocalizedPrice : std::string();
    }
};

}  // namespace delve
