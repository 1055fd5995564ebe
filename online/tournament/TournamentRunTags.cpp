/*
 * Builds and reads the tags that carry a player's region and recorded run. Parse splits a tag into
 * key and value, and RegionCode and DecodeRun then turn the value into something the standings can
 * use.
 */
#include "online/tournament/TournamentRunTags.h"

#include <algorithm>

#include "state/record/DataHelper.h"

namespace delve {

std::optional<TournamentRunTags::Tag> TournamentRunTags::Parse(std::string_view tag,
                                                               std::string_view titleId) {
    // The 7 counts "title." and the dot after the title id. For the title id "AB12",
    // "title.AB12.CCDE" has its key "CC" at 11 and its value "DE" from 13 on.
    const std::size_t keyAt = titleId.size() + 7;
    if (tag.size() < keyAt + 2) return std::nullopt;
    return Tag{std::string(tag.substr(keyAt, 2)), std::string(tag.substr(keyAt + 2))};
}

std::string TournamentRunTags::Make(std::string_view titleId, std::string_view key,
                                    std::string_view value) {
    std::string tag = "title.";
    tag.append(titleId).append(".").append(key).append(value);
    return tag;
}

std::string TournamentRunTags::RunKey(std::int32_t tournamentId) {
    // Fits the two-character key of Parse for ids 0 to 9.
    return "T" + std::to_string(tournamentId);
}

std::string TournamentRunTags::RegionCode(std::string_view value) {
    if (value.size() != 2) return {};
    for (const char c : value) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return {};
    }
    return std::string(value);
}

std::vector<std::int16_t> TournamentRunTags::DecodeRun(std::string_view text, int points) {
    auto decoded = DataHelper::ConvertStringToInt16Array(text);
    std::vector<std::int16_t> run;
    if (decoded) run = std::move(decoded).Value();
    return Normalise(std::move(run), points);
}

std::vector<std::int16_t> TournamentRunTags::Normalise(std::vector<std::int16_t> run, int points) {
    const auto length = static_cast<std::size_t>(std::max(points, 0));
    const std::int16_t last = run.empty() ? std::int16_t{0} : run.back();
    // Cuts or pads in one step: {3, 7} at 4 points becomes {3, 7, 7, 7}, at 1 point {3}.
    run.resize(length, last);
    return run;
}

}  // namespace delve
