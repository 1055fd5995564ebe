/*
 * Answers what time it is and which version runs, from a replaceable function if one is set and
 * otherwise from the app's own services.
 */
#include "state/record/RecordEnvironment.h"

#include <utility>

#include "platform/app/Application.h"
#include "state/time/ServerTimeService.h"

namespace delve {

namespace {

// A static inside a function is built on first use, so static initialisers elsewhere may call this
// early.
RecordEnvironment::NowSource& NowSlot() {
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
    return source ? source() : ServerTimeService::NowTicks();
}

std::string RecordEnvironment::AppVersion() {
    const auto& source = VersionSlot();
    return source ? source() : app::Application::Instance().Version();
}

// Keep the returned source and pass it back to undo the change.
RecordEnvironment::NowSource RecordEnvironment::SetNowTicks(NowSource source) {
    return std::exchange(NowSlot(), std::move(source));
}

RecordEnvironment::VersionSource RecordEnvironment::SetAppVersion(VersionSource source) {
    return std::exchange(VersionSlot(), std::move(source));
}

}  // namespace delve
