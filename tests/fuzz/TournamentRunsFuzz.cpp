// Other players' tournament runs: any run tag, run text and runs file gives keys at their place,
// regions of two ASCII letters or none, and runs of exactly the asked length, without fault; the
// standings over them stay within the runs' values.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "core/files/Encryptor.h"
#include "online/tournament/TournamentRunTags.h"
#include "online/tournament/TournamentRunsFile.h"
#include "online/tournament/TournamentStandings.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::UseShippedProduct();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const int points = size > 0 ? 1 + data[0] % 90 : 90;

    if (const auto tag = TournamentRunTags::Parse(text, "T3S")) {
        DELVE_FUZZ_CHECK(tag->Key.size() == 2, "a key of another length");
        DELVE_FUZZ_CHECK(TournamentRunTags::Make("T3S", tag->Key, tag->Value).size() == text.size(),
                         "a tag's parts do not make it again");
    }
    const std::string region = TournamentRunTags::RegionCode(text);
    DELVE_FUZZ_CHECK(region.empty() || region.size() == 2, "a region of another length");
    const auto run = TournamentRunTags::DecodeRun(text, points);
    DELVE_FUZZ_CHECK(static_cast<int>(run.size()) == points, "a run of another length");

    // The input as a runs file's plain text, or as its enciphered text.
    std::string plain(text);
    try {
        plain = Encryptor::Decrypt(text);
    } catch (const std::exception&) {
    }
    io::JsonParseResult parsed = io::ParseJson(plain);
    if (parsed.ok) {
        if (auto runs = TournamentRunsFile::FromJSON(parsed.value, points)) {
            for (TournamentRunStruct& ghost : runs->List) {
                DELVE_FUZZ_CHECK(static_cast<int>(ghost.Run.size()) == points, "a ghost run's length");
                DELVE_FUZZ_CHECK(ghost.RegionTag.empty() || ghost.RegionTag.size() == 2, ghost.RegionTag);
            }
            TournamentRunStruct player;
            player.PlayerId = "me";
            const std::int32_t rank =
                TournamentStandings::Rank(runs->List, {"anchor"}, player, 1234.5, 960, points);
            DELVE_FUZZ_CHECK(rank >= 1 && rank <= static_cast<std::int32_t>(runs->List.size()),
                             "the player's rank is outside the standings");
            for (std::size_t i = 1; i < runs->List.size(); ++i) {
                DELVE_FUZZ_CHECK(runs->List[i - 1].CurrentScore >= runs->List[i].CurrentScore,
                                 "the standings are out of order");
            }
        }
    }
    return 0;
}
