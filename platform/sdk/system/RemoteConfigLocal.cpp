/*
 * Plays the remote service with one worker thread per fetch. FetchAsync copies the settings under
 * the mutex and starts Work, which waits if the fetch is held, obtains the values, records the
 * result through Finish and then completes the task. Values pass from the remote side to
 * m_fetched, and from there to m_active on ActivateFetched; Keys and GetValue read the active
 * ones. One condition variable announces releases, shutdown and finished fetches.
 */
#include "platform/sdk/system/RemoteConfigLocal.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"

namespace delve::sdk {

RemoteConfigLocal::~RemoteConfigLocal() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(m_mutex);
        m_shuttingDown = true;
        // The threads are moved out so that the joins run without the lock, which the workers
        // still need in order to finish.
        workers = std::move(m_workers);
        m_workers.clear();
    }
    m_changed.notify_all();
    for (auto& worker : workers) {
        if (worker.joinable()) worker.join();
    }
}

void RemoteConfigLocal::SetDeveloperMode(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_developerMode = enabled;
}

FetchTask RemoteConfigLocal::FetchAsync(std::chrono::seconds cacheExpiration) {
    FetchTaskSource source;
    FetchTask task = source.Task();
    std::optional<std::string> file;
    bool inDataFolder = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_failNextStart) {
            const auto kind = *m_failNextStart;
            // Cleared before the throw so that one start fails and the next proceeds. The fetch
            // count and the status are still untouched here, so a failed start leaves both as they
            // were.
            m_failNextStart.reset();
            throw RemoteConfigError(kind, kind == RemoteConfigError::Kind::NotInitialized
                                              ? "Remote config service is not initialized"
                                              : "Remote config fetch could not be started");
        }
        file = m_file;
        inDataFolder = m_fileInDataFolder;
    }
    // The data folder belongs to the main thread: resolve it here, read the file on the worker.
    if (file && inDataFolder) {
        file = app::Application::Instance().PersistentDataPath() + "/" + *file;
    }
    std::lock_guard lock(m_mutex);
    m_lastExpiration = cacheExpiration;
    const std::size_t fetch = ++m_fetchesStarted;
    m_latestFetch = fetch;
    m_status = FetchStatus::Pending;
    // Fixed for this fetch at its start; a later SetOutcome affects later fetches only.
    const Outcome outcome = m_outcome;
    if (outcome == Outcome::Hold) {
        source.SetStalled(true);
        // Must be in the list before the worker looks for it: Work uses the entry it finds by
        // fetch number without checking for the end of the list.
        m_held.push_back(Held{fetch, source, false, false});
    }
    // The worker uses this object, so its thread is kept in m_workers for the destructor to join.
    m_workers.emplace_back(&RemoteConfigLocal::Work, this, std::move(source), fetch, outcome,
                           std::move(file));
    return task;
}

void RemoteConfigLocal::Work(FetchTaskSource source, std::size_t fetch, Outcome outcome,
                             std::optional<std::string> file) {
    std::optional<Values> delivered;
    if (outcome == Outcome::Hold) {
        std::unique_lock lock(m_mutex);
        // Searched afresh at each use, because other fetches add and erase entries while this one
        // waits, which can invalidate an iterator.
        auto held = [&] {
            return std::find_if(m_held.begin(), m_held.end(),
                                [&](const Held& h) { return h.fetch == fetch; });
        };
        m_changed.wait(lock, [&] { return m_shuttingDown || held()->released; });
        const auto it = held();
        // Shutdown wins over a release: a fetch released for delivery still fails if the
        // destructor has set its flag by now.
        const bool deliver = !m_shuttingDown && it->deliver;
        m_held.erase(it);
        // RemoteValues locks the same mutex when there is no file, and a std::mutex must not be
        // locked twice by one thread.
        lock.unlock();
        if (deliver) delivered = RemoteValues(file);
    } else if (outcome == Outcome::Deliver) {
        delivered = RemoteValues(file);
    }
    // The result is stored before the task completes, so a continuation already sees the final
    // status and can activate the values.
    Finish(fetch, std::move(delivered));
    source.Complete();
    {
        std::lock_guard lock(m_mutex);
        // Counted after Complete has run the continuations, so WaitForFetches returns only once
        // their effects are in place too.
        ++m_fetchesFinished;
    }
    m_changed.notify_all();
}

std::optional<RemoteConfigLocal::Values> RemoteConfigLocal::RemoteValues(
    const std::optional<std::string>& file) {
    if (!file) {
        std::lock_guard lock(m_mutex);
        // Read at delivery, not at the start: a held fetch that began without a file brings the
        // values set up to its release.
        return m_remote;
    }
    std::optional<std::string> text;
    try {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(*file, ec);
        // A file of exactly 16777216 bytes still passes; one byte more is refused. When the size
        // cannot be read, the decision is left to the read below.
        if (!ec && size > kMaxValuesFileBytes) {
            io::Log::Warning("Remote config values file is refused: " + std::to_string(size) +
                             " bytes, more than the " + std::to_string(kMaxValuesFileBytes) +
                             " a values file may hold");
            return std::nullopt;
        }
        text = app::Files::ReadIfExists(*file);
    } catch (const std::exception& e) {
        io::Log::Warning(std::string("Remote config values file cannot be read: ") + e.what());
        return std::nullopt;
    }
    // An empty list still counts as delivered and ends in Success, whereas nullopt would end in
    // Failure.
    if (!text) return Values{};
    std::string error;
    auto values = ParseValues(*text, &error);
    if (!values) io::Log::Warning("Remote config values file is not usable: " + error);
    return values;
}

