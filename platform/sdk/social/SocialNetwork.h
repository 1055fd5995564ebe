#pragma once
// The social network's SDK: initialise with a completion, the initialised and logged-in flags,
// the app-activation event, log in with read permissions, log out, the current access token,
// graph requests by path (GET and DELETE) under the SDK's graph root, and the app-request dialog
// as a friend selector or as a request to given friends. Every answer arrives later, through its
// callback, on the main thread; every graph request and every dialog answers exactly once while
// the SDK lives.
//
// The game uses the SDK through SocialNetwork::Current(); without an installed one that is a
// process-wide SocialNetworkLocal, the stand-in for the desktop, headless runs and tests.
//
// The access token's text is a secret: it is never logged, and the addresses that carry it are
// shown only through io::Http::RedactUrl.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Json.h"

namespace delve::sdk {

class SocialNetwork {
public:
    // The session of a logged-in user: the user's id and the token's text.
    struct AccessToken {
        std::string UserId;
        std::string TokenString;
        friend bool operator==(const AccessToken&, const AccessToken&) = default;
    };

    // The answer of a login: the raw text ("" when the SDK gave none), its parse (an object, or
    // null when the text is not one), the error text ("" for none), whether the player
    // cancelled, and the session it opened.
    struct LoginResult {
        std::string RawResult;
        io::Json ResultDictionary;
        std::string Error;
        bool Cancelled = false;
        std::optional<AccessToken> Token;
    };

    // The answer of a graph request: the error text ("" when the request succeeded and the
    // answer names no error), the raw answer text, and its parse (an object, or null).
    struct GraphResult {
        std::string Error;
        std::string RawResult;
        io::Json ResultDictionary;
    };

    // The answer of an app-request dialog: the recipients' ids (none when the dialog was
    // cancelled or failed), the error text, whether it was cancelled, and the raw text.
    struct AppRequestResult {
        std::optional<std::vector<std::string>> To;
        std::string Error;
        bool Cancelled = false;
        std::string RawResult;
    };

    // What an app-request dialog is opened with. A friend selector names no recipients and no
    // action; a direct request names its recipients, the action "send", its object and data.
    struct AppRequestDialog {
        std::string Message;
        std::string ActionType;  // "" for none
        std::string ObjectId;
        std::vector<std::string> To;
        std::vector<std::string> Filters;
        std::vector<std::string> ExcludeIds;
        std::optional<int> MaxRecipients;
        std::string Data;
        std::string Title;
        friend bool operator==(const AppRequestDialog&, const AppRequestDialog&) = default;
    };

    enum class GraphMethod { Get, Delete };

    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool shown)>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;
    using AppRequestCallback = std::function<void(const AppRequestResult&)>;

    virtual ~SocialNetwork() = default;

    // Starts the initialisation; `onInitComplete` runs once it has ended, initialised or not.
    virtual void Init(const std::string& appId, InitCallback onInitComplete,
                      HideCallback onHide) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    // The app-activation event.
    virtual void ActivateApp() = 0;
    // Opens the login with these read permissions, in this order.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginCallback callback) = 0;
    virtual void LogOut() = 0;
    // The session's token; none while logged out.
    [[nodiscard]] virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    // A graph request: `path` ("/me?fields=...") under the graph root. A path that names no
    // "access_token" is sent with the current session's.
    virtual void API(const std::string& path, GraphMethod method, GraphCallback callback) = 0;
    virtual void AppRequest(const AppRequestDialog& dialog, AppRequestCallback callback) = 0;
    // Where graph paths are sent: scheme, host and port, without a trailing "/".
    virtual void SetGraphRoot(std::string root) = 0;

    // The SDK in use: the installed one, else the process-wide SocialNetworkLocal.
    static SocialNetwork& Current();
    // Installs an SDK (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static SocialNetwork* SetCurrent(SocialNetwork* sdk);
};

}  // namespace delve::sdk
