/*
 * Converts leaderboard rows to a JSON array and back to run structs, and keeps that array
 * enciphered on disk. Element 0 is a head holding the date, and each later element is one player's
 * run. ToJSON builds this shape, Write stores it, Read returns it and FromJSON decodes it. Runs
 * and regions stay as raw tag text in the JSON, so their decoding happens in FromJSON alone.
 */
#include "online/tournament/TournamentRunsFile.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/files/Encryptor.h"
#include "online/backend/Leaderboard.h"
#include "online/backend/PlayFabAnswer.h"
#include "online/tournament/TournamentRunTags.h"
#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/engine/random/Random.h"
#include "platform/io/Log.h"
#include "state/save/SaveLoad.h"

namespace delve {
namespace {

using A = PlayFabAnswer;

// A member that is missing, not a number or without an integer value reads as 0, so a head lacking
// a usable date yields Date 0.
std::int64_t IntegerOf(const io::Json* object, std::string_view key) {
    const io::Json* value = A::Member(object, key);
    if (value == nullptr || !value->IsNumber() || !value->HasInteger()) return 0;
    return value->IntegerValue();
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

io::Json TournamentRunsFile::ToJSON(const std::vector<LeaderboardEntry>& entries,
                                    std::int32_t tournamentId, std::int64_t date,
                                    std::int32_t variationSeconds, const std::string& titleId) {
    io::Json file = io::Json::Array();
    file.Reserve(entries.size() + 1);
    io::Json head = io::Json::Object();
    head.Add("Date", io::Json::Integer(date));
    file.Append(std::move(head));
    const std::string runKey = TournamentRunTags::RunKey(tournamentId);
    for (const LeaderboardEntry& entry : entries) {
        io::Json run = io::Json::Object();
        run.Add("PlayerId", io::Json::String(entry.PlayerId.Value()));
        run.Add("DisplayName", io::Json::String(entry.DisplayName.Value()));
        // Drawn once per row and stored, so reading the file again gives a player the same
        // variation. The max turns a negative setting into 0, which keeps the range from being
        // inverted.
        run.Add("Variation",
                io::Json::Integer(engine::Random::Current().Range(0, std::max(variationSeconds, 0))));
        for (const std::string& text : entry.Tags.Value()) {
            const auto tag = TournamentRunTags::Parse(text, titleId);
            // Tags that do not parse, or whose key is neither the region nor this tournament's
            // run, are dropped. A row without a matching tag is still appended, just without that
            // member.
            if (!tag) continue;
            if (tag->Key == TournamentRunTags::kRegionKey) {
                run.Set("Region", io::Json::String(tag->Value));
            } else if (tag->Key == runKey) {
                run.Set("Run", io::Json::String(tag->Value));
            }
        }
        file.Append(std::move(run));
    }
    return file;
}

std::optional<TournamentRunsFile::Runs> TournamentRunsFile::FromJSON(const io::Json& json,
                                                                     int points) {
    // Rejecting an empty array also protects the code below: front() needs an element, and size()
    // - 1 would wrap around at 0. A head alone is valid and gives a dated, empty list.
    if (!json.IsArray() || json.Size() == 0) return std::nullopt;
    Runs runs;
    const std::vector<io::Json>& elements = json.Elements();
    runs.Date = IntegerOf(&elements.front(), "Date");
    runs.List.reserve(elements.size() - 1);
    // Starts at 1 to skip the head, so three elements give two runs.
    for (std::size_t i = 1; i < elements.size(); ++i) {
        const io::Json& element = elements[i];
        TournamentRunStruct run;
        run.PlayerId = A::Text(&element, "PlayerId");
        run.DisplayName = Leaderboard::DisplayNameForShow(A::Text(&element, "DisplayName"));
        run.RegionTag = TournamentRunTags::RegionCode(A::Text(&element, "Region"));
        run.Variation = Clamp32(IntegerOf(&element, "Variation"));
        run.Run = TournamentRunTags::DecodeRun(A::Text(&element, "Run"), points);
        run.CurrentScore = 0;
        runs.List.push_back(std::move(run));
    }
    return runs;
}

// Absent, empty, undecipherable and malformed files all come back as nullopt, so the caller cannot
// tell them apart; only parse failures and exceptions are logged.
std::optional<io::Json> TournamentRunsFile::Read(const std::string& path) {
    try {
        const std::optional<std::string> text = app::Files::ReadIfExists(path);
        if (!text || text->empty()) return std::nullopt;
        const std::string plain = Encryptor::Decrypt(*text);
        if (plain.empty()) return std::nullopt;
        io::JsonParseResult parsed = io::ParseJson(plain);
        if (!parsed.ok) {
            io::Log::Warning("The tournament runs file is not JSON; it counts as none");
            return std::nullopt;
        }
        return std::move(parsed.value);
    } catch (const std::exception& e) {
        io::Log::Warning(std::string("The tournament runs file cannot be read (") + e.what() +
                         "); it counts as none");
    }
    return std::nullopt;
}

bool TournamentRunsFile::Write(const std::string& path, const io::Json& json) {
    try {
        // Enciphering finishes before WriteAtomic is entered, so an exception there leaves the
        // existing file untouched.
        app::Files::WriteAtomic(path, Encryptor::Encrypt(json.Write()));
        return true;
    } catch (const app::IoError& e) {
        io::Log::Error(std::string("Could not write the tournament runs file: ") + e.what());
        // Shown for any IoError, whereas other exceptions are only logged; both return false.
        SaveLoad::ShowDiskFullDialog();
    } catch (const std::exception& e) {
        io::Log::Error(std::string("Could not encipher the tournament runs file: ") + e.what());
    }
    return false;
}

}  // namespace delve
