/*
 * Plays a rewarded-video network from a script. A video needs a registered listener before LoadAd
 * and a filled load before Show; the script's decision is scheduled through the frame loop, and
 * the handlers then run on the callback thread. Videos reach the client's Core through weak
 * pointers, so they turn idle when the client goes. Dispose ends a video for good: loads, shows,
 * scheduled steps and Fire all check its flag.
 */
#include "platform/sdk/ads/AudienceNetworkClientLocal.h"

#include <atomic>
#include <utility>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/sdk/ads/CallbackThread.h"
#include "platform/sdk/ads/LockedHandler.h"
#include "platform/sdk/ads/ScheduledAnswers.h"

namespace delve::sdk {

// Owned by the client for its lifetime; videos and scheduled steps lock it only for as long as
// they use it.
struct AudienceNetworkClientLocal::Core {
    explicit Core(rx::FrameLoop& l) : loop(l), thread("AudienceNetwork") {}

    rx::FrameLoop& loop;
    AdNetworkScript script;
    CallbackThread thread;
    // Weak entries, so being listed does not keep a video alive; Videos() skips the dead ones.
    std::vector<std::weak_ptr<AudienceNetworkRewardedVideo>> videos;
    int onScreen = 0;
};

namespace {

using Core = AudienceNetworkClientLocal::Core;
using Event = AudienceNetworkClientLocal::Event;
using Handler = AudienceNetworkRewardedVideo::Handler;
using ErrorHandler = AudienceNetworkRewardedVideo::ErrorHandler;

// One video object, which goes on screen at most once because m_shown is never cleared.
// weak_from_this works only under a shared_ptr, so it is made with make_shared.
class RewardedVideoLocal final : public AudienceNetworkRewardedVideo,
                                 public std::enable_shared_from_this<RewardedVideoLocal> {
public:
    RewardedVideoLocal(const std::shared_ptr<Core>& core, std::string placement)
        : m_core(core), m_placement(std::move(placement)), m_answers(core->loop) {}

    void SetRewardedVideoAdDidLoad(Handler handler) override { m_didLoad.Set(std::move(handler)); }
    void SetRewardedVideoAdDidFailWithError(ErrorHandler handler) override {
        m_didFail.Set(std::move(handler));
    }
    void SetRewardedVideoAdComplete(Handler handler) override {
        m_complete.Set(std::move(handler));
    }
    void SetRewardedVideoAdDidClose(Handler handler) override {
        m_didClose.Set(std::move(handler));
    }
    void SetRewardedVideoAdActivityDestroyed(Handler handler) override {
        m_destroyed.Set(std::move(handler));
    }

    void Register(engine::GameObject& listener) override { m_listener = listener; }

    void LoadAd() override {
        auto core = m_core.lock();
        // Ignored without an answer when the client is gone, the video is disposed or a load is
        // already pending.
        if (!core || m_disposed || m_loading) return;
        m_loading = true;
        // Checked before the script is asked, so a load without a listener fails at its scheduled
        // step and leaves no request in the script's records.
        if (!m_listener) {
            Later(0.0, [](RewardedVideoLocal& v, Core& c) {
                v.m_loading = false;
                v.Failed(c, "No listener is registered");
            });
            return;
        }
        const AdNetworkScript::LoadAnswer answer = core->script.Load(m_placement);
        Later(answer.latencySeconds, [answer](RewardedVideoLocal& v, Core& c) {
            // Reset before any handler is called, so a new load made in answer to this one is
            // accepted.
            v.m_loading = false;
            if (!answer.filled) {
                v.Failed(c, "No fill");
                return;
            }
            v.m_loaded = true;
            // The time runs from this answer: a latency of 1 and an expiry of 5 keep the video
            // loaded from about second 1 to about second 6 after the request.
            if (answer.expirySeconds > 0.0) {
                v.Later(answer.expirySeconds,
                        [](RewardedVideoLocal& expired, Core&) { expired.m_loaded = false; });
            }
            Call(c, {v.m_didLoad.Get()});
        });
    }

    bool Show() override {
        auto core = m_core.lock();
        // These refusals come before the script is asked, so they neither record a show nor use up
        // a queued one.
        if (!core || m_disposed || !m_loaded || m_shown) return false;
        const AdShowScript script = core->script.Show(m_placement);
        // The script has recorded the show, but m_loaded and m_shown are untouched, so the same
        // video can be shown again without another load.
        if (script == AdShowScript::NotStarted) return false;
        m_shown = true;
        m_loaded = false;
        ++core->onScreen;
        // Nothing is scheduled, so no handler follows and the video goes on counting as on screen.
        if (script == AdShowScript::NeverEnds) return true;
        // The closure is held for the video's own m_answers; a shared pointer in it would keep the
        // video alive until the close.
        auto self = weak_from_this();
        std::weak_ptr<Core> weakCore = core;
        m_answers.AfterReal(core->script.ShowSeconds(), [self, weakCore, script] {
            auto c = weakCore.lock();
            // Lowered ahead of the handlers, so AdOnScreen no longer counts this video when they
            // are called.
            if (c) --c->onScreen;
            auto v = self.lock();
            if (!v || !c || v->m_disposed) return;
            switch (script) {
                case AdShowScript::RewardThenClose:
                    // Both handlers are read before the first one runs, so replacing one from
                    // inside the other has no effect on this close.
                    Call(*c, {v->m_complete.Get(), v->m_didClose.Get()});
                    break;
                case AdShowScript::RewardAfterClose:
                    Call(*c, {v->m_didClose.Get(), v->m_complete.Get()});
                    break;
                case AdShowScript::CloseWithoutReward:
                // Show returns early for this value and the next, so neither gets here; the labels
                // keep the switch complete.
                case AdShowScript::NotStarted:
                case AdShowScript::NeverEnds:
                    Call(*c, {v->m_didClose.Get()});
                    break;
            }
        });
        return true;
    }

    void Dispose() override {
        // Cancel reaches only scheduled steps; the flag also stops Fire and later calls of LoadAd
        // and Show. It is never cleared.
        m_disposed = true;
        m_answers.Cancel();
    }

    // Runs the handler on the calling thread, past the script and the callback thread. DidLoad
    // also marks the video loaded, so Show accepts it without a LoadAd.
    void Fire(Event event) {
        if (m_disposed) return;
        switch (event) {
            case Event::DidLoad:
                m_loaded = true;
                Run({m_didLoad.Get()});
                break;
            case Event::DidFailWithError:
                if (ErrorHandler h = m_didFail.Get()) h("No fill");
                break;
            case Event::Complete:
                Run({m_complete.Get()});
                break;
            case Event::DidClose:
                Run({m_didClose.Get()});
                break;
            case Event::ActivityDestroyed:
                // No scheduled step calls this handler; it runs through Fire alone.
                Run({m_destroyed.Get()});
                break;
        }
    }

    [[nodiscard]] const std::string& Placement() const { return m_placement; }
    [[nodiscard]] std::string ListenerName() const {
        // There may be no listener, as before Register, and the name is then empty.
        const engine::GameObject* listener = m_listener.Get();
        return listener != nullptr ? listener->name() : std::string();
    }
    [[nodiscard]] bool Disposed() const { return m_disposed; }

private:
    // Runs the step after game seconds, provided video and client still exist and the video was
    // not disposed meanwhile. The locked pointers keep both alive while it runs.
    template <class F>
    void Later(double seconds, F step) {
        auto self = weak_from_this();
        std::weak_ptr<Core> weakCore = m_core;
        m_answers.After(seconds, [self, weakCore, step] {
            auto v = self.lock();
            auto c = weakCore.lock();
            if (v && c && !v->m_disposed) step(*v, *c);
        });
    }
    static void Run(const std::vector<Handler>& handlers) {
        for (const Handler& h : handlers) {
            if (h) h();
        }
    }
    static void Call(Core& core, const std::vector<Handler>& handlers) {
        // The list is captured by reference, so this depends on the thread's Call waiting until
        // the handlers are done.
        core.thread.Call([&handlers] { Run(handlers); });
    }
    void Failed(Core& core, const std::string& message) {
        // A local copy, so a handler replaced during the call does not pull the running one away.
        const ErrorHandler h = m_didFail.Get();
        if (h) core.thread.Call([&h, &message] { h(message); });
    }

    std::weak_ptr<Core> m_core;
    std::string m_placement;
    LockedHandler<Handler> m_didLoad;
    LockedHandler<ErrorHandler> m_didFail;
    LockedHandler<Handler> m_complete;
    LockedHandler<Handler> m_didClose;
    LockedHandler<Handler> m_destroyed;
    engine::Ref<engine::GameObject> m_listener;
    // Atomic, as this flag and the next are used by Fire, which may run on a thread other than the
    // one that loads, shows and disposes.
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_disposed{false};
    bool m_loading = false;
    bool m_shown = false;
    // Last member, so it is destroyed first and its steps do not outlast the fields above.
    ScheduledAnswers m_answers;
};

// Null for a video of another implementation; the queries below then answer with an empty string
// or false.
const RewardedVideoLocal* Local(const AudienceNetworkRewardedVideo& video) {
    return dynamic_cast<const RewardedVideoLocal*>(&video);
}

}  // namespace

AudienceNetworkClientLocal::AudienceNetworkClientLocal(rx::FrameLoop& loop)
    : m_core(std::make_shared<Core>(loop)) {}

// Releases the lasting reference to Core; videos that outlive the client then ignore LoadAd, and
// their Show returns false.
AudienceNetworkClientLocal::~AudienceNetworkClientLocal() = default;

std::shared_ptr<AudienceNetworkRewardedVideo> AudienceNetworkClientLocal::CreateRewardedVideo(
    std::string_view placementId) {
    auto video = std::make_shared<RewardedVideoLocal>(m_core, std::string(placementId));
    // Clears out dead entries before adding, which keeps the list in order of creation and bounded
    // by the videos still alive.
    std::erase_if(m_core->videos, [](const auto& w) { return w.expired(); });
    m_core->videos.push_back(video);
    return video;
}

AdNetworkScript& AudienceNetworkClientLocal::Script() {
    return m_core->script;
}

std::vector<std::shared_ptr<AudienceNetworkRewardedVideo>> AudienceNetworkClientLocal::Videos()
    const {
    std::vector<std::shared_ptr<AudienceNetworkRewardedVideo>> out;
    for (const auto& w : m_core->videos) {
        if (auto video = w.lock()) out.push_back(std::move(video));
    }
    return out;
}

std::string AudienceNetworkClientLocal::PlacementOf(const AudienceNetworkRewardedVideo& video) {
    const RewardedVideoLocal* local = Local(video);
    return local != nullptr ? local->Placement() : std::string();
}

std::string AudienceNetworkClientLocal::ListenerOf(const AudienceNetworkRewardedVideo& video) {
    const RewardedVideoLocal* local = Local(video);
    return local != nullptr ? local->ListenerName() : std::string();
}

bool AudienceNetworkClientLocal::IsDisposed(const AudienceNetworkRewardedVideo& video) {
    const RewardedVideoLocal* local = Local(video);
    return local != nullptr && local->Disposed();
}

bool AudienceNetworkClientLocal::AdOnScreen() const {
    return m_core->onScreen > 0;
}

std::thread::id AudienceNetworkClientLocal::CallbackThreadId() const {
    return m_core->thread.Id();
}

void AudienceNetworkClientLocal::Fire(AudienceNetworkRewardedVideo& video, Event event) {
    if (auto* local = dynamic_cast<RewardedVideoLocal*>(&video)) local->Fire(event);
}

}  // namespace delve::sdk
