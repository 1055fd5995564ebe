#pragma once
// The AdColony stand-in for tests, headless runs and the desktop. Configuration completes after
// a set time of game time (at the next frame by default); a request before it, or for a zone the
// configuration did not name, fails. Its script (AdNetworkScript) decides each request by zone
// id (fill or no fill, the answer's latency in game time, the time after which a loaded ad
// expires, with its expiring event) and each show: an ad that starts opens at the next frame
// and closes after the script's show seconds of real time (the game's time may stand still
// while it plays); a show that does not start reports nothing, one that never ends opens and
// never closes. This library reports no reward, so the other show scripts all close the ad. The
// events arrive on the main thread, never inside the call that caused them.
//
// It records every configuration (app id, options, zone ids), the zones requested (in the
// script) and every show.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/AdColonyClient.h"
#include "platform/sdk/ads/AdNetworkScript.h"

namespace delve::sdk {

class AdColonyClientLocal final : public AdColonyClient {
public:
    struct Configuration {
        std::string appId;
        AdColonyAppOptions options;
        std::vector<std::string> zoneIds;
    };

    // Reports on `loop` (the main thread's by default).
    explicit AdColonyClientLocal(rx::FrameLoop& loop = rx::FrameLoop::Main());
    // Events still to come are dropped.
    ~AdColonyClientLocal() override;
    AdColonyClientLocal(const AdColonyClientLocal&) = delete;
    AdColonyClientLocal& operator=(const AdColonyClientLocal&) = delete;

    void SetEvents(Events events) override;
    void Configure(std::string_view appId, const AdColonyAppOptions& options,
                   const std::vector<std::string>& zoneIds) override;
    void RequestInterstitialAd(std::string_view zoneId, const AdColonyAdOptions& options) override;
    void ShowAd(const std::shared_ptr<AdColonyInterstitial>& ad) override;

    [[nodiscard]] AdNetworkScript& Script();
    // Game seconds from Configure to its completion; 0 (the next frame) at first.
    void SetConfigureSeconds(double seconds);
    [[nodiscard]] const std::vector<Configuration>& Configurations() const;
    [[nodiscard]] bool Configured() const;
    // The ad on screen (shown, not closed yet), if any.
    [[nodiscard]] std::shared_ptr<AdColonyInterstitial> OpenAd() const;

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

}  // namespace delve::sdk
