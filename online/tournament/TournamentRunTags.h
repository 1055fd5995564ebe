#pragma once
// The run tags of other players, as leaderboard rows carry them: "title." + the title id + "." +
// a two-character key + a value. The keys read here are "CC" (the player's region) and "T" + the
// tournament id (the run text).
//
// Everything here is other players' text: a region is used only when it is two ASCII letters, and
// a run is decoded by the strict Base64 codec and brought to the run length (cut, or padded with
// its last value, 0 for an empty run); a run text that does not decode gives an empty run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delve {

class TournamentRunTags {
public:
    TournamentRunTags() = delete;

    struct Tag {
        std::string Key;
        std::string Value;
    };

    static constexpr std::string_view kRegionKey = "CC";

    // The key (2 characters from title id length + 7) and value (from title id length + 9) of a
    // tag; none for a tag too short to hold a key.
    [[nodiscard]] static std::optional<Tag> Parse(std::string_view tag, std::string_view titleId);
    // The whole tag for a key and value (the loopback backend and tests).
    [[nodiscard]] static std::string Make(std::string_view titleId, std::string_view key,
                                          std::string_view value);
    // The run key of a tournament: "T" + id.
    [[nodiscard]] static std::string RunKey(std::int32_t tournamentId);
    // The region code when it is two ASCII letters, else "".
    [[nodiscard]] static std::string RegionCode(std::string_view value);
    // The run of a run text at `points` values (see the class comment).
    [[nodiscard]] static std::vector<std::int16_t> DecodeRun(std::string_view text, int points);
    // A run brought to `points` values: cut, or padded with its last value (0 when empty).
    [[nodiscard]] static std::vector<std::int16_t> Normalise(std::vector<std::int16_t> run,
                                                             int points);
};

}  // namespace delve
