#pragma once
// What appends the global parameters to an analytics event: a snapshot of the player's progress
// read at the moment of the event, behind the event's own parameters.

#include <optional>
#include <string>

#include "platform/sdk/analytics/Analytics.h"

namespace delve {

class IGameAnalyticsParameters {
public:
    virtual ~IGameAnalyticsParameters() = default;

    // Appends the global parameters in their order. A name the event holds already is not added
    // twice: the first such name is returned and the parameters stay as they are; nothing when
    // every one was appended.
    [[nodiscard]] virtual std::optional<std::string> AddFirebaseParameters(
        sdk::Analytics::Parameters& parameters) const = 0;
};

}  // namespace delve
