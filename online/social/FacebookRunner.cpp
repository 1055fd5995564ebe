/*
 * Runs the player's social session as a chain of events on one stream. Answers from the social
 * network are pushed as events, Dispatch handles each before the other subscribers, and the
 * handlers start the next step: login, own profile, friends' records, gift requests. The same
 * login event also brings the backend account in line, which can end in a reload of the init
 * scene. The friend records live in FacebookAPIService, while the gift list and the counters that
 * block or offer gifting live here. Asynchronous answers reach the runner through a Handle, so
 * those that come after Release are dropped.
 */
#include "online/social/FacebookRunner.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/helpers/PngTexture.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/settings/GameSettings.h"
#include "economy/wallet/FundRunner.h"
#include "online/social/FacebookAPIService.h"
#include "online/social/SocialIds.h"
#include "platform/engine/math/Saturating.h"
#include "platform/io/Guid.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"
#include "state/time/ConnectivityService.h"
#include "state/time/ServerTimeService.h"

namespace delve {
namespace {

DELVE_PROPERTY_CLASS(FacebookRunner, UpdateLeaderboards, IsLoggedToFacebook, PlayerID, PlayerName,
                     FirstTimeRewardAvailable, GiftOpenBlocked, GiftOpenAvailable, GiftSendBlocked,
                     GiftSendAvailable, NumUnopenedGifts, GiftOpenInProgress, GiftSendInProgress);

FacebookAPIService& Service() {
    return FacebookAPIService::Instance();
}

// A counter one lower, never below 0.
void Lower(rx::ReactiveProperty<std::int32_t>& counter) {
    counter.Value(std::max<std::int32_t>(0, counter.Value() - 1));
}

// Stops at the largest value instead of wrapping to a negative count, which Lower would then turn
// into 0.
void Raise(rx::ReactiveProperty<std::int32_t>& counter) {
    counter.Value(engine::SaturatingAdd<std::int32_t>(counter.Value(), 1));
}

// Accepts a null or non-object parent and answers null, so callers can look into graph answers of
// an unexpected shape without testing each level first.
const io::Json* Member(const io::Json* object, std::string_view key) {
    return object != nullptr && object->IsObject() ? object->Find(key) : nullptr;
}

// The friend entry's "id" when it is a social id; none (a warning for a malformed one) otherwise.
std::optional<std::string> FriendIdOf(const io::Json& entry) {
    const io::Json* id = Member(&entry, "id");
    if (id == nullptr) return std::nullopt;
    if (!id->IsString() || !SocialIds::IsUserId(id->Text())) {
        io::Log::Warning("Social: a friend's id is not a social id; the friend is left out");
        return std::nullopt;
    }
    return id->Text();
}

// The runner until it is released (its token expires then); callbacks hold it through this.
struct Handle {
    std::weak_ptr<int> alive;
    FacebookRunner* runner = nullptr;
    // The token is only tested, not locked. That is enough on the one thread used here, and it
    // keeps a waiting callback from prolonging the runner's life.
    [[nodiscard]] FacebookRunner* Get() const { return alive.expired() ? nullptr : runner; }
};

}  // namespace

// The order of the steps matters. Dispatch subscribes before the account sync and the friend
// mapping, so both run after the event has been handled. The login flag is watched last because it
// may already be true: the chain then starts during construction, and its listeners must be in
// place by then.
FacebookRunner::FacebookRunner() {
    FacebookEvents = m_fbEventsInternal.AsObservable();
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // 1. The login flag follows the service's.
    IsLoggedToFacebook = Service().IsLoggedToFB.AsObservable().ToReadOnlyReactiveProperty(
        Service().IsLoggedToFB.Value());
    m_subscriptions.Add(IsLoggedToFacebook.AsDisposable());
    PlayFabService::Instance().SetSocialPlayerName([] {
        // The runner is looked up at each call instead of being captured, so a call without a
        // runner gets an empty name rather than a dangling pointer.
        const FacebookRunner* runner = FacebookRunner::Instance();
        return runner != nullptr ? runner->PlayerName.Value() : std::string();
    });

    // 2. The dispatcher runs first for every event.
    m_subscriptions.Add(
        FacebookEvents.Subscribe([this](const FacebookEventArgs& args) { Dispatch(args); }));

    // 3. The gift counters and flags, and the gift refresh.
    WireGiftCounters();

    // 4. The own high score follows the lifetime chunk.
    PlayerData& data = PlayerData::Instance();
    // Runs when either the chunk or the account changes. The score is only ever raised here: with
    // a chunk of 12, a stored 9 becomes 12 and a stored 15 stays. Without an account id there is
    // no own record to look for.
    m_subscriptions.Add(rx::CombineLatest(data.LifetimeChunk, data.FBId,
                                          [](std::int32_t chunk, const std::string& id) {
                                              return std::make_pair(chunk, id);
                                          })
                            .Subscribe([](const std::pair<std::int32_t, std::string>& latest) {
                                if (latest.second.empty()) return;
                                FBPlayer* own = Service().FBPlayers.Find(latest.second);
                                if (own != nullptr && own->Highscore < latest.first)
                                    own->Highscore = latest.first;
                            }));

    // 5. Each social login brings the backend account in line once a backend id is known.
    m_subscriptions.Add(
        FacebookEvents
            .Where([](const FacebookEventArgs& args) { return args.Event == FacebookEvent::LOGIN; })
            .Subscribe([this](const FacebookEventArgs& args) {
                const auto* token = std::get_if<AccessToken>(&args.Data);
                if (token == nullptr) return;
                // Copied because the wait for a backend id can outlast the event's arguments.
                const AccessToken login = *token;
                // The empty text is filtered out as well as the missing value, since RestartCheck
                // sets the id to "" when the device leaves an account. First ends the wait after
                // one id, so one login causes one sync, not one for each later change of the id.
                m_subscriptions.Add(PlayFabService::Instance()
                                        .LoggedOnPlayerId
                                        .Where([](const std::optional<std::string>& id) {
                                            return id.has_value() && !id->empty();
                                        })
                                        .First()
                                        .Subscribe([login](const std::optional<std::string>&) {
                                            SyncToFacebook(
                                                login, PlayFabService::Instance().GetCustomInfo(),
                                                &FacebookRunner::RestartCheck, {});
                                        }));
            }));

    // 6. Each profile maps the friends to their backend ids.
    m_subscriptions.Add(FacebookEvents.Subscribe([this](const FacebookEventArgs& args) {
        if (args.Event != FacebookEvent::MY_DATA) return;
        if (const auto* my = std::get_if<MyFacebookData>(&args.Data)) MapBackendIds(*my);
    }));

    // 7. Every session the SDK reports (now, or later) starts the chain.
    m_subscriptions.Add(IsLoggedToFacebook.Subscribe([this](bool loggedIn) {
        if (loggedIn) OnLoggedIn();
    }));
}

void FacebookRunner::Release() {
    // Only the registered runner withdraws the name provider; otherwise releasing an older runner
    // would take away the one a newer runner had set.
    if (Instance() == this) {
        PlayFabService::Instance().SetSocialPlayerName({});
    }
    // An id of 0 stands for no listener, and resetting it makes a second Release skip the removal.
    if (m_pauseListener != 0) {
        app::Application::Instance().RemoveListener(m_pauseListener);
        m_pauseListener = 0;
    }
    m_subscriptions.Dispose();
    // From here on each Handle answers null, so replies still on their way no longer touch this
    // object.
    m_alive.reset();
    Singleton<FacebookRunner>::Release();
}

void FacebookRunner::Push(FacebookEvent event, FacebookEventArgs::Payload payload) {
    m_fbEventsInternal.OnNext(FacebookEventArgs{event, std::move(payload)});
}

// Payloads are read with get_if, so an event that carries the wrong type skips its handler instead
// of throwing. The follow-up steps of MY_DATA, FRIEND_DATA and FRIEND_REQUEST_RESULT still run in
// that case.
void FacebookRunner::Dispatch(const FacebookEventArgs& args) {
    switch (args.Event) {
        case FacebookEvent::LOGIN_ATTEMPT:
            if (const auto* result = std::get_if<LoginResult>(&args.Data)) {
                HandleLoginAttempt(*result);
            }
            break;
        case FacebookEvent::LOGIN:
            RequestFBData();
            break;
        case FacebookEvent::MY_DATA:
            if (const auto* my = std::get_if<MyFacebookData>(&args.Data)) HandleMyFBData(*my);
            GetAllRequests();
            break;
        case FacebookEvent::FRIEND_DATA:
            if (const auto* record = std::get_if<FBPlayer>(&args.Data)) HandleFriendFBData(*record);
            // No gift list was fetched here. The pulse makes GiftSendAvailable look at the records
            // again, because the new friend may be someone who can be sent a gift.
            GiftsFetched.OnNext(true);
            break;
        case FacebookEvent::ALL_REQUESTS:
            if (const auto* result = std::get_if<GraphResult>(&args.Data)) {
                HandleAllRequests(*result);
            }
            break;
        case FacebookEvent::APP_REQUEST_RESULT:
            if (const auto* result = std::get_if<AppRequestResult>(&args.Data)) {
                HandleAppRequestResult(*result);
            }
            break;
        case FacebookEvent::FRIEND_REQUEST_RESULT:
            if (const auto* record = std::get_if<FBPlayer>(&args.Data)) {
                HandleFBFriendAppRequest(*record);
            }
            GiftsFetched.OnNext(true);
            break;
        case FacebookEvent::LOGIN_CANCELLED:
        case FacebookEvent::LOGIN_FAILED:
        case FacebookEvent::NEW_FRIENDS_FETCHED:
        case FacebookEvent::ADD_FRIEND_REQUEST_ERROR:
            break;
    }
}

// --- login ---------------------------------------------------------------------------------------

void FacebookRunner::Login() {
    const std::optional<std::string>& id = PlayFabService::Instance().LoggedOnPlayerId.Value();
    // The backend login is started but not waited for. The two logins run side by side, and the
    // sync subscribed in the constructor starts once both have given their result.
    if (!id || id->empty()) PlayFabService::Instance().Login();
    LoginToFB();
}

void FacebookRunner::LoginToFB() {
    // Without a network the failure is announced at once and the SDK is not asked.
    if (app::Application::Instance().Reachability() == app::InternetReachability::NotReachable) {
        Push(FacebookEvent::LOGIN_FAILED);
        return;
    }
    const Handle handle{m_alive, this};
    Service().Login([handle](const LoginResult& result) {
        if (FacebookRunner* runner = handle.Get()) {
            runner->Push(FacebookEvent::LOGIN_ATTEMPT, result);
        }
    });
}

void FacebookRunner::HandleLoginAttempt(const LoginResult& result) {
    if (result.RawResult.empty()) return;
    const io::Json& parsed = result.ResultDictionary;
    // Success is not announced here: LOGIN comes from OnLoggedIn, when the service's flag turns
    // true. The cancel member is looked for first, so an answer that holds both members counts as
    // cancelled.
    if (Member(&parsed, "cancelled") != nullptr) {
        Push(FacebookEvent::LOGIN_CANCELLED);
    } else if (Member(&parsed, "error") != nullptr) {
        Push(FacebookEvent::LOGIN_FAILED);
    }
}

void FacebookRunner::OnLoggedIn() {
    const std::optional<AccessToken> token = Service().CurrentAccessToken();
    if (!token) return;
    // The id is checked before it is stored, because it becomes FBId and is then compared with the
    // ids of friend records. A refused id ends the chain here: no LOGIN, no profile, no sync.
    if (!SocialIds::IsUserId(token->UserId) || token->UserId == SocialIds::kMe) {
        io::Log::Warning("Social: the session's user id is not a social id; it is not used");
        return;
    }
    PlayerData& data = PlayerData::Instance();
    if (data.FBId.Value() != token->UserId) {
        // Another account: its friends are not this one's.
        if (!Service().FBPlayers.empty()) Service().FBPlayers.clear();
        // Stored before LOGIN is pushed, so that the login's handlers already see the new account.
        // The first id ever stored also ends the wait for the login bonus set up in PostInit.
        data.FBId.Value(token->UserId);
    }
    Push(FacebookEvent::LOGIN, *token);
}

void FacebookRunner::Logout() {
    if (Service().LogOut()) Service().FBPlayers.clear();
    m_allGifts.clear();
    NumUnopenedGifts.Value(0);
    // Pulsed last, because GiftOpenAvailable and GiftSendAvailable are computed from the lists as
    // they stand at this moment, and these must be the emptied ones.
    GiftsFetched.OnNext(true);
}

// --- profile and friends -----------------------------------------------------------------------

void FacebookRunner::RequestFBData() {
    const Handle handle{m_alive, this};
    // Waits for the first report of a connection and asks for the profile once; later reports do
    // not repeat the request. The handle is tested when the wait ends and again when the profile
    // arrives, since the runner can be released during either.
    m_subscriptions.Add(
        ConnectivityService::InternetConnectionAvailable()
            .Where([](bool online) { return online; })
            .First()
            .Subscribe([handle](bool) {
                if (handle.Get() == nullptr) return;
                Service().LoadMyDataAPI([handle](FBPlayer player, std::vector<io::Json> friends) {
                    if (FacebookRunner* runner = handle.Get()) {
                        runner->Push(FacebookEvent::MY_DATA,
                                     MyFacebookData(std::move(player), std::move(friends)));
                    }
                });
            }));
}

void FacebookRunner::HandleMyFBData(MyFacebookData data) {
    FBPlayer& own = data.Player;
    DataHelper::FBPlayers& players = Service().FBPlayers;
    // The picture is taken out before the record is copied into the list, so the list does not
    // keep the texture in memory. It goes to the picture file instead.
    std::shared_ptr<ui::Texture2D> picture = std::move(own.ProfilePicture);
    // A record that exists already is kept as it is, with its high score and gift time, which the
    // fresh profile does not bring.
    if (!players.contains(own.Id)) players.TryAdd(own.Id, own);
    SaveProfilePictureToFile(picture, own.Id);
    PulseLeaderboards();
    // Notifies even when the id is unchanged, so a new login with the same account still reaches
    // the listeners.
    PlayerID.SetValueAndForceNotify(own.Id);
    PlayerName.Value(own.Name);
    std::vector<std::string> newIds;
    for (const io::Json& entry : data.Friends) {
        const std::optional<std::string> id = FriendIdOf(entry);
        if (!id) continue;
        // Known friends are only marked as playing; the others are collected for a fetch, each id
        // once. If A is on record and the list reads A, B, B, then A is marked and B is fetched
        // one time.
        if (FBPlayer* known = players.Find(*id)) {
            known->Playing = true;
        } else if (std::find(newIds.begin(), newIds.end(), *id) == newIds.end()) {
            newIds.push_back(*id);
        }
    }
    if (!newIds.empty()) FBPlayersFromIDs(std::move(newIds));
}

void FacebookRunner::MapBackendIds(const MyFacebookData& data) {
    std::vector<std::string> ids;
    for (const io::Json& entry : data.Friends) {
        // All valid friend ids go into the mapping request, including those already on record,
        // because the answer replaces the stored map as a whole.
        if (std::optional<std::string> id = FriendIdOf(entry)) ids.push_back(std::move(*id));
    }
    const Handle handle{m_alive, this};
    PlayFabService::Instance().GetPlayFabToFacebookIdMapping(
        ids,
        [handle](const PlayFabService::IdMapping& mapping) {
            // Stored even when the runner is gone, since the map belongs to PlayerData and not to
            // this object. Only the leaderboard pulse needs the runner.
            PlayerData::Instance().PlayFabToFBIds.Value(
                std::make_shared<std::map<std::string, std::string>>(mapping));
            if (FacebookRunner* runner = handle.Get()) runner->PulseLeaderboards();
        },
        {});
}

void FacebookRunner::FBPlayersFromIDs(std::vector<std::string> ids) {
    if (ids.empty()) return;
    // One request at a time: the next id is asked for only once the record before it came.
    auto rest = std::make_shared<std::vector<std::string>>(std::move(ids));
    // The function refers to itself by a weak pointer, as a strong one would form a cycle that
    // never frees. Between two requests the pending callback holds the strong reference. For A, B:
    // A is taken off and requested, its record triggers B, B's record finds the list empty, and
    // the function is freed with the last callback.
    auto next = std::make_shared<std::function<void()>>();
    const Handle handle{m_alive, this};
    std::weak_ptr<std::function<void()>> weakNext = next;
    *next = [handle, rest, weakNext] {
        if (rest->empty() || handle.Get() == nullptr) return;
        const std::string id = rest->front();
        rest->erase(rest->begin());
        std::shared_ptr<std::function<void()>> self = weakNext.lock();
        Service().LoadFriendAPI(id, [handle, self](FBPlayer record) {
            FacebookRunner* runner = handle.Get();
            if (runner == nullptr) return;
            // The record is handled before the next request starts. The push may also lead to a
            // release, which is why the function tests the handle again on entry.
            runner->Push(FacebookEvent::FRIEND_DATA, std::move(record));
            if (self) (*self)();
        });
    };
    (*next)();
}

void FacebookRunner::HandleFriendFBData(FBPlayer record) {
    std::shared_ptr<ui::Texture2D> picture = std::move(record.ProfilePicture);
    SaveProfilePictureToFile(picture, record.Id);
    PulseLeaderboards();
    // The key is copied out first. Passing record.Id next to the moved record in one call could
    // hand over a text that has already been moved away.
    std::string id = record.Id;
    Service().FBPlayers.TryAdd(std::move(id), std::move(record));
}

void FacebookRunner::SaveProfilePictureToFile(std::shared_ptr<ui::Texture2D>& picture,
                                              const std::string& id) {
    // The id becomes a file name, so it is checked here whatever the caller did. The picture is a
    // reference and is reset in any case, so the caller's share of the texture ends whether or not
    // a file was written.
    if (picture && SocialIds::IsUserId(id)) {
        // A failure is logged by the writer and otherwise ignored: the screens show their
        // default picture.
        static_cast<void>(PngTexture::SaveTexture2DAsPNG(*picture, id + ".png"));
    }
    picture.reset();
}

// --- invites -----------------------------------------------------------------------------------

void FacebookRunner::SendAppRequestFriendSelector(const std::string& message,
                                                  const std::string& title) {
    MainSaver::Instance().PleaseSave("fb_add_friend");
    const Handle handle{m_alive, this};
    const bool opened = Service().CallAppRequestAsFriendSelector(
        message, title, [handle](const AppRequestResult& result) {
            if (FacebookRunner* runner = handle.Get()) {
                runner->Push(FacebookEvent::APP_REQUEST_RESULT, result);
            }
        });
    // When no dialog opened, the callback will not come, so this event is the only answer the
    // screens get.
    if (!opened) Push(FacebookEvent::ADD_FRIEND_REQUEST_ERROR);
}

void FacebookRunner::HandleAppRequestResult(const AppRequestResult& result) {
    // An answer without a recipient list invited nobody, so it ends here without a further event.
    if (!result.To) return;
    const Handle handle{m_alive, this};
    for (const std::string& id : *result.To) {
        if (!SocialIds::IsUserId(id) || id == SocialIds::kMe) {
            io::Log::Warning("Social: an invitee's id is not a social id; it is left out");
            continue;
        }
        // Somebody already on record needs no fetch and is only marked. For the others the record
        // comes back as FRIEND_REQUEST_RESULT, whose handler marks it, shows the popup and stores
        // it.
        if (FBPlayer* known = Service().FBPlayers.Find(id)) {
            known->Invited = true;
            continue;
        }
        // Side by side: each invitee's profile is asked for at once.
        Service().LoadFriendAPI(id, [handle](FBPlayer record) {
            if (FacebookRunner* runner = handle.Get()) {
                runner->Push(FacebookEvent::FRIEND_REQUEST_RESULT, std::move(record));
            }
        });
    }
}

void FacebookRunner::HandleFBFriendAppRequest(FBPlayer record) {
    // Marked before the record is handed on, because HandleFriendFBData moves it into the list.
    record.Invited = true;
    BindingManager::ShowPopup(&BindingManager::FacebookInviteSuccessParent);
    HandleFriendFBData(std::move(record));
}

// --- the login bonus ---------------------------------------------------------------------------

void FacebookRunner::PostInit() {
    PlayerData& data = PlayerData::Instance();
    // An account id already in the player data means that no bonus is offered. Otherwise the offer
    // is shown, and the first id that is not empty pays it after the delay. First keeps a later
    // change of account from paying again.
    if (!data.FBId.Value().empty()) return;
    FirstTimeRewardAvailable.Value(true);
    const Handle handle{m_alive, this};
    m_subscriptions.Add(data.FBId.Where([](const std::string& id) { return !id.empty(); })
                            .First()
                            .Delay(kLoginBonusDelaySeconds)
                            .Subscribe([handle](const std::string&) {
                                if (FacebookRunner* runner = handle.Get()) {
                                    runner->GiveFirstTimeLoginBonus();
                                }
                            }));
}

void FacebookRunner::GiveFirstTimeLoginBonus() {
    if (FundRunner* wallet = FundRunner::Instance()) {
        wallet->AddGems(kLoginBonusGems, "facebookLogin", "rewards");
    } else {
        // Returns before the offer is withdrawn, so FirstTimeRewardAvailable stays true when
        // nothing was paid.
        io::Log::Error("Social: no wallet in this scene; the login bonus is not paid");
        return;
    }
    FirstTimeRewardAvailable.Value(false);
    BindingManager::ShowPopup(&BindingManager::FacebookConnectionSuccessParent);
}

// --- the account sync --------------------------------------------------------------------------

void FacebookRunner::SyncToFacebook(const AccessToken& accessToken, io::Json customInfo,
                                    SyncCallback callback, SyncErrorCallback errorCallback) {
    PlayFabService& backend = PlayFabService::Instance();
    auto result = std::make_shared<io::Json>(io::Json::Object());
    // The test for an empty id comes first, so that a missing user id and a device without a link
    // do not count as a match.
    if (!accessToken.UserId.empty() && accessToken.UserId == backend.LinkedFacebookId) {
        // Already linked to this account: the device stays.
        result->Set("PlayFabId", io::Json::String(backend.LoggedOnPlayerId.Value().value_or("")));
        backend.LoginWithFacebook(accessToken.TokenString, false,
                                  [result, callback](const io::Json&) {
                                      if (callback) callback(*result);
                                  },
                                  {});
        return;
    }
    // Creation is allowed only when the device's account is linked to a different social account.
    // With no link at all the backend must refuse an unknown social account instead of creating
    // one, because that refusal leads to the branch below that links the current account.
    const bool createAccount = !backend.LinkedFacebookId.empty();
    auto info = std::make_shared<io::Json>(std::move(customInfo));
    if (!info->IsObject()) *info = io::Json::Object();
    const std::string token = accessToken.TokenString;
    backend.LoginWithFacebook(
        token, createAccount,
        [info, result, callback](const io::Json& data) {
            // The social account's backend account: this device moves there.
            std::string customId;
            // An existing device id is kept, so the device stays recognisable after it moves; a
            // new one is made only when the stored one is missing, empty or not text.
            if (const io::Json* kept = info->Find("CustomId");
                kept != nullptr && kept->IsString() && !kept->Text().empty()) {
                customId = kept->Text();
            } else {
                customId = io::Guid::NewText();
            }
            const io::Json* ticket = data.IsObject() ? data.Find("SessionTicket") : nullptr;
            const std::string sessionTicket =
                ticket != nullptr && ticket->IsString() ? ticket->Text() : std::string();
            info->Set("CustomId", io::Json::String(customId));
            PlayFabService::Instance().LinkCustomId(
                customId, true, sessionTicket,
                [info, result, callback](const io::Json&) {
                    // Written only after the link succeeded, so a failed link leaves the stored
                    // info untouched. The result still has no PlayFabId on this path, and
                    // RestartCheck takes that as a change of account.
                    PlayFabService::Instance().WriteCustomInfo(*info);
                    if (callback) callback(*result);
                },
                {});
        },
        [result, callback, errorCallback, token,
         userId = accessToken.UserId](const std::string& failure) {
            // Only the backend's refusal of a social account linked to no backend account gets
            // here at once: the account this device is in takes the social link.
            if (failure != PlayFabService::kAccountNotLinked) return;
            PlayFabService& service = PlayFabService::Instance();
            // The device keeps its account here, so the current id is reported and RestartCheck
            // finds no change.
            result->Set("PlayFabId",
                        io::Json::String(service.LoggedOnPlayerId.Value().value_or("")));
            service.LinkFacebookAccount(
                token,
                [result, callback, userId](const io::Json&) {
                    // Remembered once the backend has confirmed the link, so the next login with
                    // this account takes the short path at the top.
                    PlayFabService::Instance().LinkedFacebookId = userId;
                    if (callback) callback(*result);
                },
                errorCallback);
        });
}

void FacebookRunner::RestartCheck(const io::Json& result) {
    // A missing id reads as "". While logged on as X, an answer with X changes nothing, but an
    // empty object gives "", differs from X and restarts. With no backend id on either side the
    // two texts are equal and nothing happens.
    const io::Json* member = result.IsObject() ? result.Find("PlayFabId") : nullptr;
    const std::string id = member != nullptr && member->IsString() ? member->Text() : std::string();
    PlayFabService& backend = PlayFabService::Instance();
    if (id == backend.LoggedOnPlayerId.Value().value_or("")) return;
    // The cloud uploads still queued belong to the account the device leaves.
    backend.ClearCmdQueue();
    PlayerData::Instance().LastSavedToCloud.Value(0);
    // The old account's id is cleared before the init scene loads, so the start-up does not begin
    // with it. Subscribers that wait for an id skip the empty text.
    backend.LoggedOnPlayerId.Value(std::string());
    backend.ShouldLoginImmediately = true;
    SceneLoadHelper::LoadInitScene();
}

// --- gifts -------------------------------------------------------------------------------------

void FacebookRunner::WireGiftCounters() {
    // First of all subscribers of their streams.
    m_subscriptions.Add(
        GiftConsuming.Subscribe([this](const FacebookGift&) { Raise(GiftOpenInProgress); }));
    m_subscriptions.Add(
        GiftConsumeFailed.Subscribe([this](const FacebookGift&) { Lower(GiftOpenInProgress); }));
    m_subscriptions.Add(
        GiftConsumeSuccess.Subscribe([this](const FacebookGift&) { Lower(GiftOpenInProgress); }));
    m_subscriptions.Add(
        GiftSending.Subscribe([this](const std::string&) { Raise(GiftSendInProgress); }));
    m_subscriptions.Add(
        GiftSendingFailed.Subscribe([this](const std::string&) { Lower(GiftSendInProgress); }));
    m_subscriptions.Add(
        GiftSendingSuccess.Subscribe([this](const std::string&) { Lower(GiftSendInProgress); }));

    GiftOpenBlocked = GiftOpenInProgress.Select([](std::int32_t n) { return n != 0; })
                          .ToReadOnlyReactiveProperty();
    GiftSendBlocked = GiftSendInProgress.Select([](std::int32_t n) { return n != 0; })
                          .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(GiftOpenBlocked.AsDisposable());
    m_subscriptions.Add(GiftSendBlocked.AsDisposable());
    // The values in the merged streams are mere signals and are ignored; the answer is computed
    // anew from the gift list each time. The list must therefore be changed before a counter moves
    // or GiftsFetched is pulsed.
    GiftOpenAvailable = rx::Merge(std::vector<rx::Observable<bool>>{
                                      GiftOpenInProgress.Select([](std::int32_t) { return true; }),
                                      GiftsFetched.AsObservable()})
                            .Select([this](bool) { return CountUniqueGifts() > 0; })
                            .ToReadOnlyReactiveProperty(CountUniqueGifts() > 0);
    // Follows the same pattern, but depends on the friend records and their gift times instead of
    // the gift list.
    GiftSendAvailable = rx::Merge(std::vector<rx::Observable<bool>>{
                                      GiftSendInProgress.Select([](std::int32_t) { return true; }),
                                      GiftsFetched.AsObservable()})
                            .Select([this](bool) { return !AreAllPlayersGifted(); })
                            .ToReadOnlyReactiveProperty(!AreAllPlayersGifted());
    m_subscriptions.Add(GiftOpenAvailable.AsDisposable());
    m_subscriptions.Add(GiftSendAvailable.AsDisposable());

    m_subscriptions.Add(GiftConsumeSuccess.Subscribe(
        [this](const FacebookGift& gift) { MaybeSendBackGift(gift.FromId); }));

    // The request list: now, and at every return to the foreground, while logged in.
    const Handle handle{m_alive, this};
    m_pauseListener = app::Application::Instance().AddPauseListener([handle](bool paused) {
        FacebookRunner* runner = handle.Get();
        if (paused || runner == nullptr) return;
        if (runner->IsLoggedToFacebook.Value()) runner->GetAllRequests();
    });
    if (IsLoggedToFacebook.Value()) GetAllRequests();
}

std::int32_t FacebookRunner::CountUniqueGifts() const {
    return static_cast<std::int32_t>(UniqueGifts().size());
}

// Keeps the first gift of each sender. Gifts without a sender share the id "" and count as one:
// senders A, A, B, "", "" give 3. The shown count and OpenAllGifts both rest on this.
std::vector<FacebookGift> FacebookRunner::UniqueGifts() const {
    std::vector<FacebookGift> unique;
    for (const FacebookGift& gift : m_allGifts) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const FacebookGift& g) {
            return g.FromId == gift.FromId;
        });
        if (!seen) unique.push_back(gift);
    }
    return unique;
}

