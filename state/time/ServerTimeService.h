#pragma once
// The game's one clock: the device's UTC time corrected by an offset learned from the game's own
// time server, so that moving the device's clock does not move the game's timers once the server
// has answered. Every stored or compared time is NowTicks().
//
// While unsynchronised and online the service asks the time server at once and then every 30 s
// of game time, until an answer arrives; each new request drops one still on its way. Going
// online starts the cycle over with a request at once; going offline stops it. Every return of
// the app to the foreground marks the clock unsynchronised again, and the asking starts over.
// Until the first answer the offset is zero; afterwards the last answer's offset stays in force,
// also while unsynchronised.
//
// Requests go through an HttpPacer: besides the 30 s of game time, a retry (a request of the
// cycle, or one on going online again) waits for the same gap in real time (at most the pacer's
// cap), so a run that simulates time far faster than real time does not flood the time server;
// the first request after a return to the foreground goes at once. A simulated run answers every
// request itself instead.
//
// A request is an HTTP GET of the base URL + "/time?t=" + the device's UTC ticks, with a 5 s
// time-out; the answer's body is the server's UTC ticks as a decimal integer. A failed request,
// an error status, a body that is not an integer, a time outside 0001-01-01 to 9999-12-31, or
// one whose offset would not fit in 64 bits yields nothing and leaves the clock as it was.
//
// Times are signed 64-bit counts of 100-ns ticks since 0001-01-01T00:00:00Z. Main thread only:
// answers arrive through the main-thread queue, timers on the main frame loop.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/HttpPacer.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

enum class TimeSyncStatus : int { NotSynced = 0, Synced = 1 };

class ServerTimeService {
public:
    // One value of the clock: a time and the offset it gave against the device's clock.
    struct ServerTime {
        std::int64_t utcTime = 0;      // the server's time of the answer (or the seed's)
        std::int64_t localOffset = 0;  // utcTime minus the device's ticks when it was processed
        friend bool operator==(const ServerTime&, const ServerTime&) = default;
    };

    static constexpr int SyncCycleSeconds = 30;
    static constexpr std::chrono::milliseconds kRequestTimeout{5000};
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 9999-12-31T23:59:59.9999999Z, the last tick of the last valid date.
    static constexpr std::int64_t kMaxValidTicks = 3'155'378'975'999'999'999;

    ServerTimeService() = delete;

    // Seeds the clock from the device, starts watching the connectivity flag and the app's
    // resumes; later calls do nothing. ConnectivityService::StartUp should run first.
    static void StartUp();
    [[nodiscard]] static bool Inited();

    // Simulated time server (seeded runs): every request is answered on the next frame with the
    // device clock's time and nothing goes over the network. Set before StartUp.
    static void SimulateTimeServer(bool simulated);
    [[nodiscard]] static bool TimeServerSimulated();
    // The real-time clock the requests are paced on; empty: the machine's. For tests.
    static void SetPacerClock(io::HttpPacer::Clock clock);
    // Quitting: drops the request on its way and lets the HTTP client go, without waiting for
    // anything. The clock keeps its offset; no further request is sent.
    static void ShutDown();

    // The time server's base URL: the product's "TimeServerUrl" unless one is set here (tests);
    // trailing "/" are dropped. Read at every request.
    static void SetBaseUrl(std::string url);
    [[nodiscard]] static std::string BaseUrl();

    // The device's UTC ticks plus the offset in force (saturating at the 64-bit limits).
    [[nodiscard]] static std::int64_t NowTicks();
    // The device's UTC ticks, without the offset (for calendars that follow the device).
    [[nodiscard]] static std::int64_t UtcNow();

    // NotSynced until an answer arrives; publishes changes only.
    [[nodiscard]] static const rx::ReadOnlyReactiveProperty<TimeSyncStatus>& Status();
    // The seed, then every answer taken.
    [[nodiscard]] static const rx::ReadOnlyReactiveProperty<ServerTime>& ServerTimes();
    // Status == Synced; a new subscriber gets the current value first.
    [[nodiscard]] static rx::Observable<bool> IsSynced();
    // NowTicks() each time the clock is or becomes synchronised.
    [[nodiscard]] static rx::Observable<std::int64_t> Syncs();

    // The server's ticks in an answer body: an optional sign and decimal digits, white space
    // around them allowed; nothing for anything else or a value outside 64 bits.
    [[nodiscard]] static std::optional<std::int64_t> ParseAnswer(std::string_view body);

    // Stops everything and forgets the offset, as before StartUp. For tests.
    static void ResetForTests();
};

}  // namespace delve
