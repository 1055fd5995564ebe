#pragma once
// What a stand-in ad network answers, the same for every network: per zone (an ad unit, a
// placement or a zone id, an opaque key) whether a load fills, how long its answer takes in game
// time and how long a loaded ad stays good; per show how it plays out. A zone without a script of
// its own follows the default one. A load of a zone whose fill is not set is decided by the fill
// rate: below 1, each such load draws from a seeded sequence of the script's own, so a run
// repeats draw for draw and the game's own random sequence is not touched. The script records
// the ids asked for, in order, and every show.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/random/RandomXoshiro.h"

namespace delve::sdk {

// How one shown ad plays out.
enum class AdShowScript {
    RewardThenClose,     // the viewer earns the reward, then closes the ad
    CloseWithoutReward,  // closed before the reward was earned
    RewardAfterClose,    // closed, and the network reports the reward after the close
    NotStarted,          // the show does not put the ad on screen
    NeverEnds,           // on screen, and nothing more is heard of it
};

struct AdZoneScript {
    // Whether a load fills; none: the fill rate decides each load.
    std::optional<bool> fill;
    // Game seconds from a load request to its answer.
    double latencySeconds = 0.0;
    // Game seconds a loaded ad stays good; 0 or less: until it is shown.
    double expirySeconds = 0.0;
};

class AdNetworkScript {
public:
    // One load as it was decided.
    struct LoadAnswer {
        bool filled = false;
        double latencySeconds = 0.0;
        double expirySeconds = 0.0;
    };
    struct ShowRecord {
        std::string id;
        AdShowScript script = AdShowScript::RewardThenClose;
    };
    // The longest id a stand-in takes; a longer one is refused like an unknown zone.
    static constexpr std::size_t kMaxIdLength = 256;

    AdNetworkScript() = default;

    // --- zones ------------------------------------------------------------------------------
    void SetZone(std::string_view id, AdZoneScript script);
    // For the zones without a script of their own; {fill, no latency, no expiry} at first.
    void SetDefaultZone(AdZoneScript script) { m_defaultZone = script; }
    [[nodiscard]] AdZoneScript Zone(std::string_view id) const;
    // The share of loads that fill where the zone sets no fill (clamped to 0..1), drawn from a
    // sequence seeded with `seed`.
    void SetFillRate(double rate, std::uint64_t seed);
    [[nodiscard]] double FillRate() const { return m_fillRate; }
    // Decides one load of the zone and records the request. An id that is empty, longer than
    // kMaxIdLength or not printable ASCII never fills.
    LoadAnswer Load(std::string_view id);

    // --- shows ------------------------------------------------------------------------------
    // How the next shown ad of any zone plays out (after the zone's own queue).
    void QueueShow(AdShowScript script) { m_shows.push_back(script); }
    // How the next shown ad of this zone plays out.
    void QueueShow(std::string_view id, AdShowScript script);
    // For shows without a queued script; RewardThenClose at first.
    void SetDefaultShow(AdShowScript script) { m_defaultShow = script; }
    // Real (unscaled) seconds an ad stays on screen before it closes; 0 at first.
    void SetShowSeconds(double seconds) { m_showSeconds = seconds > 0.0 ? seconds : 0.0; }
    [[nodiscard]] double ShowSeconds() const { return m_showSeconds; }
    // Decides one show of the zone and records it.
    AdShowScript Show(std::string_view id);

    // --- what was asked ---------------------------------------------------------------------
    // The ids of every load, in order.
    [[nodiscard]] const std::vector<std::string>& Requests() const { return m_requests; }
    [[nodiscard]] const std::vector<ShowRecord>& Shows() const { return m_showRecords; }
    void ClearRecords();

    // An id a network takes: 1 to kMaxIdLength printable ASCII characters.
    [[nodiscard]] static bool IsValidId(std::string_view id);

private:
    std::map<std::string, AdZoneScript, std::less<>> m_zones;
    AdZoneScript m_defaultZone{true, 0.0, 0.0};
    double m_fillRate = 1.0;
    engine::RandomXoshiro m_fillDraws;
    std::deque<AdShowScript> m_shows;
    std::map<std::string, std::deque<AdShowScript>, std::less<>> m_zoneShows;
    AdShowScript m_defaultShow = AdShowScript::RewardThenClose;
    double m_showSeconds = 0.0;
    std::vector<std::string> m_requests;
    std::vector<ShowRecord> m_showRecords;
};

}  // namespace delve::sdk
