#pragma once
// The save document of the whole player record: the BaseData keys first (BaseDataConverterImpl),
// then the game's keys. The document is compact JSON with its members in a fixed order, big
// numbers as their save text, enumerations by member name, per-kind counters as one key per
// member (prefix and member name), and the tournament run as Base64 of little-endian 16-bit
// values.
//
// Reading is tolerant: every key has a fallback for a missing or unusable value, so a damaged
// key costs that key only. ReadDocument refuses only a text that is not a JSON object or has no
// player id, and then changes nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/Json.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/BaseDataConverterImpl.h"
#include "state/record/PlayerData.h"
#include "state/record/SaveFieldCatalogue.h"

namespace delve {

class BaseData;

class PlayerDataLoader : public BaseDataConverterImpl {
public:
    struct ReadResult {
        bool ok = false;
        std::string error;  // why the document was refused; never quotes its contents
    };

    // The one converter.
    static PlayerDataLoader& Instance();

    using Catalogue = SaveFields<PlayerData>::Catalogue;

    // The game's keys in document order, after the BaseData keys; reading and writing walk it.
    [[nodiscard]] static const Catalogue& Fields();

    // For a record that is not a PlayerData only the BaseData keys are read or written.
    void FillBaseData(const io::Json& json, BaseData& data) override;
    void FillJson(io::Json& json, const BaseData& data) override;

    // The record as its compact document text.
    [[nodiscard]] std::string WriteDocument(const PlayerData& data);
    // Parses a document text and fills the record from it. Refused, with the record untouched:
    // a text that is not JSON, a value that is not an object, or no "PlayerId" text.
    ReadResult ReadDocument(std::string_view text, PlayerData& data);
    // The same for a parsed document: refused, with the record untouched, when it is not an
    // object or has no "PlayerId" text. Every reader of a whole save goes through here.
    ReadResult ReadJson(const io::Json& json, PlayerData& data);

    // The effect a booster has before it was ever bought: multipliers start at 1 (the daily
    // double at 2), the hammer duration, which adds, at 0.
    [[nodiscard]] static float DefaultBoosterEffect(BoosterEnum booster);
    // The Base64 text of a run of 90 zeros.
    [[nodiscard]] static const std::string& EmptyTournamentRunText();
};

}  // namespace delve
