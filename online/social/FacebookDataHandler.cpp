/*
 * Moves the friend records between the service and one JSON file under the persistent data path.
 * Load reads the text, ReadPlayers parses it, and PlayersOf filters the keys; JSON handed over
 * directly goes through the same filter. Save turns the records into text at once and leaves the
 * disk work to the shared file writer, whose outcome arrives in a callback. Load marks the records
 * as read whether the file was good, missing or unreadable, so a damaged cache does not keep later
 * saves from happening.
 */
#include "online/social/FacebookDataHandler.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/files/PersistentDataPath.h"
#include "online/social/FacebookAPIService.h"
#include "online/social/SocialIds.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/io/Log.h"
#include "state/save/SaveLoad.h"

namespace delve {

FacebookDataHandler& FacebookDataHandler::Instance() {
    static FacebookDataHandler instance;
    return instance;
}

// The file constant brings its own leading slash, so nothing is put between the two parts.
std::string FacebookDataHandler::PathOfFile() {
    return PersistentDataPath::Get() + std::string(FBDATA_FILE);
}

DataHelper::FBPlayers FacebookDataHandler::PlayersOf(const io::Json& players) {
    DataHelper::FBPlayers read = DataHelper::JSONToFBPlayers(players);
    // The first pass only counts, so the usual cache is returned without being rebuilt. With 5
    // records and 2 bad keys, the second pass reserves room for 3 and moves those over in their
    // old order.
    std::size_t refused = 0;
    for (const auto& [id, player] : read) {
        if (!SocialIds::IsUserId(id)) ++refused;
    }
    if (refused == 0) return read;
    io::Log::Warning("Friend cache: " + std::to_string(refused) +
                     " record(s) keyed by something that is not a social id dropped");
    DataHelper::FBPlayers kept;
    kept.reserve(read.size() - refused);
    for (auto& [id, player] : read) {
        if (SocialIds::IsUserId(id)) kept.TryAdd(id, std::move(player));
    }
    return kept;
}

DataHelper::FBPlayers FacebookDataHandler::ReadPlayers(std::string_view text,
                                                       std::string* problem) {
    if (problem != nullptr) problem->clear();
    const auto fail = [problem](std::string why) {
        if (problem != nullptr) *problem = std::move(why);
        return DataHelper::FBPlayers();
    };
    // A plain text search comes before the parser, so text without the name is refused cheaply. It
    // proves little by itself: {"a":"FBPlayers"} passes here and is refused below, where the
    // member is looked up.
    if (text.find(kMember) == std::string_view::npos) return fail("it holds no \"FBPlayers\"");
    const io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok) return fail("it is not JSON (" + parsed.error + ")");
    const io::Json* players = parsed.value.IsObject() ? parsed.value.Find(kMember) : nullptr;
    if (players == nullptr || !players->IsObject()) return fail("its \"FBPlayers\" is no object");
    return PlayersOf(*players);
}

io::Json FacebookDataHandler::ToJSON(const DataHelper::FBPlayers& players) {
    io::Json root = io::Json::Object();
    root.Add(std::string(kMember), DataHelper::FBPlayersToJSON(players));
    return root;
}

std::string FacebookDataHandler::WritePlayers(const DataHelper::FBPlayers& players) {
    return ToJSON(players).Write();
}

void FacebookDataHandler::Load(FacebookAPIService& service) const {
    const std::string path = PathOfFile();
    std::optional<std::string> text;
    try {
        text = app::Files::ReadIfExists(path);
    } catch (const std::exception& e) {
        io::Log::Warning(std::string("Friend cache: ") + std::string(FBDATA_FILE) +
                         " cannot be read (" + e.what() + "); the friend list starts empty");
        // Nothing is written in this branch: the unreadable file stays as it is until the next
        // save replaces it.
        service.FBPlayers.clear();
        service.SetFBPlayersLoaded();
        return;
    }
    service.SetFBPlayersLoaded();
    if (!text) {
        service.FBPlayers.clear();
        Save(service);
        return;
    }
    std::string problem;
    // A refused text yields an empty set, so this assignment also removes whatever records the
    // service held before.
    service.FBPlayers = ReadPlayers(*text, &problem);
    if (!problem.empty()) {
        io::Log::Warning("Friend cache: " + std::string(FBDATA_FILE) + " is not usable (" +
                         problem + "); the friend list starts empty");
    }
}

void FacebookDataHandler::Save(const FacebookAPIService& service) const {
    // Handed to the file writer like the save file: the frame that saves never waits on the disk,
    // and a cache handed over again before the disk took it replaces the waiting one.
    app::FileWriter::Instance().Write(
        PathOfFile(), WritePlayers(service.FBPlayers), [](const app::FileWriter::Outcome& outcome) {
            // Superseded means that a newer text took this one's place in the queue, which is no
            // failure.
            if (outcome.written || outcome.superseded) return;
            io::Log::Error("Could not write " + std::string(FBDATA_FILE) + ": " + outcome.error);
            if (outcome.inputOutput) SaveLoad::ShowDiskFullDialog();
        });
}

io::Json FacebookDataHandler::FacebookDataToJSON(const FacebookAPIService& service) const {
    return ToJSON(service.FBPlayers);
}

void FacebookDataHandler::JSONToFacebookData(const io::Json& json,
                                             FacebookAPIService& service) const {
    // Replaces the records as a whole: a missing or misshapen member empties them, without a
    // warning. The read flag is left alone, unlike in Load.
    const io::Json* players = json.IsObject() ? json.Find(kMember) : nullptr;
    service.FBPlayers =
        players != nullptr && players->IsObject() ? PlayersOf(*players) : DataHelper::FBPlayers();
}

}  // namespace delve