void FacebookRunner::GetAllRequests() {
    // Without a session (logged out while an open was under way) nothing is fetched.
    if (!Service().CurrentAccessToken()) return;
    const Handle handle{m_alive, this};
    Service().GetAllRequests([handle](const GraphResult& result) {
        if (FacebookRunner* runner = handle.Get()) {
            runner->Push(FacebookEvent::ALL_REQUESTS, result);
        }
    });
}

std::optional<FacebookGift> FacebookRunner::ParseGiftData(const io::Json& element) {
    const io::Json* id = Member(&element, "id");
    if (id == nullptr || !id->IsString() || !SocialIds::IsRequestId(id->Text())) {
        return std::nullopt;
    }
    std::string fromId;
    const io::Json* from = Member(&element, "from");
    // A request without a sender object is accepted with the id "". One that has a sender object
    // with a bad id is refused altogether, so that the gift is not taken for an anonymous one.
    if (from != nullptr && from->IsObject()) {
        const io::Json* sender = from->Find("id");
        if (sender == nullptr || !sender->IsString() || !SocialIds::IsUserId(sender->Text()) ||
            sender->Text() == SocialIds::kMe) {
            return std::nullopt;
        }
        fromId = sender->Text();
    }
    return FacebookGift(std::move(fromId), id->Text());
}

