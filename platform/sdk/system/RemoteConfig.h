#pragma once
// The remote-configuration service: a list of keys, each holding a text value, that the game
// fetches at start. A fetch returns a task that completes later, on a worker thread of the service;
// continuations attached to the task run on that thread, so a caller hands their effect to the
// main thread itself (io::MainThreadQueue). Fetched values take effect only when activated; the
// keys and values read are always the activated ones.
//
// The game uses the service through RemoteConfig::Current(). Without an installed service that is
// a process-wide RemoteConfigLocal that serves the values of "remote_config.json" in the data
// folder, so an override can be tried by hand; tests install a scripted one.

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace delve::sdk {

// Why a fetch could not be started.
class RemoteConfigError : public std::runtime_error {
public:
    enum class Kind { NotInitialized, Other };
    RemoteConfigError(Kind kind, const std::string& message)
        : std::runtime_error(message), m_kind(kind) {}
    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

enum class FetchStatus { Success, Failure, Pending };

// The state of one fetch. Thread-safe.
class FetchTask {
public:
    // Not valid: never completes; continuations are dropped.
    FetchTask() = default;

    [[nodiscard]] bool IsValid() const { return m_state != nullptr; }
    [[nodiscard]] bool IsCompleted() const;
    // Runs `continuation` once when the task completes, on the thread that completes it; at once
    // on the calling thread when it already has.
    void ContinueWith(std::function<void()> continuation);
    // Blocks, in real time, until the task completes or `limit` has passed since it was started;
    // returns at once, without waiting, while the service says the fetch is stalled (no answer
    // is on its way). True when the task has completed.
    bool WaitForCompletion(std::chrono::milliseconds limit) const;

private:
    friend class FetchTaskSource;
    struct State;
    explicit FetchTask(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

// The completing side of a FetchTask, held by a service.
class FetchTaskSource {
public:
    FetchTaskSource();
    [[nodiscard]] FetchTask Task() const;
    // Marks the task complete and runs its continuations on this thread; later calls do nothing.
    void Complete();
    // Whether an answer is on its way (the default) or the fetch waits for something that may
    // never come; a stalled task is not waited for by WaitForCompletion.
    void SetStalled(bool stalled);

private:
    std::shared_ptr<FetchTask::State> m_state;
};

class RemoteConfig {
public:
    // The deepest nesting of a value's JSON that the game reads (and the stand-in accepts).
    static constexpr int kValueDepthLimit = 256;

    virtual ~RemoteConfig() = default;

    // The service's settings; the game runs with developer mode off.
    virtual void SetDeveloperMode(bool enabled) = 0;
    // Starts a fetch. Values fetched less than `cacheExpiration` earlier may be served from the
    // service's own cache. Throws RemoteConfigError when a fetch cannot be started.
    virtual FetchTask FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    // The outcome of the latest fetch (Pending while it runs; Failure before any fetch).
    [[nodiscard]] virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the values of the latest successful fetch the active ones; false when there were no
    // fetched values waiting.
    virtual bool ActivateFetched() = 0;
    // The active keys, in the service's order.
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
    // The active value of a key as text; "" for a key the service does not have.
    [[nodiscard]] virtual std::string GetValue(const std::string& key) const = 0;

    // The service in use: the installed one, else the process-wide local one.
    static RemoteConfig& Current();
    // Installs a service (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static RemoteConfig* SetCurrent(RemoteConfig* service);
};

}  // namespace delve::sdk
