/*
 * Runs the game's side of the social session: it starts the SDK, logs in and out, reads profiles
 * over the graph and sends app requests. A profile read has two stages: the graph answer becomes
 * an FBPlayer, then its picture is downloaded, and the caller's callback gets the record only once
 * the picture is there. SDK answers and retries can outlive the service, so they hold a weak
 * pointer to m_alive and drop out when it has expired. InitializeFB comes first, because it loads
 * the stored data and gives the SDK its graph root.
 */
#include "online/social/FacebookAPIService.h"

#include <utility>

#include "core/config/ProductSettings.h"
#include "core/lifetimes/RoutineHost.h"
#include "core/settings/GameSettings.h"
#include "online/social/FacebookDataHandler.h"
#include "online/social/GraphAddress.h"
#include "online/social/GraphUtil.h"
#include "online/social/SocialIds.h"
#include "platform/app/Application.h"
#include "platform/engine/routines/Wait.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

using GraphMethod = sdk::SocialNetwork::GraphMethod;

// Runs `then` after `seconds` of game time, unless `alive` has expired by then.
engine::Routine After(double seconds, std::function<void()> then, std::weak_ptr<int> alive) {
    // The parameters are taken by value, so the coroutine's frame owns them across the wait;
    // references to the caller's temporaries would dangle once the routine suspends.
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    // Checked after the wait and not before it, since the service may be destroyed in between and
    // `then` may hold a bare pointer to it.
    if (!alive.expired() && then) then();
}

}  // namespace

FacebookAPIService::~FacebookAPIService() {
    // The token goes first, so a picture callback that runs while the HTTP client is being torn
    // down already finds it expired and leaves the members alone.
    m_alive.reset();
    m_pictures.reset();
}

void FacebookAPIService::InitializeFB() {
    if (Inited()) return;
    FacebookDataHandler::Instance().Load(*this);
    sdk::SocialNetwork& sdk = Sdk();
    // Set before activation or Init, so the SDK has its graph address before anything can be asked
    // of it.
    sdk.SetGraphRoot(GraphRoot());
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        std::weak_ptr<int> alive = m_alive;
        sdk.Init(
            GameSettings::Instance().FacebookAppId,
            [this, alive] {
                if (!alive.expired()) OnInitComplete();
            },
            [](bool) {});
    }
    // Set without waiting for Init's answer: Inited means that the start was made, not that the
    // SDK is ready.
    SetInited(true);
}

void FacebookAPIService::OnInitComplete() {
    sdk::SocialNetwork& sdk = Sdk();
    // The completion call alone does not count as success; the SDK's own state decides, and a
    // failure leaves IsLoggedToFB as it was.
    if (!sdk.IsInitialized()) {
        io::Log::Warning(kInitFailed);
        return;
    }
    sdk.ActivateApp();
    // A session the SDK already holds at start counts as logged in here, without a call of Login.
    IsLoggedToFB.Value(sdk.IsLoggedIn());
}

void FacebookAPIService::Login(std::function<void(const LoginResult&)> callback) {
    std::weak_ptr<int> alive = m_alive;
    Sdk().LogInWithReadPermissions(
        {"public_profile", "user_friends"},
        [this, alive, callback = std::move(callback)](const LoginResult& result) {
            if (alive.expired()) return;
            // The flag follows the SDK's session and not the result, so a cancelled attempt does
            // not hide a session that still stands. It is set before the callback, which can
            // therefore rely on it.
            IsLoggedToFB.Value(Sdk().IsLoggedIn());
            if (callback) callback(result);
        });
}

// The flag falls in either case; the return value tells only whether the SDK had a session to end.
bool FacebookAPIService::LogOut() {
    IsLoggedToFB.Value(false);
    sdk::SocialNetwork& sdk = Sdk();
    if (!sdk.IsLoggedIn()) return false;
    sdk.LogOut();
    return true;
}

// Lowers the game's flag alone. The SDK's session is not ended, so CurrentAccessToken can still
// give a token afterwards.
void FacebookAPIService::ResetFacebookLogin() {
    IsLoggedToFB.Value(false);
}