std::vector<FacebookGift> FacebookRunner::GiftsOf(const GraphResult& result) {
    std::vector<FacebookGift> gifts;
    if (result.RawResult.empty()) return gifts;
    const io::Json* list = Member(&result.ResultDictionary, "data");
    if (list == nullptr || !list->IsArray()) return gifts;
    std::size_t refused = 0;
    // The limit applies to the entries looked at, not to the gifts found. Entries that are not
    // this game's gifts use it up too, and are skipped without being counted as refused.
    const std::size_t count = std::min(list->Elements().size(), kMaxRequests);
    for (std::size_t i = 0; i < count; ++i) {
        const io::Json& element = list->Elements()[i];
        const io::Json* data = Member(&element, "data");
        if (data == nullptr || !data->IsString() ||
            data->Text() != FacebookAPIService::DefaultGiftData) {
            continue;
        }
        if (std::optional<FacebookGift> gift = ParseGiftData(element)) {
            gifts.push_back(std::move(*gift));
        } else {
            ++refused;
        }
    }
    if (refused > 0) {
        io::Log::Warning("Social: " + std::to_string(refused) +
                         " gift request(s) with an id or a sender that is not a social id left "
                         "out");
    }
    return gifts;
}

void FacebookRunner::HandleAllRequests(const GraphResult& result) {
    // The list is emptied before the count goes to 0 and filled before the count rises, so a
    // subscriber to the count finds a list that agrees with it. A failed answer without text
    // leaves no gifts.
    m_allGifts.clear();
    NumUnopenedGifts.Value(0);
    m_allGifts = GiftsOf(result);
    NumUnopenedGifts.Value(CountUniqueGifts());
    GiftsFetched.OnNext(true);
}

