#pragma once
// The AdColony network as the game sees it: configure the library with the app id, the app's
// options (user id, ad orientation) and the zone ids it will ask for; its events (configuration
// completed, an interstitial request succeeded with the ad, a request failed, an ad opened,
// closed, is expiring); request one interstitial for a zone; an ad's expired flag; show an ad.
// The library reports on the main thread, never inside the call that caused the event. The
// game reaches the network through AdColonyClient::Current(), so tests and headless runs install
// a stand-in (AdColonyClientLocal).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace delve::sdk {

enum class AdColonyOrientation { Portrait, Landscape, All };

struct AdColonyAppOptions {
    std::string userId;
    AdColonyOrientation adOrientation = AdColonyOrientation::All;
};

// The options of one request; the game asks with the default ones.
struct AdColonyAdOptions {};

class AdColonyInterstitial {
public:
    virtual ~AdColonyInterstitial() = default;
    [[nodiscard]] virtual const std::string& ZoneId() const = 0;
    // A loaded ad goes stale after a while; an expired ad cannot be shown.
    [[nodiscard]] virtual bool Expired() const = 0;
};

class AdColonyClient {
public:
    using AdEvent = std::function<void(const std::shared_ptr<AdColonyInterstitial>& ad)>;
    struct Events {
        std::function<void(const std::vector<std::string>& zoneIds)> OnConfigurationCompleted;
        AdEvent OnRequestInterstitial;
        std::function<void(const std::string& zoneId)> OnRequestInterstitialFailed;
        AdEvent OnOpened;
        AdEvent OnClosed;
        AdEvent OnExpiring;
    };

    virtual ~AdColonyClient() = default;

    // Replaces the events set before.
    virtual void SetEvents(Events events) = 0;
    virtual void Configure(std::string_view appId, const AdColonyAppOptions& options,
                           const std::vector<std::string>& zoneIds) = 0;
    virtual void RequestInterstitialAd(std::string_view zoneId,
                                       const AdColonyAdOptions& options) = 0;
    virtual void ShowAd(const std::shared_ptr<AdColonyInterstitial>& ad) = 0;

    // The network in use: the installed one, else a process-wide AdColonyClientLocal that fills
    // every zone and shows every ad to its end.
    static AdColonyClient& Current();
    // Installs a network (not owned; it must outlive its use); nullptr restores the built-in
    // one. Returns what was installed before (nullptr for the built-in one).
    static AdColonyClient* SetCurrent(AdColonyClient* client);
};

}  // namespace delve::sdk
