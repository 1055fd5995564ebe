#pragma once
// The process's client of the social network, over the social-network SDK. It owns the social
// state the rest of the game reads: the friend records (the player's own and every known
// friend's, in the order they were added) and the logged-in flag, which the backend client
// watches (a social login logs the device in to the backend too). It offers the few SDK calls the
// game makes, each answering once, later, on the main thread, with an already parsed result.
//
// - InitializeFB, once per process at the start-up's social step: reads the friend cache, then
//   initialises the SDK (or only sends the app-activation event when it is initialised already).
// - The profile and one person's profile: the graph answer is read, the picture downloaded and
//   decoded; the caller hears of a record only once its picture is there. A picture that arrives
//   but decodes to nothing is fetched again at most three times, 2 s apart; a download that
//   fails, and the fourth picture that decodes to nothing, drop the profile for this fetch.
// - The friend selector, the gift request to given friends, the received requests, and the
//   deletion of one request.
//
// Outside input is held to its plain forms: social ids and request ids are checked (SocialIds)
// before they reach a graph path or a file name, friend lists are cut to their first 100 entries,
// pictures to 1 MiB and 1,024 by 1,024 pixels. The access token's text is never logged, saved or
// shown; the addresses that carry it are only ever logged through io::Http::RedactUrl.
//
// Main thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/sdk/social/SocialNetwork.h"
#include "state/record/DataHelper.h"
#include "state/record/FBPlayer.h"

namespace delve {

class FacebookAPIService : public PersistentSingleton<FacebookAPIService> {
public:
    using AccessToken = sdk::SocialNetwork::AccessToken;
    using LoginResult = sdk::SocialNetwork::LoginResult;
    using GraphResult = sdk::SocialNetwork::GraphResult;
    using AppRequestResult = sdk::SocialNetwork::AppRequestResult;
    // The player's own new record and the raw entries of the friends list.
    using MyDataDelegate = std::function<void(FBPlayer player, std::vector<io::Json> friends)>;
    using FriendDataDelegate = std::function<void(FBPlayer player)>;

    // The data text that marks an app request as a gift of this game.
    static constexpr std::string_view DefaultGiftData = "DefaultGiftData";
    // The own profile with the first page of friends.
    static constexpr std::string_view meQueryString =
        "/me?fields=id,first_name,picture.width(120).height(120),friends.limit(100).fields("
        "first_name,id,picture.width(120).height(120))";
    // After "/" and a social id: one person's profile.
    static constexpr std::string_view kFriendQuery =
        "?fields=id,first_name,picture.width(120)."
        "height(120)";
    static constexpr std::string_view kRequestsPath = "/me/apprequests?access_token=";
    static constexpr const char* kInitFailed =
        "FacebookAPIService Failed to Initialize the Facebook SDK";
    // How often a picture that decodes to nothing is fetched again, and how far apart.
    static constexpr int kPictureRetries = 3;
    static constexpr double kPictureRetrySeconds = 2.0;

    ~FacebookAPIService() override;

    // The friend records by social id; filled at start-up from the friend cache (empty before).
    DataHelper::FBPlayers FBPlayers;
    // Whether the records were read yet: the cache is written only once they were.
    [[nodiscard]] bool HasFBPlayers() const { return m_fbPlayersLoaded; }
    void SetFBPlayersLoaded() { m_fbPlayersLoaded = true; }

    // False at creation; the SDK's logged-in state once its initialisation ended and after every
    // login answer; false after LogOut and ResetFacebookLogin.
    rx::ReactiveProperty<bool> IsLoggedToFB{false};

    void InitializeFB();
    void OnInitComplete();
    // The SDK login with "public_profile" and "user_friends"; `callback` hears the answer once
    // IsLoggedToFB follows it.
    void Login(std::function<void(const LoginResult&)> callback);
    // True when an SDK session was open (and is closed now).
    bool LogOut();
    void ResetFacebookLogin();
    void LoadMyDataAPI(MyDataDelegate callback);
    // Nothing (and a warning) for an id that is not a social id.
    void LoadFriendAPI(const std::string& id, FriendDataDelegate callback);
    // False, without a dialog, while the network is unreachable.
    bool CallAppRequestAsFriendSelector(const std::string& message, const std::string& title,
                                        std::function<void(const AppRequestResult&)> callback);
    // Recipients that are not social ids are left out (with a warning).
    void GiftWithDirectRequest(const std::vector<std::string>& to, const std::string& message,
                               const std::string& title,
                               std::function<void(const AppRequestResult&)> callback);
    // Nothing without a session.
    void GetAllRequests(std::function<void(const GraphResult&)> callback);
    // Always answers: without a session, or for an id that is not a request id, with a failure
    // (on the next frame), without asking the graph.
    void ConsumeGift(const std::string& requestObjectID,
                     std::function<void(const GraphResult&)> callback);
    // Writes the friend cache once the records were read.
    void SaveFBData();

    // The session's token; none while logged out.
    [[nodiscard]] std::optional<AccessToken> CurrentAccessToken() const;

    // --- settings ---------------------------------------------------------------------------
    // The graph root in force: the one set here, else the product's (https only); "" when none
    // is acceptable.
    [[nodiscard]] std::string GraphRoot() const;
    // A test's graph (https, or http to this machine); "" returns to the product's. False, and
    // nothing changes, for an address that is refused.
    bool SetGraphRoot(const std::string& url);
    // The time-out of picture downloads.
    void SetPictureTimeout(std::chrono::milliseconds timeout) { m_pictureTimeout = timeout; }

private:
    friend class PersistentSingleton<FacebookAPIService>;
    FacebookAPIService() = default;

    sdk::SocialNetwork& Sdk() const { return sdk::SocialNetwork::Current(); }
    // The own picture, then `callback` with the record holding it and the friends.
    void LoadMyPicture(const std::string& url, FBPlayer record, std::vector<io::Json> friends,
                       MyDataDelegate callback);
    // A person's picture, then `callback` with the record holding it.
    void LoadFriendPicture(const std::string& url, FBPlayer record, FriendDataDelegate callback);
    // Downloads the picture, again while it decodes to nothing (kPictureRetries times at most);
    // `done` gets the texture, or never runs.
    void LoadPicture(const std::string& url, int retriesLeft,
                     std::function<void(std::shared_ptr<ui::Texture2D>)> done);
    // The answer on the next frame, as the SDK's would come.
    void AnswerLater(std::function<void(const GraphResult&)> callback, std::string error);

    bool m_fbPlayersLoaded = false;
    std::unique_ptr<io::Http> m_pictures;
    std::chrono::milliseconds m_pictureTimeout{10000};
    std::optional<std::string> m_graphRootOverride;
    mutable bool m_refusedRootLogged = false;
    // Expires with the service: answers for a service that is gone are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace delve
