/*
 * Serves a small in-memory social graph over HTTP, so that a client can be tested against both
 * good and bad answers. The constructor registers the routes; the test fills in users, tokens,
 * friends and requests, and the handlers turn that state into JSON or PNG bytes. The graph
 * handlers first ask Misbehave whether a scripted fault applies, then Authorised for the token's
 * user, and only then build the usual answer; pictures skip the token. Handlers and test calls run
 * on different threads and share the graph under m_mutex, while m_changed wakes the handlers that
 * are holding an answer back.
 */
#include "tests/support/GraphServer.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "core/helpers/PngTexture.h"
#include "platform/ui/Texture2D.h"

namespace delve::testing {
namespace {

// Bounds the waits in Misbehave, so a test that never calls ReleaseHeld still gets its request
// finished.
constexpr auto kLongestHold = std::chrono::seconds(60);
constexpr std::size_t kFriendsPage = 100;

// A request without the parameter yields an empty string, which Authorised looks up like any other
// token.
std::string TokenOf(const httplib::Request& req) {
    return req.has_param("access_token") ? req.get_param_value("access_token") : std::string();
}

// Overwrites four bytes in place, highest first, as PNG stores its numbers: 30000 is 0x7530 and
// becomes 00 00 75 30. The string must already reach to at + 3.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>((value >> 24) & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 16) & 0xFF);
    bytes[at + 2] = static_cast<char>((value >> 8) & 0xFF);
    bytes[at + 3] = static_cast<char>(value & 0xFF);
}

}  // namespace

// httplib tries the handlers of a method in the order they were registered. The catch-all "/(.+)"
// must therefore come after "/me", "/me/apprequests" and the pictures, or it would take their
// requests as profile ids.
GraphServer::GraphServer() {
    httplib::Server& s = m_loopback.Server();
    s.Get(R"(/me)", [this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(m_mutex);
        // This must come before Authorised. A held answer unlocks the mutex while it waits, and an
        // AddUser in that time can move the users and leave an earlier User pointer dangling.
        if (Misbehave(Route::Me, res, lock)) return;
        const User* user = Authorised(req, res);
        if (user == nullptr) return;
        // Reads and clears the flag in one step, so the long list goes into one answer only.
        const bool unpaged = std::exchange(m_unpaged, false);
        res.set_content(Profile(*user, true, TokenOf(req), unpaged).dump(), "application/json");
    });
    s.Get(R"(/me/apprequests)", [this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(m_mutex);
        if (Misbehave(Route::Requests, res, lock)) return;
        const User* user = Authorised(req, res);
        if (user == nullptr) return;
        Json data = Json::array();
        // A user who has received nothing gets an empty entry here, and so an empty "data" array
        // rather than an error.
        for (const Request& request : m_requests[user->id]) {
            Json element = Json::object();
            element["application"] = Json{{"name", "Delve"}, {"id", "1111"}};
            element["created_time"] = "2024-01-01T00:00:00+0000";
            if (request.fromId) element["from"] = Json{{"name", "Friend"}, {"id", *request.fromId}};
            element["message"] = "A gift for you";
            element["to"] = Json{{"name", user->firstName}, {"id", user->id}};
            element["data"] = request.data;
            element["id"] = request.id;
            data.push_back(std::move(element));
        }
        Json answer = Json::object();
        answer["data"] = std::move(data);
        answer["paging"] = Json{{"cursors", Json{{"before", "QVFIUj"}, {"after", "QVFIUk"}}}};
        res.set_content(answer.dump(), "application/json");
    });
    s.Get(R"(/pictures/(\d+)\.png)",
          [this](const httplib::Request& req, httplib::Response& res) { ServePicture(req, res); });
    s.Get(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(m_mutex);
        if (Misbehave(Route::Profile, res, lock)) return;
        if (Authorised(req, res) == nullptr) return;
        const std::string id = req.matches[1];
        const auto user =
            std::find_if(m_users.begin(), m_users.end(), [&](const User& u) { return u.id == id; });
        if (user == m_users.end()) {
            GraphError(res, "Unsupported get request. Object with ID does not exist", 100);
            return;
        }
        // Another person's profile leaves out the friends, which only "/me" lists.
        res.set_content(Profile(*user, false, TokenOf(req)).dump(), "application/json");
    });
    s.Delete(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(m_mutex);
        if (Misbehave(Route::Delete, res, lock)) return;
        const User* user = Authorised(req, res);
        if (user == nullptr) return;
        const std::string id = req.matches[1];
        // Only the requests received by the token's user are searched, so the id of somebody
        // else's request is answered as one that does not exist.
        std::vector<Request>& received = m_requests[user->id];
        const auto found = std::find_if(received.begin(), received.end(),
                                        [&](const Request& r) { return r.id == id; });
        if (found == received.end()) {
            GraphError(res, "Unsupported delete request. Object with ID does not exist", 100);
            return;
        }
        received.erase(found);
        res.set_content(R"({"success":true})", "application/json");
    });
}

