#pragma once
// The Audience Network stand-in for tests, headless runs and the desktop. Its script
// (AdNetworkScript) decides each load by placement id (fill or no fill, the answer's latency in
// game time, how long a loaded ad stays good) and each show (reward then close, close without
// reward, reward after the close, a show that does not start: Show answers false, a show that
// never ends); a shown ad closes after the script's show seconds of real time. Like the library it
// calls back on a thread of its own (CallbackThread), never inside the call that caused it and
// never on the main thread. A load of an object without a living listener fails; a disposed
// object calls nothing back.
//
// It records the placement ids loaded (in the script) and every show. Fire calls an object's
// callback on the calling thread, for tests that drive the callbacks from a thread of theirs.

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/AdNetworkScript.h"
#include "platform/sdk/ads/AudienceNetworkClient.h"

namespace delve::sdk {

class AudienceNetworkClientLocal final : public AudienceNetworkClient {
public:
    enum class Event { DidLoad, DidFailWithError, Complete, DidClose, ActivityDestroyed };

    // Schedules on `loop` (the main thread's by default).
    explicit AudienceNetworkClientLocal(rx::FrameLoop& loop = rx::FrameLoop::Main());
    // Answers still to come are dropped.
    ~AudienceNetworkClientLocal() override;
    AudienceNetworkClientLocal(const AudienceNetworkClientLocal&) = delete;
    AudienceNetworkClientLocal& operator=(const AudienceNetworkClientLocal&) = delete;

    [[nodiscard]] std::shared_ptr<AudienceNetworkRewardedVideo> CreateRewardedVideo(
        std::string_view placementId) override;

    [[nodiscard]] AdNetworkScript& Script();
    // The objects made and still alive, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<AudienceNetworkRewardedVideo>> Videos() const;
    [[nodiscard]] static std::string PlacementOf(const AudienceNetworkRewardedVideo& video);
    // The name of the listener the object is registered with; empty when none is, or it is gone.
    [[nodiscard]] static std::string ListenerOf(const AudienceNetworkRewardedVideo& video);
    [[nodiscard]] static bool IsDisposed(const AudienceNetworkRewardedVideo& video);
    // A shown ad is on screen and has not closed yet.
    [[nodiscard]] bool AdOnScreen() const;
    // The thread the callbacks run on; a default id before the first one.
    [[nodiscard]] std::thread::id CallbackThreadId() const;

    // Runs the callback of `event` of an object this stand-in made, on the calling thread
    // (DidLoad also marks it loaded, as a real answer does).
    static void Fire(AudienceNetworkRewardedVideo& video, Event event);

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

}  // namespace delve::sdk
