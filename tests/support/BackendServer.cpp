/*
 * Serves a PlayFab-style client API over local HTTP for tests, with accounts, sessions, friends
 * and statistics held in memory. A POST to /Client/<name> goes to Serve, which applies a scripted
 * fault if one is due, or else checks the session ticket, runs the handler registered under that
 * name and wraps its answer in JSON. Calls are recorded for the test to inspect. One mutex guards
 * the shared state: handlers run with it held and use the private helpers, which do not lock,
 * while the public methods take it themselves. The condition variable wakes both held requests and
 * WaitForCalls.
 */
#include "tests/support/BackendServer.h"

#include "state/record/DataHelper.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

namespace delve::testing {
namespace {

using Json = BackendServer::Json;
using Answer = BackendServer::Answer;

// Upper limit for a held request, so a test that does not call ReleaseHeld cannot block a server
// thread for good.
constexpr auto kLongestHold = std::chrono::seconds(60);

std::string Phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 404:
            return "NotFound";
        case 429:
            return "TooManyRequests";
        case 500:
            return "InternalServerError";
        case 503:
            return "ServiceUnavailable";
        default:
            return "Error";
    }
}

// Builds the body of a failed answer. The error name appears as both error and errorMessage, and
// errorCode is derived from the status: 400 gives 1400.
std::string ErrorBody(int status, const std::string& error) {
    Json body = Json::object();
    body["code"] = status;
    body["status"] = Phrase(status);
    body["error"] = error;
    body["errorCode"] = 1000 + status;
    body["errorMessage"] = error;
    return body.dump();
}

