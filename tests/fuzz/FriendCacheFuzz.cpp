// The friend cache file: any text reads without fault to records keyed by social ids, whose
// file, written again, reads back to the same records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/social/FacebookDataHandler.h"
#include "online/social/SocialIds.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const DataHelper::FBPlayers players =
        FacebookDataHandler::ReadPlayers(fuzz::Text(data, size), &problem);
    DELVE_FUZZ_CHECK(problem.empty() || players.empty(), "an unusable file gave records");
    for (const auto& [id, player] : players) {
        DELVE_FUZZ_CHECK(SocialIds::IsUserId(id), id);
        DELVE_FUZZ_CHECK(player.ProfilePicture == nullptr, "a record read with a picture");
    }
    const std::string written = FacebookDataHandler::WritePlayers(players);
    std::string again;
    const DataHelper::FBPlayers reread = FacebookDataHandler::ReadPlayers(written, &again);
    DELVE_FUZZ_CHECK(again.empty(), again);
    DELVE_FUZZ_CHECK(reread == players, written);
    return 0;
}
