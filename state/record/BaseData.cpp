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
        if (entry.TimeStamp >= oldest) recent.push_back(entry);
    }
    return recent;
}

BaseData::AdWindow BaseData::AdsWatched24H(AdPlacement placement) const {
    AdWindow window;
    const std::int64_t oldest = AdHistory::OldestThatCounts();
    for (const AdHistory& entry : AdsWatched) {
        if (entry.TimeStamp < oldest || entry.Placement != placement) continue;
        if (!window.first) window.first = entry.TimeStamp;
        window.last = entry.TimeStamp;
        ++window.count;
    }
    return window;
}

}  // namespace delve
