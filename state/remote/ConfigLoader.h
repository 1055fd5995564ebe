#pragma once
// Brings the remote configuration into the configuration cache. At every run of the start-up
// sequence it fetches the values of the remote-configuration service (a routine: the fetch
// completes off the main thread and is waited for at most 10 s, decided the same way on every
// run), reduces the messages to a list of (table key, table text) pairs plus one merged
// "Settings" text, and takes a CRC-32 over the values. When that checksum differs from the one in
// the player record, the start-up has it replace the cache with the new texts and restarts, so that
// every table and setting is read afresh.
//
// Each value of the service is a JSON message: {"Config": {table key: table text, ...},
// "Settings": {settings key: value, ...}}, both members optional. A table text is taken exactly
// as written between its quotes, with only the escapes for tab and line feed decoded.
//
// A new configuration replaces the cache only when its tables load and fit together (over the
// shipped texts for the tables it does not carry); one that does not is logged and left out, so a
// bad remote value never stops the game from starting. State is process-wide and never saved.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/Result.h"
#include "platform/engine/routines/Routine.h"
#include "platform/io/Json.h"

namespace delve {

class ConfigLoader {
public:
    using ConfigPair = std::pair<std::string, std::string>;

    // Values fetched less than this long ago may come from the service's own cache.
    static constexpr int kCacheExpirationSeconds = 12 * 60;
    // The longest wait for a fetch: on the engine's clock, and for a completion on its way when
    // that clock runs ahead of real time, also in real time since the fetch began.
    static constexpr float kFetchTimeoutSeconds = 10.0f;
    // The key of the merged settings pair.
    static constexpr std::string_view kSettingsKey = "Settings";
    // The save reason of the save after a cache override.
    static constexpr std::string_view kSaveReason = "cache_update";

    // One value of the service parsed as a JSON object, with the text it came from (table texts
    // are taken from the text as written).
    struct Message {
        io::Json json;
        std::string text;
    };

    ConfigLoader() = delete;

    // The fetch: starts the service's fetch, waits for it to complete (at most 10 real seconds)
    // and, when it succeeded, parses the values. Sets Fetched when it ends, in whatever way.
    static engine::Routine FetchRemoteConfigs();
    // False until the first fetch of the process has ended; never reset.
    [[nodiscard]] static bool Fetched() { return s_fetched; }
    // A simulated run waits for the fetch at once, in real time (up to the time-out), so that it
    // completes in the same frame of every run whatever the worker's pace; otherwise the frames
    // go on while the fetch runs, as on a phone.
    static void SetWaitForFetchAtOnce(bool atOnce) { s_waitAtOnce = atOnce; }
    // Replaces the cache with the pairs of the last successful fetch when their checksum differs
    // from the record's "StringCacheCrc32" and their tables load; stores the checksum and saves
    // ("cache_update"). True when the cache was replaced (the caller then restarts).
    static bool OverrideCacheWithRemoteConfigs();

    // --- the steps ------------------------------------------------------------------------
    // The pairs of the fetched values and the checksum of the values they came from.
    struct RemoteValues {
        std::vector<ConfigPair> pairs;
        std::uint32_t crc32 = 0;
    };
    // Activates the fetched values; the pairs of the non-empty values and their checksum, or why
    // the service's values could not be read. Never throws.
    [[nodiscard]] static Result<RemoteValues> ParseRemoteConfigs();
    // The CRC-32 of the values of `keys`, concatenated in order, as UTF-8 bytes.
    static std::uint32_t GetCRC(const std::vector<std::string>& keys);
    static std::uint32_t GetCRC(const std::vector<std::string>& keys,
                                const std::vector<std::string>& values);
    // The table pairs of all messages, in message order, each in its "Config" object's order.
    static std::vector<ConfigPair> GetConfigs(const std::vector<Message>& messages);
    // The "Settings" objects merged so that the first message wins: no pair or one.
    static std::vector<ConfigPair> GetGameSettings(const std::vector<Message>& messages);
    // The tables of one message's "Config" object; duplicate keys and non-string values are
    // skipped with an error.
    static std::vector<ConfigPair> ParseConfigs(const Message& message);
    // A table text as written between the quotes of its JSON string, tab and line-feed escapes
    // decoded.
    static std::string DecodeTableText(std::string_view raw);
    // Whether a configuration's tables load and fit together when laid over the shipped texts;
    // the reason in `problem` when they do not.
    static bool TablesLoad(const std::vector<ConfigPair>& configs, std::string* problem = nullptr);

    // --- for tests, which stand for fresh processes ----------------------------------------
    [[nodiscard]] static const std::optional<std::vector<ConfigPair>>& Configs() {
        return s_configs;
    }
    [[nodiscard]] static std::uint32_t Crc32() { return s_crc32; }
    static void ResetForTests();

    // An analytics event: its name and its parameters.
    using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;
    using AnalyticsHook = std::function<void(const std::string& event, const AnalyticsParameters&)>;
    // Where the events of a fetch that could not be started go (the analytics service sets it;
    // empty: nowhere).
    static void SetAnalyticsHook(AnalyticsHook hook) { s_analytics = std::move(hook); }

private:
    // "RemoteConfigInitializationException" {"InitializationException": "True"} when the service
    // was not initialised, otherwise "RemoteConfigException" {"Exception": "True"}.
    static void SendFetchStartErrorEvent(bool initialization);

    inline static AnalyticsHook s_analytics;
    inline static bool s_fetched = false;
    inline static bool s_waitAtOnce = false;
    inline static std::optional<std::vector<ConfigPair>> s_configs;
    inline static std::uint32_t s_crc32 = 0;
};

}  // namespace delve
