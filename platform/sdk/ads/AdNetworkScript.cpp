/*
 * Decides how a scripted ad network answers. Load looks up the zone, falls back to the default one
 * and draws from the seeded sequence only if the zone leaves the fill open. Show takes the zone's
 * queue first, then the common queue, then the default. Both record what was asked.
 */
#include "platform/sdk/ads/AdNetworkScript.h"

#include <cmath>

namespace delve::sdk {

void AdNetworkScript::SetZone(std::string_view id, AdZoneScript script) {
    const auto it = m_zones.find(id);
    if (it == m_zones.end()) {
        m_zones.emplace(std::string(id), script);
    } else {
        it->second = script;
    }
}

AdZoneScript AdNetworkScript::Zone(std::string_view id) const {
    const auto it = m_zones.find(id);
    return it == m_zones.end() ? m_defaultZone : it->second;
}

void AdNetworkScript::SetFillRate(double rate, std::uint64_t seed) {
    // Clamps to 0..1, so 1.5 becomes 1; NaN or an infinity of either sign counts as 1.
    m_fillRate = std::isfinite(rate) ? std::fmin(1.0, std::fmax(0.0, rate)) : 1.0;
    m_fillDraws.Seed(seed);
}

AdNetworkScript::LoadAnswer AdNetworkScript::Load(std::string_view id) {
    const bool valid = IsValidId(id);
    // Recorded even when the id is invalid; such a load still waits out the zone's latency before
    // it fails.
    m_requests.emplace_back(id);
    const AdZoneScript zone = Zone(id);
    LoadAnswer answer;
    answer.latencySeconds =
        std::isfinite(zone.latencySeconds) && zone.latencySeconds > 0.0 ? zone.latencySeconds : 0.0;
    answer.expirySeconds =
        std::isfinite(zone.expirySeconds) && zone.expirySeconds > 0.0 ? zone.expirySeconds : 0.0;
    if (!valid) return answer;
    if (zone.fill) {
        // A fill set on the zone consumes no draw, and neither does a rate of 0 or 1, so those
        // loads do not shift the sequence.
        answer.filled = *zone.fill;
    } else if (m_fillRate >= 1.0) {
        answer.filled = true;
    } else if (m_fillRate > 0.0) {
        // 24 bits make a uniform value in [0, 1).
        const double draw = static_cast<double>(m_fillDraws.NextUint32() >> 8) / 16777216.0;
        // With a rate of 0.25, the shifted value 4194303 fills and 4194304, exactly 0.25, does
        // not.
        answer.filled = draw < m_fillRate;
    }
    return answer;
}

void AdNetworkScript::QueueShow(std::string_view id, AdShowScript script) {
    auto it = m_zoneShows.find(id);
    if (it == m_zoneShows.end())
        it = m_zoneShows.emplace(std::string(id), std::deque<AdShowScript>{}).first;
    it->second.push_back(script);
}

AdShowScript AdNetworkScript::Show(std::string_view id) {
    AdShowScript script = m_defaultShow;
    const auto it = m_zoneShows.find(id);
    // A queue emptied by earlier shows stays in the map, hence the second test.
    if (it != m_zoneShows.end() && !it->second.empty()) {
        script = it->second.front();
        it->second.pop_front();
    } else if (!m_shows.empty()) {
        script = m_shows.front();
        m_shows.pop_front();
    }
    m_showRecords.push_back({std::string(id), script});
    return script;
}

void AdNetworkScript::ClearRecords() {
    m_requests.clear();
    m_showRecords.clear();
}

bool AdNetworkScript::IsValidId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (const char c : id) {
        // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above
        // 0x7E).
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

}  // namespace delve::sdk