// A text member of a body; none when missing or not a text.
std::optional<std::string> TextOf(const Json& body, const char* key) {
    if (!body.is_object()) return std::nullopt;
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Counts just a JSON true as set. A missing member, the number 1 and the text "true" all read as
// false.
bool FlagOf(const Json& body, const char* key) {
    if (!body.is_object()) return false;
    const auto it = body.find(key);
    return it != body.end() && it->is_boolean() && it->get<bool>();
}

// Counts characters of UTF-8 text by skipping continuation bytes, whose top two bits are 10. For
// "é", bytes C3 A9, the first is counted and the second is not, giving 1.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// A missing header reads as an empty text; HasHeader tells that apart from a header sent empty.
std::string BackendServer::Call::Header(const std::string& name) const {
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

bool BackendServer::Call::HasHeader(const std::string& name) const {
    return headers.find(name) != headers.end();
}

// Parses with exceptions turned off, so a broken body comes back as a null value and a test can
// examine it without a try block.
BackendServer::Json BackendServer::Call::Parsed() const {
    Json parsed = Json::parse(body, nullptr, false);
    return parsed.is_discarded() ? Json() : parsed;
}

BackendServer::BackendServer(std::string titleId) : m_titleId(std::move(titleId)) {
    std::random_device device;
    // Two draws fill the upper and lower halves of the salt, so tickets differ between server
    // instances.
    m_ticketSalt = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    AddStandardEndpoints();
    AddLeaderboardEndpoints();
    // The group captures the endpoint name, which Serve looks up. It admits letters only, so a
    // name with digits or further slashes does not reach Serve. The lambda keeps this pointer, so
    // the object must stay at its address.
    m_loopback.Server().Post(
        R"(/Client/([A-Za-z]+))",
        [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
}

// Wakes held requests before stopping the HTTP server; one still waiting could otherwise occupy
// its thread for up to kLongestHold. The lock is released before Stop because serving threads need
// the mutex to finish.
BackendServer::~BackendServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_loopback.Stop();
}

void BackendServer::Start() {
    m_loopback.Start();
}

std::string BackendServer::Origin() const {
    return m_loopback.BaseUrl();
}

// Ends with a slash, so an endpoint name can be appended directly.
std::string BackendServer::BaseUrl() const {
    return m_loopback.BaseUrl() + "/Client/";
}

// Registers a handler, replacing an existing one of the same name, standard endpoints included.
// Serve calls it with m_mutex held, so it should be brief and must not go through the public
// methods that lock.
void BackendServer::AddEndpoint(const std::string& name, bool authenticated, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_endpoints[name] = Endpoint{authenticated, std::move(handler)};
}

// Keeps one script per endpoint: a new one replaces the old fault together with its remaining
// count. A count of zero or less leaves the endpoint answering normally.
void BackendServer::Script(const std::string& endpoint, Fault fault, int times) {
    std::lock_guard lock(m_mutex);
    // ReleaseHeld leaves its flag set, so it is cleared here; otherwise the new hold would end at
    // once.
    if (fault.kind == FaultKind::Hold) m_releaseHeld = false;
    m_scripted[endpoint] = Scripted{std::move(fault), times};
}

void BackendServer::FailNext(const std::string& endpoint, int times, int status,
                             std::string error) {
    Script(endpoint, Fault{FaultKind::Status, status, std::move(error)}, times);
}

// Lets go of all requests held at the moment. The flag stays set, so further requests under the
// same Hold script are answered without waiting until a new Hold is scripted.
void BackendServer::ReleaseHeld() {
    {
        std::lock_guard lock(m_mutex);
        m_releaseHeld = true;
    }
    m_changed.notify_all();
}

// The caller must hold m_mutex. The notification is for WaitForCalls, which checks the number of
// recorded calls again.
void BackendServer::Record(Call call) {
    m_calls.push_back(std::move(call));
    m_changed.notify_all();
}

void BackendServer::Serve(const httplib::Request& req, httplib::Response& res) {
    Call call;
    call.endpoint = req.matches.size() > 1 ? std::string(req.matches[1]) : req.path;
    call.headers = req.headers;
    call.body = req.body;

    // Held until the answer is built, so requests are handled one at a time and handlers may
    // change accounts freely. The wait in the Hold case is the one place that gives it up in
    // between.
    std::unique_lock lock(m_mutex);
    std::optional<Fault> fault;
    if (auto it = m_scripted.find(call.endpoint); it != m_scripted.end() && it->second.times > 0) {
        --it->second.times;
        // A copy, because the script can be replaced while a held request has the mutex released.
        fault = it->second.fault;
    }
    // A fault comes before the endpoint lookup, the body check and the ticket check. It therefore
    // works for a name that has no handler, and it changes no account.
    if (fault) {
        // The beginning of a successful body, left open on purpose; each case below that uses it
        // decides how, or whether, the object is closed.
        const std::string ok = R"({"code":200,"status":"OK")";
        switch (fault->kind) {
            case FaultKind::Status:
                res.status = fault->status;
                res.set_content(ErrorBody(fault->status, fault->error), "application/json");
                break;
            case FaultKind::Close:
                // The headers promise a body that never comes: the client sees a broken answer.
                res.status = 200;
                res.set_content_provider(
                    100, "application/json",
                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                // Status 0 marks a call that had no complete answer when it was recorded.
                call.status = 0;
                Record(std::move(call));
                return;
            case FaultKind::Hold: {
                call.status = 0;
                // Recorded before the wait, so a test can use WaitForCalls to learn that the
                // request has arrived and is being held. The recorded status stays 0 even though a
                // 503 is sent later.
                Record(call);
                // Waiting releases the mutex, so other requests are served meanwhile. The result
                // is not needed: release, shutdown and timeout all end in the same 503.
                m_changed.wait_for(lock, kLongestHold,
                                   [this] { return m_releaseHeld || m_stopping; });
                res.status = 503;
                res.set_content(ErrorBody(503, "ServiceUnavailable"), "application/json");
                return;
            }
            case FaultKind::Malformed:
                res.status = 200;
                // Stops in the middle of the data object, so the client gets status 200 with text
                // that is not valid JSON.
                res.set_content(ok + R"(,"data":{"SessionTicket":)", "application/json");
                break;
            case FaultKind::NoData:
                res.status = 200;
                // Valid JSON that reports success but has no data member.
                res.set_content(ok + "}", "application/json");
                break;
            case FaultKind::DataNotObject:
                res.status = 200;
                res.set_content(ok + R"(,"data":[1,2,3]})", "application/json");
                break;
            case FaultKind::Deep: {
                std::string deep = ok + R"(,"data":)";
                // Opens 100 objects inside data, puts 1 in the innermost and closes them again.
                // With the outer object the nesting is 101 deep, and the JSON is still valid.
                for (int i = 0; i < 100; ++i) deep += R"({"a":)";
                deep += "1";
                deep.append(100, '}');
                deep += "}";
                res.status = 200;
                res.set_content(deep, "application/json");
                break;
            }
            case FaultKind::Huge: {
                std::string huge = ok + R"(,"data":{"Blob":")";
                // 10 MiB of text in one member: 10 * 1024 * 1024 = 10485760 characters, plus the
                // JSON around it.
                huge.append(10u * 1024u * 1024u, 'x');
                huge += R"("}})";
                res.status = 200;
                res.set_content(huge, "application/json");
                break;
            }
        }
        call.status = res.status;
        Record(std::move(call));
        return;
    }

    Answer answer;
    const auto endpoint = m_endpoints.find(call.endpoint);
    if (endpoint == m_endpoints.end()) {
        answer = Answer::Error(404, "APINotFound");
    } else {
        const Json body = Json::parse(call.body, nullptr, false);
        Account* account = nullptr;
        if (endpoint->second.authenticated) {
            // The ticket leads to a player id and the id to the account. An absent header gives an
            // empty text, which matches no ticket, so the account stays null.
            const auto session = m_sessions.find(call.Header("X-Authentication"));
            if (session != m_sessions.end()) account = ByPlayFabId(session->second);
        }
        // The body is judged before the ticket: a request that is both malformed and not logged in
        // gets 400, not 401.
        if (body.is_discarded()) {
            answer = Answer::Error(400, "InvalidRequest");
        } else if (endpoint->second.authenticated && account == nullptr) {
            answer = Answer::Error(401, "NotAuthenticated");
        } else {
            // An authenticated endpoint reaches this point with a non-null account, so its handler
            // may dereference it. Others get null and must ignore the argument.
            answer = endpoint->second.handler(account, body);
        }
    }
    res.status = answer.status;
    // Handlers return just the inner data; the envelope is added here. With any other status the
    // data is dropped and the error body is sent.
    if (answer.status == 200) {
        Json whole = Json::object();
        whole["code"] = 200;
        whole["status"] = "OK";
        whole["data"] = std::move(answer.data);
        res.set_content(whole.dump(), "application/json");
    } else {
        res.set_content(ErrorBody(answer.status, answer.error), "application/json");
    }
    call.status = answer.status;
    // Recorded after the handler has run, so once WaitForCalls has seen this call, the changes it
    // made to the accounts are visible too.
    Record(std::move(call));
}

