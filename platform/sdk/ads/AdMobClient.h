#pragma once
// The AdMob network as the game sees it: initialise the library with the app id, make a rewarded
// ad object per ad-unit id, give it its handlers (loaded, failed to load, user earned reward,
// closed), load it with an (empty) request, ask whether it is loaded, show it. The library calls
// the handlers on a thread of its own, never on the main thread: a handler must hand what it
// learns to the main thread before anything of the game changes. The game reaches the network
// through AdMobClient::Current(), so tests and headless runs install a stand-in (AdMobClientLocal).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace delve::sdk {

// The request a load is made with; the game asks with an empty one.
struct AdMobRequest {};

class AdMobRewardedAd {
public:
    using Handler = std::function<void()>;
    using FailureHandler = std::function<void(const std::string& message)>;

    virtual ~AdMobRewardedAd() = default;

    // The handlers replace the ones set before; set them before LoadAd.
    virtual void SetOnAdLoaded(Handler handler) = 0;
    virtual void SetOnAdFailedToLoad(FailureHandler handler) = 0;
    virtual void SetOnUserEarnedReward(Handler handler) = 0;
    virtual void SetOnAdClosed(Handler handler) = 0;

    virtual void LoadAd(const AdMobRequest& request) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    // Puts the loaded ad on screen; an ad that is not loaded is not shown.
    virtual void Show() = 0;
};

class AdMobClient {
public:
    virtual ~AdMobClient() = default;

    virtual void Initialize(std::string_view appId) = 0;
    // A new rewarded ad object for the ad unit; nothing is loaded yet.
    [[nodiscard]] virtual std::shared_ptr<AdMobRewardedAd> CreateRewardedAd(
        std::string_view adUnitId) = 0;

    // The network in use: the installed one, else a process-wide AdMobClientLocal that fills
    // every ad unit and finishes every ad.
    static AdMobClient& Current();
    // Installs a network (not owned; it must outlive its use); nullptr restores the built-in
    // one. Returns what was installed before (nullptr for the built-in one).
    static AdMobClient* SetCurrent(AdMobClient* client);
};

}  // namespace delve::sdk
