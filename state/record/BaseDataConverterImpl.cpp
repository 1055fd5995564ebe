/*
 * Maps the base part of the player record to and from its JSON save. One table lists each field
 * with its key, its member and its fallback, and both directions walk that same table, so a key
 * cannot differ between loading and saving. Fields that need more than a plain copy supply their
 * own read and write functions. The order of the table matters in one place: the last seen game
 * version depends on LastSaved having been read.
 */
#include "state/record/BaseDataConverterImpl.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/JSONConverter.h"
#include "core/helpers/RXExt.h"
#include "state/record/BaseData.h"
#include "state/record/DataHelper.h"
#include "state/record/RecordEnvironment.h"
#include "state/record/SaveFieldReaders.h"

namespace delve {

namespace {

using R = SaveFieldReaders;
using ReviewStates = BaseData::ReviewStates;

// Accepts the member name that the save writes and also an integer, with Pending as the fallback.
// Other kinds of value, such as a boolean or a list, make the reader throw.
ReviewStates ReadReviewState(const io::Json& json) {
    return JSONConverter::Get<ReviewStates>(
        json, "ReviewState",
        [](const io::Json& value) {
            if (value.IsString()) return RXExt::ToEnum<ReviewStates>(value.Text());
            // The integer goes through its decimal text so that ToEnum handles both forms.
            if (value.HasInteger())
                return RXExt::ToEnum<ReviewStates>(std::to_string(value.IntegerValue()));
            throw std::invalid_argument("a " + std::string(io::KindName(value.Kind())) +
                                        " names no review state");
        },
        [] { return ReviewStates::Pending; }, io::JsonKind::Null);
}

// Wraps the parsed entries in a new collection, empty when the fallback applies. JSONToAdHistories
// throws for a value that is neither an array nor an object.
rx::ReactiveCollection<AdHistory> ReadAdsWatched(const io::Json& json) {
    return rx::ReactiveCollection<AdHistory>(JSONConverter::Get<std::vector<AdHistory>>(
        json, "AdsWatched",
        [](const io::Json& value) { return AdHistory::JSONToAdHistories(value); },
        [] { return std::vector<AdHistory>(); }, io::JsonKind::Null));
}

}  // namespace

// The table is built on the first call and shared by all later ones. It holds member pointers and
// functions without captures, so it is tied to no particular record.
const BaseDataConverterImpl::Catalogue& BaseDataConverterImpl::Fields() {
    using F = SaveFields<BaseData>;
    using Opt = std::optional<std::string>;
    // Plain entries name ordinary members and Cell entries name reactive properties. The value
    // after the member is the fallback, which can differ from the member's own initial value:
    // LastSavedBy starts as none in a new record but falls back to an empty text here.
    static const Catalogue fields = {
        F::Plain<Opt>{"PlayerId", &BaseData::PlayerId, Opt(), true},
        F::Plain<Opt>{"AppVersion", &BaseData::AppVersion, Opt(), true},
        // Read as it stands; written as the format this writer makes.
        F::Composite{"SaveFileVersion",
                     [](const io::Json& json, std::string_view key, BaseData& data) {
                         // Keeps the version found in the document, or 0 without one, so code that
                         // runs after the fill can tell which format was loaded.
                         data.SaveFileVersion = R::Long(json, key, 0);
                     },
                     [](const BaseData&) -> std::optional<io::Json> {
                         // Ignores the record's own number. A record loaded with an older version
                         // is still written as kSaveFileVersion, and its member keeps the loaded
                         // value.
                         return io::Json::Integer(kSaveFileVersion);
                     }},
        F::Plain<std::int32_t>{"AcceptedVersion", &BaseData::AcceptedVersion, 0},
        // No key while no language is chosen, an empty choice included.
        F::Composite{"Language",
                     [](const io::Json& json, std::string_view key, BaseData& data) {
                         data.Language = R::Text(json, key, Opt());
                     },
                     [](const BaseData& data) -> std::optional<io::Json> {
                         // An empty language is therefore not preserved: it is saved without a key
                         // and comes back as none, which means the same for this field.
                         if (data.Language && !data.Language->empty())
                             return io::Json::String(*data.Language);
                         return std::nullopt;
                     }},
        F::Plain<std::int64_t>{"LastSaved", &BaseData::LastSaved, 0},
        F::Cell<std::int64_t>{"LastSavedToCloud", &BaseData::LastSavedToCloud, 0, true},
        F::Plain<Opt>{"LastSavedBy", &BaseData::LastSavedBy, Opt("")},
        F::Cell<std::int64_t>{"LastSessionStart", &BaseData::LastSessionStart, 0, true},
        F::Plain<std::int64_t>{"InstallTime", &BaseData::InstallTime, 0, true},
        F::Cell<std::int64_t>{"SumOfPreviousSessionTimes", &BaseData::SumOfPreviousSessionTimes, 0},
        F::Cell<std::int32_t>{"DaysRetained", &BaseData::DaysRetained, -1},
        F::Composite{"AdsWatched",
                     [](const io::Json& json, std::string_view, BaseData& data) {
                         // Replaces the whole collection instead of editing it. Handles taken
                         // earlier keep the old list, and the ad window cache in BaseData notices
                         // the new list by its address.
                         data.AdsWatched = ReadAdsWatched(json);
                     },
                     [](const BaseData& data) -> std::optional<io::Json> {
                         // Takes the whole record and not just the list; the saved history is
                         // limited to the 24-hour window.
                         return DataHelper::AdHistoryToJSON(data);
                     }},
        F::Cell<std::int32_t>{"SessionNumber", &BaseData::SessionNumber, -1},
        F::Plain<std::int32_t>{"AdsInSession", &BaseData::AdsInSession, 0},
        F::Plain<std::int32_t>{"AdsInLifetime", &BaseData::AdsInLifetime, 0},
        F::Composite{"ReviewState",
                     [](const io::Json& json, std::string_view, BaseData& data) {
                         // Sets the value of the existing cell, so its subscribers stay attached
                         // across a load.
                         data.ReviewState.SetValue(ReadReviewState(json));
                     },
                     [](const BaseData& data) -> std::optional<io::Json> {
                         // Written by member name, so renaming a ReviewStates member changes the
                         // save format, while the numbers matter only for saves that hold an
                         // integer.
                         return io::Json::String(ToString(data.ReviewState.Value()));
                     }},
        F::Plain<Opt>{"LastVersionReviewed", &BaseData::LastVersionReviewed, Opt("0")},
        F::Cell<bool>{"HasReviewed", &BaseData::HasReviewed, false},
        F::Plain<std::int64_t>{"MinutesInGame", &BaseData::MinutesInGame, 0},
        F::Cell<bool>{"NotificationDecision", &BaseData::NotificationDecision, false},
        F::Cell<std::string>{"FBId", &BaseData::FBId, std::string()},
        F::Cell<std::string>{"PFId", &BaseData::PFId, std::string()},
        F::Plain<std::int64_t>{"StringCacheCrc32", &BaseData::StringCacheCrc32, 0},
        F::Composite{"PurchasedIAPBundleIDs",
                     [](const io::Json& json, std::string_view key, BaseData& data) {
                         // Like the ad history, this becomes a new collection, so anything that
                         // watched the old one has to subscribe again after a fill.
                         data.PurchasedIAPBundleIDs = rx::ReactiveCollection<std::string>(
                             DataHelper::JSONToStringList(R::List(json, key)));
                     },
                     [](const BaseData& data) -> std::optional<io::Json> {
                         return DataHelper::CollectionToJSON(data.PurchasedIAPBundleIDs);
                     }},
        F::Plain<bool>{"GPGSPermission", &BaseData::GPGSPermission, true},
        F::Plain<bool>{"GPGSPermissionAsked", &BaseData::GPGSPermissionAsked, false},
        F::Plain<bool>{"AndroidAchievementPermission", &BaseData::AndroidAchievementPermission,
                       false},
        F::Plain<Opt>{"AndroidAchievementAskedVersion", &BaseData::AndroidAchievementAskedVersion,
                      Opt("none")},
        F::Composite{"LastSeenGameVersion",
                     [](const io::Json& json, std::string_view key, BaseData& data) {
                         // A record that was saved before but never saw a version comes from before
                         // the game kept track; a record never saved is new and has seen the
                         // running version. (Read after "LastSaved".)
                         const std::string seenFallback = data.LastSaved != 0
                                                              ? std::string(kUntrackedSeenVersion)
                                                              : RecordEnvironment::AppVersion();
                         // A saved text wins over the fallback. Without one, a record whose
                         // LastSaved is 0 gets the running version, and one with any other
                         // LastSaved gets kUntrackedSeenVersion. Moving this entry above LastSaved
                         // would test the value from before the fill.
                         data.LastSeenGameVersion = R::Text(json, key, Opt(seenFallback));
                     },
                     [](const BaseData& data) -> std::optional<io::Json> {
                         return R::OptionalText(data.LastSeenGameVersion);
                     }},
    };
    return fields;
}

// Overwrites the fields of an existing record in place, which lets the reactive cells survive.
void BaseDataConverterImpl::FillBaseData(const io::Json& json, BaseData& data) {
    SaveFields<BaseData>::Read(Fields(), json, data);
}

// Adds the base fields to the object passed in, so the caller can put other fields in the same
// document.
void BaseDataConverterImpl::FillJson(io::Json& json, const BaseData& data) {
    SaveFields<BaseData>::Write(Fields(), json, data);
}

}  // namespace delve