// Adds an account with a generated id and a fixed creation time; the caller must hold m_mutex. The
// id is a constant plus a counter, printed as 16 hex digits, so a counter of 10 gives an id ending
// in 0A. The buffer has one more place for the terminator.
BackendServer::Account& BackendServer::NewAccount() {
    Account& account = m_accounts.emplace_back();
    char id[17];
    std::snprintf(id, sizeof id, "%016llX",
                  static_cast<unsigned long long>(0xA11CE00000000000ULL + m_nextId++));
    account.playFabId = id;
    account.created = "2024-01-01T00:00:00Z";
    return account;
}

BackendServer::Account* BackendServer::ByPlayFabId(const std::string& id) {
    for (Account& a : m_accounts)
        if (a.playFabId == id) return &a;
    return nullptr;
}
// An account without a device keeps an empty field, so an empty search text would match the first
// such account; the check on id rules that out. ByCustom and BySocial do the same for their
// fields.
BackendServer::Account* BackendServer::ByDevice(const std::string& id) {
    for (Account& a : m_accounts)
        if (!id.empty() && a.androidDeviceId == id) return &a;
    return nullptr;
}
BackendServer::Account* BackendServer::ByCustom(const std::string& id) {
    for (Account& a : m_accounts)
        if (!id.empty() && a.customId == id) return &a;
    return nullptr;
}
BackendServer::Account* BackendServer::BySocial(const std::string& id) {
    for (Account& a : m_accounts)
        if (!id.empty() && a.facebookId == id) return &a;
    return nullptr;
}

// Issues a ticket of the player id, a dash and 32 hex digits. The seed is the salt plus the number
// of tickets so far, so successive tickets start from different seeds. Earlier tickets are kept,
// so several logins of one account remain valid side by side. The caller must hold m_mutex.
std::string BackendServer::NewTicket(const std::string& playFabId) {
    std::mt19937_64 random(m_ticketSalt + m_tickets.size());
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016llX%016llX", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    std::string ticket = playFabId + "-" + hex;
    m_tickets.push_back(ticket);
    m_sessions[ticket] = playFabId;
    return ticket;
}

// Links and the display name are included only when set, so a client sees a missing member and not
// an empty text.
BackendServer::Json BackendServer::AccountInfo(const Account& account) {
    Json info = Json::object();
    info["PlayFabId"] = account.playFabId;
    info["Created"] = account.created;
    Json title = Json::object();
    if (!account.displayName.empty()) title["DisplayName"] = account.displayName;
    title["Origination"] = "Android";
    info["TitleInfo"] = std::move(title);
    if (!account.androidDeviceId.empty())
        info["AndroidDeviceInfo"] = Json{{"AndroidDeviceId", account.androidDeviceId}};
    if (!account.customId.empty()) info["CustomIdInfo"] = Json{{"CustomId", account.customId}};
    if (!account.facebookId.empty())
        info["FacebookInfo"] = Json{{"FacebookId", account.facebookId}, {"FullName", ""}};
    return info;
}

// Builds the data shared by the three login endpoints. It issues a new ticket, so calling it has a
// lasting effect, and it includes the stored user data so the client needs no second request for
// it.
BackendServer::Json BackendServer::LoginData(Account& account, bool created) {
    Json data = Json::object();
    data["SessionTicket"] = NewTicket(account.playFabId);
    data["PlayFabId"] = account.playFabId;
    data["NewlyCreated"] = created;
    Json payload = Json::object();
    payload["AccountInfo"] = AccountInfo(account);
    Json userData = Json::object();
    for (const auto& [key, value] : account.userData)
        userData[key] = Json{{"Value", value}, {"Permission", "Private"}};
    payload["UserData"] = std::move(userData);
    payload["TitleData"] = Json::object();
    data["InfoResultPayload"] = std::move(payload);
    return data;
}

