#pragma once
// The record of one rewarded-ad attempt: its start (result None) or its outcome, with the network
// that served it, the placement it was asked for, and the zone and price floor of the ad when the
// attempt began. Each attempt has its own number, so an outcome can be matched to the request
// that caused it; the record the service starts with has number 0.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/EnumNames.h"
#include "state/enums/AdNetwork.h"
#include "state/enums/AdPlacement.h"

namespace delve {

// The outcome of an attempt; None in a start record and before the first outcome.
enum class V2PShowResult : int {
    Failed = 0,
    Skipped = 1,   // closed before the reward was earned
    Finished = 2,  // the reward was earned
    None = 3,
};

template <>
struct EnumNames<V2PShowResult> {
    static constexpr EnumMember<V2PShowResult> kMembers[] = {
        {V2PShowResult::Failed, "Failed"},
        {V2PShowResult::Skipped, "Skipped"},
        {V2PShowResult::Finished, "Finished"},
        {V2PShowResult::None, "None"},
    };
};

class AdWatched {
public:
    V2PShowResult result = V2PShowResult::None;
    AdNetwork network = AdNetwork::None;
    AdPlacement placement = AdPlacement::None;
    std::optional<std::string> zone;
    std::int32_t floorValue = 0;
    std::uint64_t attempt = 0;

    AdWatched() = default;
    AdWatched(V2PShowResult result, AdNetwork network, AdPlacement placement,
              std::optional<std::string> zone, std::int32_t floorValue, std::uint64_t attempt)
        : result(result),
          network(network),
          placement(placement),
          zone(std::move(zone)),
          floorValue(floorValue),
          attempt(attempt) {}

    // The record as analytics parameters, in this order: "Placement", "Network", "Result" (member
    // names), "Zone" (only with a zone), "Floor" (decimal, only above 0).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> asDictionary() const;
};

}  // namespace delve