std::optional<FacebookAPIService::AccessToken> FacebookAPIService::CurrentAccessToken() const {
    return Sdk().CurrentAccessToken();
}

// The callback runs only when both the profile and its picture have arrived. After a graph error,
// a refused id or the last failed picture attempt it never runs, so a caller must not wait on it
// to go on.
void FacebookAPIService::LoadMyDataAPI(MyDataDelegate callback) {
    std::weak_ptr<int> alive = m_alive;
    Sdk().API(
        std::string(meQueryString), GraphMethod::Get,
        [this, alive, callback = std::move(callback)](const GraphResult& result) {
            if (alive.expired()) return;
            if (!result.Error.empty()) {
                io::Log::Warning(
                    "Social: the own profile could not be read; it is asked for again at "
                    "the next login or start of the game");
                return;
            }
            const io::Json& answer = result.ResultDictionary;
            std::map<std::string, std::string> profile = GraphUtil::DeserializeJSONProfile(answer);
            std::vector<io::Json> friends = GraphUtil::DeserializeJSONFriends(answer);
            const auto id = profile.find("id");
            // An answer without an id falls back on SocialIds::kMe, which then has to pass the
            // same check as an id from the answer.
            std::string ownId = id != profile.end() ? id->second : std::string(SocialIds::kMe);
            if (!SocialIds::IsUserId(ownId)) {
                io::Log::Warning(
                    "Social: the own profile names an id that is not a social id; it is "
                    "left out");
                return;
            }
            // Indexing the map yields an empty name when the answer has no first name, so that
            // alone does not lose the profile. The chunk is the player's value at the time of the
            // answer; a friend's record starts with 0 there.
            FBPlayer record(std::move(ownId), profile["first_name"], false, false,
                            PlayerData::Instance().LifetimeChunk.Value(), 0);
            LoadMyPicture(GraphUtil::DeserializePictureURL(answer).value_or(std::string()),
                          std::move(record), std::move(friends), callback);
        });
}

