#pragma once
// What the player chose in a popup: the popup's name and the decision ("buy", "watchAd",
// "close").

#include <string>
#include <utility>

#include "platform/sdk/analytics/Analytics.h"

namespace delve {

struct PopupDecision {
    PopupDecision(std::string popupName, std::string decisionText)
        : popup(std::move(popupName)), decision(std::move(decisionText)) {}

    std::string popup;
    std::string decision;

    [[nodiscard]] sdk::Analytics::Parameters asDictionary() const {
        return {{"Popup", popup}, {"Decision", decision}};
    }
};

}  // namespace delve
