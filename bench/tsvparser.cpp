// Table loading and save-sized JSON: cutting a 1 MB table into rows, reading typed cells, and
// parsing and writing a JSON document of about 100 KB.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/config/TSVExtracting.h"
#include "core/config/TSVParser.h"
#include "platform/io/Json.h"

namespace {

using namespace delve;

// About 1 MB of rows shaped like the balance tables: an id, names, integers, decimals, rewards
// and the odd quoted cell.
std::string MakeTable() {
    // The fixed seed makes each call build the same table, so results from separate runs on the
    // same standard library can be compared.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> number(0, 1'000'000);
    std::string table = "Id\tName\tLevel\tCost\tRate\tReward\tNote\r\n";
    // The size is checked before a row is added, so the table ends with a whole row, slightly past
    // 1,000,000 bytes.
    for (int id = 0; table.size() < 1'000'000; ++id) {
        // Each number is drawn in its own statement because that fixes the order of the draws;
        // inside the one long expression below it would be unspecified.
        const int name = number(random);
        const int level = number(random) % 500;
        const int cost = number(random);
        const int exponent = number(random) % 300;
        const int whole = number(random) % 100;
        const int fraction = number(random) % 1000;
        const int gems = number(random) % 99;
        // Cells follow the header's order, which the typed reads rely on: Level is column 2 and
        // Rate is column 4. Cost looks like "123E+45". Every tenth row ends in a quoted cell with
        // a tab inside, so cutting at each tab would give eight cells instead of seven.
        table += std::to_string(id) + "\tRow name " + std::to_string(name) + "\t" +
                 std::to_string(level) + "\t" + std::to_string(cost) + "E+" +
                 std::to_string(exponent) + "\t" + std::to_string(whole) + "." +
                 std::to_string(fraction) + "\tAddToGemsX" + std::to_string(gems) + "\t" +
                 (id % 10 == 0 ? "\"quoted\tcell\"" : "plain") + "\r\n";
    }
    return table;
}

// About 100 KB shaped like a save: many scalar fields, records in arrays, and nested objects.
std::string MakeDocument() {
    io::Json save = io::Json::Object();
    save.Add("PlayerId", io::Json::String("0f8fad5b-d9cb-469f-a165-70867728950e"));
    // The fields cycle through three kinds: Field0 is a large integer, Field1 the string
    // "1.2345E+1", Field2 the float 0.2.
    for (int i = 0; i < 400; ++i) {
        save.Add("Field" + std::to_string(i),
                 i % 3 == 0   ? io::Json::Integer(636'000'000'000'000'000 + i)
                 : i % 3 == 1 ? io::Json::String("1.2345E+" + std::to_string(i))
                              : io::Json::Float(0.1f * static_cast<float>(i)));
    }
    io::Json heroes = io::Json::Array();
    for (int h = 0; h < 1000; ++h) {
        io::Json hero = io::Json::Object();
        hero.Add("Index", io::Json::Integer(h));
        hero.Add("Level", io::Json::Integer(h * 7));
        hero.Add("Damage", io::Json::String("3.14159E+" + std::to_string(h)));
        hero.Add("Found", io::Json::Bool(h % 2 == 0));
        // The quotes and the newline make the writer escape and the parser unescape in every hero.
        hero.Add("Name", io::Json::String("Hero \"" + std::to_string(h) + "\"\n"));
        heroes.Append(std::move(hero));
    }
    save.Add("HeroStates", std::move(heroes));
    return save.Write();
}

void BM_TSVParse(benchmark::State& state) {
    const std::string table = MakeTable();
    for (auto _ : state) {
        // The rows live for one iteration, so the time covers freeing them as well as cutting
        // them.
        auto rows = TSVParser::Parse(table);
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(table.size()));
}
BENCHMARK(BM_TSVParse)->Unit(benchmark::kMillisecond);

void BM_TSVReadTypedCells(benchmark::State& state) {
    // Parsed once outside the loop, so only the cell conversions are timed.
    const auto rows = TSVParser::Parse(MakeTable());
    for (auto _ : state) {
        std::int64_t sum = 0;
        // Starts at 1 because row 0 holds the column names, which are not numbers.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const auto& row = rows[r];
            // The toError handler is created for each cell, so its cost is part of the result.
            sum += TSVExtracting::asInt(row, 2, TSVExtracting::toError<int>(row));
            sum += static_cast<std::int64_t>(
                TSVExtracting::asFloat(row, 4, TSVExtracting::toError<float>(row)));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_TSVReadTypedCells)->Unit(benchmark::kMillisecond);

void BM_JsonParse(benchmark::State& state) {
    const std::string text = MakeDocument();
    for (auto _ : state) {
        auto result = io::ParseJson(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    // Shows the document's real size, since MakeDocument aims at a shape and not at an exact
    // length.
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMicrosecond);

void BM_JsonWrite(benchmark::State& state) {
    // The tree is parsed once and reused, so this times writing alone.
    const io::Json tree = io::ParseJson(MakeDocument()).value;
    for (auto _ : state) {
        std::string text = tree.Write();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMicrosecond);

// The full round trip: unlike the write benchmark, the tree is built and freed in every iteration,
// always from the same text.
void BM_JsonParseAndWrite(benchmark::State& state) {
    const std::string text = MakeDocument();
    for (auto _ : state) {
        std::string written = io::ParseJson(text).value.Write();
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_JsonParseAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
