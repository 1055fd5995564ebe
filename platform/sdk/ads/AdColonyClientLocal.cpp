/*
 * Plays an ad network from a script: each request or show reads its scripted outcome during the
 * call, and the events follow later through the scheduled answers. Configure has to complete
 * before a request can be filled; a filled request hands out an ad, which ShowAd then takes
 * through opened and closed. All of it works on one shared Core, which waiting steps reach weakly.
 */
#include "platform/sdk/ads/AdColonyClientLocal.h"

#include <algorithm>
#include <utility>

#include "platform/sdk/ads/ScheduledAnswers.h"

namespace delve::sdk {
namespace {

class InterstitialLocal final : public AdColonyInterstitial {
public:
    explicit InterstitialLocal(std::string zoneId) : m_zoneId(std::move(zoneId)) {}
    [[nodiscard]] const std::string& ZoneId() const override { return m_zoneId; }
    [[nodiscard]] bool Expired() const override { return m_expired; }

    bool m_expired = false;
    bool m_shown = false;

private:
    std::string m_zoneId;
};

}  // namespace

struct AdColonyClientLocal::Core {
    explicit Core(rx::FrameLoop& loop) : answers(loop) {}

    Events events;
    AdNetworkScript script;
    ScheduledAnswers answers;
    double configureSeconds = 0.0;
    std::vector<Configuration> configurations;
    bool configured = false;
    // Set from the accepted ShowAd call, so before OnOpened, until just before OnClosed; while
    // set, further shows are ignored.
    std::shared_ptr<InterstitialLocal> open;
};

namespace {

using Core = AdColonyClientLocal::Core;

// Runs `step` later on the main thread while the client lives.
template <class F>
void Later(const std::shared_ptr<Core>& core, double seconds, bool realTime, F step) {
    // A step that comes due after the client is gone does nothing. The lock keeps the core alive
    // while the step runs, even if an event handler destroys the client.
    std::weak_ptr<Core> weak = core;
    auto run = [weak, step] {
        if (auto c = weak.lock()) step(*c);
    };
    if (realTime) {
        core->answers.AfterReal(seconds, std::move(run));
    } else {
        core->answers.After(seconds, std::move(run));
    }
}

}  // namespace

AdColonyClientLocal::AdColonyClientLocal(rx::FrameLoop& loop)
    : m_core(std::make_shared<Core>(loop)) {}

AdColonyClientLocal::~AdColonyClientLocal() = default;

void AdColonyClientLocal::SetEvents(Events events) {
    m_core->events = std::move(events);
}

void AdColonyClientLocal::Configure(std::string_view appId, const AdColonyAppOptions& options,
                                    const std::vector<std::string>& zoneIds) {
    m_core->configurations.push_back({std::string(appId), options, zoneIds});
    Later(m_core, m_core->configureSeconds, false, [zoneIds](Core& c) {
        c.configured = true;
        // Calls a copy, so a handler may replace the events without destroying the function that
        // is running.
        if (const auto completed = c.events.OnConfigurationCompleted) completed(zoneIds);
    });
}

void AdColonyClientLocal::RequestInterstitialAd(std::string_view zoneId, const AdColonyAdOptions&) {
    Core& core = *m_core;
    const std::string zone(zoneId);
    const auto failed = [zone](Core& c) {
        if (const auto onFailed = c.events.OnRequestInterstitialFailed) onFailed(zone);
    };
    // Only the latest Configure call counts: after one with zone a and another with zone b, a
    // request for a fails.
    const bool named =
        !core.configurations.empty() && std::find(core.configurations.back().zoneIds.begin(),
                                                  core.configurations.back().zoneIds.end(),
                                                  zone) != core.configurations.back().zoneIds.end();
    // Even an immediate refusal goes through the schedule, so the failure event never arrives
    // inside the request call.
    if (!core.configured || !named) {
        Later(m_core, 0.0, false, failed);
        return;
    }
    const AdNetworkScript::LoadAnswer answer = core.script.Load(zone);
    Later(m_core, answer.latencySeconds, false, [answer, zone, failed](Core& c) {
        if (!answer.filled) {
            failed(c);
            return;
        }
        auto ad = std::make_shared<InterstitialLocal>(zone);
        if (answer.expirySeconds > 0.0) {
            // Expiry counts from the load, not the request: latency 2 and expiry 5 make the ad
            // stale 7 seconds after the request. The weak link lets an ad the game dropped vanish
            // without an event.
            std::weak_ptr<InterstitialLocal> weakAd = ad;
            c.answers.After(answer.expirySeconds, [&c, weakAd] {
                auto expiring = weakAd.lock();
                if (!expiring || expiring->m_shown) return;
                expiring->m_expired = true;
                if (const auto onExpiring = c.events.OnExpiring) onExpiring(expiring);
            });
        }
        if (const auto succeeded = c.events.OnRequestInterstitial) succeeded(ad);
    });
}

void AdColonyClientLocal::ShowAd(const std::shared_ptr<AdColonyInterstitial>& ad) {
    auto local = std::dynamic_pointer_cast<InterstitialLocal>(ad);
    if (!local || local->m_expired || local->m_shown || m_core->open) return;
    const AdShowScript script = m_core->script.Show(local->ZoneId());
    // Leaves the ad unmarked, so it can be shown again later and can still expire.
    if (script == AdShowScript::NotStarted) return;
    local->m_shown = true;
    m_core->open = local;
    const double seconds = m_core->script.ShowSeconds();
    // An ad that never ends keeps its place as the open one, so every later show is ignored.
    const bool closes = script != AdShowScript::NeverEnds;
    std::weak_ptr<Core> weak = m_core;
    Later(m_core, 0.0, true, [local, seconds, closes, weak](Core& c) {
        if (const auto opened = c.events.OnOpened) opened(local);
        if (!closes) return;
        c.answers.AfterReal(seconds, [local, weak] {
            auto alive = weak.lock();
            if (!alive) return;
            // Cleared before the event, so a handler of OnClosed can show the next ad at once.
            if (alive->open == local) alive->open.reset();
            if (const auto closed = alive->events.OnClosed) closed(local);
        });
    });
}

AdNetworkScript& AdColonyClientLocal::Script() {
    return m_core->script;
}

void AdColonyClientLocal::SetConfigureSeconds(double seconds) {
    // Negative and not-a-number both become 0.
    m_core->configureSeconds = seconds > 0.0 ? seconds : 0.0;
}

const std::vector<AdColonyClientLocal::Configuration>& AdColonyClientLocal::Configurations() const {
    return m_core->configurations;
}

bool AdColonyClientLocal::Configured() const {
    return m_core->configured;
}

std::shared_ptr<AdColonyInterstitial> AdColonyClientLocal::OpenAd() const {
    return m_core->open;
}

}  // namespace delve::sdk