// Fills m_endpoints without locking, which is possible because the constructor calls it before
// Start. The handlers are stored and outlive this function, so they capture the local lambdas by
// value.
void BackendServer::AddStandardEndpoints() {
    // A body without a TitleId gives an empty optional, which is unequal to any title, so it is
    // refused like a wrong one.
    const auto titleOk = [this](const Json& body) { return TextOf(body, "TitleId") == m_titleId; };
    // Checks the title, then the device id, then looks for the account. An unknown device gets an
    // account only if the client sent CreateAccount as true; otherwise the login fails with
    // AccountNotFound and nothing is added.
    m_endpoints["LoginWithAndroidDeviceID"] = {false, [this, titleOk](Account*, const Json& body) {
                                                   const auto device =
                                                       TextOf(body, "AndroidDeviceId");
                                                   if (!titleOk(body))
                                                       return Answer::Error(400, "InvalidTitleId");
                                                   if (!device || device->empty())
                                                       return Answer::Error(400, "InvalidParams");
                                                   Account* account = ByDevice(*device);
                                                   const bool create = account == nullptr;
                                                   if (create && !FlagOf(body, "CreateAccount"))
                                                       return Answer::Error(400, "AccountNotFound");
                                                   if (create) {
                                                       account = &NewAccount();
                                                       account->androidDeviceId = *device;
                                                   }
                                                   Answer a;
                                                   a.data = LoginData(*account, create);
                                                   return a;
                                               }};
    // Follows the device login with CustomId in place of the device. The same person logging in
    // both ways gets two accounts unless LinkCustomID has joined the id to the first.
    m_endpoints["LoginWithCustomID"] = {false, [this, titleOk](Account*, const Json& body) {
                                            const auto custom = TextOf(body, "CustomId");
                                            if (!titleOk(body))
                                                return Answer::Error(400, "InvalidTitleId");
                                            if (!custom || custom->empty())
                                                return Answer::Error(400, "InvalidParams");
                                            Account* account = ByCustom(*custom);
                                            const bool create = account == nullptr;
                                            if (create && !FlagOf(body, "CreateAccount"))
                                                return Answer::Error(400, "AccountNotFound");
                                            if (create) {
                                                account = &NewAccount();
                                                account->customId = *custom;
                                            }
                                            Answer a;
                                            a.data = LoginData(*account, create);
                                            return a;
                                        }};
    m_endpoints["LoginWithFacebook"] = {false, [this, titleOk](Account*, const Json& body) {
                                            if (!titleOk(body))
                                                return Answer::Error(400, "InvalidTitleId");
                                            const auto token = TextOf(body, "AccessToken");
                                            // A missing token and an unknown one both end at
                                            // end(), so one check below refuses them. Tokens
                                            // become known through AddSocialUser.
                                            const auto social = token ? m_socialTokens.find(*token)
                                                                      : m_socialTokens.end();
                                            if (social == m_socialTokens.end())
                                                return Answer::Error(400, "InvalidFacebookToken");
                                            // The search uses the social id behind the token, so
                                            // two tokens registered for the same id reach the same
                                            // account.
                                            Account* account = BySocial(social->second);
                                            const bool create = account == nullptr;
                                            if (create && !FlagOf(body, "CreateAccount"))
                                                return Answer::Error(400, "AccountNotLinked");
                                            if (create) {
                                                account = &NewAccount();
                                                account->facebookId = social->second;
                                            }
                                            Answer a;
                                            a.data = LoginData(*account, create);
                                            return a;
                                        }};
    // Gives the caller a custom id. If another account holds it, the request is refused unless
    // ForceLink is true; linking an id the caller already has succeeds and changes nothing.
    m_endpoints["LinkCustomID"] = {true, [this](Account* account, const Json& body) {
                                       const auto custom = TextOf(body, "CustomId");
                                       if (!custom || custom->empty())
                                           return Answer::Error(400, "InvalidParams");
                                       Account* holder = ByCustom(*custom);
                                       if (holder != nullptr && holder != account) {
                                           if (!FlagOf(body, "ForceLink")) {
                                               return Answer::Error(
                                                   400, "LinkedIdentifierAlreadyClaimed");
                                           }
                                           // The former holder must lose the id: ByCustom returns
                                           // the first match, so an older account would otherwise
                                           // still be the one that logs in with it.
                                           holder->customId.clear();
                                       }
                                       account->customId = *custom;
                                       return Answer{};
                                   }};
    m_endpoints["LinkFacebookAccount"] = {
        true, [this](Account* account, const Json& body) {
            const auto token = TextOf(body, "AccessToken");
            const auto social = token ? m_socialTokens.find(*token) : m_socialTokens.end();
            if (social == m_socialTokens.end()) return Answer::Error(400, "InvalidFacebookToken");
            Account* holder = BySocial(social->second);
            // There is no forced variant here: a social id held by another account is refused,
            // whatever else the body says.
            if (holder != nullptr && holder != account) {
                return Answer::Error(400, "LinkedAccountAlreadyClaimed");
            }
            account->facebookId = social->second;
            return Answer{};
        }};
    // Overwrites the value of a known key in place and appends a new one, so keys stay unique and
    // keep the order in which they were first stored.
    const auto store = [](Account& account, const std::string& key, const std::string& value) {
        for (auto& [k, v] : account.userData) {
            if (k == key) {
                v = value;
                return;
            }
        }
        account.userData.emplace_back(key, value);
    };
    m_endpoints["UpdateUserData"] = {
        true, [store](Account* account, const Json& body) {
            // The checks run from left to right, and the later ones rely on the earlier: indexing
            // a constant JSON object by an absent key is not allowed, so contains has to come
            // first.
            if (!body.is_object() || !body.contains("Data") || !body["Data"].is_object()) {
                return Answer::Error(400, "InvalidParams");
            }
            for (const auto& [key, value] : body["Data"].items()) {
                if (!value.is_string()) return Answer::Error(400, "InvalidParams");
                store(*account, key, value.get<std::string>());
            }
            Answer a;
            // The version is the number of stored keys: with two keys it is 2, and it remains 2
            // when one of them is rewritten.
            a.data["DataVersion"] = account->userData.size();
            return a;
        }};
    m_endpoints["GetUserData"] = {
        true, [](Account* account, const Json& body) {
            // Keys may be a single text or a list, and entries that are not texts are skipped. An
            // empty result means no filter, so all user data is returned.
            std::vector<std::string> keys;
            if (body.is_object() && body.contains("Keys")) {
                const Json& k = body["Keys"];
                if (k.is_string()) keys.push_back(k.get<std::string>());
                if (k.is_array())
                    for (const auto& e : k)
                        if (e.is_string()) keys.push_back(e.get<std::string>());
            }
            Json data = Json::object();
            for (const auto& [key, value] : account->userData) {
                if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
                    continue;
                data[key] = Json{{"Value", value},
                                 {"LastUpdated", "2024-01-01T00:00:00Z"},
                                 {"Permission", "Private"}};
            }
            Answer a;
            a.data["Data"] = std::move(data);
            a.data["DataVersion"] = account->userData.size();
            return a;
        }};
    // Carries out the two known scripts, updatePlayer and updatePlayerTag, directly in C++. Both
    // leave FunctionResult null, so their effect shows in the account and not in the answer.
    m_endpoints["ExecuteCloudScript"] = {
        true, [store](Account* account, const Json& body) {
            const auto name = TextOf(body, "FunctionName");
            const Json parameters = body.is_object() && body.contains("FunctionParameter")
                                        ? body["FunctionParameter"]
                                        : Json();
            Answer a;
            a.data["FunctionName"] = name.value_or("");
            a.data["Revision"] = 1;
            a.data["FunctionResult"] = nullptr;
            if (name == "updatePlayer") {
                const auto base = TextOf(parameters, "Base");
                if (base) store(*account, "Base", *base);
                // Base and Highscore are independent: either may be missing, and a Highscore that
                // is not an integer is passed over without an error.
                if (parameters.is_object() && parameters.contains("Highscore") &&
                    parameters["Highscore"].is_number_integer()) {
                    account->statistics["Highscore"] = parameters["Highscore"].get<std::int64_t>();
                }
            } else if (name == "updatePlayerTag") {
                const auto tag = TextOf(parameters, "Tag");
                const auto data = TextOf(parameters, "Data");
                // Both parts are needed; with one missing the tag is left as it was and the call
                // still succeeds.
                if (tag && data) account->tags[*tag] = *data;
            } else {
                // A script error is reported inside a successful answer.
                a.data["Error"] =
                    Json{{"Error", "CloudScriptNotFound"}, {"Message", "no such script"}};
            }
            return a;
        }};
    m_endpoints["UpdatePlayerStatistics"] = {
        true, [](Account* account, const Json& body) {
            if (!body.is_object() || !body.contains("Statistics") ||
                !body["Statistics"].is_array()) {
                return Answer::Error(400, "InvalidParams");
            }
            for (const auto& s : body["Statistics"]) {
                const auto name = TextOf(s, "StatisticName");
                // A name was found, so s is an object and may be searched and indexed. A value
                // such as 12.5 is refused because it is not an integer.
                if (!name || !s.contains("Value") || !s["Value"].is_number_integer()) {
                    return Answer::Error(400, "InvalidParams");
                }
                // The new value replaces the old one even when it is lower; no best score is kept.
                account->statistics[*name] = s["Value"].get<std::int64_t>();
            }
            return Answer{};
        }};
    m_endpoints["UpdateUserTitleDisplayName"] = {
        true, [this](Account* account, const Json& body) {
            const auto name = TextOf(body, "DisplayName");
            // The limits of 3 and 25 count characters, not bytes, so three accented letters are
            // enough although they take six bytes.
            if (!name || CodePoints(*name) < 3 || CodePoints(*name) > 25) {
                return Answer::Error(400, "InvalidParams");
            }
            for (const Account& other : m_accounts) {
                // The caller's own account is left out, so sending the current name again is
                // accepted. The comparison is exact, including upper and lower case.
                if (&other != account && other.displayName == *name) {
                    return Answer::Error(400, "NameNotAvailable");
                }
            }
            account->displayName = *name;
            Answer a;
            a.data["DisplayName"] = *name;
            return a;
        }};
    m_endpoints["GetPlayFabIDsFromFacebookIDs"] = {
        true, [this](Account*, const Json& body) {
            if (!body.is_object() || !body.contains("FacebookIDs") ||
                !body["FacebookIDs"].is_array()) {
                return Answer::Error(400, "InvalidParams");
            }
            Json data = Json::array();
            // One entry per requested id, in the order of the request and with repeats kept, so
            // the client can match answers by position.
            for (const auto& id : body["FacebookIDs"]) {
                if (!id.is_string()) return Answer::Error(400, "InvalidParams");
                Json entry = Json::object();
                entry["FacebookId"] = id.get<std::string>();
                // An id without an account comes back without a player id.
                if (const Account* account = BySocial(id.get<std::string>())) {
                    entry["PlayFabId"] = account->playFabId;
                }
                data.push_back(std::move(entry));
            }
            Answer a;
            a.data["Data"] = std::move(data);
            return a;
        }};
    // Describes the caller's own account; the body is not looked at.
    m_endpoints["GetAccountInfo"] = {true, [](Account* account, const Json&) {
                                         Answer a;
                                         a.data["AccountInfo"] = AccountInfo(*account);
                                         return a;
                                     }};
}

