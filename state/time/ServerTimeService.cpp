/*
 * Keeps an offset between the time server's clock and the device's, and adds it to each device
 * reading. The status property steers the rest: while it is NotSynced, a connectivity subscription
 * runs the request cycle, and an accepted answer stores the offset and sets Synced, which takes
 * subscription and cycle down again. A resume sets the status back and so rebuilds them. Real and
 * simulated answers both end in Take, and all functions share one static state.
 */
#include "state/time/ServerTimeService.h"

#include <charconv>
#include <limits>
#include <memory>
#include <utility>

#include "core/config/ProductSettings.h"
#include "platform/app/Application.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/time/Clock.h"
#include "platform/io/Http.h"
#include "platform/io/HttpPacer.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/time/ConnectivityService.h"

namespace delve {
namespace {

struct ServerTimeState {
    rx::ReactiveProperty<TimeSyncStatus> status{TimeSyncStatus::NotSynced};
    rx::ReactiveProperty<ServerTimeService::ServerTime> serverTimes{
        ServerTimeService::ServerTime{}};
    std::string baseUrl;
    std::unique_ptr<io::Http> http;
    io::Http::Pending pending;
    // Every request goes through it: a retry waits its cycle in game time and in real time.
    io::HttpPacer pacer{std::chrono::seconds(ServerTimeService::SyncCycleSeconds)};
    io::HttpPacer::Clock pacerClock;
    bool simulated = false;
    // Counts the requests of the simulated server; an answer of an older one is dropped.
    std::uint64_t simulatedRequest = 0;
    // Turns status changes into StartTriggers and StopTriggers; it stays subscribed from StartUp
    // until ResetForTests.
    rx::Disposable statusWatch;
    // Held while unsynchronised; it starts and stops the cycle below.
    rx::Disposable connectivityWatch;
    rx::Disposable cycle;
    // 0 stands for no listener registered.
    app::Application::ListenerId pauseListener = 0;
    bool inited = false;
};

ServerTimeState& State() {
    static ServerTimeState state;
    return state;
}

std::int64_t DeviceTicks() {
    return engine::Clock::Current().UtcNowTicks();
}

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Takes a server time: refused when it is no valid date or its offset does not fit.
void Take(std::int64_t serverTicks) {
    if (serverTicks < 0 || serverTicks > ServerTimeService::kMaxValidTicks) return;
    // Server minus device: a server time of 1,000 at device time 400 gives 600, so at device time
    // 450 NowTicks returns 1,050.
    const std::optional<std::int64_t> offset = engine::CheckedSub(serverTicks, DeviceTicks());
    if (!offset) return;
    ServerTimeState& state = State();
    // The offset is stored before the status changes, because subscribers of Syncs read NowTicks
    // as soon as Synced is published and would otherwise get a time built on the old offset.
    state.serverTimes.Value(ServerTimeService::ServerTime{serverTicks, *offset});
    state.status.Value(TimeSyncStatus::Synced);
}

// Drops the request on its way, real or simulated.
void DropPending() {
    ServerTimeState& state = State();
    state.pending.Cancel();
    // A simulated answer already queued cannot be cancelled, but it carries its own number: after
    // 4 becomes 5 here, the answer to request 4 no longer matches and is ignored.
    ++state.simulatedRequest;
}

void SendRequest() {
    ServerTimeState& state = State();
    if (!state.inited) return;
    DropPending();  // a newer request replaces one still on its way
    if (state.simulated) {
        // The simulated server answers on the next frame with the device clock's time.
        io::MainThreadQueue::Instance().Post([request = state.simulatedRequest] {
            ServerTimeState& now = State();
            // The state is checked when the answer runs, not when it was queued, since a reset, a
            // change of mode or a newer request may have come in between.
            if (now.inited && now.simulated && now.simulatedRequest == request) Take(DeviceTicks());
        });
        return;
    }
    // There is no client after ShutDown, nor when StartUp ran in simulated mode.
    if (!state.http) return;
    std::string url = ServerTimeService::BaseUrl() + "/time?t=" + std::to_string(DeviceTicks());
    state.pending = state.pacer.Send(
        *state.http, io::HttpRequest::Get(std::move(url), ServerTimeService::kRequestTimeout),
        [](const io::HttpResponse& response) {
            if (!response.Ok()) return;
            // An unreadable body ends here with the status still NotSynced, so the running cycle
            // asks again.
            if (const auto ticks = ServerTimeService::ParseAnswer(response.text)) Take(*ticks);
        });
}

void StopCycle() {
    ServerTimeState& state = State();
    state.cycle.Dispose();
    state.cycle = {};
}

// Online: ask at once, then every cycle, until synchronised or offline.
void StartCycle() {
    StopCycle();
    // The interval first fires after a full period, so without this call the first request would
    // come 30 seconds late.
    SendRequest();
    State().cycle = rx::Interval(ServerTimeService::SyncCycleSeconds).Subscribe([](std::int64_t) {
        SendRequest();
    });
}

void StopTriggers() {
    ServerTimeState& state = State();
    state.connectivityWatch.Dispose();
    state.connectivityWatch = {};
    StopCycle();
    DropPending();
}

void StartTriggers() {
    // Clears an earlier subscription first, so that two of them never drive the cycle together.
    StopTriggers();
    // The flag hands its current value to a new subscriber, so when the device is already known to
    // be online the first request leaves from within this call. Before the first poll there is no
    // value, and the cycle waits for one.
    State().connectivityWatch =
        ConnectivityService::InternetConnectionAvailable().Subscribe([](bool online) {
            if (online) {
                StartCycle();
            } else {
                // Ends the repeating requests but does not cancel one already on its way; its
                // answer can still be taken.
                StopCycle();
            }
        });
}

}  // namespace

void ServerTimeService::StartUp() {
    ServerTimeState& state = State();
    if (state.inited) return;
    state.inited = true;
    state.pacer = io::HttpPacer(std::chrono::seconds(SyncCycleSeconds), state.pacerClock);
    // The mode is read here to decide whether a client exists at all; switching the simulation off
    // later does not create one.
    if (!state.simulated) state.http = std::make_unique<io::Http>();
    const std::int64_t seed = DeviceTicks();
    const std::int64_t seedOffset = engine::CheckedSub(seed, DeviceTicks()).value_or(0);
    state.serverTimes.Value(ServerTime{seed, seedOffset});
    // Subscribing delivers the current NotSynced at once and so starts the triggers. The pacer,
    // the client and the seed must therefore be in place before this line.
    state.statusWatch = state.status.Subscribe([](TimeSyncStatus status) {
        if (status == TimeSyncStatus::NotSynced) {
            StartTriggers();
        } else {
            StopTriggers();
        }
    });
    state.pauseListener = app::Application::Instance().AddPauseListener([](bool paused) {
        if (paused) return;
        // Back in the foreground the asking starts over: its first request is no retry.
        State().pacer.Reset();
        // Comes after the pacer's reset because the change to NotSynced can send a request
        // immediately, and that request would otherwise be held back as a retry.
        State().status.Value(TimeSyncStatus::NotSynced);
    });
}

bool ServerTimeService::Inited() {
    return State().inited;
}

void ServerTimeService::SimulateTimeServer(bool simulated) {
    State().simulated = simulated;
}

bool ServerTimeService::TimeServerSimulated() {
    return State().simulated;
}

void ServerTimeService::SetPacerClock(io::HttpPacer::Clock clock) {
    ServerTimeState& state = State();
    state.pacerClock = std::move(clock);
    // The pacer receives its clock when it is built, so a new clock needs a new pacer. The stored
    // copy lets StartUp build its own pacer on the same clock.
    state.pacer = io::HttpPacer(std::chrono::seconds(SyncCycleSeconds), state.pacerClock);
}

void ServerTimeService::ShutDown() {
    ServerTimeState& state = State();
    StopTriggers();
    // Outside simulated mode SendRequest returns when there is no client, so a later resume may
    // restart the cycle without anything being sent.
    state.http.reset();
}

void ServerTimeService::SetBaseUrl(std::string url) {
    State().baseUrl = std::move(url);
}

std::string ServerTimeService::BaseUrl() {
    // A URL set here wins over the product's. A base ending in two slashes loses both, so the path
    // appended by SendRequest brings the single slash between them.
    std::string url =
        State().baseUrl.empty() ? ProductSettings::Instance().TimeServerUrl() : State().baseUrl;
    while (url.ends_with('/')) url.pop_back();
    return url;
}

std::int64_t ServerTimeService::NowTicks() {
    return engine::SaturatingAdd(DeviceTicks(), State().serverTimes.Value().localOffset);
}

std::int64_t ServerTimeService::UtcNow() {
    return DeviceTicks();
}

const rx::ReadOnlyReactiveProperty<TimeSyncStatus>& ServerTimeService::Status() {
    return State().status;
}

const rx::ReadOnlyReactiveProperty<ServerTimeService::ServerTime>&
ServerTimeService::ServerTimes() {
    return State().serverTimes;
}

rx::Observable<bool> ServerTimeService::IsSynced() {
    return State().status.Select([](TimeSyncStatus s) { return s == TimeSyncStatus::Synced; });
}

rx::Observable<std::int64_t> ServerTimeService::Syncs() {
    // The false values are filtered out, and the time is read when a true passes through, not when
    // the stream is built. Subscribing while synchronised therefore yields a time at once.
    return IsSynced().Where([](bool synced) { return synced; }).Select([](bool) {
        return NowTicks();
    });
}

// Trims white space, removes a leading plus and then requires the whole rest to be one number. "
// +42" followed by a line break gives 42, while "+-5" keeps its plus and is refused. "-5" parses
// as -5; the range check in Take is what rejects it as a time.
std::optional<std::int64_t> ServerTimeService::ParseAnswer(std::string_view body) {
    while (!body.empty() && IsWhiteSpace(body.front())) body.remove_prefix(1);
    while (!body.empty() && IsWhiteSpace(body.back())) body.remove_suffix(1);
    // from_chars takes a minus but no plus.
    if (body.size() > 1 && body.front() == '+' && body[1] != '-') body.remove_prefix(1);
    if (body.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, 10);
    // from_chars stops at the first character it cannot use and still reports success, so "12.5"
    // would pass as 12 without the check on the end. A value too large for 64 bits comes back as
    // an error.
    if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return value;
}

void ServerTimeService::ResetForTests() {
    ServerTimeState& state = State();
    StopTriggers();
    // Disposed after the triggers are stopped and before the status is replaced, so the old watch
    // cannot start them again.
    state.statusWatch.Dispose();
    state.statusWatch = {};
    if (state.pauseListener != 0) {
        app::Application::Instance().RemoveListener(state.pauseListener);
        state.pauseListener = 0;
    }
    state.http.reset();
    state.pending = {};
    // New cells, so that subscribers of a finished test are never called again.
    state.status = rx::ReactiveProperty<TimeSyncStatus>(TimeSyncStatus::NotSynced);
    state.serverTimes = rx::ReactiveProperty<ServerTime>(ServerTime{});
    state.baseUrl.clear();
    // simulatedRequest is deliberately not set back here: as it keeps counting, an answer still
    // queued from before the reset cannot match a request sent after it.
    state.simulated = false;
    state.pacerClock = {};
    state.pacer = io::HttpPacer(std::chrono::seconds(SyncCycleSeconds));
    state.inited = false;
}

}  // namespace delve
