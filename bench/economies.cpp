// Loading the shipped economy tables: every table of the load order parsed into its lists, as
// every run of the start-up sequence does, and the shape checks that follow. The texts are read
// into memory first, so the figures are the parsing alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"

namespace {

using namespace delve;

std::filesystem::path ConfigFolder() {
    if (const char* folder = std::getenv("DELVE_CONFIG_DIR")) return folder;
    return std::filesystem::path(DELVE_SOURCE_DIR) / "content" / "config";
}

const ConfigTextSource& InMemory() {
    static const ConfigTextSource source = [] {
        const ConfigTextSource files = ConfigTextSources::FromFolder(ConfigFolder());
        std::map<std::string, std::string> texts;
        for (const std::string& key : Economies::TableKeys()) {
            texts[key] = ConfigTextSources::Require(files, key);
        }
        return ConfigTextSources::FromMap(std::move(texts));
    }();
    return source;
}

void BM_LoadConfigs(benchmark::State& state) {
    const ConfigTextSource& source = InMemory();
    Economies economies;
    for (auto _ : state) {
        economies.LoadConfigs(source);
        benchmark::DoNotOptimize(economies.Biomes());
    }
}
BENCHMARK(BM_LoadConfigs)->Unit(benchmark::kMillisecond);

void BM_LoadBiomes(benchmark::State& state) {
    const std::string text = *InMemory()("biomes");
    Economies economies;
    for (auto _ : state) {
        economies.LoadTable("biomes", text);
        benchmark::DoNotOptimize(economies.Biomes());
    }
}
BENCHMARK(BM_LoadBiomes)->Unit(benchmark::kMillisecond);

void BM_Validate(benchmark::State& state) {
    Economies economies;
    economies.LoadConfigs(InMemory());
    for (auto _ : state) benchmark::DoNotOptimize(economies.Validate());
}
BENCHMARK(BM_Validate)->Unit(benchmark::kMicrosecond);

}  // namespace
