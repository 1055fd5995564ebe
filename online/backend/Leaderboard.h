#pragma once
// A leaderboard answer: the statistic's version and its rows in answer order.
//
// Rows come from other players, so their texts are bounded and numbers saturated as they are
// read: a display name keeps at most 25 code points, without control or bidirectional-override
// characters; "Position" (counted from 0 by the backend) becomes Position + 1 saturated at the
// largest 32-bit value, and a negative one reads as 1; "StatValue" saturates to 32 bits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "online/backend/LeaderboardEntry.h"
#include "platform/io/Json.h"

namespace delve {

class Leaderboard {
public:
    Leaderboard() = default;
    Leaderboard(std::int32_t version, std::vector<LeaderboardEntry> entries)
        : Version(version), Entries(std::move(entries)) {}

    // Appends the rows, then keeps only the first row of each player id, in the order the ids
    // first appear. Returns this leaderboard.
    Leaderboard& WithEntries(const std::vector<LeaderboardEntry>& additionalEntries);

    // The "data" of a leaderboard answer: "Version" (0 when missing) and one row per element of
    // "Leaderboard" (none when missing): "PlayFabId", "DisplayName" ("" when missing),
    // "StatValue" (0), "Position" + 1, and the "TagValue" of each element of "Profile"."Tags"
    // ("" for one without; no tags without a profile).
    [[nodiscard]] static Leaderboard LeaderboardFromJSON(const io::Json& json);

    // A display name as it may be shown: control characters (C0, DEL, C1) and the bidirectional
    // embeddings, overrides and isolates removed, then cut to 25 code points. Bytes that are no
    // part of valid UTF-8 are dropped.
    [[nodiscard]] static std::string DisplayNameForShow(std::string_view name);

    static constexpr std::size_t kMaxDisplayName = 25;

    std::int32_t Version = 0;
    std::vector<LeaderboardEntry> Entries;
};

}  // namespace delve