void FacebookRunner::OpenOneGift(const FacebookGift& gift) {
    if (GiftOpenBlocked.Value()) return;
    OpenGift(gift);
}

void FacebookRunner::OpenAllGifts() {
    if (GiftOpenBlocked.Value()) return;
    // The block is tested once, before the loop. Testing it for each gift would stop after the
    // first, whose opening raises the counter. UniqueGifts returns a copy, so an answer that
    // removes gifts from the list does not disturb the loop.
    for (const FacebookGift& gift : UniqueGifts()) OpenGift(gift);
}

void FacebookRunner::OpenGift(const FacebookGift& gift) {
    // Announced before the requests start, because ConsumeGiftsForPlayer may report failure at
    // once. The counter would otherwise be lowered before it was raised and stay at 1, blocking
    // further opens.
    GiftConsuming.OnNext(gift);
    ConsumeGiftsForPlayer(gift);
}

void FacebookRunner::ConsumeGiftsForPlayer(const FacebookGift& gift) {
    // One open deletes every listed request of the sender, not just the one passed in, which
    // matches counting the sender once.
    std::vector<std::string> requests;
    for (const FacebookGift& g : m_allGifts) {
        if (g.FromId == gift.FromId) requests.push_back(g.GiftId);
    }
    if (requests.empty()) {
        // Nothing of the sender is listed any more: nothing is deleted, nothing is earned.
        OpenGiftCallback(gift, false);
        return;
    }
    struct Open {
        std::size_t waiting = 0;
        bool succeeded = true;
    };
    auto open = std::make_shared<Open>();
    // The full number is set before the first request goes out, so no answer can bring the count
    // to 0 early. With 3 requests answered yes, no, yes, it runs 2, 1, 0, and the third answer
    // reports a failure for the whole open.
    open->waiting = requests.size();
    const Handle handle{m_alive, this};
    for (const std::string& request : requests) {
        Service().ConsumeGift(request, [handle, open, gift](const GraphResult& result) {
            open->succeeded = open->succeeded && WasGiftConsumed(result);
            // The test for 0 comes before the decrement because the count is unsigned: a surplus
            // answer is ignored instead of wrapping it to a huge number.
            if (open->waiting == 0 || --open->waiting > 0) return;
            if (FacebookRunner* runner = handle.Get())
                runner->OpenGiftCallback(gift, open->succeeded);
        });
    }
}

