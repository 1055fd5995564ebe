#pragma once
// What the player chose in a popup: the popup's name and the decision ("buy", "watchAd",
// "close").

#include <string>

namespace delve {

struct PopupDecision {
    std::string popup;
    std::string decision;
};

}  // namespace delve
