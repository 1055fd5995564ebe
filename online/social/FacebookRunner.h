#pragma once
// The main scene's social runner. Every social result passes through one event stream
// (FacebookEvents), whose dispatcher subscribes first:
// - the login: a backend login when none is known, then the SDK's login; once the SDK reports a
//   session (also one kept from an earlier run, or a login made before a scene switch) the
//   records are emptied when the session is another account's, PlayerData.FBId takes the
//   session's user id and LOGIN is pushed with the session's token;
// - on LOGIN: the own profile, once the internet is there; and the backend account sync once a
//   backend player id is known (SyncToFacebook, then the restart check);
// - on MY_DATA: the own record and picture, PlayerID and PlayerName, friends found again marked
//   Playing, new friends loaded one request at a time (each only after the one before answered),
//   the gift requests, and the backend ids of the friends;
// - invites through the friend selector: known invitees are marked Invited; new ones are loaded
//   side by side, marked Invited, and each shows the invite-success popup;
// - the login bonus: in a scene whose save has no social id yet, 200 gems ("facebookLogin",
//   "rewards") 3 s after the first social id is set, then the connection popup.
//
// The gift side: the received requests (at construction and at every return to the foreground
// while logged in, after each profile, after an open that emptied the list), reduced to one gift
// per sender; opening one sender or all of them (deleting every request of the sender; the open
// succeeds when every delete did); sending to one friend, to the first 25 giftable ones, or back
// to the senders of opened gifts; the one-day cooldown per friend (GameSettings.GiftSendCooldown).
// The counters of opens and sends in progress are raised and lowered first of all subscribers;
// every open and every recipient is answered exactly once (a graph request ends at worst by its
// time-out), so they always return to 0 and never go below it.
//
// Answers that arrive after the scene is gone reach nothing: the runner is held weakly by every
// callback. The account relink alone goes on without the runner, since its restart must follow
// its link whatever scene is up.
//
// Social ids from answers and dialogs are checked (SocialIds) before they name a file or a graph
// path; lists are bounded (the first 100 friends, the first 100 requests).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "online/backend/PlayFabService.h"
#include "online/social/FacebookEventArgs.h"
#include "online/social/FacebookGift.h"
#include "online/social/MyFacebookData.h"
#include "platform/app/Application.h"
#include "platform/io/Json.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/sdk/social/SocialNetwork.h"
#include "state/record/FBPlayer.h"

namespace delve {

class FacebookRunner : public Singleton<FacebookRunner> {
public:
    using AccessToken = sdk::SocialNetwork::AccessToken;
    using LoginResult = sdk::SocialNetwork::LoginResult;
    using GraphResult = sdk::SocialNetwork::GraphResult;
    using AppRequestResult = sdk::SocialNetwork::AppRequestResult;
    using SyncCallback = std::function<void(const io::Json& result)>;
    using SyncErrorCallback = PlayFabService::FailureCallback;

    static constexpr std::int32_t kLoginBonusGems = 200;
    static constexpr double kLoginBonusDelaySeconds = 3.0;
    static constexpr std::size_t kMaxGiftRecipients = 25;
    static constexpr std::size_t kMaxRequests = 100;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    FacebookRunner();
    void Release() override;

    // --- the social side --------------------------------------------------------------------
    // Pulsed with true whenever the friends or their backend ids may have changed.
    rx::ReactiveProperty<bool> UpdateLeaderboards{false};
    // Follows FacebookAPIService.IsLoggedToFB.
    rx::ReadOnlyReactiveProperty<bool> IsLoggedToFacebook;
    // The own social id of the last profile (published even when unchanged; "" before one).
    rx::ReactiveProperty<std::string> PlayerID{std::string()};
    rx::ReactiveProperty<std::string> PlayerName{std::string()};
    // True while the login bonus is still to be earned in this scene.
    rx::ReactiveProperty<bool> FirstTimeRewardAvailable{false};
    rx::Observable<FacebookEventArgs> FacebookEvents;

    // --- the gift side ----------------------------------------------------------------------
    rx::ReadOnlyReactiveProperty<bool> GiftOpenBlocked;
    rx::ReadOnlyReactiveProperty<bool> GiftOpenAvailable;
    rx::ReadOnlyReactiveProperty<bool> GiftSendBlocked;
    rx::ReadOnlyReactiveProperty<bool> GiftSendAvailable;
    // Unique gifts (one per sender) waiting.
    rx::ReactiveProperty<std::int32_t> NumUnopenedGifts{0};
    rx::Subject<bool> GiftsFetched;
    rx::ReactiveProperty<std::int32_t> GiftOpenInProgress{0};
    rx::ReactiveProperty<std::int32_t> GiftSendInProgress{0};
    rx::Subject<FacebookGift> GiftConsuming;
    rx::Subject<FacebookGift> GiftConsumeFailed;
    rx::Subject<FacebookGift> GiftConsumeSuccess;
    rx::Subject<std::string> GiftSending;
    rx::Subject<std::string> GiftSendingFailed;
    rx::Subject<std::string> GiftSendingSuccess;

