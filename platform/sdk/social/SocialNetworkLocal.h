#pragma once
// The social-network stand-in for the desktop, headless runs and tests. Graph requests are real:
// each goes through io::Http to the graph root with the session's access token and a time-out,
// so it always answers, at worst as a failure. Everything else is scripted and recorded:
// - the initialisation ends, on the next main-thread drain, initialised or not as scripted
//   (initialised by default), and opens a session kept from an earlier run when one is set;
// - a login takes the next scripted answer (granted with a token, cancelled, an error, or an
//   empty answer); without one it stays open until a test answers it;
// - an app-request dialog takes the next scripted answer (recipients, cancelled, an error text);
//   without one it stays open until a test answers it.
// Answers are delivered through the main-thread queue, as an SDK's callbacks would arrive. Left
// alone (a headless run) it initialises and stays logged out; nobody opens a dialog.
//
// It records every call with its arguments: the app id, the activations, the permissions of each
// login in order, the logouts, each graph request's method and path as asked, and each dialog.

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/social/SocialNetwork.h"

namespace delve::io {
class Http;
}

namespace delve::sdk {

class SocialNetworkLocal final : public SocialNetwork {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
    static constexpr std::size_t kMaxAnswerBytes = 4u * 1024u * 1024u;

    struct LoginAnswer {
        enum class Kind { Granted, Cancelled, Error, Empty };
        Kind kind = Kind::Cancelled;
        AccessToken token;
        std::string error;
        static LoginAnswer Granted(AccessToken token) {
            return {Kind::Granted, std::move(token), {}};
        }
        static LoginAnswer Cancelled() { return {Kind::Cancelled, {}, {}}; }
        static LoginAnswer Failed(std::string error) { return {Kind::Error, {}, std::move(error)}; }
        static LoginAnswer Empty() { return {Kind::Empty, {}, {}}; }
    };
    struct DialogAnswer {
        enum class Kind { Sent, Cancelled, Error };
        Kind kind = Kind::Cancelled;
        std::vector<std::string> to;
        std::string error;
        static DialogAnswer Sent(std::vector<std::string> to) {
            return {Kind::Sent, std::move(to), {}};
        }
        static DialogAnswer Cancelled() { return {Kind::Cancelled, {}, {}}; }
        static DialogAnswer Failed(std::string error) {
            return {Kind::Error, {}, std::move(error)};
        }
    };
    struct GraphCall {
        GraphMethod method = GraphMethod::Get;
        std::string path;
    };

    SocialNetworkLocal();
    ~SocialNetworkLocal() override;
    SocialNetworkLocal(const SocialNetworkLocal&) = delete;
    SocialNetworkLocal& operator=(const SocialNetworkLocal&) = delete;

    // --- SocialNetwork ----------------------------------------------------------------------
    void Init(const std::string& appId, InitCallback onInitComplete, HideCallback onHide) override;
    [[nodiscard]] bool IsInitialized() const override { return m_initialized; }
    [[nodiscard]] bool IsLoggedIn() const override { return m_session.has_value(); }
    void ActivateApp() override { ++m_activations; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginCallback callback) override;
    void LogOut() override;
    [[nodiscard]] std::optional<AccessToken> CurrentAccessToken() const override {
        return m_session;
    }
    void API(const std::string& path, GraphMethod method, GraphCallback callback) override;
    void AppRequest(const AppRequestDialog& dialog, AppRequestCallback callback) override;
    void SetGraphRoot(std::string root) override { m_graphRoot = std::move(root); }

    // --- the script -------------------------------------------------------------------------
    // Whether an initialisation leaves the SDK initialised (true unless set).
    void SetInitialises(bool initialises) { m_initialises = initialises; }
    // A session kept from an earlier run: open once an initialisation succeeds.
    void KeepSession(AccessToken token) { m_keptSession = std::move(token); }
    // Opens a session at once, as a login before this point would have.
    void SetSession(std::optional<AccessToken> token) { m_session = std::move(token); }
    // The SDK is initialised already (as after an earlier start-up of the same process).
    void MarkInitialized() { m_initialized = true; }
    void AnswerNextLogin(LoginAnswer answer) { m_loginScript.push_back(std::move(answer)); }
    // Answers the oldest open login; false when none is open.
    bool AnswerLogin(LoginAnswer answer);
    void AnswerNextAppRequest(DialogAnswer answer) { m_dialogScript.push_back(std::move(answer)); }
    // Answers the oldest open dialog; false when none is open.
    bool AnswerAppRequest(DialogAnswer answer);
    void SetRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // --- what it was asked ------------------------------------------------------------------
    [[nodiscard]] int InitCalls() const { return m_initCalls; }
    [[nodiscard]] const std::string& AppId() const { return m_appId; }
    [[nodiscard]] int Activations() const { return m_activations; }
    [[nodiscard]] const std::vector<std::vector<std::string>>& LoginRequests() const {
        return m_logins;
    }
    [[nodiscard]] int LogOuts() const { return m_logOuts; }
    [[nodiscard]] const std::vector<GraphCall>& GraphCalls() const { return m_graphCalls; }
    [[nodiscard]] const std::vector<AppRequestDialog>& AppRequests() const { return m_appRequests; }
    [[nodiscard]] std::size_t OpenLogins() const { return m_openLogins.size(); }
    [[nodiscard]] std::size_t OpenAppRequests() const { return m_openDialogs.size(); }
    [[nodiscard]] const std::string& GraphRoot() const { return m_graphRoot; }

    // Back to a fresh stand-in: no session, not initialised, no script, nothing recorded;
    // requests on their way are dropped.
    void Reset();

private:
    void Deliver(std::function<void()> work);
    struct OpenLogin {
        LoginCallback callback;
        std::vector<std::string> permissions;
    };

    void Answer(LoginCallback callback, const LoginAnswer& answer,
                const std::vector<std::string>& permissions);
    void Answer(AppRequestCallback callback, const DialogAnswer& answer);

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::unique_ptr<io::Http> m_http;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
    std::string m_graphRoot;
    bool m_initialises = true;
    bool m_initialized = false;
    std::optional<AccessToken> m_keptSession;
    std::optional<AccessToken> m_session;
    std::deque<LoginAnswer> m_loginScript;
    std::deque<DialogAnswer> m_dialogScript;
    std::deque<OpenLogin> m_openLogins;
    std::deque<AppRequestCallback> m_openDialogs;

    int m_initCalls = 0;
    std::string m_appId;
    int m_activations = 0;
    std::vector<std::vector<std::string>> m_logins;
    int m_logOuts = 0;
    std::vector<GraphCall> m_graphCalls;
    std::vector<AppRequestDialog> m_appRequests;
};

}  // namespace delve::sdk