bool FacebookRunner::WasGiftConsumed(const GraphResult& result) {
    // An answer counts only with no error, some text and a true "success" member; anything less is
    // a failure.
    if (!result.Error.empty() || result.RawResult.empty()) return false;
    const io::Json* success = Member(&result.ResultDictionary, "success");
    return success != nullptr && success->BoolValue();
}

void FacebookRunner::OpenGiftCallback(const FacebookGift& gift, bool succeeded) {
    // On failure the list stays unchanged, so the sender's gifts can be opened again.
    if (!succeeded) {
        GiftConsumeFailed.OnNext(gift);
        return;
    }
    // The gifts are removed before success is announced, since that event lowers the counter and
    // so makes GiftOpenAvailable count the list again.
    std::erase_if(m_allGifts, [&](const FacebookGift& g) { return g.FromId == gift.FromId; });
    NumUnopenedGifts.Value(CountUniqueGifts());
    GiftConsumeSuccess.OnNext(gift);
    // GiftsOf reads a limited number of entries, so further gifts may be waiting once the listed
    // ones are gone.
    if (m_allGifts.empty()) GetAllRequests();
}

void FacebookRunner::MaybeSendBackGift(const std::string& id) {
    // Sends nothing itself: it notes whom GiftBackPlayers will answer. A sender is noted once, and
    // only when on record and past the cooldown.
    if (std::find(m_consumedFrom.begin(), m_consumedFrom.end(), id) != m_consumedFrom.end()) return;
    const FBPlayer* player = Service().FBPlayers.Find(id);
    if (player == nullptr || !CanGiftPlayer(*player)) return;
    m_consumedFrom.push_back(id);
}