// Held handlers have to be woken before Stop, which waits for the server's thread and would
// otherwise sit out their hold. Stop is called here rather than left to m_loopback's own
// destructor: that member is declared first and so destroyed last, after the mutex and maps that
// running handlers use.
GraphServer::~GraphServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_loopback.Stop();
}

void GraphServer::Start() {
    m_loopback.Start();
}

std::string GraphServer::BaseUrl() const {
    return m_loopback.BaseUrl();
}

// A user's position in m_users is also the number in the picture's address, so the order of adding
// matters: the third user added has "/pictures/2.png".
void GraphServer::AddUser(User user) {
    std::lock_guard lock(m_mutex);
    m_users.push_back(std::move(user));
}

void GraphServer::AddToken(const std::string& token, const std::string& userId) {
    std::lock_guard lock(m_mutex);
    m_tokens[token] = userId;
}

void GraphServer::AddFriend(const std::string& userId, const std::string& friendId) {
    std::lock_guard lock(m_mutex);
    for (User& user : m_users) {
        if (user.id == userId) user.friends.push_back(friendId);
    }
}

// The user need not have been added yet, as the requests are kept by id alone.
void GraphServer::AddRequest(const std::string& userId, Request request) {
    std::lock_guard lock(m_mutex);
    m_requests[userId].push_back(std::move(request));
}

std::vector<GraphServer::Request> GraphServer::RequestsOf(const std::string& userId) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_requests.find(userId);
    return it == m_requests.end() ? std::vector<Request>() : it->second;
}

std::string GraphServer::PictureUrlOf(const std::string& userId) const {
    std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < m_users.size(); ++i) {
        if (m_users[i].id == userId) {
            return BaseUrl() + "/pictures/" + std::to_string(i) + ".png";
        }
    }
    // An unknown user gets an address whose index lies far beyond the users a test adds, which
    // ServePicture answers with a 404.
    return BaseUrl() + "/pictures/999999.png";
}

// A route has one script at a time, so a new call replaces what was left of the previous one, and
// a count of zero turns it off.
void GraphServer::Script(Route route, Fault fault, int times) {
    std::lock_guard lock(m_mutex);
    // ReleaseHeld leaves its flag set. Without this reset, a hold scripted after an earlier
    // release would be answered at once.
    if (fault.kind == FaultKind::Hold || fault.kind == FaultKind::Late) m_releaseHeld = false;
    m_scripted[route] = Scripted{fault, times};
}

void GraphServer::ReleaseHeld() {
    {
        std::lock_guard lock(m_mutex);
        m_releaseHeld = true;
    }
    m_changed.notify_all();
}

// Requests are recorded once their handler has returned, so a held one shows up only after its
// wait has ended.
std::vector<LoopbackServer::Recorded> GraphServer::Requests() const {
    return m_loopback.Requests();
}