void RemoteConfigLocal::Finish(std::size_t fetch, std::optional<Values> delivered) {
    std::lock_guard lock(m_mutex);
    // Only the latest fetch decides the status; an older one that ends late changes nothing.
    if (fetch != m_latestFetch) return;
    if (delivered) {
        m_fetched = std::move(delivered);
        m_status = FetchStatus::Success;
    } else {
        // m_fetched is left alone, so values from an earlier successful fetch can still be
        // activated after a failed one.
        m_status = FetchStatus::Failure;
    }
}

FetchStatus RemoteConfigLocal::LastFetchStatus() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

bool RemoteConfigLocal::ActivateFetched() {
    std::lock_guard lock(m_mutex);
    // Counts calls, including those that find nothing to activate.
    ++m_activations;
    if (!m_fetched) return false;
    m_active = std::move(*m_fetched);
    // Moving from the content leaves the optional engaged; without the reset a second call would
    // replace the active values with moved-from ones and return true.
    m_fetched.reset();
    return true;
}

std::vector<std::string> RemoteConfigLocal::Keys() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> keys;
    keys.reserve(m_active.size());
    for (const auto& [key, value] : m_active) keys.push_back(key);
    return keys;
}

std::string RemoteConfigLocal::GetValue(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    for (const auto& [k, value] : m_active) {
        // The first match wins when a key is listed twice, although Keys returns both entries.
        if (k == key) return value;
    }
    return {};
}

void RemoteConfigLocal::SetRemoteValues(Values values) {
    std::lock_guard lock(m_mutex);
    m_remote = std::move(values);
    // A fetch already started keeps the file it was given; the change reaches later ones.
    m_file.reset();
    m_fileInDataFolder = false;
}

void RemoteConfigLocal::ServeFile(std::string path) {
    std::lock_guard lock(m_mutex);
    m_file = std::move(path);
    m_fileInDataFolder = false;
}

void RemoteConfigLocal::ServeDataFolderFile(std::string name) {
    std::lock_guard lock(m_mutex);
    m_file = std::move(name);
    m_fileInDataFolder = true;
}

void RemoteConfigLocal::SetOutcome(Outcome outcome) {
    std::lock_guard lock(m_mutex);
    m_outcome = outcome;
}

void RemoteConfigLocal::FailNextFetchStart(RemoteConfigError::Kind kind) {
    std::lock_guard lock(m_mutex);
    m_failNextStart = kind;
}

std::size_t RemoteConfigLocal::ReleaseHeld(bool deliver) {
    std::size_t released = 0;
    {
        std::lock_guard lock(m_mutex);
        for (auto& held : m_held) {
            // A released entry stays in the list until its worker wakes and erases it. Skipping it
            // keeps the first decision and leaves it out of the count.
            if (held.released) continue;
            held.released = true;
            held.deliver = deliver;
            // From here an answer is on its way, so WaitForCompletion blocks for it again.
            held.source.SetStalled(false);
            ++released;
        }
    }
    m_changed.notify_all();
    return released;
}

void RemoteConfigLocal::WaitForFetches() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        const auto held = static_cast<std::size_t>(
            std::count_if(m_held.begin(), m_held.end(), [](const Held& h) { return !h.released; }));
        // With 3 started, 1 finished and 1 held, 2 is below 3 and the wait goes on; the next
        // finish makes it 3. A continuation must not call this, because its own fetch is not
        // counted until it returns.
        return m_fetchesFinished + held >= m_fetchesStarted;
    });
}

int RemoteConfigLocal::FetchCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_fetchesStarted);
}

std::optional<std::chrono::seconds> RemoteConfigLocal::LastCacheExpiration() const {
    std::lock_guard lock(m_mutex);
    return m_lastExpiration;
}

std::optional<bool> RemoteConfigLocal::DeveloperMode() const {
    std::lock_guard lock(m_mutex);
    return m_developerMode;
}

int RemoteConfigLocal::ActivationCount() const {
    std::lock_guard lock(m_mutex);
    return m_activations;
}

std::size_t RemoteConfigLocal::HeldCount() const {
    std::lock_guard lock(m_mutex);
    // Released entries whose worker has not yet woken are left out.
    return static_cast<std::size_t>(
        std::count_if(m_held.begin(), m_held.end(), [](const Held& h) { return !h.released; }));
}

std::optional<RemoteConfigLocal::Values> RemoteConfigLocal::ParseValues(std::string_view text,
                                                                        std::string* error) {
    io::JsonParseOptions options;
    // The file's object holds the values: one level more than a value may nest.
    options.maxDepth = kValueDepthLimit + 1;
    const io::JsonParseResult parsed = io::ParseJson(text, options);
    if (!parsed.ok) {
        if (error) *error = parsed.error;
        return std::nullopt;
    }
    if (!parsed.value.IsObject()) {
        if (error) *error = "the values file must hold one JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& member : parsed.value.Members()) {
        // A string member loses its quotes and other kinds are written back as JSON: {"a": "x",
        // "b": 5} gives the texts x and 5.
        values.emplace_back(member.key,
                            member.value.IsString() ? member.value.Text() : member.value.Write());
    }
    return values;
}

}  // namespace delve::sdk
