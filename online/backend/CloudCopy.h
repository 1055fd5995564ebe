#pragma once
// The cloud copy of the save: the save document stored as the backend's user data "Base". This
// class makes the document an upload sends and reads a copy that comes back. The upload sends the
// document's text as a JSON string, which the backend decodes and stores as it was; its answer
// carries the stored text as a JSON string again, and the answer's parser decodes that, so the
// text read at "Base"."Value" is the document itself. It is parsed as it stands: undoing escapes
// once more (PlayFabService::JSONUnescape) would turn the document's own escapes, a quote in a
// display name say, into raw characters and break it. A copy that comes back is outside input: it
// is read only through the record's tolerant readers, its numbers saturate at the ends of their
// range, and anything that is not a JSON object reads as no cloud save at all (the caller then
// uploads the local record).

#include <cstdint>
#include <optional>
#include <string>

#include "core/numbers/BigDouble.h"
#include "platform/io/Json.h"

namespace delve {

class PlayerData;

class CloudCopy {
public:
    // The save format version of this build; a copy of a higher one came from a newer app.
    static constexpr std::int64_t kSaveFileVersion = 4;
    // The cloud copy counts as newer only when it was uploaded more than this many ticks after
    // the local record's last upload.
    static constexpr std::int64_t kNewerMarginTicks = 1000;

    CloudCopy() = delete;

    // The document an upload at `now` sends: the record's save document with "LastSavedToCloud"
    // replaced by `now`, which moves it to the end. "AppVersion", "LastSaved" and "LastSavedBy"
    // keep the record's own values.
    [[nodiscard]] static io::Json Document(const PlayerData& data, std::int64_t now);

    struct Read {
        std::optional<io::Json> save;  // the parsed copy; none when there is no usable one
        BigDouble progress{-1.0};      // its "LifetimeCoins", -1 when missing or unreadable
        std::string problem;           // why a copy that was there is not used; "" otherwise
    };
    // The copy in the "Data" member of a user-data answer (null when the answer had none): the
    // text at "Base"."Value" parsed as a JSON object. No "Base" or "Value" is no copy; a "Value"
    // that is not a text, does not parse or is not an object is no copy either, with a problem.
    [[nodiscard]] static Read FromUserData(const io::Json* data);

    // Reads a copy into a record through the record's tolerant readers. A copy whose "PlayerId" is
    // missing or empty leaves the record its own id: a save without one would not load again.
    static void ReadInto(const io::Json& cloudSave, PlayerData& record);

    // The copy's "SaveFileVersion"; -1 when missing or not a number.
    [[nodiscard]] static std::int64_t SaveFileVersion(const io::Json& cloudSave);
    // The copy's "LastSavedToCloud"; 0 when missing or not a number.
    [[nodiscard]] static std::int64_t LastSavedToCloud(const io::Json& cloudSave);
    // The copy comes from a newer save format than this build reads.
    [[nodiscard]] static bool NeedsNewerApp(const io::Json& cloudSave);
    // The copy was uploaded more than the margin after `localLastSavedToCloud`, compared without
    // overflow whatever either value is.
    [[nodiscard]] static bool IsNewer(const io::Json& cloudSave,
                                      std::int64_t localLastSavedToCloud);
};

}  // namespace delve
