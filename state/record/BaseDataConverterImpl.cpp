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

ReviewStates ReadReviewState(const io::Json& json) {
    return JSONConverter::Get<ReviewStates>(
        json, "ReviewState",
        [](const io::Json& value) {
            if (value.IsString()) return RXExt::ToEnum<ReviewStates>(value.Text());
            if (value.HasInteger())
                return RXExt::ToEnum<ReviewStates>(std::to_string(value.IntegerValue()));
            throw std::invalid_argument("a " + std::string(io::KindName(value.Kind())) +
                                        " names no review state");
        },
        [] { return ReviewStates::Pending; }, io::JsonKind::Null);
}

rx::ReactiveCollection<AdHistory> ReadAdsWatched(const io::Json& json) {
    return rx::ReactiveCollection<AdHistory>(JSONConverter::Get<std::vector<AdHistory>>(
        json, "AdsWatched",
        [](const io::Json& value) { return AdHistory::JSONToAdHistories(value); },
        [] { return std::vector<AdHistory>(); }, io::JsonKind::Null));
}

}  // namespace

void BaseDataConverterImpl::FillBaseData(const io::Json& json, BaseData& data) {
    data.PlayerId = R::Text(json, "PlayerId", data.PlayerId);
    data.AppVersion = R::Text(json, "AppVersion", data.AppVersion);
    data.SaveFileVersion = R::Long(json, "SaveFileVersion", 0);
    data.AcceptedVersion = R::Int(json, "AcceptedVersion", 0);
    data.Language = R::Text(json, "Language", std::optional<std::string>());
    data.LastSaved = R::Long(json, "LastSaved", 0);
    data.LastSavedToCloud.SetValue(
        R::Long(json, "LastSavedToCloud", data.LastSavedToCloud.Value()));
    data.LastSavedBy = R::Text(json, "LastSavedBy", std::optional<std::string>(""));
    data.LastSessionStart.SetValue(
        R::Long(json, "LastSessionStart", data.LastSessionStart.Value()));
    data.InstallTime = R::Long(json, "InstallTime", data.InstallTime);
    data.SumOfPreviousSessionTimes.SetValue(R::Long(json, "SumOfPreviousSessionTimes", 0));
    data.DaysRetained.SetValue(R::Int(json, "DaysRetained", -1));
    data.AdsWatched = ReadAdsWatched(json);
    data.SessionNumber.SetValue(R::Int(json, "SessionNumber", -1));
    data.AdsInSession = R::Int(json, "AdsInSession", 0);
    data.AdsInLifetime = R::Int(json, "AdsInLifetime", 0);
    data.ReviewState.SetValue(ReadReviewState(json));
    data.LastVersionReviewed =
        R::Text(json, "LastVersionReviewed", std::optional<std::string>("0"));
    data.HasReviewed.SetValue(R::Flag(json, "HasReviewed", false));
    data.MinutesInGame = R::Long(json, "MinutesInGame", 0);
    data.NotificationDecision.SetValue(R::Flag(json, "NotificationDecision", false));
    data.FBId.SetValue(R::Text(json, "FBId", std::string()));
    data.PFId.SetValue(R::Text(json, "PFId", std::string()));
    data.StringCacheCrc32 = R::Long(json, "StringCacheCrc32", 0);
    data.PurchasedIAPBundleIDs = rx::ReactiveCollection<std::string>(
        DataHelper::JSONToStringList(R::List(json, "PurchasedIAPBundleIDs")));
    data.GPGSPermission = R::Flag(json, "GPGSPermission", true);
    data.GPGSPermissionAsked = R::Flag(json, "GPGSPermissionAsked", false);
    data.AndroidAchievementPermission = R::Flag(json, "AndroidAchievementPermission", false);
    data.AndroidAchievementAskedVersion =
        R::Text(json, "AndroidAchievementAskedVersion", std::optional<std::string>("none"));
    // A record that was saved before but never saw a version comes from before the game kept
    // track; a record never saved is new and has seen the running version.
    const std::string seenFallback =
        data.LastSaved != 0 ? std::string(kUntrackedSeenVersion) : RecordEnvironment::AppVersion();
    data.LastSeenGameVersion =
        R::Text(json, "LastSeenGameVersion", std::optional<std::string>(seenFallback));
}

void BaseDataConverterImpl::FillJson(io::Json& json, const BaseData& data) {
    json.Add("PlayerId", R::OptionalText(data.PlayerId));
    json.Add("AppVersion", R::OptionalText(data.AppVersion));
    json.Add("SaveFileVersion", io::Json::Integer(kSaveFileVersion));
    json.Add("AcceptedVersion", io::Json::Integer(data.AcceptedVersion));
    if (data.Language && !data.Language->empty())
        json.Add("Language", io::Json::String(*data.Language));
    json.Add("LastSaved", io::Json::Integer(data.LastSaved));
    json.Add("LastSavedToCloud", io::Json::Integer(data.LastSavedToCloud.Value()));
    json.Add("LastSavedBy", R::OptionalText(data.LastSavedBy));
    json.Add("LastSessionStart", io::Json::Integer(data.LastSessionStart.Value()));
    json.Add("InstallTime", io::Json::Integer(data.InstallTime));
    json.Add("SumOfPreviousSessionTimes",
             io::Json::Integer(data.SumOfPreviousSessionTimes.Value()));
    json.Add("DaysRetained", io::Json::Integer(data.DaysRetained.Value()));
    json.Add("AdsWatched", DataHelper::AdHistoryToJSON(data));
    json.Add("SessionNumber", io::Json::Integer(data.SessionNumber.Value()));
    json.Add("AdsInSession", io::Json::Integer(data.AdsInSession));
    json.Add("AdsInLifetime", io::Json::Integer(data.AdsInLifetime));
    json.Add("ReviewState", io::Json::String(ToString(data.ReviewState.Value())));
    json.Add("LastVersionReviewed", R::OptionalText(data.LastVersionReviewed));
    json.Add("HasReviewed", io::Json::Bool(data.HasReviewed.Value()));
    json.Add("MinutesInGame", io::Json::Integer(data.MinutesInGame));
    json.Add("NotificationDecision", io::Json::Bool(data.NotificationDecision.Value()));
    json.Add("FBId", io::Json::String(data.FBId.Value()));
    json.Add("PFId", io::Json::String(data.PFId.Value()));
    json.Add("StringCacheCrc32", io::Json::Integer(data.StringCacheCrc32));
    json.Add("PurchasedIAPBundleIDs", DataHelper::CollectionToJSON(data.PurchasedIAPBundleIDs));
    json.Add("GPGSPermission", io::Json::Bool(data.GPGSPermission));
    json.Add("GPGSPermissionAsked", io::Json::Bool(data.GPGSPermissionAsked));
    json.Add("AndroidAchievementPermission", io::Json::Bool(data.AndroidAchievementPermission));
    json.Add("AndroidAchievementAskedVersion",
             R::OptionalText(data.AndroidAchievementAskedVersion));
    json.Add("LastSeenGameVersion", R::OptionalText(data.LastSeenGameVersion));
}

}  // namespace delve
