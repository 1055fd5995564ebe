#include "state/remote/ConfigLoader.h"

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <unordered_set>

#include "core/config/MessageSigner.h"
#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Crc32.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/sdk/analytics/Analytics.h"
#include "platform/sdk/system/RemoteConfig.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"

namespace delve {
namespace {

// Remote messages are small documents written by people; nesting deeper than this is no
// configuration, and the tree's recursive merge and writer stay far from the stack's limit.
constexpr int kMessageDepthLimit = sdk::RemoteConfig::kValueDepthLimit;

// The keys of the configuration text store that the game reads: the economy tables, the
// settings and the localisation's texts. A table of another key would be cached and never read
// (a key shaped like a path names no table either).
bool IsReadTableKey(const std::string& key) {
    static const std::unordered_set<std::string> keys = [] {
        std::unordered_set<std::string> read;
        for (std::string& table : Economies::TableKeys()) read.insert(std::move(table));
        read.emplace(ConfigLoader::kSettingsKey);
        read.emplace(LocalizationService::kTextsKey);
        read.emplace(LocalizationService::kOverwriteKey);
        return read;
    }();
    return keys.contains(key);
}

// --- reading member texts as written -------------------------------------------------------
// The table texts are taken from the message text itself, so that only the two escapes the
// tables use are decoded. The scanner runs only over texts the JSON parser has accepted.

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipSpace(std::string_view t, std::size_t i) {
    while (i < t.size() && IsSpace(t[i])) ++i;
    return i;
}

// i at an opening quote; returns the position after the closing quote.
std::size_t SkipString(std::string_view t, std::size_t i) {
    ++i;
    while (i < t.size()) {
        if (t[i] == '\\') {
            i += 2;
        } else if (t[i] == '"') {
            return i + 1;
        } else {
            ++i;
        }
    }
    return t.size();
}

std::size_t SkipValue(std::string_view t, std::size_t i) {
    if (i >= t.size()) return i;
    if (t[i] == '"') return SkipString(t, i);
    if (t[i] == '{' || t[i] == '[') {
        int depth = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == '"') {
                i = SkipString(t, i);
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
            ++i;
        }
        return t.size();
    }
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && !IsSpace(t[i])) ++i;
    return i;
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

// The value spans of the members of the object whose brace is at `open`, in text order.
std::vector<Span> MemberValueSpans(std::string_view t, std::size_t open) {
    std::vector<Span> spans;
    std::size_t i = SkipSpace(t, open + 1);
    if (i < t.size() && t[i] == '}') return spans;
    while (i < t.size()) {
        i = SkipSpace(t, SkipString(t, SkipSpace(t, i)));  // the key
        i = SkipSpace(t, i + 1);                           // the colon
        const std::size_t begin = i;
        i = SkipValue(t, i);
        spans.push_back(Span{begin, i});
        i = SkipSpace(t, i);
        if (i < t.size() && t[i] == ',') {
            ++i;
            continue;
        }
        break;
    }
    return spans;
}

std::size_t DocumentStart(std::string_view t) {
    std::size_t i = 0;
    if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    return SkipSpace(t, i);
}

std::string ReplaceAll(std::string_view text, std::string_view from, char to) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, from.size()) == from) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The shipped text of a key, as the configuration text store would give it with an empty cache.
std::optional<std::string> ShippedText(const std::string& key) {
    engine::Engine* running = engine::Engine::TryCurrent();
    if (running == nullptr) return std::nullopt;
    std::optional<std::string> text =
        running->Resources().LoadText(std::string(StringCache::baseDir) + "/" + key);
    if (!text || !MessageSigner::Verify(*text)) return std::nullopt;
    return MessageSigner::Content(*text);
}

}  // namespace