// Adds an account under a chosen id in place of the generated one. The id should be new, because
// ByPlayFabId stops at the first account that has it.
std::string BackendServer::AddPlayer(const std::string& playFabId,
                                     const std::string& displayName) {
    std::lock_guard lock(m_mutex);
    Account& account = NewAccount();
    account.playFabId = playFabId;
    account.displayName = displayName;
    return account.playFabId;
}

// An unknown player is passed over silently, so the account has to be added first. SetTag behaves
// the same way.
void BackendServer::SetStatistic(const std::string& playFabId, const std::string& name,
                                 std::int64_t value) {
    std::lock_guard lock(m_mutex);
    if (Account* account = ByPlayFabId(playFabId)) account->statistics[name] = value;
}

void BackendServer::SetTag(const std::string& playFabId, const std::string& key,
                           const std::string& value) {
    std::lock_guard lock(m_mutex);
    if (Account* account = ByPlayFabId(playFabId)) account->tags[key] = value;
}

// Friendship is stored in both directions, so each of the two sees the other on a friend
// leaderboard. The ids are not checked, so the accounts may be added later.
void BackendServer::AddFriend(const std::string& a, const std::string& b) {
    std::lock_guard lock(m_mutex);
    m_friends[a].push_back(b);
    m_friends[b].push_back(a);
}

