// Leaderboard answers as other players' rows: any answer text gives rows whose positions count
// from 1, whose display names hold at most 25 code points without a control or direction
// override, and whose merge keeps each player once.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "online/backend/Leaderboard.h"
#include "online/backend/PlayFabAnswer.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

namespace {

// Code points of valid UTF-8 text, or -1 when it is not valid or holds a hidden character.
int ShownCodePoints(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) return -1;
        std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
        if (i + length > text.size()) return -1;
        if (length == 3 && b == 0xE2) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            if (b1 == 0x80 && b2 >= 0xAA && b2 <= 0xAE) return -1;
            if (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9) return -1;
        }
        if (length == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return -1;
        i += length;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // The input as a whole answer and as a bare "data" object.
    const io::Json answer = PlayFabAnswer::DataOf(text);
    io::JsonParseResult parsed = io::ParseJson(text);
    Leaderboard board = Leaderboard::LeaderboardFromJSON(answer);
    const Leaderboard bare = Leaderboard::LeaderboardFromJSON(parsed.ok ? parsed.value : io::Json());
    for (const Leaderboard* b : {static_cast<const Leaderboard*>(&board), &bare}) {
        for (const LeaderboardEntry& row : b->Entries) {
            DELVE_FUZZ_CHECK(row.Position.Value() >= 1, "a position below 1");
            const int shown = ShownCodePoints(row.DisplayName.Value());
            DELVE_FUZZ_CHECK(shown >= 0 && shown <= 25, row.DisplayName.Value());
        }
    }
    board.WithEntries(bare.Entries);
    std::set<std::string> ids;
    for (const LeaderboardEntry& row : board.Entries) {
        DELVE_FUZZ_CHECK(ids.insert(row.PlayerId.Value()).second, "a player listed twice");
    }
    const std::string name = Leaderboard::DisplayNameForShow(text);
    DELVE_FUZZ_CHECK(Leaderboard::DisplayNameForShow(name) == name, "a shown name changed again");
    return 0;
}