void FacebookAPIService::LoadFriendAPI(const std::string& id, FriendDataDelegate callback) {
    // The id becomes part of the request path, so it is checked before anything is sent: "123"
    // asks for "/123" followed by kFriendQuery.
    if (!SocialIds::IsUserId(id)) {
        io::Log::Warning("Social: a friend's id is not a social id; the friend is left out");
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    Sdk().API(
        "/" + id + std::string(kFriendQuery), GraphMethod::Get,
        [this, alive, id, callback = std::move(callback)](const GraphResult& result) {
            if (alive.expired()) return;
            if (!result.Error.empty()) {
                io::Log::Warning(
                    "Social: a friend's profile could not be read; the friends after it "
                    "wait for the next fetch");
                return;
            }
            std::map<std::string, std::string> profile =
                GraphUtil::DeserializeJSONProfile(result.ResultDictionary);
            // The record takes the id asked for, not the answer's.
            FBPlayer record(id, profile["first_name"], false, false, 0, 0);
            LoadFriendPicture(
                GraphUtil::DeserializePictureURL(result.ResultDictionary).value_or(std::string()),
                std::move(record), callback);
        });
}

// The record and the friends wait inside the closure while the picture loads. Nothing else here
// keeps them, so they vanish with it when the loader gives up.
void FacebookAPIService::LoadMyPicture(const std::string& url, FBPlayer record,
                                       std::vector<io::Json> friends, MyDataDelegate callback) {
    LoadPicture(url, kPictureRetries,
                [record = std::move(record), friends = std::move(friends),
                 callback = std::move(callback)](std::shared_ptr<ui::Texture2D> picture) mutable {
                    record.ProfilePicture = std::move(picture);
                    // Moving the captures out empties them, so this closure may run only once.
                    // LoadPicture keeps to that: it calls `done` on the attempt that succeeds and
                    // starts no other.
                    if (callback) callback(std::move(record), std::move(friends));
                });
}

void FacebookAPIService::LoadFriendPicture(const std::string& url, FBPlayer record,
                                           FriendDataDelegate callback) {
    LoadPicture(url, kPictureRetries,
                [record = std::move(record),
                 callback = std::move(callback)](std::shared_ptr<ui::Texture2D> picture) mutable {
                    record.ProfilePicture = std::move(picture);
                    if (callback) callback(std::move(record));
                });
}

// Each failed attempt schedules the next with one retry fewer, and `done` runs only on success.
// Started with 2, say, the attempts run with 2, 1 and 0 left: three downloads, and the failure at
// 0 ends the chain with the warning.
void FacebookAPIService::LoadPicture(const std::string& url, int retriesLeft,
                                     std::function<void(std::shared_ptr<ui::Texture2D>)> done) {
    // Made for the first picture and then shared by later ones, including downloads that overlap.
    if (!m_pictures) m_pictures = std::make_unique<io::Http>();
    // Worked out again for each attempt, so a graph root changed between two tries takes effect on
    // the next.
    const bool loopback = GraphAddress::IsLoopbackHttp(GraphRoot());
    std::weak_ptr<int> alive = m_alive;
    GraphUtil::LoadImgFromURL(
        url,
        [this, alive, url, retriesLeft, done](std::shared_ptr<ui::Texture2D> picture) {
            if (alive.expired()) return;
            if (picture) {
                done(std::move(picture));
                return;
            }
            if (retriesLeft <= 0) {
                io::Log::Warning("Social: the picture " + io::Http::RedactUrl(url) +
                                 " gave no usable picture " + std::to_string(kPictureRetries + 1) +
                                 " times; its profile is left out of this fetch");
                return;
            }
            // The wait runs on the routine host and not on this object, so the routine can outlast
            // the service; the token handed to After is what keeps the retry from using a dead
            // `this`.
            RoutineHost::StartRoutine(After(
                kPictureRetrySeconds,
                [this, url, retriesLeft, done] { LoadPicture(url, retriesLeft - 1, done); },
                alive));
        },
        *m_pictures, m_pictureTimeout, loopback, m_alive);
}

// True means that the dialog was asked for, not that a request was sent; the outcome comes through
// the callback. After false the callback never runs.
bool FacebookAPIService::CallAppRequestAsFriendSelector(
    const std::string& message, const std::string& title,
    std::function<void(const AppRequestResult&)> callback) {
    if (app::Application::Instance().Reachability() == app::InternetReachability::NotReachable) {
        return false;
    }
    sdk::SocialNetwork::AppRequestDialog dialog;
    dialog.Message = message;
    dialog.MaxRecipients = 0;
    dialog.Title = title;
    std::weak_ptr<int> alive = m_alive;
    Sdk().AppRequest(dialog, [alive, callback = std::move(callback)](const AppRequestResult& r) {
        if (!alive.expired() && callback) callback(r);
    });
    return true;
}

void FacebookAPIService::GiftWithDirectRequest(
    const std::vector<std::string>& to, const std::string& message, const std::string& title,
    std::function<void(const AppRequestResult&)> callback) {
    sdk::SocialNetwork::AppRequestDialog dialog;
    dialog.Message = message;
    // The network's request dialog expects an object id along with the "send" action, so the two
    // are set as a pair.
    dialog.ActionType = "send";
    dialog.ObjectId = GameSettings::Instance().FacebookOGObjectId;
    // A refused id drops that recipient alone: three ids with one refused leave two in the dialog.
    for (const std::string& id : to) {
        if (SocialIds::IsUserId(id)) {
            dialog.To.push_back(id);
        } else {
            io::Log::Warning("Social: a gift's recipient is not a social id; it is left out");
        }
    }
    dialog.Data = std::string(DefaultGiftData);
    dialog.Title = title;
    std::weak_ptr<int> alive = m_alive;
    Sdk().AppRequest(dialog, [alive, callback = std::move(callback)](const AppRequestResult& r) {
        if (!alive.expired() && callback) callback(r);
    });
}

void FacebookAPIService::GetAllRequests(std::function<void(const GraphResult&)> callback) {
    const std::optional<AccessToken> token = CurrentAccessToken();
    // Without a session nothing is sent and the callback never runs, unlike ConsumeGift, which
    // reports the same case as an error.
    if (!token) return;
    std::weak_ptr<int> alive = m_alive;
    // The token is escaped because a character such as & or + in it would be read as query syntax.
    Sdk().API(std::string(kRequestsPath) + io::Http::EscapeQueryValue(token->TokenString),
              GraphMethod::Get, [alive, callback = std::move(callback)](const GraphResult& r) {
                  if (!alive.expired() && callback) callback(r);
              });
}

// Refusals are answered too, as a result with Error filled in. The session is checked first, so a
// bad id without a session reports "no social session".
void FacebookAPIService::ConsumeGift(const std::string& requestObjectID,
                                     std::function<void(const GraphResult&)> callback) {
    const std::optional<AccessToken> token = CurrentAccessToken();
    if (!token) {
        AnswerLater(std::move(callback), "no social session");
        return;
    }
    // The id alone names the object to delete, so a text of another form must not reach the
    // request.
    if (!SocialIds::IsRequestId(requestObjectID)) {
        io::Log::Warning("Social: a gift's request id is not a request id; it is not deleted");
        AnswerLater(std::move(callback), "not a request id");
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    Sdk().API(
        "/" + requestObjectID + "?access_token=" + io::Http::EscapeQueryValue(token->TokenString),
        GraphMethod::Delete, [alive, callback = std::move(callback)](const GraphResult& r) {
            if (!alive.expired() && callback) callback(r);
        });
}

void FacebookAPIService::AnswerLater(std::function<void(const GraphResult&)> callback,
                                     std::string error) {
    std::weak_ptr<int> alive = m_alive;
    // Posted and not called on the spot, so a refusal reaches the caller after its own call, as a
    // network answer would.
    io::MainThreadQueue::Instance().Post(
        [alive, callback = std::move(callback), error = std::move(error)] {
            if (alive.expired() || !callback) return;
            GraphResult result;
            result.Error = error;
            callback(result);
        });
}

void FacebookAPIService::SaveFBData() {
    // Before the players are loaded, a save could write an unfilled set over the stored one.
    if (m_fbPlayersLoaded) FacebookDataHandler::Instance().Save(*this);
}

std::string FacebookAPIService::GraphRoot() const {
    // Returned without another check, because SetGraphRoot stores only what GraphAddress::Root
    // accepted.
    if (m_graphRootOverride) return *m_graphRootOverride;
    const std::string& product = ProductSettings::Instance().GraphBaseUrl();
    if (std::optional<std::string> root = GraphAddress::Root(product, false)) return *root;
    // The root is asked for again at each picture attempt, so without this flag a refused address
    // would fill the log.
    if (!m_refusedRootLogged) {
        m_refusedRootLogged = true;
        io::Log::Error("Social: the graph address " + io::Http::RedactUrl(product) +
                       " is refused (it must be https without a path); nothing is asked of the "
                       "social graph");
    }
    return std::string();
}

// A refused address returns early and leaves the earlier override and the SDK's root in force; an
// empty one removes the override.
bool FacebookAPIService::SetGraphRoot(const std::string& url) {
    if (url.empty()) {
        m_graphRootOverride.reset();
    } else {
        // The true admits http to this machine, which the product's address, checked with false,
        // may not use.
        std::optional<std::string> root = GraphAddress::Root(url, true);
        if (!root) {
            io::Log::Error("Social: the graph address " + io::Http::RedactUrl(url) +
                           " is refused (https, or http to this machine, without a path)");
            return false;
        }
        m_graphRootOverride = std::move(root);
    }
    // Goes through GraphRoot and not `url`, so that clearing the override hands the SDK the
    // product's root again.
    Sdk().SetGraphRoot(GraphRoot());
    return true;
}

}  // namespace delve
