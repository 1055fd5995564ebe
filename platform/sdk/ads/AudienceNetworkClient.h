#pragma once
// The Audience Network as the game sees it: a rewarded-video object per placement id, registered
// with a listener object (a scene object the library reports through), with its callbacks (did
// load, did fail with error, complete: the reward was earned, did close, activity destroyed);
// load it, show it (answering whether the ad started), dispose it. The library calls back on a
// thread of its own, never on the main thread: a callback must hand what it learns to the main
// thread before anything of the game changes. The game reaches the network through
// AudienceNetworkClient::Current(), so tests and headless runs install a stand-in
// (AudienceNetworkClientLocal).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace delve::engine {
class GameObject;
}

namespace delve::sdk {

class AudienceNetworkRewardedVideo {
public:
    using Handler = std::function<void()>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    virtual ~AudienceNetworkRewardedVideo() = default;

    // Each callback replaces the one set before.
    virtual void SetRewardedVideoAdDidLoad(Handler handler) = 0;
    virtual void SetRewardedVideoAdDidFailWithError(ErrorHandler handler) = 0;
    virtual void SetRewardedVideoAdComplete(Handler handler) = 0;
    virtual void SetRewardedVideoAdDidClose(Handler handler) = 0;
    virtual void SetRewardedVideoAdActivityDestroyed(Handler handler) = 0;

    // The scene object the library reports through; it must outlive the object's use.
    virtual void Register(engine::GameObject& listener) = 0;
    virtual void LoadAd() = 0;
    // Puts the loaded ad on screen; false when it did not start.
    virtual bool Show() = 0;
    // Ends the object: no callback of it runs any more.
    virtual void Dispose() = 0;
};

class AudienceNetworkClient {
public:
    virtual ~AudienceNetworkClient() = default;

    [[nodiscard]] virtual std::shared_ptr<AudienceNetworkRewardedVideo> CreateRewardedVideo(
        std::string_view placementId) = 0;

    // The network in use: the installed one, else a process-wide AudienceNetworkClientLocal
    // that fills every placement and finishes every ad.
    static AudienceNetworkClient& Current();
    // Installs a network (not owned; it must outlive its use); nullptr restores the built-in
    // one. Returns what was installed before (nullptr for the built-in one).
    static AudienceNetworkClient* SetCurrent(AudienceNetworkClient* client);
};

}  // namespace delve::sdk
