/*
 * Supplies the current time and the app version, each through a replaceable source. While a slot
 * is empty, the device clock or the Application answers instead.
 */
#include "state/RecordEnvironment.h"

#include <chrono>
#include <utility>

#include "platform/app/Application.h"

namespace delve {

namespace {

std::int64_t DeviceUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so 1.5 s after the Unix epoch gives kUnixEpochTicks + 15,000,000.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        sinceEpoch);
    return RecordEnvironment::kUnixEpochTicks + ticks.count();
}

RecordEnvironment::NowSource& NowSlot() {
    // A function-local static is built on first use, whatever the initialisation order.
    static RecordEnvironment::NowSource source;
    return source;
}

RecordEnvironment::VersionSource& VersionSlot() {
    static RecordEnvironment::VersionSource source;
    return source;
}

}  // namespace

std::int64_t RecordEnvironment::NowTicks() {
    const auto& source = NowSlot();
    return source ? source() : DeviceUtcTicks();
}

std::string RecordEnvironment::AppVersion() {
    const auto& source = VersionSlot();
    return source ? source() : engine::Application::Instance().Version();
}

RecordEnvironment::NowSource RecordEnvironment::SetNowTicks(NowSource source) {
    // Hands back the previous source so the caller can restore it; an empty one brings back the
    // device clock.
    return std::exchange(NowSlot(), std::move(source));
}

RecordEnvironment::VersionSource RecordEnvironment::SetAppVersion(VersionSource source) {
    return std::exchange(VersionSlot(), std::move(source));
}

}  // namespace delve
