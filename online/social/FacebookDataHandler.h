#pragma once
// The friend cache "/fbData.idl": the friend records between runs, as plain JSON text written
// whole and replaced at each save: {"FBPlayers": {id: {"Id", "Name", "Playing", "Invited",
// "Highscore", "GiftTimeStamp"}, ...}}, one member per record in the records' order. Names are
// JSON strings, so any name reads back as it was.
//
// Reading is tolerant and never stops the start-up: a missing file gives no records and is
// written at once ({"FBPlayers":{}}); a file that cannot be read, holds no "FBPlayers", is not
// JSON, or whose "FBPlayers" is no object gives no records; a record keyed by something that is
// not a social id is dropped with a warning (the key names the record's picture file). Writing
// goes through the file writer (app::FileWriter), as the save file does; a write that fails for
// lack of space or permission shows the disk-full dialog.

#include <string>
#include <string_view>

#include "platform/io/Json.h"
#include "state/record/DataHelper.h"

namespace delve {

class FacebookAPIService;

class FacebookDataHandler {
public:
    static constexpr std::string_view FBDATA_FILE = "/fbData.idl";
    static constexpr std::string_view kMember = "FBPlayers";

    static FacebookDataHandler& Instance();

    // Reads the file into the service's records (and marks them read).
    void Load(FacebookAPIService& service) const;
    // Writes the service's records to the file.
    void Save(const FacebookAPIService& service) const;
    [[nodiscard]] io::Json FacebookDataToJSON(const FacebookAPIService& service) const;
    void JSONToFacebookData(const io::Json& json, FacebookAPIService& service) const;

    // The records of a cache file's text; `problem`, when given, says why there were none
    // ("" when the text was read). Never throws.
    [[nodiscard]] static DataHelper::FBPlayers ReadPlayers(std::string_view text,
                                                           std::string* problem = nullptr);
    // The file's object for these records.
    [[nodiscard]] static io::Json ToJSON(const DataHelper::FBPlayers& players);
    // The text written for these records.
    [[nodiscard]] static std::string WritePlayers(const DataHelper::FBPlayers& players);
    // The records of the "FBPlayers" object, without the keys that are not social ids.
    [[nodiscard]] static DataHelper::FBPlayers PlayersOf(const io::Json& players);

    [[nodiscard]] static std::string PathOfFile();

private:
    FacebookDataHandler() = default;
};

}  // namespace delve
