/*
 * Implements the fetch task shared by a service and its callers, and picks the service in use. A
 * FetchTaskSource and the tasks it hands out share one State, whose mutex guards the two flags and
 * the list of continuations. Complete sets its flag once and runs what was queued, while
 * ContinueWith either queues or runs at once, so a continuation is neither lost nor run twice.
 */
#include "platform/sdk/system/RemoteConfig.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/io/Log.h"
#include "platform/sdk/system/RemoteConfigLocal.h"

namespace delve::sdk {

struct FetchTask::State {
    std::mutex mutex;
    std::condition_variable changed;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool completed = false;
    bool stalled = false;
    std::vector<std::function<void()>> continuations;
};

namespace {

// An exception that escaped a worker thread would end the process, and one failing continuation
// must not stop those after it, so errors are logged here.
void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        io::Log::Error(std::string("Remote config fetch continuation failed: ") + e.what());
    } catch (...) {
        io::Log::Error("Remote config fetch continuation failed");
    }
}

RemoteConfig*& Installed() {
    static RemoteConfig* installed = nullptr;
    return installed;
}

}  // namespace

bool FetchTask::IsCompleted() const {
    if (!m_state) return false;
    std::lock_guard lock(m_state->mutex);
    return m_state->completed;
}

void FetchTask::ContinueWith(std::function<void()> continuation) {
    if (!m_state || !continuation) return;
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->completed) {
            m_state->continuations.push_back(std::move(continuation));
            return;
        }
    }
    // Reached with the lock released, so the continuation may use this same task without a
    // deadlock.
    RunGuarded(continuation);
}

bool FetchTask::WaitForCompletion(std::chrono::milliseconds limit) const {
    if (!m_state) return false;
    std::unique_lock lock(m_state->mutex);
    // The deadline counts from the start of the fetch, not from this call: with a limit of 3000 ms
    // and a call 1000 ms after the start, about 2000 ms remain.
    m_state->changed.wait_until(lock, m_state->started + limit,
                                [&] { return m_state->completed || m_state->stalled; });
    return m_state->completed;
}

FetchTaskSource::FetchTaskSource() : m_state(std::make_shared<FetchTask::State>()) {}

FetchTask FetchTaskSource::Task() const {
    return FetchTask(m_state);
}

void FetchTaskSource::Complete() {
    std::vector<std::function<void()>> continuations;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->completed) return;
        m_state->completed = true;
        // Taken out under the lock but run after it, so a continuation can query the task or
        // attach another.
        continuations = std::move(m_state->continuations);
        m_state->continuations.clear();
    }
    m_state->changed.notify_all();
    for (const auto& continuation : continuations) RunGuarded(continuation);
}

void FetchTaskSource::SetStalled(bool stalled) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stalled = stalled;
    }
    m_state->changed.notify_all();
}

RemoteConfig& RemoteConfig::Current() {
    if (RemoteConfig* installed = Installed()) return *installed;
    static RemoteConfigLocal local;
    // The initializer runs once, before the first caller gets the service, so later calls do not
    // undo a source chosen since.
    static const bool configured = [] {
        local.ServeDataFolderFile(RemoteConfigLocal::kDataFolderFile);
        return true;
    }();
    (void)configured;
    return local;
}

RemoteConfig* RemoteConfig::SetCurrent(RemoteConfig* service) {
    return std::exchange(Installed(), service);
}

}  // namespace delve::sdk
