#pragma once
// A social graph on the loopback server, for tests of the social client:
// - GET "/me?fields=..." the token's user: "id", "first_name", "picture" (an address under
//   "/pictures/") and "friends" with the first page of at most 100 friends and a paging link;
// - GET "/" + id + "?fields=..." one person's profile;
// - GET "/me/apprequests" the requests the token's user received: elements with "id", "from"
//   (unless a request names no sender), "data", "message";
// - DELETE "/" + request id: removes the request, answering {"success": true};
// - GET "/pictures/<n>.png" the users' pictures, PNG bytes.
// A missing or unknown "access_token" is refused with the graph's error answer (400, an OAuth
// error object); so is a profile or request that does not exist.
//
// Each route can be scripted to misbehave for its next requests: the graph's error answer, an
// HTTP error, an answer held past the client's time-out, malformed JSON, and for pictures bytes
// that are no PNG, a PNG whose header claims 30,000 by 30,000 pixels, or a truncated PNG; the
// profile can list every friend of a long list (1,000, say) on its one page. Users,
// friends, names and ids are whatever a test gives, hostile ones included. Every request is
// recorded.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace delve::testing {

class GraphServer {
public:
    using Json = nlohmann::ordered_json;

    enum class Route { Me, Profile, Requests, Delete, Picture };
    enum class FaultKind {
        ErrorAnswer,   // 400 with the graph's error object
        HttpError,     // the status below with a plain text body
        Hold,          // no answer until the client has given up (or ReleaseHeld / Stop)
        Late,          // the usual answer, once ReleaseHeld is called
        Malformed,     // 200 with a body that is not JSON
        NotPng,        // pictures: 200 with text bytes
        HugePng,       // pictures: a PNG whose header claims 30,000 by 30,000 pixels
        TruncatedPng,  // pictures: the first half of a PNG
        Oversized,     // pictures: 2 MiB of bytes
        Unpaged,       // "/me": every friend on the one page, past the page of 100 asked for
    };
    struct Fault {
        FaultKind kind = FaultKind::ErrorAnswer;
        int status = 500;
    };

    struct User {
        std::string id;
        std::string firstName;
        bool hasId = true;    // false: the profile answer names no "id"
        bool hasName = true;  // false: no "first_name"
        // The picture's address as answered; empty: the server's own picture of the user.
        std::optional<std::string> pictureUrl;
        std::vector<std::string> friends;
    };
    struct Request {
        std::string id;
        std::optional<std::string> fromId;  // none: the element has no "from"
        std::string data = "DefaultGiftData";
    };

    GraphServer();
    ~GraphServer();
    GraphServer(const GraphServer&) = delete;
    GraphServer& operator=(const GraphServer&) = delete;

    void Start();
    // "http://127.0.0.1:<port>"
    [[nodiscard]] std::string BaseUrl() const;

    // --- the graph --------------------------------------------------------------------------
    void AddUser(User user);
    // `token` stands for the user from now on.
    void AddToken(const std::string& token, const std::string& userId);
    void AddFriend(const std::string& userId, const std::string& friendId);
    // A request received by `userId`.
    void AddRequest(const std::string& userId, Request request);
    [[nodiscard]] std::vector<Request> RequestsOf(const std::string& userId) const;
    // The address of a user's own picture on this server.
    [[nodiscard]] std::string PictureUrlOf(const std::string& userId) const;

    // The next `times` requests of the route misbehave as `fault` says.
    void Script(Route route, Fault fault, int times = 1);
    // Answers every held request now (with a 503).
    void ReleaseHeld();

    // --- what happened ----------------------------------------------------------------------
    [[nodiscard]] std::vector<LoopbackServer::Recorded> Requests() const;
    // The recorded requests whose path starts with `prefix`.
    [[nodiscard]] std::vector<LoopbackServer::Recorded> RequestsTo(const std::string& prefix) const;

    // PNG bytes of a picture of the size (a plain colour).
    [[nodiscard]] static std::string PngBytes(int width, int height);
    [[nodiscard]] static std::string HugeHeaderPng();
    [[nodiscard]] static std::string TruncatedPng();

private:
    struct Scripted {
        Fault fault;
        int times = 0;
    };

    // True when a scripted fault answered the request.
    bool Misbehave(Route route, httplib::Response& res, std::unique_lock<std::mutex>& lock);
    // The user the request's token stands for; null (and `res` answered) without one.
    const User* Authorised(const httplib::Request& req, httplib::Response& res) const;
    Json Profile(const User& user, bool withFriends, const std::string& token,
                 bool unpaged = false) const;
    static void GraphError(httplib::Response& res, const std::string& message, int code);
    void ServePicture(const httplib::Request& req, httplib::Response& res);

    LoopbackServer m_loopback;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<User> m_users;
    std::map<std::string, std::string> m_tokens;             // token -> user id
    std::map<std::string, std::vector<Request>> m_requests;  // user id -> received
    std::map<Route, Scripted> m_scripted;
    bool m_unpaged = false;  // the next "/me" answer lists every friend
    bool m_releaseHeld = false;
    bool m_stopping = false;
};

}  // namespace delve::testing
