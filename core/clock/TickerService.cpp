/*
 * Publishes elapsed game time, in ticks, on three process-wide streams of different pace.
 * StartTickers runs one endless routine per stream on a host behaviour; each waits, measures the
 * time since its last round through Elapsed, and sends it to the subscribers. All read the time
 * from one replaceable source, which falls back to a default source and finally to the engine
 * clock.
 */
#include "core/clock/TickerService.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/math/Saturating.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/time/Clock.h"

namespace delve {
namespace {

std::int64_t EngineNow() {
    return engine::Clock::Current().UtcNowTicks();
}

TickerService::TimeSource& DefaultSource() {
    static TickerService::TimeSource source = EngineNow;
    return source;
}

TickerService::TimeSource& Source() {
    // Looks the default up on every call, so a default set later takes effect even after this
    // source was made.
    static TickerService::TimeSource source = [] { return DefaultSource()(); };
    return source;
}

}  // namespace

rx::Subject<std::int64_t>& TickerService::MasterTicks() {
    static rx::Subject<std::int64_t> subject;
    return subject;
}

rx::Subject<std::int64_t>& TickerService::MasterTicksSlow() {
    static rx::Subject<std::int64_t> subject;
    return subject;
}

rx::Subject<std::int64_t>& TickerService::MasterTicksFast() {
    static rx::Subject<std::int64_t> subject;
    return subject;
}

TickerService::TimeSource TickerService::SetTimeSource(TimeSource source) {
    if (!source) source = [] { return DefaultSource()(); };
    // Hands back the replaced source, which lets a caller put it back afterwards.
    return std::exchange(Source(), std::move(source));
}

void TickerService::SetDefaultTimeSource(TimeSource source) {
    DefaultSource() = source ? std::move(source) : TimeSource(EngineNow);
}

std::int64_t TickerService::NowTicks() {
    return Source()();
}

std::int64_t TickerService::Elapsed(std::int64_t last, std::int64_t now, float largestSeconds) {
    // The largest value is the float truncated to whole seconds.
    std::int64_t largest = 0;
    // A limit that is NaN, infinite, zero or negative leaves largest at 0, so the result is 0 too.
    // So does one below a second: 0.5 truncates to 0, while 2.9 allows 2 seconds.
    if (std::isfinite(largestSeconds) && largestSeconds > 0.0f) {
        const float whole = std::trunc(largestSeconds);
        constexpr float kMaxSeconds = 9.0e11f;  // far beyond any limit, inside int64 ticks
        largest =
            static_cast<std::int64_t>(whole < kMaxSeconds ? whole : kMaxSeconds) * kTicksPerSecond;
    }
    const std::int64_t elapsed = engine::SaturatingSub(now, last);
    // A clock that was set back counts as no time passed: last 100 and now 90 give 0, not -10.
    if (elapsed < 0) return 0;
    return elapsed > largest ? largest : elapsed;
}

void TickerService::StartTickers(engine::Behaviour& host) {
    host.StartRoutine(Tick(MasterTicks(), 0.1f, 1.0f));
    host.StartRoutine(Tick(MasterTicksSlow(), 1.0f, 2.0f));
    host.StartRoutine(Tick(MasterTicksFast(), 0.0f, 1.0f));
}

engine::Routine TickerService::Tick(rx::Subject<std::int64_t> subject, float waitSeconds,
                                    float largestSeconds) {
    std::int64_t last = NowTicks();
    while (true) {
        if (waitSeconds > 0.0f) {
            co_await engine::WaitForSeconds(waitSeconds);
        } else {
            // Without a wait time the routine must still yield once per frame, or this loop would
            // never return control.
            co_await engine::WaitForFrames(1);
        }
        subject.OnNext(Elapsed(last, NowTicks(), largestSeconds));
        // Taken after the subscribers, so their time is not counted in the next value.
        last = NowTicks();
    }
}

}  // namespace delve
