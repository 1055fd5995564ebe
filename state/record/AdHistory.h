#pragma once
// One finished rewarded ad in the player's ad history: when it finished (server time stamp in
// ticks) and where it was offered. The ad pacing counts these per placement over the last 24
// hours; the save keeps only that window.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"
#include "state/enums/AdPlacement.h"

namespace delve {

struct AdHistory {
    // 24 hours in ticks.
    static constexpr std::int64_t kWindowTicks = 864'000'000'000;

    std::int64_t TimeStamp = 0;
    AdPlacement Placement = AdPlacement::None;

    AdHistory() = default;
    AdHistory(std::int64_t timeStamp, AdPlacement placement)
        : TimeStamp(timeStamp), Placement(placement) {}

    // One entry per element of an array (or value of an object), in order: "Time" is the time
    // stamp as a decimal text (0 when missing or unreadable), "Placement" the member name (None
    // when missing or not a member). Throws std::invalid_argument for a value without elements.
    [[nodiscard]] static std::vector<AdHistory> JSONToAdHistories(const io::Json& json);
    // One entry as the save writes it: {"Time": decimal text, "Placement": member name}.
    [[nodiscard]] io::Json ToJSON() const;
    // The placement of that member name; None for any other text.
    [[nodiscard]] static AdPlacement ParsePlacement(std::string_view text);
    // Now on the server-synchronised clock minus 24 hours: older entries no longer count.
    [[nodiscard]] static std::int64_t OldestThatCounts();

    friend bool operator==(const AdHistory&, const AdHistory&) = default;
};

}  // namespace delve