engine::Routine ConfigLoader::FetchRemoteConfigs() {
    // The completion signal: set on the main thread when the fetch task has completed.
    auto completed = std::make_shared<bool>(false);
    sdk::RemoteConfig& service = sdk::RemoteConfig::Current();
    sdk::FetchTask task;
    bool started = false;
    try {
        service.SetDeveloperMode(false);
        task = service.FetchAsync(std::chrono::seconds(kCacheExpirationSeconds));
        // The task completes on a worker of the service: only hand the news to the main thread.
        task.ContinueWith([completed] {
            io::MainThreadQueue::Instance().Post([completed] { *completed = true; });
        });
        started = true;
    } catch (const sdk::RemoteConfigError& e) {
        SendFetchStartErrorEvent(e.kind() == sdk::RemoteConfigError::Kind::NotInitialized);
        io::Log::Warning(std::string("ConfigLoader.FetchRemoteConfigs ") + e.what());
    } catch (const std::exception& e) {
        SendFetchStartErrorEvent(false);
        io::Log::Warning(std::string("ConfigLoader.FetchRemoteConfigs ") + e.what());
    }
    if (!started) {
        s_fetched = true;
        co_return;
    }

    if (s_waitAtOnce) {
        task.WaitForCompletion(std::chrono::milliseconds(
            static_cast<std::int64_t>(static_cast<double>(kFetchTimeoutSeconds) * 1000.0)));
    }
    const double deadline = engine::Engine::Current().realtimeSinceStartup() +
                            static_cast<double>(kFetchTimeoutSeconds);
    co_await engine::WaitUntil([&] {
        // Within a microsecond counts as reached, as the engine's timed waits do.
        // Waited for at once: the task's own state, not the news of it on its way to this thread.
        if (s_waitAtOnce && task.IsCompleted()) return true;
        return *completed || engine::Engine::Current().realtimeSinceStartup() + 1e-6 >= deadline;
    });
    if (!*completed) {
        // The engine's clock reached the deadline. A run that simulates time faster than real
        // time gets there long before 10 real seconds: a completion on its way is waited for,
        // in real time and within the same 10 s since the fetch began, so that the outcome
        // depends on the service's answer and not on how fast the machine steps frames. On a
        // real clock the 10 s have passed already and this returns at once.
        task.WaitForCompletion(std::chrono::milliseconds(
            static_cast<std::int64_t>(static_cast<double>(kFetchTimeoutSeconds) * 1000.0)));
    }

    if (task.IsCompleted() && service.LastFetchStatus() == sdk::FetchStatus::Success) {
        Result<RemoteValues> values = ParseRemoteConfigs();
        if (values) {
            s_configs = std::move(values.Value().pairs);
            s_crc32 = values.Value().crc32;
        } else {
            // Values that cannot be read count as a failed fetch: the cache stays as it is.
            io::Log::Warning("ConfigLoader.FetchRemoteConfigs values unreadable: " +
                             values.Error());
        }
    }
    s_fetched = true;
}

Result<ConfigLoader::RemoteValues> ConfigLoader::ParseRemoteConfigs() {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    try {
        sdk::RemoteConfig& service = sdk::RemoteConfig::Current();
        service.ActivateFetched();
        for (const std::string& key : service.Keys()) {
            std::string value = service.GetValue(key);
            if (value.empty()) continue;
            keys.push_back(key);
            values.push_back(std::move(value));
        }
    } catch (const std::exception& e) {
        // The service stands outside the game: what it raises is a value that cannot be read.
        return Result<RemoteValues>::Failure(e.what());
    }
    RemoteValues result;
    result.crc32 = GetCRC(keys, values);

    std::vector<Message> messages;
    io::JsonParseOptions options;
    options.maxDepth = kMessageDepthLimit;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        io::JsonParseResult parsed = io::ParseJson(values[i], options);
        if (!parsed.ok) {
            io::Log::Error("Remote config value of '" + keys[i] + "' is not JSON: " + parsed.error);
            continue;
        }
        if (!parsed.value.IsObject()) {
            io::Log::Error("Remote config value of '" + keys[i] + "' is not a JSON object");
            continue;
        }
        for (const io::JsonMember& member : parsed.value.Members()) {
            if (member.key != "Config" && member.key != kSettingsKey) {
                io::Log::Error("Remote config value of '" + keys[i] + "' has the member '" +
                               member.key + "', which is not read; it is ignored");
            }
        }
        messages.push_back(Message{std::move(parsed.value), std::move(values[i])});
    }

    result.pairs = GetConfigs(messages);
    for (ConfigPair& pair : GetGameSettings(messages)) result.pairs.push_back(std::move(pair));
    return Result<RemoteValues>::Ok(std::move(result));
}

std::uint32_t ConfigLoader::GetCRC(const std::vector<std::string>& keys) {
    const sdk::RemoteConfig& service = sdk::RemoteConfig::Current();
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (const std::string& key : keys) values.push_back(service.GetValue(key));
    return GetCRC(keys, values);
}

std::uint32_t ConfigLoader::GetCRC(const std::vector<std::string>& keys,
                                   const std::vector<std::string>& values) {
    // The values' own UTF-8 bytes: a change anywhere in a value, also in a character outside
    // ASCII (a translated text), changes the checksum.
    std::uint32_t crc = io::Crc32::Compute(std::string_view());
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const std::string& value = values[i];
        crc = io::Crc32::Update(
            crc, std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
    }
    return crc;
}

std::vector<ConfigLoader::ConfigPair> ConfigLoader::GetConfigs(
    const std::vector<Message>& messages) {
    std::vector<ConfigPair> pairs;
    for (const Message& message : messages) {
        const io::Json* config = message.json.Find("Config");
        if (config == nullptr) continue;
        if (!config->IsObject()) {
            io::Log::Error("Remote config \"Config\" is not an object");
            continue;
        }
        for (ConfigPair& pair : ParseConfigs(message)) pairs.push_back(std::move(pair));
    }
    return pairs;
}

