#pragma once
// The AdMob stand-in for tests, headless runs and the desktop. Its script (AdNetworkScript)
// decides each load by ad unit (fill or no fill, the answer's latency in game time, how long a
// loaded ad stays loaded) and each show (reward then close, close without reward, reward after
// the close, a show that does not start, which closes at once without a reward as this library
// reports it, a show that never ends); a shown ad closes after the script's show seconds of real
// time. Like the library it answers on a thread of its own (CallbackThread), never inside the
// call that caused the answer, and never on the main thread. A load before Initialize fails.
//
// It records the app id it was initialised with, the ad units loaded (in the script) and every
// show. Fire calls an ad's handler on the calling thread, for tests that drive the callbacks
// from a thread of theirs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/AdMobClient.h"
#include "platform/sdk/ads/AdNetworkScript.h"

namespace delve::sdk {

class AdMobClientLocal final : public AdMobClient {
public:
    enum class Event { Loaded, FailedToLoad, EarnedReward, Closed };

    // Schedules on `loop` (the main thread's by default).
    explicit AdMobClientLocal(rx::FrameLoop& loop = rx::FrameLoop::Main());
    // Answers still to come are dropped.
    ~AdMobClientLocal() override;
    AdMobClientLocal(const AdMobClientLocal&) = delete;
    AdMobClientLocal& operator=(const AdMobClientLocal&) = delete;

    void Initialize(std::string_view appId) override;
    [[nodiscard]] std::shared_ptr<AdMobRewardedAd> CreateRewardedAd(
        std::string_view adUnitId) override;

    [[nodiscard]] AdNetworkScript& Script();
    // The app id of the last Initialize; none before.
    [[nodiscard]] std::optional<std::string> AppId() const;
    // The ad objects made and still alive, oldest first, with their ad units.
    [[nodiscard]] std::vector<std::shared_ptr<AdMobRewardedAd>> Ads() const;
    [[nodiscard]] static std::string AdUnitOf(const AdMobRewardedAd& ad);
    // A shown ad is on screen and has not closed yet.
    [[nodiscard]] bool AdOnScreen() const;
    // The thread the handlers run on; a default id before the first answer.
    [[nodiscard]] std::thread::id CallbackThreadId() const;

    // Runs the handler of `event` of an ad this stand-in made, on the calling thread (Loaded
    // also marks the ad loaded, as a real answer does).
    static void Fire(AdMobRewardedAd& ad, Event event);

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

}  // namespace delve::sdk