void BackendServer::SetStatisticVersion(const std::string& name, std::int64_t version) {
    std::lock_guard lock(m_mutex);
    m_statisticVersions[name] = version;
}

// Adds count players and, if anchorPosition lies from 1 to count + 1, the anchor among them, and
// returns the ids in creation order. All get the same T1 value, and Ranked keeps ties in account
// order, so creation order decides their places relative to each other. With count 3 and position
// 2 the result is player 1, the anchor, player 3, player 4. The mutex is taken anew by each helper
// call, not held throughout.
std::vector<std::string> BackendServer::AddTournamentField(int count, int anchorPosition,
                                                           const std::string& anchorId,
                                                           std::uint64_t seed) {
    static const char* const kRegions[] = {"FI", "SE", "DE", "US", "JP", "BR", "fr"};
    std::vector<std::string> ids;
    // A small generator of its own, so a seed gives the same field on any standard library. The
    // unsigned arithmetic wraps around by definition.
    std::uint64_t state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    auto next = [&state](std::uint64_t below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the upper 31 bits of the state and reduces them to 0 up to below - 1; below must
        // not be zero.
        return (state >> 33) % below;
    };
    const bool anchorInField = anchorPosition >= 1 && anchorPosition <= count + 1;
    const int total = count + (anchorInField ? 1 : 0);
    for (int i = 1; i <= total; ++i) {
        if (anchorInField && i == anchorPosition) {
            AddPlayer(anchorId, "Anchor");
            SetStatistic(anchorId, "T1", 1);
            ids.push_back(anchorId);
            continue;
        }
        // F, 15 digits and the terminator fill the 17 characters; player 7 becomes
        // F000000000000007.
        char id[17];
        std::snprintf(id, sizeof id, "F%015d", i);
        AddPlayer(id, "Player " + std::to_string(i));
        SetStatistic(id, "T1", 1);
        // The argument must equal the number of entries in kRegions. The region is drawn before
        // the run, and changing that order would change the field a seed produces.
        SetTag(id, "CC", kRegions[next(7)]);
        // A run of 90 points that never falls: each adds 0 to 3 to the one before. The highest
        // possible end is 270, far within 16 bits.
        std::vector<std::int16_t> run(90);
        std::int16_t value = 0;
        for (std::int16_t& point : run) {
            value = static_cast<std::int16_t>(value + static_cast<std::int16_t>(next(4)));
            point = value;
        }
        SetTag(id, "T1", DataHelper::ConvertInt16ArrayToString(run));
        ids.push_back(id);
    }
    return ids;
}

// Sorts the given accounts by a statistic, highest first. Accounts without it are left out, not
// counted as zero, which also makes the at calls in the comparison valid. The sort is stable, so
// equal values keep the order of the input.
std::vector<const BackendServer::Account*> BackendServer::Ranked(
    const std::string& statistic, const std::vector<const Account*>& among) const {
    std::vector<const Account*> ranked;
    for (const Account* account : among) {
        if (account->statistics.count(statistic) != 0) ranked.push_back(account);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [&statistic](const Account* a, const Account* b) {
        return a->statistics.at(statistic) > b->statistics.at(statistic);
    });
    return ranked;
}

