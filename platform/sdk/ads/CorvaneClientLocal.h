#pragma once
// The Corvane stand-in for tests, headless runs and the desktop. Like the library it loads each
// placement by itself: the first question about a placement starts a load, which its script
// (AdNetworkScript) decides by placement id (fill or no fill, the answer's latency in game time,
// how long a loaded ad stays good); a placement whose ad was shown, expired or did not fill loads
// again at the next question. SetAvailable and SetDefaultAvailable set the fill of a placement,
// or of the others, with an answer at once.
//
// The outcome of each shown ad comes from a script: a queue of outcomes per placement, then a
// general one (any value, also one the library does not name), then the show scripts of its
// AdNetworkScript (reward then close: finished; close without reward or reward after the close:
// skipped; a show that does not start: failed, and the ad stays loaded; a show that never ends).
// Without any of these an ad stays open until Complete is called; in "finish every ad" mode
// every placement fills and every ad without an outcome of its own finishes.
//
// Like a real network it shows one ad at a time: a show while another ad is open (shown, its
// outcome not decided yet), or of a placement without a loaded ad, fails. Outcomes are handed to
// the frame loop and delivered a set number of frames later (one by default), so a callback never
// runs inside Show. It records every show, with its outcome, and how often each placement's
// readiness was asked.

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/AdNetworkScript.h"
#include "platform/sdk/ads/CorvaneClient.h"

namespace delve::sdk {

class CorvaneClientLocal final : public CorvaneClient {
public:
    // One Show call as it was asked for and how it ended.
    struct ShowRecord {
        std::size_t id = 0;  // 0 for the first show, counting up
        std::string placement;
        // The ad was put on screen; false when the show was refused (no ad, another one open,
        // a show that did not start).
        bool shown = false;
        // The outcome once decided; none while the ad waits for Complete.
        std::optional<AdOutcome> outcome;
        // The callback has been given the outcome.
        bool delivered = false;
    };

    // Delivers on `loop` (the main thread's by default).
    explicit CorvaneClientLocal(rx::FrameLoop& loop = rx::FrameLoop::Main());
    // Outcomes not delivered yet are dropped.
    ~CorvaneClientLocal() override;
    CorvaneClientLocal(const CorvaneClientLocal&) = delete;
    CorvaneClientLocal& operator=(const CorvaneClientLocal&) = delete;

    // --- CorvaneClient ----------------------------------------------------------------------
    [[nodiscard]] bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, ShowOptions options) override;

    // --- the script -------------------------------------------------------------------------
    // The loads and the show scripts (latency, expiry, fill rate, show scripts).
    [[nodiscard]] AdNetworkScript& Script() { return m_network; }
    // Whether the placement fills, answered at once; overrides the default for it.
    void SetAvailable(std::string_view placement, bool available);
    // For placements without a setting of their own, answered at once; false at first.
    void SetDefaultAvailable(bool available);
    // The outcome of the next shown ad of any placement (after the placement's own queue).
    void QueueOutcome(AdOutcome outcome) { m_outcomes.push_back(outcome); }
    // The outcome of the next shown ad of this placement.
    void QueueOutcome(std::string_view placement, AdOutcome outcome);
    // Every placement fills, and every ad without a scripted outcome finishes.
    void SetFinishEveryAd(bool on);
    [[nodiscard]] bool FinishEveryAd() const { return m_finishEveryAd; }
    // How many frames after its outcome is decided a callback runs; at least 1. A shown ad whose
    // script gives show seconds reaches its callback that many real seconds after the show.
    void SetResultDelayFrames(int frames) { m_delayFrames = frames < 1 ? 1 : frames; }
    // Ends an open ad with this outcome; false (nothing happens) when it is not open or has its
    // outcome already.
    bool Complete(std::size_t showId, AdOutcome outcome);
    // Ends the ad that waits for its outcome; false when none does.
    bool CompleteOpen(AdOutcome outcome);

    // --- what the network was asked ---------------------------------------------------------
    // Every show, oldest first.
    [[nodiscard]] const std::vector<ShowRecord>& Shows() const { return m_shows; }
    // How often IsReady was asked for the placement.
    [[nodiscard]] int ReadyQueries(std::string_view placement) const;
    // The ad on screen (shown, its outcome not decided yet), if any. An ad closes when its
    // outcome is decided; the callback may run frames later.
    [[nodiscard]] std::optional<std::size_t> OpenAd() const;
    // A shown ad is on screen: its outcome has not reached its callback yet.
    [[nodiscard]] bool AdOnScreen() const;
    [[nodiscard]] std::size_t ScriptedOutcomesLeft() const;
    // Forgets the records, the scripts, the availability, the loads and the outcomes not yet
    // delivered.
    void Clear();

private:
    // What the library holds for one placement.
    struct Zone {
        enum class Phase { Idle, Loading, Ready } phase = Phase::Idle;
        bool filled = false;
        double answersAt = 0.0;  // game time of the load's answer
        double expiry = 0.0;     // 0: the ad stays good
        double expiresAt = std::numeric_limits<double>::infinity();
    };

    // Brings the placement's load up to the loop's time, starting one when it has none.
    bool Holds(std::string_view placement);
    void Forget(std::string_view placement);
    std::optional<AdOutcome> NextScripted(const std::string& placement);
    void Decide(std::size_t id, AdOutcome outcome);
    void Deliver(std::size_t id);

    rx::FrameLoop& m_loop;
    AdNetworkScript m_network;
    std::map<std::string, Zone, std::less<>> m_zones;
    bool m_finishEveryAd = false;
    int m_delayFrames = 1;
    std::deque<AdOutcome> m_outcomes;
    std::map<std::string, std::deque<AdOutcome>, std::less<>> m_placementScripts;
    std::map<std::string, int, std::less<>> m_readyQueries;

    std::vector<ShowRecord> m_shows;
    std::map<std::size_t, ResultCallback> m_callbacks;   // by show id, until delivered
    std::map<std::size_t, rx::Disposable> m_deliveries;  // scheduled, by show id
};

}  // namespace delve::sdk