bool FacebookRunner::CanGiftPlayer(const FBPlayer& player) {
    if (player.Id == PlayerData::Instance().FBId.Value()) return false;
    // A negative cooldown (a tampered setting) counts as none.
    const std::int64_t cooldown =
        static_cast<std::int64_t>(std::max(0, GameSettings::Instance().GiftSendCooldown)) *
        kTicksPerSecond;
    // A friend can be gifted again from the exact tick on which the cooldown ends. The sum
    // saturates, so a very large stored time stays in the future instead of wrapping to a negative
    // one that would allow the gift.
    return ServerTimeService::NowTicks() >=
           engine::SaturatingAdd<std::int64_t>(player.GiftTimeStamp, cooldown);
}

bool FacebookRunner::AreAllPlayersGifted() const {
    const std::string& own = PlayerData::Instance().FBId.Value();
    for (const auto& [id, player] : Service().FBPlayers) {
        if (player.Id == own) continue;
        if (CanGiftPlayer(player)) return false;
    }
    // Also the answer for an empty list, so GiftSendAvailable is false when there are no friends.
    return true;
}

void FacebookRunner::GiftPlayer(const std::string& to, const std::string& message,
                                const std::string& title) {
    if (GiftSendBlocked.Value()) return;
    GiftPlayers({to}, message, title);
}