std::vector<ConfigLoader::ConfigPair> ConfigLoader::ParseConfigs(const Message& message) {
    std::vector<ConfigPair> pairs;
    const io::Json* config = message.json.Find("Config");
    if (config == nullptr || !config->IsObject()) return pairs;

    // Where the "Config" object stands in the text: the first top-level member of that name,
    // as the tree's lookup finds it.
    const std::string_view text = message.text;
    std::vector<Span> configSpans;
    const std::size_t root = DocumentStart(text);
    if (root < text.size() && text[root] == '{') {
        const std::vector<Span> top = MemberValueSpans(text, root);
        const auto& members = message.json.Members();
        if (top.size() == members.size()) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i].key == "Config") {
                    configSpans = MemberValueSpans(text, top[i].begin);
                    break;
                }
            }
        }
    }
    const auto& tables = config->Members();
    const bool spansFit = configSpans.size() == tables.size();

    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const io::JsonMember& table = tables[i];
        if (!table.value.IsString()) {
            io::Log::Error("Remote config table '" + table.key + "' is not a text");
            continue;
        }
        if (!seen.insert(table.key).second) {
            io::Log::Error("Remote config table '" + table.key +
                           "' appears twice in one message; the first counts");
            continue;
        }
        if (!IsReadTableKey(table.key)) {
            io::Log::Error("Remote config table '" + table.key +
                           "' is no table the game reads; it is ignored");
            continue;
        }
        std::string tableText;
        if (spansFit) {
            const Span span = configSpans[i];
            tableText = DecodeTableText(text.substr(span.begin + 1, span.end - span.begin - 2));
        } else {
            // Not expected for a text the parser accepted; the decoded string is the best left.
            tableText = table.value.Text();
        }
        pairs.emplace_back(table.key, std::move(tableText));
    }
    return pairs;
}

std::string ConfigLoader::DecodeTableText(std::string_view raw) {
    return ReplaceAll(ReplaceAll(raw, "\\t", '\t'), "\\n", '\n');
}

std::vector<ConfigLoader::ConfigPair> ConfigLoader::GetGameSettings(
    const std::vector<Message>& messages) {
    std::vector<const io::Json*> collected;
    for (const Message& message : messages) {
        if (const io::Json* settings = message.json.Find("Settings")) {
            if (!settings->IsObject())
                io::Log::Error("Remote config \"Settings\" is not an object; it is ignored");
            collected.push_back(settings);
        }
    }
    // Merged last to first, so that the first message's plain values win.
    io::Json merged = io::Json::Object();
    for (auto it = collected.rbegin(); it != collected.rend(); ++it) merged.Merge(**it);
    if (merged.Size() == 0) return {};
    return {ConfigPair(std::string(kSettingsKey), merged.Write())};
}

bool ConfigLoader::TablesLoad(const std::vector<ConfigPair>& configs, std::string* problem) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, text] : configs) texts[key] = text;  // the last of a key wins
    const ConfigTextSource source =
        ConfigTextSources::Overlay(ConfigTextSources::FromMap(std::move(texts)), ShippedText);
    try {
        Economies scratch;
        scratch.LoadConfigs(source);
        return true;
    } catch (const std::exception& e) {
        if (problem) *problem = e.what();
        return false;
    }
}

bool ConfigLoader::OverrideCacheWithRemoteConfigs() {
    if (!s_configs) return false;
    PlayerData& record = PlayerData::Instance();
    if (record.StringCacheCrc32 == static_cast<std::int64_t>(s_crc32)) return false;

    StringCache& cache = StringCache::Instance();
    if (s_configs->empty() && !cache.HoldsCachedTexts()) {
        // Nothing of it is read and nothing is cached: the shipped texts stay as they are, and a
        // restart would read them again. The checksum is kept, so the same values are not
        // looked at again.
        io::Log::Warning(
            "Remote configuration holds nothing the game reads; the shipped texts stay, no "
            "restart");
        record.StringCacheCrc32 = static_cast<std::int64_t>(s_crc32);
        MainSaver::Instance().PleaseSave(std::string(kSaveReason));
        return false;
    }

    std::string problem;
    if (!TablesLoad(*s_configs, &problem)) {
        io::Log::Error("Remote configuration not applied, its tables do not load: " + problem);
        return false;
    }

    try {
        cache.Clear();
        for (const auto& [key, text] : *s_configs) cache.Cache(key, text);
    } catch (const std::exception& e) {
        // Half a cache is worse than none: go on with the shipped texts.
        io::Log::Error(std::string("Remote configuration could not be cached: ") + e.what());
        try {
            cache.Clear();
        } catch (const std::exception& again) {
            io::Log::Error(std::string("Config cache could not be cleared: ") + again.what());
        }
        return false;
    }
    record.StringCacheCrc32 = static_cast<std::int64_t>(s_crc32);
    MainSaver::Instance().PleaseSave(std::string(kSaveReason));
    return true;
}

void ConfigLoader::SendFetchStartErrorEvent(bool initialization) {
    if (!s_analytics) return;
    if (initialization) {
        s_analytics("RemoteConfigInitializationException", {{"InitializationException", "True"}});
    } else {
        s_analytics("RemoteConfigException", {{"Exception", "True"}});
    }
}

void ConfigLoader::ResetForTests() {
    s_fetched = false;
    s_configs.reset();
    s_crc32 = 0;
}

}  // namespace delve
