/*
 * Sets up a new player's identity and answers which ads still fall in the 24-hour window. The
 * per-placement answer is cached: AdWindows finds or rebuilds the cache for the current history
 * list, and AdsWatched24H reuses or recounts one entry of it.
 */
#include "state/record/BaseData.h"

#include "platform/io/Guid.h"
#include "state/record/RecordEnvironment.h"

namespace delve {

void BaseData::SetupNewData(std::int64_t nowUtcTicks) {
    PlayerId = io::Guid::NewText();
    AppVersion = RecordEnvironment::AppVersion();
    LastSessionStart.SetValue(nowUtcTicks);
    InstallTime = nowUtcTicks;
}

std::vector<AdHistory> BaseData::GetAdsWatched24H() const {
    std::vector<AdHistory> recent;
    const std::int64_t oldest = AdHistory::OldestThatCounts();
    for (const AdHistory& entry : AdsWatched) {
        // An entry exactly 24 hours old still counts.
        if (entry.TimeStamp >= oldest) recent.push_back(entry);
    }
    return recent;
}

namespace {

constexpr std::size_t kCachedPlacements = 64;

}  // namespace

// Returns the cache for the list AdsWatched now refers to. A changed list only empties the
// entries; another list gets a new cache with its own subscriptions.
BaseData::AdWindowCache& BaseData::AdWindows() const {
    // Lists are compared by address. That is sound because the cache holds a handle to its list,
    // so the address cannot be reused meanwhile.
    if (m_adWindows && &m_adWindows->list.Items() == &AdsWatched.Items()) {
        if (*m_adWindows->changed) {
            *m_adWindows->changed = false;
            m_adWindows->entries.clear();
        }
        return *m_adWindows;
    }
    m_adWindows.reset();
    auto cache = std::make_unique<AdWindowCache>();
    cache->list = AdsWatched;
    // The callbacks share ownership of the flag and so do not depend on where the cache lives.
    const std::shared_ptr<bool> changed = cache->changed;
    const auto mark = [changed](const auto&) { *changed = true; };
    cache->watches.Add(AdsWatched.ObserveAdd().Subscribe(mark));
    cache->watches.Add(AdsWatched.ObserveRemove().Subscribe(mark));
    cache->watches.Add(AdsWatched.ObserveReplace().Subscribe(mark));
    cache->watches.Add(AdsWatched.ObserveMove().Subscribe(mark));
    cache->watches.Add(AdsWatched.ObserveReset().Subscribe(mark));
    m_adWindows = std::move(cache);
    return *m_adWindows;
}

// Recounts only when the window's start has crossed a stamp. With stamps 10, 50 and 90 and a start
// of 40, the count is 2, below is 10 and from is 50; starts 11 to 50 give the same answer, and 51
// drops the 50.
BaseData::AdWindow BaseData::AdsWatched24H(AdPlacement placement) const {
    const std::int64_t oldest = AdHistory::OldestThatCounts();
    AdWindowCache& cache = AdWindows();
    // A placement number no table has is counted afresh each time.
    const auto index = static_cast<std::size_t>(static_cast<unsigned>(placement));
    AdWindowCache::Entry scratch;
    // A negative placement becomes a huge unsigned index, so it uses the scratch entry and never
    // resizes the cache.
    if (index < kCachedPlacements && index >= cache.entries.size()) cache.entries.resize(index + 1);
    AdWindowCache::Entry& entry = index < kCachedPlacements ? cache.entries[index] : scratch;
    if (entry.valid && (!entry.below || *entry.below < oldest) &&
        (!entry.from || oldest <= *entry.from))
        return entry.window;
    AdWindow window;
    std::optional<std::int64_t> below;
    std::optional<std::int64_t> from;
    for (const AdHistory& e : AdsWatched) {
        if (e.Placement != placement) continue;
        if (e.TimeStamp < oldest) {
            if (!below || e.TimeStamp > *below) below = e.TimeStamp;
            continue;
        }
        if (!from || e.TimeStamp < *from) from = e.TimeStamp;
        // First and last follow list order, which is oldest first, while from is a true minimum.
        if (!window.first) window.first = e.TimeStamp;
        window.last = e.TimeStamp;
        ++window.count;
    }
    entry = {true, below, from, window};
    return window;
}

}  // namespace delve
