#pragma once
// What the player record reads from the running app: the time on the server-synchronised clock
// (for the 24-hour window of the ad history and a new game's stamps) and the app's version (for
// a new game and for the version the new-update hint has seen). Without a source of its own the
// time is ServerTimeService::NowTicks() (the device clock plus the last offset the time server
// gave, none before its first answer) and the version is the application's; tests set their
// own.

#include <cstdint>
#include <functional>
#include <string>

namespace delve {

class RecordEnvironment {
public:
    using NowSource = std::function<std::int64_t()>;
    using VersionSource = std::function<std::string()>;

    RecordEnvironment() = delete;

    // Now, in 100-ns ticks since 0001-01-01 UTC.
    [[nodiscard]] static std::int64_t NowTicks();
    // The running app's version text.
    [[nodiscard]] static std::string AppVersion();

    // An empty source restores the default. Each returns the source it replaced.
    static NowSource SetNowTicks(NowSource source);
    static VersionSource SetAppVersion(VersionSource source);
};

}  // namespace delve
