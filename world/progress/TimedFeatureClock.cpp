/*
 * Answers clock questions through one process-wide, replaceable pair of functions, and falls back
 * to the server time service for each function that is empty, so a source may replace just one of
 * the two.
 */
#include "world/progress/TimedFeatureClock.h"

#include <utility>

#include "state/time/ServerTimeService.h"

namespace delve {

namespace {

TimedFeatureClock::Source& Current() {
    static TimedFeatureClock::Source source;
    return source;
}

}  // namespace

rx::Observable<bool> TimedFeatureClock::IsSynced() {
    const Source& source = Current();
    return source.isSynced ? source.isSynced() : ServerTimeService::IsSynced();
}

std::int64_t TimedFeatureClock::NowTicks() {
    const Source& source = Current();
    return source.nowTicks ? source.nowTicks() : ServerTimeService::NowTicks();
}

TimedFeatureClock::Source TimedFeatureClock::SetSource(Source source) {
    return std::exchange(Current(), std::move(source));
}

}  // namespace delve
