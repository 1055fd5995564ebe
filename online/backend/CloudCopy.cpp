/*
 * Turns the player record into the document to upload, and turns a returned copy back into a
 * parsed save with its progress. The remaining methods work on that parsed save, deciding on its
 * format version and upload time or filling a record from it.
 */
#include "online/backend/CloudCopy.h"

#include <utility>

#include "online/backend/PlayFabAnswer.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "state/record/SaveFieldReaders.h"
#include "state/save/SaveLoad.h"

namespace delve {
namespace {

// A number member as a 64-bit integer: exact for an integer, cut toward zero and held at the ends
// of the range for any other number; `fallback` for a missing member or another kind.
std::int64_t SaturatedNumber(const io::Json& object, std::string_view key, std::int64_t fallback) {
    const io::Json* value = object.Find(key);
    if (value == nullptr || !value->IsNumber()) return fallback;
    // The integer is taken first because a double cannot hold every 64-bit value exactly above
    // 2^53.
    if (value->HasInteger()) return value->IntegerValue();
    return engine::TruncateSaturated<std::int64_t>(value->NumberValue());
}

}  // namespace

io::Json CloudCopy::Document(const PlayerData& data, std::int64_t now) {
    io::Json document = SaveLoad::Instance().DataToJSON(data);
    document.Remove("LastSavedToCloud");
    document.Add("LastSavedToCloud", io::Json::Integer(now));
    return document;
}

CloudCopy::Read CloudCopy::FromUserData(const io::Json* data) {
    Read read;
    const io::Json* value = PlayFabAnswer::Member(PlayFabAnswer::Member(data, "Base"), "Value");
    // Returning with an empty problem lets a caller tell an absent copy from an unusable one.
    if (value == nullptr) return read;
    if (!value->IsString()) {
        read.problem = "its \"Value\" is not a text";
        return read;
    }
    io::JsonParseResult parsed = io::ParseJson(value->Text());
    if (!parsed.ok) {
        read.problem = "it is not JSON (" + parsed.error + ")";
        return read;
    }
    if (!parsed.value.IsObject()) {
        read.problem =
            "it is a JSON " + std::string(io::KindName(parsed.value.Kind())) + ", not an object";
        return read;
    }
    // Progress must be read before the next line moves the parsed value away.
    read.progress = SaveFieldReaders::Big(parsed.value, "LifetimeCoins", BigDouble(-1.0));
    read.save = std::move(parsed.value);
    return read;
}

void CloudCopy::ReadInto(const io::Json& cloudSave, PlayerData& record) {
    // Copied beforehand, since filling the record can replace its id.
    const std::optional<std::string> id = record.PlayerId;
    PlayerDataLoader::Instance().FillBaseData(cloudSave, record);
    if (!record.PlayerId || record.PlayerId->empty()) record.PlayerId = id;
}

std::int64_t CloudCopy::SaveFileVersion(const io::Json& cloudSave) {
    return SaturatedNumber(cloudSave, "SaveFileVersion", -1);
}

std::int64_t CloudCopy::LastSavedToCloud(const io::Json& cloudSave) {
    return SaturatedNumber(cloudSave, "LastSavedToCloud", 0);
}

bool CloudCopy::NeedsNewerApp(const io::Json& cloudSave) {
    // A missing version reads as -1, so such a copy never counts as too new.
    return SaveFileVersion(cloudSave) > kSaveFileVersion;
}

bool CloudCopy::IsNewer(const io::Json& cloudSave, std::int64_t localLastSavedToCloud) {
    // With a local value of 5000 the copy must carry at least 6001. Near the top of the range the
    // sum stays at the maximum, which no copy can exceed, so the answer is false instead of a
    // wrapped comparison.
    return LastSavedToCloud(cloudSave) >
           engine::SaturatingAdd(localLastSavedToCloud, kNewerMarginTicks);
}

}  // namespace delve
