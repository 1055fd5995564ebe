#pragma once
// The ad-network stand-in for tests, headless runs and the desktop. Whether it holds an ad is set
// per placement id (with a default for the others), and the outcome of each shown ad comes from a
// script: a queue per placement, then a general queue, in order, one outcome per ad. An ad shown
// without a scripted outcome stays open until Complete is called. In "finish every ad" mode it
// holds an ad for every placement and every ad without a scripted outcome finishes at once, as a
// headless run needs.
//
// Like a real network it shows one ad at a time: a show while another ad is open (shown, its
// outcome not decided yet), or of a placement it holds no ad for, fails. Outcomes are handed to the
// frame loop and delivered a set number of frames later (one by default), so a callback never runs
// inside Show. It records every show, with its outcome, and how often each placement's readiness
// was asked.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/CorvaneClient.h"

namespace delve::sdk {

class CorvaneClientLocal final : public CorvaneClient {
public:
    // One Show call as it was asked for and how it ended.
    struct ShowRecord {
        std::size_t id = 0;  // 0 for the first show, counting up
        std::string placement;
        AdFormat format = AdFormat::Rewarded;
        // The ad was put on screen; false when the show was refused (no ad, another one open).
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

    // --- CorvaneClient --------------------------------------------------------------------
    [[nodiscard]] bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, AdFormat format, ResultCallback onResult) override;

    // --- the script -------------------------------------------------------------------------
    // Whether an ad is held for the placement; overrides the default for it.
    void SetAvailable(std::string_view placement, bool available);
    // For placements without a setting of their own; false at first.
    void SetDefaultAvailable(bool available) { m_defaultAvailable = available; }
    // The outcome of the next shown ad of any placement (after the placement's own queue).
    void QueueOutcome(AdOutcome outcome) { m_script.push_back(outcome); }
    // The outcome of the next shown ad of this placement.
    void QueueOutcome(std::string_view placement, AdOutcome outcome);
    // Every placement ready, and every ad without a scripted outcome finished at once.
    void SetFinishEveryAd(bool on) { m_finishEveryAd = on; }
    [[nodiscard]] bool FinishEveryAd() const { return m_finishEveryAd; }
    // How many frames after its outcome is decided a callback runs; at least 1.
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
    [[nodiscard]] std::size_t ScriptedOutcomesLeft() const;
    // Forgets the records, the scripts, the availability and the outcomes not yet delivered.
    void Clear();

private:
    [[nodiscard]] bool Holds(std::string_view placement) const;
    std::optional<AdOutcome> NextScripted(const std::string& placement);
    void Decide(std::size_t id, AdOutcome outcome);
    void Deliver(std::size_t id);

    rx::FrameLoop& m_loop;
    std::map<std::string, bool, std::less<>> m_available;
    bool m_defaultAvailable = false;
    bool m_finishEveryAd = false;
    int m_delayFrames = 1;
    std::deque<AdOutcome> m_script;
    std::map<std::string, std::deque<AdOutcome>, std::less<>> m_placementScripts;
    std::map<std::string, int, std::less<>> m_readyQueries;

    std::vector<ShowRecord> m_shows;
    std::map<std::size_t, ResultCallback> m_callbacks;   // by show id, until delivered
    std::map<std::size_t, rx::Disposable> m_deliveries;  // scheduled, by show id
};

}  // namespace delve::sdk
