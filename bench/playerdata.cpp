// Writing and reading the save document of a large player record (many heroes, gears, goals and
// ads): the text a save enciphers and the text a load deciphers, without the file or the cipher.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/LargeRecord.h"
#include "platform/io/Json.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "state/record/RecordEnvironment.h"

namespace {

using namespace delve;

using bench::FillLarge;
using bench::kNow;

struct Environment {
    Environment() {
        RecordEnvironment::SetNowTicks([] { return kNow; });
        RecordEnvironment::SetAppVersion([] { return std::string("1.0.0"); });
    }
};

void BM_PlayerDataWriteDocument(benchmark::State& state) {
    Environment environment;
    PlayerData data;
    FillLarge(data);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = PlayerDataLoader::Instance().WriteDocument(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["document_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PlayerDataWriteDocument);

void BM_PlayerDataReadDocument(benchmark::State& state) {
    Environment environment;
    PlayerData source;
    FillLarge(source);
    const std::string text = PlayerDataLoader::Instance().WriteDocument(source);
    PlayerData data;
    for (auto _ : state) {
        const auto result = PlayerDataLoader::Instance().ReadDocument(text, data);
        benchmark::DoNotOptimize(result.ok);
    }
    state.counters["document_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlayerDataReadDocument);

// The fill alone, from a parsed tree (what applying the cloud save costs after parsing).
void BM_PlayerDataFillFromTree(benchmark::State& state) {
    Environment environment;
    PlayerData source;
    FillLarge(source);
    const io::Json tree = io::ParseJson(PlayerDataLoader::Instance().WriteDocument(source)).value;
    PlayerData data;
    for (auto _ : state) {
        PlayerDataLoader::Instance().FillBaseData(tree, data);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlayerDataFillFromTree);

}  // namespace
