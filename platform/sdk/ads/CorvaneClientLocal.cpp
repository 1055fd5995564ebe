#include "platform/sdk/ads/CorvaneClientLocal.h"

#include <utility>

namespace delve::sdk {

CorvaneClientLocal::CorvaneClientLocal(rx::FrameLoop& loop) : m_loop(loop) {}

CorvaneClientLocal::~CorvaneClientLocal() {
    for (auto& [id, delivery] : m_deliveries) delivery.Dispose();
}

bool CorvaneClientLocal::IsReady(std::string_view placement) {
    auto it = m_readyQueries.find(placement);
    if (it == m_readyQueries.end()) it = m_readyQueries.emplace(std::string(placement), 0).first;
    ++it->second;
    return Holds(placement);
}

bool CorvaneClientLocal::Holds(std::string_view placement) const {
    if (m_finishEveryAd) return true;
    const auto it = m_available.find(placement);
    return it == m_available.end() ? m_defaultAvailable : it->second;
}

void CorvaneClientLocal::Show(std::string_view placement, AdFormat format,
                              ResultCallback onResult) {
    ShowRecord record;
    record.id = m_shows.size();
    record.placement = std::string(placement);
    record.format = format;
    // One ad on screen at a time, and only an ad the network holds.
    record.shown = !OpenAd().has_value() && Holds(placement);
    const std::size_t id = record.id;
    const bool shown = record.shown;
    m_shows.push_back(std::move(record));
    m_callbacks.emplace(id, std::move(onResult));
    if (!shown) {
        Decide(id, AdOutcome::Failed);
        return;
    }
    if (auto scripted = NextScripted(m_shows[id].placement)) {
        Decide(id, *scripted);
    } else if (m_finishEveryAd) {
        Decide(id, AdOutcome::Finished);
    }
}

std::optional<AdOutcome> CorvaneClientLocal::NextScripted(const std::string& placement) {
    const auto it = m_placementScripts.find(placement);
    if (it != m_placementScripts.end() && !it->second.empty()) {
        const AdOutcome outcome = it->second.front();
        it->second.pop_front();
        return outcome;
    }
    if (m_script.empty()) return std::nullopt;
    const AdOutcome outcome = m_script.front();
    m_script.pop_front();
    return outcome;
}

void CorvaneClientLocal::Decide(std::size_t id, AdOutcome outcome) {
    m_shows[id].outcome = outcome;
    m_deliveries[id] = m_loop.AfterFrames(m_delayFrames, [this, id] { Deliver(id); });
}

void CorvaneClientLocal::Deliver(std::size_t id) {
    m_deliveries.erase(id);
    const auto it = m_callbacks.find(id);
    if (id >= m_shows.size() || it == m_callbacks.end()) return;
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
    const auto it = m_available.find(placement);
    if (it == m_available.end()) {
        m_available.emplace(std::string(placement), available);
    } else {
        it->second = available;
    }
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

std::size_t CorvaneClientLocal::ScriptedOutcomesLeft() const {
    std::size_t left = m_script.size();
    for (const auto& [placement, queue] : m_placementScripts) left += queue.size();
    return left;
}

void CorvaneClientLocal::Clear() {
    for (auto& [id, delivery] : m_deliveries) delivery.Dispose();
    m_deliveries.clear();
    m_callbacks.clear();
    m_shows.clear();
    m_script.clear();
    m_placementScripts.clear();
    m_available.clear();
    m_readyQueries.clear();
    m_defaultAvailable = false;
}

}  // namespace delve::sdk