std::vector<LoopbackServer::Recorded> GraphServer::RequestsTo(const std::string& prefix) const {
    std::vector<LoopbackServer::Recorded> found;
    // The loop runs over a copy made for this call, so moving elements out of it leaves the
    // server's record whole. The prefix "/me" also finds "/me/apprequests".
    for (LoopbackServer::Recorded& r : m_loopback.Requests()) {
        if (r.path.starts_with(prefix)) found.push_back(std::move(r));
    }
    return found;
}

// Uses up one of the route's scripted faults. Returns true when `res` is already filled in and the
// handler must stop, and false when the handler should go on to its usual answer, which is also
// the case after Late and Unpaged. The caller passes its held lock so that the waits can release
// it.
bool GraphServer::Misbehave(Route route, httplib::Response& res,
                            std::unique_lock<std::mutex>& lock) {
    const auto it = m_scripted.find(route);
    if (it == m_scripted.end() || it->second.times <= 0) return false;
    --it->second.times;
    const Fault fault = it->second.fault;
    switch (fault.kind) {
        case FaultKind::ErrorAnswer:
            GraphError(res, "An unknown error has occurred.", 1);
            break;
        case FaultKind::HttpError:
            res.status = fault.status;
            res.set_content("Internal Server Error", "text/plain");
            break;
        case FaultKind::Hold:
            // The wait unlocks the mutex, so other requests and the test's own calls, ReleaseHeld
            // among them, can get through meanwhile.
            m_changed.wait_for(lock, kLongestHold, [this] { return m_releaseHeld || m_stopping; });
            res.status = 503;
            res.set_content("Service Unavailable", "text/plain");
            break;
        case FaultKind::Late:
            m_changed.wait_for(lock, kLongestHold, [this] { return m_releaseHeld || m_stopping; });
            // The mutex is held again here, so the handler answers from the graph as it stands
            // after the wait, not as it was when the request came in.
            return false;
        case FaultKind::Malformed:
            res.set_content(R"({"id":"1","first_name":)", "application/json");
            break;
        case FaultKind::NotPng:
            res.set_content("<html>not a picture</html>", "image/png");
            break;
        case FaultKind::HugePng:
            res.set_content(HugeHeaderPng(), "image/png");
            break;
        case FaultKind::TruncatedPng:
            res.set_content(TruncatedPng(), "image/png");
            break;
        case FaultKind::Oversized:
            res.set_content(std::string(2u * 1024u * 1024u, 'x'), "image/png");
            break;
        case FaultKind::Unpaged:
            // Only leaves a note for the "/me" handler, which builds the answer itself.
            m_unpaged = true;
            return false;
    }
    return true;
}

// The pointer refers into m_users, so it is good only while the caller keeps m_mutex locked. On
// null the error answer has already been written.
const GraphServer::User* GraphServer::Authorised(const httplib::Request& req,
                                                 httplib::Response& res) const {
    const auto token = m_tokens.find(TokenOf(req));
    if (token == m_tokens.end()) {
        GraphError(res, "Invalid OAuth access token - Cannot parse access token", 190);
        return nullptr;
    }
    for (const User& user : m_users) {
        if (user.id == token->second) return &user;
    }
    GraphError(res, "Invalid OAuth access token - the user is gone", 190);
    return nullptr;
}

