#pragma once
// The part of the player record that describes the player rather than the game: identity and
// versions, save and session bookkeeping, the ad history, the rating prompt, the social and
// backend ids, bought bundles and platform permissions. PlayerData derives from it.
//
// Reactive fields are cells that a fill of the record never replaces (only their values change),
// so subscriptions survive a load, a new game and a cloud apply. Plain fields are overwritten;
// the two collections are new objects after every fill (collections, like properties, are
// handles: one taken before a fill keeps the old list). Texts marked optional are "none" until
// set, which differs from an empty text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/EnumNames.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/record/AdHistory.h"

namespace delve {

class BaseData {
public:
    // The state of the rating prompt.
    enum class ReviewStates : int {
        Pending = 0,
        Reviewed = 1,
        NeedsImprovement = 2,
    };

    BaseData() = default;
    virtual ~BaseData() = default;
    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;

    // Gives the record a new identity: a new random GUID, the running app's version, and
    // `nowUtcTicks` as session start (published) and install time.
    void SetupNewData(std::int64_t nowUtcTicks);

    // A new list of the ad history entries at most 24 hours old on the server clock, in order.
    [[nodiscard]] std::vector<AdHistory> GetAdsWatched24H() const;

    // The entries of one placement in that same window, without copying the list: how many,
    // and the time stamps of the oldest and the newest (none when there are none).
    struct AdWindow {
        int count = 0;
        std::optional<std::int64_t> first;
        std::optional<std::int64_t> last;
    };
    // Asked every frame by the ad offers: the answer per placement is kept while the history
    // list is the same list with no change, and the window's start has passed no entry of it.
    [[nodiscard]] AdWindow AdsWatched24H(AdPlacement placement) const;

    std::optional<std::string> PlayerId;    // 36-character GUID text
    std::optional<std::string> AppVersion;  // version that made the record or was last loaded
    std::int64_t SaveFileVersion = 0;       // format version read from the document
    std::int32_t AcceptedVersion = 0;       // terms and privacy version accepted
    std::optional<std::string> Language;    // chosen language; none or "" = not chosen
    std::int64_t LastSaved = 0;             // time stamp of the last local save
    rx::ReactiveProperty<std::int64_t> LastSavedToCloud{0};
    std::optional<std::string> LastSavedBy;  // save reason of the last local save
    rx::ReactiveProperty<std::int64_t> LastSessionStart{0};
    std::int64_t InstallTime = 0;
    rx::ReactiveProperty<std::int64_t> SumOfPreviousSessionTimes{0};  // ticks
    rx::ReactiveProperty<std::int32_t> DaysRetained{-1};
    rx::ReactiveCollection<AdHistory> AdsWatched;  // oldest first
    rx::ReactiveProperty<std::int32_t> SessionNumber{-1};
    std::int32_t AdsInSession = 0;
    std::int32_t AdsInLifetime = 0;
    rx::ReactiveProperty<ReviewStates> ReviewState{ReviewStates::Pending};
    std::optional<std::string> LastVersionReviewed;
    rx::ReactiveProperty<bool> HasReviewed{false};
    std::int64_t MinutesInGame = 0;
    rx::ReactiveProperty<bool> NotificationDecision{false};
    rx::ReactiveProperty<std::string> FBId{std::string()};
    rx::ReactiveProperty<std::string> PFId{std::string()};
    std::int64_t StringCacheCrc32 = 0;
    rx::ReactiveCollection<std::string> PurchasedIAPBundleIDs;  // product ids of bundles taken
    bool GPGSPermission = true;
    bool GPGSPermissionAsked = false;
    bool AndroidAchievementPermission = false;
    std::optional<std::string> AndroidAchievementAskedVersion = std::string("none");
    std::optional<std::string> LastSeenGameVersion;

private:
    // The windows found per placement, each with the time stamps of its placement next to the
    // window's start at the time (the newest older one, the oldest counted one): another start
    // strictly after the first and at most the second counts the same entries. Any change of
    // the watched list, or another list in its place, starts afresh.
    struct AdWindowCache {
        struct Entry {
            bool valid = false;
            std::optional<std::int64_t> below;
            std::optional<std::int64_t> from;
            AdWindow window;
        };
        rx::ReactiveCollection<AdHistory> list;  // the watched list, kept alive for its identity
        std::shared_ptr<bool> changed = std::make_shared<bool>(false);
        rx::CompositeDisposable watches;
        std::vector<Entry> entries;  // by placement
    };
    [[nodiscard]] AdWindowCache& AdWindows() const;
    mutable std::unique_ptr<AdWindowCache> m_adWindows;
};

template <>
struct EnumNames<BaseData::ReviewStates> {
    static constexpr EnumMember<BaseData::ReviewStates> kMembers[] = {
        {BaseData::ReviewStates::Pending, "Pending"},
        {BaseData::ReviewStates::Reviewed, "Reviewed"},
        {BaseData::ReviewStates::NeedsImprovement, "NeedsImprovement"},
    };
};

}  // namespace delve
