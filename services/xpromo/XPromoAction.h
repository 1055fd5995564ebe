#pragma once
// One cross-promotion action the game took: what it did ("OpenAppOnDevice", "OpenAppInStore",
// "OpenAppInStoreAttributed", "OpenURL") and its target (an app id or an address).

#include <string>
#include <utility>

#include "platform/sdk/analytics/Analytics.h"

namespace delve {

struct XPromoAction {
    XPromoAction(std::string action, std::string targetText)
        : actionType(std::move(action)), target(std::move(targetText)) {}

    std::string actionType;
    std::string target;

    [[nodiscard]] sdk::Analytics::Parameters asDictionary() const {
        return {{"ActionType", actionType}, {"Target", target}};
    }
};

}  // namespace delve
