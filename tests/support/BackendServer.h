#pragma once
// A game backend on the loopback server, for tests of the backend client: POST "/Client/" plus an
// endpoint name with a JSON body, answered {"code": 200, "status": "OK", "data": {...}} on success
// and with an error status and an error body naming the error otherwise ("AccountNotLinked",
// "NameNotAvailable", "NotAuthenticated" for a missing or unknown session ticket with 401).
//
// It keeps accounts by device id, custom id and social id with their links (and maps social ids
// to player ids, "GetPlayFabIDsFromFacebookIDs"), user data,
// statistics, tags and display names, issues a fresh session ticket for every login, and refuses
// every other request whose "X-Authentication" is missing or unknown. Social access tokens are
// known to it only when a test registers them (AddSocialUser).
//
// Each endpoint can be scripted to misbehave for its next requests: an error status (429, 500...),
// a closed connection, an answer held past the client's time-out, malformed JSON, an answer
// without "data" or with "data" that is not an object, a body nested 100 deep, a 10 MB body.
// Every request is recorded (endpoint, headers, body text).
//
// Leaderboards ("GetLeaderboard", "GetLeaderboardAroundPlayer", "GetFriendLeaderboard",
// "GetFriendLeaderboardAroundPlayer") rank the accounts holding a statistic by its value, highest
// first, ties in the order the accounts were made; rows are {"PlayFabId", "DisplayName",
// "StatValue", "Position" (from 0), "Profile": {"Tags": [{"TagValue": "title.<title id>.<key>
// <value>"}]}}, with the statistic's "Version". A friend leaderboard holds the caller and its
// friends (AddFriend). A player without the statistic gets an answer without rows around it.
//
// More endpoints: AddEndpoint with a handler that reads the body and the session's account and
// returns the "data" object or an error.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace delve::testing {

class BackendServer {
public:
    using Json = nlohmann::ordered_json;

    struct Account {
        std::string playFabId;
        std::string created;
        std::string androidDeviceId;
        std::string customId;
        std::string facebookId;
        std::string displayName;
        std::vector<std::pair<std::string, std::string>> userData;  // in order of first write
        std::map<std::string, std::int64_t> statistics;
        std::map<std::string, std::string> tags;
    };

    // One recorded request.
    struct Call {
        std::string endpoint;  // "LoginWithCustomID"; the whole path for other paths
        httplib::Headers headers;
        std::string body;
        int status = 0;  // what it was answered; 0 for a closed connection
        [[nodiscard]] std::string Header(const std::string& name) const;
        [[nodiscard]] bool HasHeader(const std::string& name) const;
        // The body parsed; null when it is not JSON.
        [[nodiscard]] Json Parsed() const;
    };

    enum class FaultKind {
        Status,         // the status below with an error body naming `error`
        Close,          // headers, then the connection closes before the body
        Hold,           // no answer until the client has given up (or ReleaseHeld / Stop)
        Malformed,      // 200 with a body that is not JSON
        NoData,         // 200 {"code": 200, "status": "OK"}
        DataNotObject,  // 200 with "data" an array
        Deep,           // 200 with "data" nested 100 levels deep
        Huge,           // 200 with a 10 MB body
    };
    struct Fault {
        FaultKind kind = FaultKind::Status;
        int status = 500;
        std::string error = "InternalServerError";
    };

    // The answer of an endpoint: data, or an error status and name.
    struct Answer {
        Json data = Json::object();
        int status = 200;
        std::string error;
        static Answer Error(int status, std::string error) {
            Answer a;
            a.status = status;
            a.error = std::move(error);
            return a;
        }
    };
    // The account of the request's session (null for the login endpoints) and the parsed body.
    using Handler = std::function<Answer(Account* account, const Json& body)>;

