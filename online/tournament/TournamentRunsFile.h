#pragma once
// The tournament runs file: today's ghost runs, kept for the UTC day so that a restart on the
// same day asks the backend nothing. Its plain text is one JSON array: {"Date": whole days of the
// time it was written}, then one object per leaderboard row in answer order, {"PlayerId",
// "DisplayName", "Variation"} followed by "Region" and/or "Run" in the order of the row's tags;
// the whole text is enciphered with the game's file cipher.
//
// Reading is tolerant: a missing, empty, undecipherable or malformed file counts as none, and
// elements or members of the wrong kind give their defaults. The texts read are other players':
// display names are shown only as Leaderboard::DisplayNameForShow makes them, regions only as
// two letters, runs only as TournamentRunTags decodes them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/backend/LeaderboardEntry.h"
#include "online/tournament/TournamentRunStruct.h"
#include "platform/io/Json.h"

namespace delve {

class TournamentRunsFile {
public:
    TournamentRunsFile() = delete;

    struct Runs {
        // The "Date" of the first element; 0 when missing.
        std::int64_t Date = 0;
        std::vector<TournamentRunStruct> List;
    };

    // The file's tree for leaderboard rows: `date` first, then each row with a "Variation" drawn
    // from 0 to variationSeconds - 1 (engine::Random) and the values of its "CC" and run tags.
    [[nodiscard]] static io::Json ToJSON(const std::vector<LeaderboardEntry>& entries,
                                         std::int32_t tournamentId, std::int64_t date,
                                         std::int32_t variationSeconds,
                                         const std::string& titleId);
    // The runs of a file's tree, runs brought to `points` values; none for a tree that is no
    // array (an empty array too).
    [[nodiscard]] static std::optional<Runs> FromJSON(const io::Json& json, int points);
    // The deciphered, parsed tree of the file; none on any failure.
    [[nodiscard]] static std::optional<io::Json> Read(const std::string& path);
    // Replaces the file with the tree's enciphered text; false (after the disk-full dialog) when
    // it cannot be written.
    static bool Write(const std::string& path, const io::Json& json);
};

}  // namespace delve
