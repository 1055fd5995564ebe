// The remote configuration's values read into the game's pairs: a configuration of about 1 MB,
// two messages whose "Settings" objects carry many members each (half of them in both, so the
// merge meets every kind of member), parsed and merged as every start-up does.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/io/Json.h"
#include "platform/sdk/system/RemoteConfigLocal.h"
#include "state/remote/ConfigLoader.h"

namespace {

using namespace delve;

// A message of `members` settings named from `first` on, about 21 bytes each.
std::string SettingsMessage(int first, int members) {
    std::string text = R"({"Settings":{)";
    for (int i = first; i < first + members; ++i) {
        if (i != first) text += ',';
        text += "\"Setting" + std::to_string(i) + "\":" + std::to_string(i * 7);
    }
    text += "}}";
    return text;
}

// A little over 1 MB of values: two messages of 25,000 members each, 12,500 names in both.
sdk::RemoteConfigLocal::Values OneMegabyte() {
    return {{"first", SettingsMessage(0, 25000)}, {"second", SettingsMessage(12500, 25000)}};
}

void BM_ParseRemoteConfigs_1MB(benchmark::State& state) {
    sdk::RemoteConfigLocal service;
    const sdk::RemoteConfigLocal::Values values = OneMegabyte();
    std::size_t bytes = 0;
    for (const auto& [key, value] : values) bytes += value.size();
    service.SetRemoteValues(values);
    sdk::RemoteConfig* previous = sdk::RemoteConfig::SetCurrent(&service);
    service.FetchAsync(std::chrono::seconds(0));
    service.WaitForFetches();
    for (auto _ : state) {
        auto parsed = ConfigLoader::ParseRemoteConfigs();
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    sdk::RemoteConfig::SetCurrent(previous);
}
BENCHMARK(BM_ParseRemoteConfigs_1MB)->Unit(benchmark::kMillisecond);

void BM_MergeSettings_1MB(benchmark::State& state) {
    std::vector<ConfigLoader::Message> messages;
    for (auto& [key, value] : OneMegabyte()) {
        io::JsonParseResult parsed = io::ParseJson(value);
        messages.push_back({std::move(parsed.value), std::move(value)});
    }
    std::size_t bytes = 0;
    for (const ConfigLoader::Message& message : messages) bytes += message.text.size();
    for (auto _ : state) {
        auto settings = ConfigLoader::GetGameSettings(messages);
        benchmark::DoNotOptimize(settings);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MergeSettings_1MB)->Unit(benchmark::kMillisecond);

}  // namespace