// Reads the users without locking, so the caller must hold m_mutex.
GraphServer::Json GraphServer::Profile(const User& user, bool withFriends, const std::string& token,
                                       bool unpaged) const {
    const auto pictureOf = [this](const User& u) {
        Json data = Json::object();
        data["height"] = 120;
        data["is_silhouette"] = false;
        if (u.pictureUrl) {
            data["url"] = *u.pictureUrl;
        } else {
            // Finds the index by address, not by id, so `u` must be an element of m_users and not
            // a copy.
            const auto at = std::find_if(m_users.begin(), m_users.end(),
                                         [&](const User& other) { return &other == &u; });
            data["url"] = BaseUrl() + "/pictures/" +
                          std::to_string(static_cast<std::size_t>(at - m_users.begin())) + ".png";
        }
        data["width"] = 120;
        return Json{{"data", std::move(data)}};
    };
    Json profile = Json::object();
    if (user.hasId) profile["id"] = user.id;
    if (user.hasName) profile["first_name"] = user.firstName;
    profile["picture"] = pictureOf(user);
    if (!withFriends) return profile;
    Json friends = Json::array();
    for (const std::string& id : user.friends) {
        // With 250 friends the page stops at 100 entries, while "total_count" below still says 250
        // and a "next" link is added. An unpaged answer lists all 250.
        if (!unpaged && friends.size() >= kFriendsPage) break;
        const auto found =
            std::find_if(m_users.begin(), m_users.end(), [&](const User& u) { return u.id == id; });
        Json entry = Json::object();
        entry["first_name"] = found != m_users.end() ? found->firstName : std::string("Friend");
        entry["id"] = id;
        if (found != m_users.end()) entry["picture"] = pictureOf(*found);
        friends.push_back(std::move(entry));
    }
    Json page = Json::object();
    page["data"] = std::move(friends);
    Json paging = Json{{"cursors", Json{{"before", "QVFIUk"}, {"after", "QVFIUl"}}}};
    if (user.friends.size() > kFriendsPage) {
        paging["next"] = BaseUrl() + "/" + user.id + "/friends?access_token=" + token +
                         "&limit=100&after=QVFIUl";
    }
    page["paging"] = std::move(paging);
    page["summary"] = Json{{"total_count", user.friends.size()}};
    profile["friends"] = std::move(page);
    return profile;
}

// Every graph error goes out with status 400; clients tell the cases apart by the code in the
// body, such as 190 for a token and 100 for a missing object.
void GraphServer::GraphError(httplib::Response& res, const std::string& message, int code) {
    Json error = Json::object();
    error["message"] = message;
    error["type"] = "OAuthException";
    error["code"] = code;
    error["fbtrace_id"] = "AbCdEf";
    res.status = 400;
    res.set_content(Json{{"error", std::move(error)}}.dump(), "application/json");
}

void GraphServer::ServePicture(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(m_mutex);
    if (Misbehave(Route::Picture, res, lock)) return;
    const std::size_t index = std::stoul(std::string(req.matches[1]));
    // Indexes count from zero, so with three users "/pictures/3.png" is the first to be missing.
    if (index >= m_users.size()) {
        res.status = 404;
        res.set_content("Not Found", "text/plain");
        return;
    }
    // Each user's picture is its own size, so a test can tell whose picture a file holds.
    const int side = 8 + static_cast<int>(index % 50);
    // Index 0 gives a picture of 8 by 8 pixels, index 3 one of 11 by 11.
    res.set_content(PngBytes(side, side), "image/png");
}

std::string GraphServer::PngBytes(int width, int height) {
    ui::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, engine::Color(0.2f, 0.6f, 0.9f, 1.0f));
    }
    return PngTexture::Encode(picture).Value();
}

std::string GraphServer::HugeHeaderPng() {
    // A valid picture whose header is made to claim 30,000 by 30,000 pixels (with its check sum
    // mended, so that only the size is wrong).
    std::string bytes = PngBytes(1, 1);
    // A PNG opens with an 8-byte signature, then the header chunk's length at 8, its type at 12,
    // the width at 16 and the height at 20.
    PutBigEndian(bytes, 16, 30000);
    PutBigEndian(bytes, 20, 30000);
    const auto* chunk = reinterpret_cast<const Bytef*>(bytes.data() + 12);
    // The check sum covers the chunk's type and its data, 4 + 13 = 17 bytes from offset 12, and is
    // stored right behind them at 29. It has to be computed after both sizes are written.
    PutBigEndian(bytes, 29, static_cast<std::uint32_t>(crc32(0L, chunk, 17)));
    return bytes;
}

std::string GraphServer::TruncatedPng() {
    const std::string bytes = PngBytes(64, 64);
    // The cut loses the closing chunk, which is the last thing in a PNG.
    return bytes.substr(0, bytes.size() / 2);
}

}  // namespace delve::testing