// Turns a window of the ranking into the leaderboard answer. A start beyond the end gives an empty
// list, and a window reaching past the end is cut short. The version is 0 unless
// SetStatisticVersion has set one.
BackendServer::Json BackendServer::Rows(const std::vector<const Account*>& ranked,
                                        const std::string& statistic, std::size_t start,
                                        std::size_t count) const {
    Json data = Json::object();
    Json rows = Json::array();
    for (std::size_t i = start; i < ranked.size() && i < start + count; ++i) {
        const Account& account = *ranked[i];
        Json tags = Json::array();
        for (const auto& [key, value] : account.tags) {
            // Key and value are joined without a separator, so a reader has to know the key: CC
            // with FI in a title T gives title.T.CCFI.
            tags.push_back(Json{{"TagValue", "title." + m_titleId + "." + key + value}});
        }
        // Position counts from 0 within the whole ranking, not within the window, so a window
        // starting at 5 has 5 in its first row.
        rows.push_back(Json{{"PlayFabId", account.playFabId},
                            {"DisplayName", account.displayName},
                            {"StatValue", account.statistics.at(statistic)},
                            {"Position", static_cast<std::int64_t>(i)},
                            {"Profile", Json{{"PlayerId", account.playFabId}, {"Tags", tags}}}});
    }
    data["Leaderboard"] = std::move(rows);
    const auto version = m_statisticVersions.find(statistic);
    data["Version"] = version == m_statisticVersions.end() ? 0 : version->second;
    return data;
}

void BackendServer::AddLeaderboardEndpoints() {
    // Collects pointers into m_accounts afresh for each request. They are used while Serve holds
    // the mutex and must not be kept beyond it.
    const auto all = [this] {
        std::vector<const Account*> accounts;
        for (const Account& a : m_accounts) accounts.push_back(&a);
        return accounts;
    };
    // Includes the caller as well as the friends, and goes through m_accounts rather than the
    // friend list, so ties are ordered as on the global board and a friend listed twice appears
    // once.
    const auto friendsOf = [this](const Account& caller) {
        std::vector<const Account*> accounts;
        for (const Account& a : m_accounts) {
            const auto list = m_friends.find(caller.playFabId);
            const bool isFriend = list != m_friends.end() &&
                                  std::find(list->second.begin(), list->second.end(),
                                            a.playFabId) != list->second.end();
            if (&a == &caller || isFriend) accounts.push_back(&a);
        }
        return accounts;
    };
    // The default is 10 rows when the member is missing or not an integer. A negative number
    // becomes 0 before the conversion to an unsigned type, where it would turn into a huge one.
    const auto count = [](const Json& body) {
        return body.contains("MaxResultsCount") && body["MaxResultsCount"].is_number_integer()
                   ? static_cast<std::size_t>(std::max<std::int64_t>(0, body["MaxResultsCount"].get<std::int64_t>()))
                   : std::size_t{10};
    };
    const auto start = [](const Json& body) {
        return body.contains("StartPosition") && body["StartPosition"].is_number_integer()
                   ? static_cast<std::size_t>(std::max<std::int64_t>(0, body["StartPosition"].get<std::int64_t>()))
                   : std::size_t{0};
    };
    // The rows around a player: a window of `count` rows with the player in its middle.
    const auto around = [this, count](const std::vector<const Account*>& ranked,
                                      const std::string& statistic, const std::string& player,
                                      const Json& body) {
        const auto at = std::find_if(ranked.begin(), ranked.end(), [&player](const Account* a) {
            return a->playFabId == player;
        });
        // A player without the statistic is not ranked; the answer is then an empty list that
        // still has the version.
        if (at == ranked.end()) return Rows({}, statistic, 0, 0);
        const std::size_t index = static_cast<std::size_t>(at - ranked.begin());
        const std::size_t n = count(body);
        // With the player at index 7 and 5 rows asked for, the window starts at 7 - 2 = 5 and
        // covers 5 to 9. At index 1 it starts at 0 and covers 0 to 4, so the player is no longer
        // in the middle. The test before the subtraction prevents an unsigned wrap below zero.
        // Near the end the window is not moved up, so fewer rows come back.
        const std::size_t first = index >= n / 2 ? index - n / 2 : 0;
        return Rows(ranked, statistic, first, n);
    };
    m_endpoints["GetLeaderboard"] = {true, [this, all, count, start](Account*, const Json& body) {
        const auto name = TextOf(body, "StatisticName");
        if (!name) return Answer::Error(400, "InvalidParams");
        Answer a;
        a.data = Rows(Ranked(*name, all()), *name, start(body), count(body));
        return a;
    }};
    m_endpoints["GetLeaderboardAroundPlayer"] = {
        true, [this, all, around](Account* account, const Json& body) {
            const auto name = TextOf(body, "StatisticName");
            if (!name) return Answer::Error(400, "InvalidParams");
            // The body may name another player as the centre; without one the caller is used.
            const std::string player = TextOf(body, "PlayFabId").value_or(account->playFabId);
            Answer a;
            a.data = around(Ranked(*name, all()), *name, player, body);
            return a;
        }};
    m_endpoints["GetFriendLeaderboard"] = {
        true, [this, friendsOf, count, start](Account* account, const Json& body) {
            const auto name = TextOf(body, "StatisticName");
            if (!name) return Answer::Error(400, "InvalidParams");
            Answer a;
            a.data = Rows(Ranked(*name, friendsOf(*account)), *name, start(body), count(body));
            return a;
        }};
    m_endpoints["GetFriendLeaderboardAroundPlayer"] = {
        true, [this, friendsOf, around](Account* account, const Json& body) {
            const auto name = TextOf(body, "StatisticName");
            if (!name) return Answer::Error(400, "InvalidParams");
            Answer a;
            // The centre is the caller here; a PlayFabId in the body has no effect.
            a.data = around(Ranked(*name, friendsOf(*account)), *name, account->playFabId, body);
            return a;
        }};
}

