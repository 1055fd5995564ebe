/*
 * Plays a rewarded-ad network from a script: an ad asks the script how a load or show goes,
 * schedules the answer through the frame loop, then has the callback thread run the handlers. The
 * client owns the shared Core, while ads hold it weakly and do nothing more once the client is
 * gone. Initialize has to come before LoadAd, and a filled load before Show. Fire goes round
 * script, schedule and thread and runs a handler directly.
 */
#include "platform/sdk/ads/AdMobClientLocal.h"

#include <atomic>
#include <utility>

#include "platform/sdk/ads/CallbackThread.h"
#include "platform/sdk/ads/LockedHandler.h"
#include "platform/sdk/ads/ScheduledAnswers.h"

namespace delve::sdk {

// State shared by the client and its ads. The client is the lasting owner; ads and scheduled steps
// keep weak pointers and lock them only while they work, so destroying the client silences the
// answers still to come.
struct AdMobClientLocal::Core {
    explicit Core(rx::FrameLoop& l) : loop(l), thread("AdMob") {}

    rx::FrameLoop& loop;
    AdNetworkScript script;
    CallbackThread thread;
    std::optional<std::string> appId;
    // Weak, so the list behind Ads() does not keep an ad alive after its users let go of it.
    std::vector<std::weak_ptr<AdMobRewardedAd>> ads;
    int onScreen = 0;
};

namespace {

using Handler = AdMobRewardedAd::Handler;
using FailureHandler = AdMobRewardedAd::FailureHandler;

// One ad object, good for one show, since m_shown is never reset. It must be owned by a
// shared_ptr: the scheduled steps find it again through weak_from_this.
class RewardedAdLocal final : public AdMobRewardedAd,
                              public std::enable_shared_from_this<RewardedAdLocal> {
public:
    RewardedAdLocal(const std::shared_ptr<AdMobClientLocal::Core>& core, std::string adUnit)
        : m_core(core), m_adUnit(std::move(adUnit)), m_answers(core->loop) {}

    void SetOnAdLoaded(Handler handler) override { m_onLoaded.Set(std::move(handler)); }
    void SetOnAdFailedToLoad(FailureHandler handler) override {
        m_onFailed.Set(std::move(handler));
    }
    void SetOnUserEarnedReward(Handler handler) override { m_onReward.Set(std::move(handler)); }
    void SetOnAdClosed(Handler handler) override { m_onClosed.Set(std::move(handler)); }

    void LoadAd(const AdMobRequest&) override {
        auto core = m_core.lock();
        // A load while another is pending is dropped, with no answer of its own and no record in
        // the script.
        if (!core || m_loading) return;
        m_loading = true;
        if (!core->appId) {
            // Even this failure goes through the schedule, so the handler does not run inside
            // LoadAd. The script is not asked, so the request is not recorded.
            Later(0.0, [](RewardedAdLocal& ad, AdMobClientLocal::Core& c) {
                ad.m_loading = false;
                ad.Failed(c, "The library is not initialised");
            });
            return;
        }
        const AdNetworkScript::LoadAnswer answer = core->script.Load(m_adUnit);
        Later(answer.latencySeconds, [answer](RewardedAdLocal& ad, AdMobClientLocal::Core& c) {
            // Cleared before a handler runs, so a load asked for in reply is not dropped as a
            // duplicate.
            ad.m_loading = false;
            if (!answer.filled) {
                ad.Failed(c, "No fill");
                return;
            }
            ad.m_loaded = true;
            // The expiry counts from the answer, not the request: with latency 2 and expiry 10 the
            // ad loads at about second 2 and lapses at about second 12. Zero sets no limit.
            if (answer.expirySeconds > 0.0) {
                ad.Later(answer.expirySeconds,
                         [](RewardedAdLocal& a, AdMobClientLocal::Core&) { a.m_loaded = false; });
            }
            Call(c, {ad.m_onLoaded.Get()});
        });
    }

    [[nodiscard]] bool IsLoaded() const override { return m_loaded && !m_shown; }

    void Show() override {
        auto core = m_core.lock();
        // A refused show returns before the script is asked, so it uses up no queued show.
        if (!core || !IsLoaded()) return;
        m_shown = true;
        m_loaded = false;
        const AdShowScript script = core->script.Show(m_adUnit);
        // Taken back in the scheduled close below. A show that never ends schedules none, so
        // AdOnScreen stays true after it.
        if (script != AdShowScript::NotStarted) ++core->onScreen;
        if (script == AdShowScript::NeverEnds) return;
        // An ad that does not start closes at once (this library has no other word for it); a
        // shown one after its time on screen.
        const double seconds =
            script == AdShowScript::NotStarted ? 0.0 : core->script.ShowSeconds();
        // Weak, because the closure is kept for the ad's own m_answers: a shared pointer would
        // hold the ad alive until its close.
        auto self = weak_from_this();
        std::weak_ptr<AdMobClientLocal::Core> weakCore = core;
        m_answers.AfterReal(seconds, [self, weakCore, script] {
            auto c = weakCore.lock();
            // Mirrors the increment in Show, and comes before the handlers, so the closed ad no
            // longer counts when they are called.
            if (c && script != AdShowScript::NotStarted) --c->onScreen;
            auto ad = self.lock();
            if (!ad || !c) return;
            switch (script) {
                case AdShowScript::RewardThenClose:
                    // Both handlers are fetched before either runs, so a reward handler that
                    // replaces the close handler does not change this answer. List order is call
                    // order.
                    Call(*c, {ad->m_onReward.Get(), ad->m_onClosed.Get()});
                    break;
                case AdShowScript::RewardAfterClose:
                    Call(*c, {ad->m_onClosed.Get(), ad->m_onReward.Get()});
                    break;
                case AdShowScript::CloseWithoutReward:
                case AdShowScript::NotStarted:
                // Show returned before scheduling for this value; the label only completes the
                // switch.
                case AdShowScript::NeverEnds:
                    Call(*c, {ad->m_onClosed.Get()});
                    break;
            }
        });
    }

    // Needs no Core, so it works even after the client is gone. Loaded is the one event that
    // changes state; the others leave m_loaded and the on-screen count as they were.
    void Fire(AdMobClientLocal::Event event) {
        switch (event) {
            case AdMobClientLocal::Event::Loaded:
                m_loaded = true;
                Run({m_onLoaded.Get()});
                break;
            case AdMobClientLocal::Event::FailedToLoad:
                if (FailureHandler h = m_onFailed.Get()) h("No fill");
                break;
            case AdMobClientLocal::Event::EarnedReward:
                Run({m_onReward.Get()});
                break;
            case AdMobClientLocal::Event::Closed:
                Run({m_onClosed.Get()});
                break;
        }
    }

    [[nodiscard]] const std::string& AdUnit() const { return m_adUnit; }

private:
    // Runs `step` after `seconds` of game time, while this ad and its client live.
    template <class F>
    void Later(double seconds, F step) {
        auto self = weak_from_this();
        std::weak_ptr<AdMobClientLocal::Core> weakCore = m_core;
        m_answers.After(seconds, [self, weakCore, step] {
            // The step runs only if both can be locked, and the locks keep ad and client state
            // alive until it returns.
            auto ad = self.lock();
            auto c = weakCore.lock();
            if (ad && c) step(*ad, *c);
        });
    }
    static void Run(const std::vector<Handler>& handlers) {
        for (const Handler& h : handlers) {
            // Calling an empty std::function throws, so an event without a handler is skipped.
            if (h) h();
        }
    }
    // The handlers on the library's thread, one after the other.
    static void Call(AdMobClientLocal::Core& core, const std::vector<Handler>& handlers) {
        // The capture by reference relies on the thread's Call returning only after the handlers
        // have run; if it merely queued them, the list would be gone by then.
        core.thread.Call([&handlers] { Run(handlers); });
    }
    void Failed(AdMobClientLocal::Core& core, const std::string& message) {
        const FailureHandler h = m_onFailed.Get();
        if (h) core.thread.Call([&h, &message] { h(message); });
    }

    std::weak_ptr<AdMobClientLocal::Core> m_core;
    std::string m_adUnit;
    LockedHandler<Handler> m_onLoaded;
    LockedHandler<FailureHandler> m_onFailed;
    LockedHandler<Handler> m_onReward;
    LockedHandler<Handler> m_onClosed;
    // Atomic, since Fire sets it on whatever thread calls it while IsLoaded may be read on
    // another.
    std::atomic<bool> m_loaded{false};
    bool m_loading = false;
    bool m_shown = false;
    // Declared last and so destroyed first, while the members its steps use still exist.
    ScheduledAnswers m_answers;
};

}  // namespace

AdMobClientLocal::AdMobClientLocal(rx::FrameLoop& loop) : m_core(std::make_shared<Core>(loop)) {}

AdMobClientLocal::~AdMobClientLocal() = default;

void AdMobClientLocal::Initialize(std::string_view appId) {
    m_core->appId = std::string(appId);
}

std::shared_ptr<AdMobRewardedAd> AdMobClientLocal::CreateRewardedAd(std::string_view adUnitId) {
    auto ad = std::make_shared<RewardedAdLocal>(m_core, std::string(adUnitId));
    // Dead entries are pruned on each creation, so the list does not grow with ads long gone; the
    // order of the rest is kept.
    std::erase_if(m_core->ads, [](const std::weak_ptr<AdMobRewardedAd>& w) { return w.expired(); });
    m_core->ads.push_back(ad);
    return ad;
}

AdNetworkScript& AdMobClientLocal::Script() {
    return m_core->script;
}

std::optional<std::string> AdMobClientLocal::AppId() const {
    return m_core->appId;
}

std::vector<std::shared_ptr<AdMobRewardedAd>> AdMobClientLocal::Ads() const {
    std::vector<std::shared_ptr<AdMobRewardedAd>> out;
    for (const auto& w : m_core->ads) {
        if (auto ad = w.lock()) out.push_back(std::move(ad));
    }
    return out;
}

std::string AdMobClientLocal::AdUnitOf(const AdMobRewardedAd& ad) {
    // An ad of another implementation gives null here and an empty string as the answer.
    const auto* local = dynamic_cast<const RewardedAdLocal*>(&ad);
    return local != nullptr ? local->AdUnit() : std::string();
}

bool AdMobClientLocal::AdOnScreen() const {
    return m_core->onScreen > 0;
}

std::thread::id AdMobClientLocal::CallbackThreadId() const {
    return m_core->thread.Id();
}

void AdMobClientLocal::Fire(AdMobRewardedAd& ad, Event event) {
    if (auto* local = dynamic_cast<RewardedAdLocal*>(&ad)) local->Fire(event);
}

}  // namespace delve::sdk
