#pragma once
// The remote-configuration stand-in for tests, headless runs and the desktop. It holds the
// "remote" values itself (set by a test, or read at every fetch from a JSON file) and completes
// each fetch on a worker thread of its own, as the real service does. Tests script how fetches
// end (delivered, failed, held until released) and whether starting one fails, and read back what
// the service was asked.
//
// The values file is one JSON object; each member is a key of the service, in file order. A
// member whose value is a JSON string gives that string as the key's text; any other value gives
// its compact JSON text, so a message can be written as a plain object. A file that is not such
// an object, or one larger than kMaxValuesFileBytes, makes the fetch fail (with a warning); a
// missing file is a service without values. Values may nest as deep as the game reads them
// (RemoteConfig::kValueDepthLimit).
//
// A held fetch is stalled (FetchTaskSource::SetStalled) until it is released: nothing is on its
// way, so nobody waits for it in real time.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdk/system/RemoteConfig.h"

namespace delve::sdk {

class RemoteConfigLocal final : public RemoteConfig {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    // How the fetches started from now on end.
    enum class Outcome {
        Deliver,  // the remote values arrive: status Success
        Fail,     // status Failure, nothing fetched
        Hold,     // stays Pending until ReleaseHeld (or the service is destroyed: Failure)
    };

    // "remote_config.json": the file the process-wide service reads from the data folder.
    static constexpr const char* kDataFolderFile = "remote_config.json";
    // The largest values file served: 16 MB, far above any real configuration.
    static constexpr std::uintmax_t kMaxValuesFileBytes = 16u * 1024u * 1024u;

    // A service holding no values whose fetches deliver.
    RemoteConfigLocal() = default;
    // Ends held fetches as failures and waits for the workers.
    ~RemoteConfigLocal() override;
    RemoteConfigLocal(const RemoteConfigLocal&) = delete;
    RemoteConfigLocal& operator=(const RemoteConfigLocal&) = delete;

    // --- RemoteConfig -----------------------------------------------------------------------
    void SetDeveloperMode(bool enabled) override;
    FetchTask FetchAsync(std::chrono::seconds cacheExpiration) override;
    [[nodiscard]] FetchStatus LastFetchStatus() const override;
    bool ActivateFetched() override;
    [[nodiscard]] std::vector<std::string> Keys() const override;
    [[nodiscard]] std::string GetValue(const std::string& key) const override;

    // --- the remote side --------------------------------------------------------------------
    // The values a delivered fetch brings, in key order. Stops serving a file.
    void SetRemoteValues(Values values);
    // Reads the values from this file at every fetch (on the worker).
    void ServeFile(std::string path);
    // Reads them from this file name in the application's data folder, resolved at every fetch.
    void ServeDataFolderFile(std::string name);
    void SetOutcome(Outcome outcome);
    // The next FetchAsync throws RemoteConfigError of this kind (once).
    void FailNextFetchStart(RemoteConfigError::Kind kind);
    // Ends every held fetch: delivered (the remote values as they are now) or failed. Returns
    // how many were held.
    std::size_t ReleaseHeld(bool deliver);
    // Waits until every fetch started so far has completed, except those still held.
    void WaitForFetches();

    // --- what the service was asked ---------------------------------------------------------
    [[nodiscard]] int FetchCount() const;
    [[nodiscard]] std::optional<std::chrono::seconds> LastCacheExpiration() const;
    [[nodiscard]] std::optional<bool> DeveloperMode() const;
    [[nodiscard]] int ActivationCount() const;
    [[nodiscard]] std::size_t HeldCount() const;

    // The values of a values file text; nothing (and the reason in `error`) when it is not a
    // JSON object.
    static std::optional<Values> ParseValues(std::string_view text, std::string* error = nullptr);

private:
    struct Held {
        std::size_t fetch = 0;
        FetchTaskSource source;
        bool released = false;
        bool deliver = false;
    };

    void Work(FetchTaskSource source, std::size_t fetch, Outcome outcome,
              std::optional<std::string> file);
    // Worker side: the values to deliver, or nothing when the fetch fails.
    std::optional<Values> RemoteValues(const std::optional<std::string>& file);
    void Finish(std::size_t fetch, std::optional<Values> delivered);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Values m_remote;
    std::optional<std::string> m_file;
    bool m_fileInDataFolder = false;
    Outcome m_outcome = Outcome::Deliver;
    std::optional<RemoteConfigError::Kind> m_failNextStart;
    std::vector<Held> m_held;
    bool m_shuttingDown = false;
    std::vector<std::thread> m_workers;
    std::size_t m_fetchesStarted = 0;
    std::size_t m_fetchesFinished = 0;
    std::size_t m_latestFetch = 0;  // 1-based; 0 before any

    FetchStatus m_status = FetchStatus::Failure;
    std::optional<Values> m_fetched;  // waiting for activation
    Values m_active;

    int m_activations = 0;
    std::optional<std::chrono::seconds> m_lastExpiration;
    std::optional<bool> m_developerMode;
};

}  // namespace delve::sdk
