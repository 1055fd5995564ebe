/*
 * Plays the SDK's part by recording what it is asked and answering later. Init, logins, dialogs
 * and graph requests without a root answer through Deliver and the main-thread queue; other graph
 * requests answer through the HTTP client. A login or dialog takes the front of its script or,
 * when that is empty, waits until AnswerLogin or AnswerAppRequest answers the oldest one. The
 * session is shared state: Init and a granted login open it, LogOut closes it, and API adds its
 * token to requests.
 */
#include "platform/sdk/social/SocialNetworkLocal.h"

#include <utility>

#include "platform/io/Http.h"
#include "platform/io/MainThreadQueue.h"

namespace delve::sdk {
namespace {

// The parse of an answer text when it is an object; null otherwise.
io::Json ObjectOf(const std::string& text) {
    if (text.empty()) return io::Json();
    io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok || !parsed.value.IsObject()) return io::Json();
    return std::move(parsed.value);
}

// The message of a graph error answer ({"error": {"message": ...}}); "" when it names none.
std::string GraphErrorOf(const io::Json& answer) {
    const io::Json* error = answer.IsObject() ? answer.Find("error") : nullptr;
    if (error == nullptr) return std::string();
    if (error->IsObject()) {
        const io::Json* message = error->Find("message");
        if (message != nullptr && message->IsString() && !message->Text().empty()) {
            return message->Text();
        }
    } else if (error->IsString() && !error->Text().empty()) {
        return error->Text();
    }
    // Reached when the error has no usable text, as in {"error": {}} or {"error": 5}. It must not
    // return "", which GraphResultOf would pass on as success.
    return "the graph answered with an error";
}

SocialNetwork::GraphResult GraphResultOf(const io::HttpResponse& response) {
    SocialNetwork::GraphResult result;
    result.RawResult = response.text;
    result.ResultDictionary = ObjectOf(response.text);
    const std::string named = GraphErrorOf(result.ResultDictionary);
    // A message in the body is preferred to the transport's own error, and a response that is Ok
    // still fails when its body names an error.
    if (!response.Ok()) {
        // The transport's text never holds the address's query, where the token travels.
        result.Error = named.empty() ? response.error : named;
    } else {
        result.Error = named;
    }
    return result;
}

}  // namespace

SocialNetworkLocal::SocialNetworkLocal() = default;

SocialNetworkLocal::~SocialNetworkLocal() {
    // The token goes first, so that work still queued finds it expired and leaves this object
    // alone. The client follows while the other members still exist; left to the implicit
    // destruction, it would outlive those declared after it.
    m_alive.reset();
    m_http.reset();
}

void SocialNetworkLocal::Deliver(std::function<void()> work) {
    // Held weakly, since a shared copy in the queued work would keep the token alive and the check
    // below would never fail. Both the destructor and Reset cancel queued work by letting go of
    // the token.
    std::weak_ptr<int> alive = m_alive;
    io::MainThreadQueue::Instance().Post([alive, work = std::move(work)] {
        if (alive.expired()) return;
        work();
    });
}

void SocialNetworkLocal::Init(const std::string& appId, InitCallback onInitComplete,
                              HideCallback onHide) {
    static_cast<void>(onHide);
    ++m_initCalls;
    m_appId = appId;
    Deliver([this, onInitComplete = std::move(onInitComplete)] {
        // The script is read when the work runs, so SetInitialises still counts between Init and
        // the drain. The flag and the session are set before the callback, which can therefore
        // rely on them.
        m_initialized = m_initialises;
        // A session that is already open wins over the kept one. The kept one is copied, not used
        // up.
        if (m_initialized && m_keptSession && !m_session) m_session = m_keptSession;
        if (onInitComplete) onInitComplete();
    });
}

void SocialNetworkLocal::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  LoginCallback callback) {
    m_logins.push_back(permissions);
    if (!m_loginScript.empty()) {
        LoginAnswer answer = std::move(m_loginScript.front());
        m_loginScript.pop_front();
        Answer(std::move(callback), answer, permissions);
        return;
    }
    // The permissions wait with the callback because a granted answer lists them as granted.
    m_openLogins.push_back(OpenLogin{std::move(callback), permissions});
}

bool SocialNetworkLocal::AnswerLogin(LoginAnswer answer) {
    if (m_openLogins.empty()) return false;
    OpenLogin open = std::move(m_openLogins.front());
    m_openLogins.pop_front();
    // Answer only posts the work, so the callback does not run inside this call.
    Answer(std::move(open.callback), answer, open.permissions);
    return true;
}

