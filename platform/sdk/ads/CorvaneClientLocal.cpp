/*
 * Plays an ad network on the frame loop: loads advance when a placement is queried, and shows end
 * through scheduled callbacks. IsReady and Show both go through Holds, which steps a placement's
 * load up to the current time. Show records the request, picks an outcome from the queues or the
 * show script and passes it to Decide, which schedules Deliver. A show's id is its index in
 * m_shows and also the key of its callback and delivery, so these containers must stay in step.
 */
#include "platform/sdk/ads/CorvaneClientLocal.h"

#include <utility>

namespace delve::sdk {

CorvaneClientLocal::CorvaneClientLocal(rx::FrameLoop& loop) : m_loop(loop) {
    // An ad whose outcome nobody scripted stays open, until Complete or "finish every ad".
    m_network.SetDefaultShow(AdShowScript::NeverEnds);
    m_network.SetDefaultZone({false, 0.0, 0.0});
}

CorvaneClientLocal::~CorvaneClientLocal() {
    // The scheduled tasks capture this, so none may run after the object is gone.
    for (auto& [id, delivery] : m_deliveries) delivery.Dispose();
}

bool CorvaneClientLocal::IsReady(std::string_view placement) {
    auto it = m_readyQueries.find(placement);
    if (it == m_readyQueries.end()) it = m_readyQueries.emplace(std::string(placement), 0).first;
    ++it->second;
    return Holds(placement);
}

// Nothing runs between questions; each one catches up with the loop's time. With a latency of 2
// and an expiry of 10, a first question at time 100 starts the load and gets false, one at 102
// gets true, and one at 112 finds the ad expired and starts another load.
bool CorvaneClientLocal::Holds(std::string_view placement) {
    auto it = m_zones.find(placement);
    if (it == m_zones.end()) it = m_zones.emplace(std::string(placement), Zone{}).first;
    Zone& zone = it->second;
    const double now = m_loop.Time();
    // Falls through to the Idle branch, so the question that finds the ad expired also starts its
    // replacement.
    if (zone.phase == Zone::Phase::Ready && now >= zone.expiresAt) zone.phase = Zone::Phase::Idle;
    if (zone.phase == Zone::Phase::Idle) {
        const AdNetworkScript::LoadAnswer answer = m_network.Load(placement);
        zone.phase = Zone::Phase::Loading;
        zone.filled = answer.filled;
        zone.answersAt = now + answer.latencySeconds;
        zone.expiry = answer.expirySeconds;
    }
    // Not an else branch: with zero latency the load started just above is answered within the
    // same call.
    if (zone.phase == Zone::Phase::Loading && now >= zone.answersAt) {
        if (zone.filled) {
            zone.phase = Zone::Phase::Ready;
            // Expiry counts from the answer's due time, not from the question that notices it, so
            // an ad due at 102 with an expiry of 10 is already stale when next asked about at 115.
            zone.expiresAt = zone.expiry > 0.0 ? zone.answersAt + zone.expiry
                                               : std::numeric_limits<double>::infinity();
            // An ad that went stale before anyone asked: the next question loads again.
            if (now >= zone.expiresAt) zone.phase = Zone::Phase::Idle;
        } else {
            // No fill: the next question asks again.
            zone.phase = Zone::Phase::Idle;
        }
    }
    return zone.phase == Zone::Phase::Ready;
}

void CorvaneClientLocal::Forget(std::string_view placement) {
    const auto it = m_zones.find(placement);
    if (it != m_zones.end()) it->second = Zone{};
}

void CorvaneClientLocal::Show(std::string_view placement, ShowOptions options) {
    ShowRecord record;
    record.id = m_shows.size();
    record.placement = std::string(placement);
    // One ad on screen at a time, and only an ad the network holds.
    const bool holds = !OpenAd().has_value() && Holds(placement);
    const std::size_t id = record.id;
    m_shows.push_back(std::move(record));
    // Stored for a refused show too, because its failure also reaches the caller through Deliver.
    m_callbacks.emplace(id, std::move(options.resultCallback));
    if (!holds) {
        Decide(id, AdOutcome::Failed);
        return;
    }
    // Queued outcomes are taken only once an ad is held, so a refused show leaves them for the
    // next one.
    std::optional<AdOutcome> outcome = NextScripted(m_shows[id].placement);
    if (!outcome) {
        const AdShowScript how = m_network.Show(placement);
        // Returns before the ad is marked shown or forgotten, so it stays loaded for another try.
        if (how == AdShowScript::NotStarted) {
            Decide(id, AdOutcome::Failed);
            return;
        }
        switch (how) {
            case AdShowScript::RewardThenClose:
                outcome = AdOutcome::Finished;
                break;
            case AdShowScript::CloseWithoutReward:
            case AdShowScript::RewardAfterClose:
                outcome = AdOutcome::Skipped;
                break;
            case AdShowScript::NotStarted:
            // The outcome stays empty, so the ad remains open and blocks other shows until
            // Complete decides it.
            case AdShowScript::NeverEnds:
                break;
        }
    }
    // Must be set before Decide, which reads it to choose between real seconds and frames.
    m_shows[id].shown = true;
    // The shown ad is used up: the placement loads again.
    Forget(placement);
    if (outcome) Decide(id, *outcome);
}

std::optional<AdOutcome> CorvaneClientLocal::NextScripted(const std::string& placement) {
    const auto it = m_placementScripts.find(placement);
    // An entry stays in the map after its queue runs dry; the general queue then takes over.
    if (it != m_placementScripts.end() && !it->second.empty()) {
        const AdOutcome outcome = it->second.front();
        it->second.pop_front();
        return outcome;
    }
    if (m_outcomes.empty()) return std::nullopt;
    const AdOutcome outcome = m_outcomes.front();
    m_outcomes.pop_front();
    return outcome;
}

void CorvaneClientLocal::Decide(std::size_t id, AdOutcome outcome) {
    m_shows[id].outcome = outcome;
    const double seconds = m_network.ShowSeconds();
    // The wait counts from this decision: at unscaled time 20 with 5 show seconds, a shown ad
    // delivers at 25. A refused show, or one with no show seconds, waits m_delayFrames frames
    // instead.
    if (m_shows[id].shown && seconds > 0.0) {
        m_deliveries[id] =
            m_loop.ScheduleAtUnscaled(m_loop.UnscaledTime() + seconds, [this, id] { Deliver(id); });
        return;
    }
    m_deliveries[id] = m_loop.AfterFrames(m_delayFrames, [this, id] { Deliver(id); });
}

void CorvaneClientLocal::Deliver(std::size_t id) {
    m_deliveries.erase(id);
    const auto it = m_callbacks.find(id);
    if (id >= m_shows.size() || it == m_callbacks.end()) return;
    // The callback and the outcome leave the containers before the call, so the callback may call
    // Show or Clear on this object.
    ResultCallback callback = std::move(it->second);
    m_callbacks.erase(it);
    ShowRecord& record = m_shows[id];
    record.delivered = true;
    const AdOutcome outcome = *record.outcome;
    // Last: the callback may show the next ad, which grows the records.
    if (callback) callback(outcome);
}

bool CorvaneClientLocal::Complete(std::size_t showId, AdOutcome outcome) {
    if (showId >= m_shows.size()) return false;
    const ShowRecord& record = m_shows[showId];
    // Rejects refused shows and those already decided, so a second decision cannot replace a
    // scheduled delivery.
    if (!record.shown || record.outcome.has_value()) return false;
    Decide(showId, outcome);
    return true;
}

bool CorvaneClientLocal::CompleteOpen(AdOutcome outcome) {
    for (const ShowRecord& record : m_shows) {
        if (record.shown && !record.outcome.has_value()) return Complete(record.id, outcome);
    }
    return false;
}

void CorvaneClientLocal::SetAvailable(std::string_view placement, bool available) {
    m_network.SetZone(placement, {available, 0.0, 0.0});
    // Drops any load made under the old setting; the next question loads under the new one.
    Forget(placement);
}

void CorvaneClientLocal::SetDefaultAvailable(bool available) {
    m_network.SetDefaultZone({available, 0.0, 0.0});
    // Placements with a setting of their own are reset too, and load again under that setting.
    for (auto& [placement, zone] : m_zones) zone = Zone{};
}

void CorvaneClientLocal::SetFinishEveryAd(bool on) {
    m_finishEveryAd = on;
    m_network.SetDefaultShow(on ? AdShowScript::RewardThenClose : AdShowScript::NeverEnds);
    if (on) SetDefaultAvailable(true);
}

void CorvaneClientLocal::QueueOutcome(std::string_view placement, AdOutcome outcome) {
    auto it = m_placementScripts.find(placement);
    if (it == m_placementScripts.end()) {
        it = m_placementScripts.emplace(std::string(placement), std::deque<AdOutcome>{}).first;
    }
    it->second.push_back(outcome);
}

int CorvaneClientLocal::ReadyQueries(std::string_view placement) const {
    const auto it = m_readyQueries.find(placement);
    return it == m_readyQueries.end() ? 0 : it->second;
}

std::optional<std::size_t> CorvaneClientLocal::OpenAd() const {
    for (const ShowRecord& record : m_shows) {
        if (record.shown && !record.outcome.has_value()) return record.id;
    }
    return std::nullopt;
}

bool CorvaneClientLocal::AdOnScreen() const {
    for (const ShowRecord& record : m_shows) {
        // Tests delivery rather than outcome, so between Decide and Deliver this is true while
        // OpenAd is already empty and a new show is possible.
        if (record.shown && !record.delivered) return true;
    }
    return false;
}

std::size_t CorvaneClientLocal::ScriptedOutcomesLeft() const {
    std::size_t left = m_outcomes.size();
    for (const auto& [placement, queue] : m_placementScripts) left += queue.size();
    return left;
}

void CorvaneClientLocal::Clear() {
    // Ids restart at 0 once m_shows is empty, so a delivery left scheduled could hit a new show
    // with the same id.
    for (auto& [id, delivery] : m_deliveries) delivery.Dispose();
    m_deliveries.clear();
    m_callbacks.clear();
    m_shows.clear();
    m_outcomes.clear();
    m_placementScripts.clear();
    m_zones.clear();
    m_readyQueries.clear();
    m_network = AdNetworkScript();
    // The finish-every-ad mode and the frame delay survive Clear, so the fresh script is set up to
    // match the mode.
    m_network.SetDefaultShow(m_finishEveryAd ? AdShowScript::RewardThenClose
                                             : AdShowScript::NeverEnds);
    m_network.SetDefaultZone({m_finishEveryAd, 0.0, 0.0});
}

}  // namespace delve::sdk