    // --- actions ----------------------------------------------------------------------------
    void Login();
    void Logout();
    void SendAppRequestFriendSelector(const std::string& message, const std::string& title);
    // The scene-start hook: the login bonus.
    void PostInit();
    void OpenOneGift(const FacebookGift& gift);
    void OpenAllGifts();
    void GiftPlayer(const std::string& to, const std::string& message, const std::string& title);
    void GiftAllPlayers(const std::string& message, const std::string& title);
    void GiftBackPlayers(const std::string& message, const std::string& title);
    // The first gift of each sender, in list order.
    [[nodiscard]] std::vector<FacebookGift> UniqueGifts() const;
    // Not the own record, and the cooldown since its last gift has passed.
    [[nodiscard]] static bool CanGiftPlayer(const FBPlayer& player);
    [[nodiscard]] bool AreAllPlayersGifted() const;

    // --- the steps --------------------------------------------------------------------------
    void HandleLoginAttempt(const LoginResult& result);
    void OnLoggedIn();
    void HandleMyFBData(MyFacebookData data);
    void FBPlayersFromIDs(std::vector<std::string> ids);
    void HandleFriendFBData(FBPlayer record);
    static void SaveProfilePictureToFile(std::shared_ptr<ui::Texture2D>& picture,
                                         const std::string& id);
    void HandleAppRequestResult(const AppRequestResult& result);
    void HandleFBFriendAppRequest(FBPlayer record);
    void GiveFirstTimeLoginBonus();
    void GetAllRequests();
    void HandleAllRequests(const GraphResult& result);
    // The account sync of a social login (see the class comment of the restart check). Its
    // callbacks hold nothing of the runner.
    static void SyncToFacebook(const AccessToken& accessToken, io::Json customInfo,
                               SyncCallback callback, SyncErrorCallback errorCallback);
    // Restarts through the start-up scene when the sync's "PlayFabId" is not the signed-in
    // account's: the queue is cleared, LastSavedToCloud set to 0, the player id emptied and the
    // next main scene logs in at once.
    static void RestartCheck(const io::Json& result);

    // --- readers of outside answers ---------------------------------------------------------
    // A gift of an app request element: its "id" (a request id) and "from"."id" ("" without a
    // "from" object); none for an element without a request id, or whose sender's id is not a
    // social id.
    [[nodiscard]] static std::optional<FacebookGift> ParseGiftData(const io::Json& element);
    // The gifts of a request list, in order: the elements (of the first kMaxRequests) that are
    // objects with "data" "DefaultGiftData".
    [[nodiscard]] static std::vector<FacebookGift> GiftsOf(const GraphResult& result);
    // No error, an answer, and "success" true.
    [[nodiscard]] static bool WasGiftConsumed(const GraphResult& result);
    [[nodiscard]] static bool WasGiftSent(const AppRequestResult& result);

private:
    void Push(FacebookEvent event, FacebookEventArgs::Payload payload = std::monostate{});
    void Dispatch(const FacebookEventArgs& args);
    void LoginToFB();
    // The own profile, once the internet is there.
    void RequestFBData();
    void MapBackendIds(const MyFacebookData& data);
    void OpenGift(const FacebookGift& gift);
    // Deletes every listed request of the gift's sender at once; OpenGiftCallback follows the
    // last answer.
    void ConsumeGiftsForPlayer(const FacebookGift& gift);
    void OpenGiftCallback(const FacebookGift& gift, bool succeeded);
    void MaybeSendBackGift(const std::string& id);
    void GiftPlayers(const std::vector<std::string>& ids, const std::string& message,
                     const std::string& title);
    void GiftSentCallback(const std::vector<std::string>& ids, const AppRequestResult& result);
    void WireGiftCounters();
    void PulseLeaderboards() { UpdateLeaderboards.SetValueAndForceNotify(true); }
    [[nodiscard]] std::int32_t CountUniqueGifts() const;

    rx::Subject<FacebookEventArgs> m_fbEventsInternal;
    std::vector<std::string> m_consumedFrom;
    std::vector<FacebookGift> m_allGifts;
    SceneSubscriptions m_subscriptions;
    app::Application::ListenerId m_pauseListener = 0;
    // Expires with the runner: the callbacks of answers hold the runner through it.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace delve