void SocialNetworkLocal::Answer(LoginCallback callback, const LoginAnswer& answer,
                                const std::vector<std::string>& permissions) {
    // The answer and the permissions are captured by copy, because the callers' locals are gone
    // when the queue runs this.
    Deliver([this, callback = std::move(callback), answer, permissions] {
        LoginResult result;
        io::Json raw = io::Json::Object();
        switch (answer.kind) {
            case LoginAnswer::Kind::Granted: {
                // The session opens at delivery, not when the login is asked for, and before the
                // callback, which may already send graph requests with it.
                m_session = answer.token;
                raw.Add("user_id", io::Json::String(answer.token.UserId));
                io::Json granted = io::Json::Array();
                for (const std::string& permission : permissions) {
                    granted.Append(io::Json::String(permission));
                }
                raw.Add("granted_permissions", std::move(granted));
                result.Token = answer.token;
                result.RawResult = raw.Write();
                break;
            }
            case LoginAnswer::Kind::Cancelled:
                raw.Add("cancelled", io::Json::Bool(true));
                result.Cancelled = true;
                result.RawResult = raw.Write();
                break;
            case LoginAnswer::Kind::Error:
                raw.Add("error", io::Json::String(answer.error));
                result.Error = answer.error.empty() ? "login failed" : answer.error;
                result.RawResult = raw.Write();
                break;
            // The result keeps its defaults: no text, no error, not cancelled, no token. ObjectOf
            // then turns the empty text into a null dictionary.
            case LoginAnswer::Kind::Empty:
                break;
        }
        result.ResultDictionary = ObjectOf(result.RawResult);
        if (callback) callback(result);
    });
}

void SocialNetworkLocal::LogOut() {
    ++m_logOuts;
    // The kept session is untouched, so a later successful Init opens it again.
    m_session.reset();
}

void SocialNetworkLocal::API(const std::string& path, GraphMethod method, GraphCallback callback) {
    // Recorded before the token is added, so the list holds the path just as the caller gave it.
    m_graphCalls.push_back(GraphCall{method, path});
    if (m_graphRoot.empty()) {
        // Even this immediate failure goes through the queue, so the callback does not run before
        // API returns.
        Deliver([callback = std::move(callback)] {
            GraphResult result;
            result.Error = "the social network has no graph address";
            if (callback) callback(result);
        });
        return;
    }
    std::string url = m_graphRoot + path;
    // With the token "abc", "/me" becomes "/me?access_token=abc" and "/me?fields=id" becomes
    // "/me?fields=id&access_token=abc". While logged out, the path is sent as it is.
    if (path.find("access_token=") == std::string::npos && m_session) {
        url += path.find('?') == std::string::npos ? '?' : '&';
        url += "access_token=" + io::Http::EscapeQueryValue(m_session->TokenString);
    }
    io::HttpRequest request = method == GraphMethod::Delete
                                  ? io::HttpRequest::Delete(std::move(url), m_timeout)
                                  : io::HttpRequest::Get(std::move(url), m_timeout);
    request.maxAnswerBytes = kMaxAnswerBytes;
    // Created at the first request that has a root, and again at the first one after a Reset.
    if (!m_http) m_http = std::make_unique<io::Http>();
    m_http->Send(std::move(request), [callback = std::move(callback)](const io::HttpResponse& r) {
        if (callback) callback(GraphResultOf(r));
    });
}

void SocialNetworkLocal::AppRequest(const AppRequestDialog& dialog, AppRequestCallback callback) {
    m_appRequests.push_back(dialog);
    if (!m_dialogScript.empty()) {
        DialogAnswer answer = std::move(m_dialogScript.front());
        m_dialogScript.pop_front();
        Answer(std::move(callback), answer);
        return;
    }
    // Only the callback has to wait: the recipients come from the answer, not from the dialog.
    m_openDialogs.push_back(std::move(callback));
}

bool SocialNetworkLocal::AnswerAppRequest(DialogAnswer answer) {
    if (m_openDialogs.empty()) return false;
    AppRequestCallback callback = std::move(m_openDialogs.front());
    m_openDialogs.pop_front();
    Answer(std::move(callback), answer);
    return true;
}

void SocialNetworkLocal::Answer(AppRequestCallback callback, const DialogAnswer& answer) {
    Deliver([callback = std::move(callback), answer] {
        AppRequestResult result;
        io::Json raw = io::Json::Object();
        switch (answer.kind) {
            case DialogAnswer::Kind::Sent: {
                // Set for this kind only, so a dialog sent to nobody gives an empty list, while a
                // cancelled or failed one gives no list.
                result.To = answer.to;
                io::Json to = io::Json::Array();
                for (const std::string& id : answer.to) to.Append(io::Json::String(id));
                raw.Add("request", io::Json::String("1"));
                raw.Add("to", std::move(to));
                break;
            }
            case DialogAnswer::Kind::Cancelled:
                result.Cancelled = true;
                raw.Add("cancelled", io::Json::Bool(true));
                break;
            case DialogAnswer::Kind::Error:
                result.Error = answer.error.empty() ? "the dialog failed" : answer.error;
                raw.Add("error", io::Json::String(result.Error));
                break;
        }
        result.RawResult = raw.Write();
        if (callback) callback(result);
    });
}

void SocialNetworkLocal::Reset() {
    // Answers already on their way are dropped with the old token.
    m_alive = std::make_shared<int>(0);
    m_http.reset();
    m_timeout = kDefaultTimeout;
    m_graphRoot.clear();
    m_initialises = true;
    m_initialized = false;
    m_keptSession.reset();
    m_session.reset();
    m_loginScript.clear();
    m_dialogScript.clear();
    // Open logins and dialogs are discarded without an answer; their callbacks are not run.
    m_openLogins.clear();
    m_openDialogs.clear();
    m_initCalls = 0;
    m_appId.clear();
    m_activations = 0;
    m_logins.clear();
    m_logOuts = 0;
    m_graphCalls.clear();
    m_appRequests.clear();
}

}  // namespace delve::sdk
