// Cost of a warning that goes to a capturing sink (the path a busy loader takes).
#include <benchmark/benchmark.h>

#include "platform/io/Log.h"

static void BM_LogWarningCaptured(benchmark::State& state) {
    delve::io::Log::SetSink([](delve::io::LogLevel, std::string_view) {});
    for (auto _ : state) {
        delve::io::Log::Warning("a cell could not be read");
    }
    delve::io::Log::SetSink({});
}
BENCHMARK(BM_LogWarningCaptured);