// Prepares an account that a login with this device then finds, so the login reports NewlyCreated
// as false. AddCustomAccount does the same for a custom id.
std::string BackendServer::AddDeviceAccount(const std::string& androidDeviceId) {
    std::lock_guard lock(m_mutex);
    Account& account = NewAccount();
    account.androidDeviceId = androidDeviceId;
    return account.playFabId;
}

std::string BackendServer::AddCustomAccount(const std::string& customId) {
    std::lock_guard lock(m_mutex);
    Account& account = NewAccount();
    account.customId = customId;
    return account.playFabId;
}

// Makes a token acceptable to the Facebook endpoints but adds no account. Registering the same
// token again points it at the new id.
void BackendServer::AddSocialUser(const std::string& accessToken, const std::string& facebookId) {
    std::lock_guard lock(m_mutex);
    m_socialTokens[accessToken] = facebookId;
}

// Sets the link directly, without the check for another holder that LinkFacebookAccount makes.
void BackendServer::LinkSocial(const std::string& playFabId, const std::string& facebookId) {
    std::lock_guard lock(m_mutex);
    if (Account* account = ByPlayFabId(playFabId)) account->facebookId = facebookId;
}

void BackendServer::SetUserData(const std::string& playFabId, const std::string& key,
                                const std::string& value) {
    std::lock_guard lock(m_mutex);
    Account* account = ByPlayFabId(playFabId);
    if (account == nullptr) return;
    for (auto& [k, v] : account->userData) {
        if (k == key) {
            v = value;
            return;
        }
    }
    account->userData.emplace_back(key, value);
}

// Skips the length and uniqueness checks of UpdateUserTitleDisplayName, so a test can set up names
// that the endpoint would refuse.
void BackendServer::SetDisplayName(const std::string& playFabId, const std::string& name) {
    std::lock_guard lock(m_mutex);
    if (Account* account = ByPlayFabId(playFabId)) account->displayName = name;
}

// Returns a copy made under the lock, so the test can read it while requests go on changing the
// original. It shows the account as it was at the time of the call.
std::optional<BackendServer::Account> BackendServer::AccountOf(const std::string& playFabId) const {
    std::lock_guard lock(m_mutex);
    for (const Account& a : m_accounts)
        if (a.playFabId == playFabId) return a;
    return std::nullopt;
}

std::optional<std::string> BackendServer::PlayFabIdOfDevice(const std::string& deviceId) const {
    std::lock_guard lock(m_mutex);
    for (const Account& a : m_accounts)
        if (a.androidDeviceId == deviceId) return a.playFabId;
    return std::nullopt;
}

std::optional<std::string> BackendServer::PlayFabIdOfSocial(const std::string& facebookId) const {
    std::lock_guard lock(m_mutex);
    for (const Account& a : m_accounts)
        if (!facebookId.empty() && a.facebookId == facebookId) return a.playFabId;
    return std::nullopt;
}

// Takes no lock itself, since AccountOf does and the rest works on its copy. An unknown player and
// an unknown key give the same empty result; Statistic follows the same pattern.
std::optional<std::string> BackendServer::UserData(const std::string& playFabId,
                                                   const std::string& key) const {
    const std::optional<Account> account = AccountOf(playFabId);
    if (!account) return std::nullopt;
    for (const auto& [k, v] : account->userData)
        if (k == key) return v;
    return std::nullopt;
}

std::optional<std::int64_t> BackendServer::Statistic(const std::string& playFabId,
                                                     const std::string& name) const {
    const std::optional<Account> account = AccountOf(playFabId);
    if (!account) return std::nullopt;
    const auto it = account->statistics.find(name);
    if (it == account->statistics.end()) return std::nullopt;
    return it->second;
}

std::size_t BackendServer::AccountCount() const {
    std::lock_guard lock(m_mutex);
    return m_accounts.size();
}

// Copies the whole list under the lock. CallsTo and Endpoints build on this copy and so need no
// lock of their own.
std::vector<BackendServer::Call> BackendServer::Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<BackendServer::Call> BackendServer::CallsTo(const std::string& endpoint) const {
    std::vector<Call> calls;
    // Moving is fine here: the calls come from the temporary copy, not from m_calls.
    for (Call& c : Calls())
        if (c.endpoint == endpoint) calls.push_back(std::move(c));
    return calls;
}

std::vector<std::string> BackendServer::Endpoints() const {
    std::vector<std::string> names;
    for (const Call& c : Calls()) names.push_back(c.endpoint);
    return names;
}

// Lists the tickets of all accounts in the order they were issued.
std::vector<std::string> BackendServer::IssuedTickets() const {
    std::lock_guard lock(m_mutex);
    return m_tickets;
}

// The count is the total recorded by this server, not the number still to come: after 3 calls,
// waiting for one more means passing 4. It returns at once if the total is already reached, and
// false if the limit passes first.
bool BackendServer::WaitForCalls(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_calls.size() >= count; });
}

}  // namespace delve::testing