    explicit BackendServer(std::string titleId = "T3S");
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Starts serving; the endpoints must be added before.
    void Start();
    // "http://127.0.0.1:<port>/Client/"
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] std::string Origin() const;

    // Adds or replaces an endpoint. `authenticated`: refused with 401 without a known ticket.
    void AddEndpoint(const std::string& name, bool authenticated, Handler handler);

    // The next `times` requests to the endpoint misbehave as `fault` says.
    void Script(const std::string& endpoint, Fault fault, int times = 1);
    void FailNext(const std::string& endpoint, int times, int status,
                  std::string error = "InternalServerError");
    // Answers every held request now (with a 503).
    void ReleaseHeld();

    // --- accounts ---------------------------------------------------------------------------
    // Makes an account linked to a device id; returns its player id.
    std::string AddDeviceAccount(const std::string& androidDeviceId);
    std::string AddCustomAccount(const std::string& customId);
    // Makes `accessToken` stand for the social user `facebookId`.
    void AddSocialUser(const std::string& accessToken, const std::string& facebookId);
    void LinkSocial(const std::string& playFabId, const std::string& facebookId);
    void SetUserData(const std::string& playFabId, const std::string& key,
                     const std::string& value);
    void SetDisplayName(const std::string& playFabId, const std::string& name);
    [[nodiscard]] std::optional<Account> AccountOf(const std::string& playFabId) const;
    [[nodiscard]] std::optional<std::string> PlayFabIdOfDevice(const std::string& deviceId) const;
    // The account linked to a social id.
    [[nodiscard]] std::optional<std::string> PlayFabIdOfSocial(const std::string& facebookId) const;
    [[nodiscard]] std::optional<std::string> UserData(const std::string& playFabId,
                                                      const std::string& key) const;
    [[nodiscard]] std::optional<std::int64_t> Statistic(const std::string& playFabId,
                                                        const std::string& name) const;
    [[nodiscard]] std::size_t AccountCount() const;

    // --- leaderboards -----------------------------------------------------------------------
    // An account with a given player id (the tournament anchor, say) and display name.
    std::string AddPlayer(const std::string& playFabId, const std::string& displayName);
    void SetStatistic(const std::string& playFabId, const std::string& name, std::int64_t value);
    // A player tag: key "CC" with a region, key "T1" with a run text...
    void SetTag(const std::string& playFabId, const std::string& key, const std::string& value);
    // Makes two players friends of each other.
    void AddFriend(const std::string& a, const std::string& b);
    void SetStatisticVersion(const std::string& name, std::int64_t version);
    // A tournament field: `count` players ranked by "T1" in the order made, each with a display
    // name, a region and a run of 90 rising values drawn from `seed`, and the anchor player
    // `anchorId` placed at `anchorPosition` (counted from 1) among them. Returns the players' ids
    // in rank order (the anchor included).
    std::vector<std::string> AddTournamentField(int count, int anchorPosition,
                                                const std::string& anchorId, std::uint64_t seed);
    [[nodiscard]] std::string TitleId() const { return m_titleId; }

    // --- what happened ----------------------------------------------------------------------
    [[nodiscard]] std::vector<Call> Calls() const;
    [[nodiscard]] std::vector<Call> CallsTo(const std::string& endpoint) const;
    // The endpoints of every request, in order.
    [[nodiscard]] std::vector<std::string> Endpoints() const;
    // Every session ticket it has issued.
    [[nodiscard]] std::vector<std::string> IssuedTickets() const;
    // Waits (really) until at least `count` requests have been answered; false after `limit`.
    bool WaitForCalls(std::size_t count, std::chrono::milliseconds limit) const;

private:
    struct Endpoint {
        bool authenticated = true;
        Handler handler;
    };
    struct Scripted {
        Fault fault;
        int times = 0;
    };

    void Serve(const httplib::Request& req, httplib::Response& res);
    void AddStandardEndpoints();
    Json LoginData(Account& account, bool created);
    static Json AccountInfo(const Account& account);
    Account& NewAccount();
    Account* ByPlayFabId(const std::string& id);
    Account* ByDevice(const std::string& id);
    Account* ByCustom(const std::string& id);
    Account* BySocial(const std::string& id);
    std::string NewTicket(const std::string& playFabId);
    void AddLeaderboardEndpoints();
    // The accounts holding the statistic, ranked.
    std::vector<const Account*> Ranked(const std::string& statistic,
                                       const std::vector<const Account*>& among) const;
    Json Rows(const std::vector<const Account*>& ranked, const std::string& statistic,
              std::size_t start, std::size_t count) const;
    void Record(Call call);

    std::string m_titleId;
    LoopbackServer m_loopback;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, Endpoint> m_endpoints;
    std::map<std::string, Scripted> m_scripted;
    std::deque<Account> m_accounts;                     // stable addresses
    std::map<std::string, std::string> m_sessions;      // ticket -> player id
    std::map<std::string, std::string> m_socialTokens;  // access token -> social id
    std::map<std::string, std::vector<std::string>> m_friends;
    std::map<std::string, std::int64_t> m_statisticVersions;
    std::vector<std::string> m_tickets;
    std::vector<Call> m_calls;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_ticketSalt = 0;
    bool m_releaseHeld = false;
    bool m_stopping = false;
};

}  // namespace delve::testing