void FacebookRunner::GiftAllPlayers(const std::string& message, const std::string& title) {
    if (GiftSendBlocked.Value()) return;
    std::vector<std::string> ids;
    for (const auto& [id, player] : Service().FBPlayers) {
        // Friends beyond the limit are left out in record order. Their gift time is not touched,
        // so they can still be gifted in a later round.
        if (ids.size() >= kMaxGiftRecipients) break;
        if (CanGiftPlayer(player)) ids.push_back(id);
    }
    GiftPlayers(ids, message, title);
}

void FacebookRunner::GiftBackPlayers(const std::string& message, const std::string& title) {
    if (m_consumedFrom.empty()) return;
    // The list is copied and emptied before sending, so senders noted while the request is open
    // start a new list. A failed send does not put the old ones back.
    const std::vector<std::string> ids = m_consumedFrom;
    m_consumedFrom.clear();
    GiftPlayers(ids, message, title);
}

void FacebookRunner::GiftPlayers(const std::vector<std::string>& ids, const std::string& message,
                                 const std::string& title) {
    std::vector<std::string> recipients;
    for (const std::string& id : ids) {
        if (SocialIds::IsUserId(id) && id != SocialIds::kMe) {
            recipients.push_back(id);
        } else {
            io::Log::Warning("Social: a gift's recipient is not a social id; it is left out");
        }
    }
    // Announced for the filtered list, the same one that the callback captures, so the counter
    // goes down by as much as it went up: of 3 ids with 1 refused, it rises by 2 and later falls
    // by 2.
    for (const std::string& id : recipients) GiftSending.OnNext(id);
    const Handle handle{m_alive, this};
    Service().GiftWithDirectRequest(recipients, message, title,
                                    [handle, recipients](const AppRequestResult& result) {
                                        if (FacebookRunner* runner = handle.Get()) {
                                            runner->GiftSentCallback(recipients, result);
                                        }
                                    });
}

bool FacebookRunner::WasGiftSent(const AppRequestResult& result) {
    return result.Error.empty() && !result.Cancelled;
}

void FacebookRunner::GiftSentCallback(const std::vector<std::string>& ids,
                                      const AppRequestResult& result) {
    if (!WasGiftSent(result)) {
        for (const std::string& id : ids) GiftSendingFailed.OnNext(id);
        return;
    }
    // Read once, so everyone in the same send gets the same time and becomes giftable again
    // together.
    const std::int64_t now = ServerTimeService::NowTicks();
    for (const std::string& id : ids) {
        // The time is set before success is announced, because that event makes GiftSendAvailable
        // check the cooldowns. If the record is gone, for example after a logout, the event still
        // goes out, as the counter has to come down.
        if (FBPlayer* player = Service().FBPlayers.Find(id)) player->SetGiftTimeStamp(now);
        GiftSendingSuccess.OnNext(id);
    }
}

}  // namespace delve
