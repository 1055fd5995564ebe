// The tournament's two costs on the game's thread: the standings recomputed at every new main
// chunk (99 ghosts and the player: the excluded ids dropped, each ghost scored, one stable sort,
// the rows built and published), and loading the runs file of 99 runs (read, deciphered, parsed,
// each run decoded).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/config/ProductSettings.h"
#include "core/lifetimes/SingletonManager.h"
#include "online/tournament/LeaderboardRunner.h"
#include "online/tournament/TournamentRunner.h"
#include "online/tournament/TournamentRunsFile.h"
#include "platform/engine/Engine.h"
#include "state/record/DataHelper.h"
#include "state/record/PlayerData.h"

namespace {

using namespace delve;

// The source folder is fixed at build time, so the lookup does not depend on the working
// directory. A file that cannot be opened leaves the text empty, and FromText receives that.
void UseBenchProduct() {
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/product.json", std::ios::binary);
    std::ostringstream product;
    product << in.rdbuf();
    ProductSettings::SetInstance(ProductSettings::FromText(product.str()));
}

// 99 rising runs with delays and regions, as a fetch leaves them.
std::vector<TournamentRunStruct> Ghosts() {
    std::vector<TournamentRunStruct> ghosts;
    for (int g = 0; g < 99; ++g) {
        TournamentRunStruct ghost;
        ghost.PlayerId = "GHOST" + std::to_string(g);
        ghost.DisplayName = "Player " + std::to_string(g);
        ghost.RegionTag = g % 2 == 0 ? "FI" : "SE";
        // 37 shares no factor with 300, so all 99 ghosts get different values between 0 and 299,
        // and not in rising order: ghost 8 has 296, ghost 9 has 333 % 300 = 33.
        ghost.Variation = (g * 37) % 300;
        ghost.Run.resize(90);
        // The slope cycles through 1 to 7, so ghosts seven apart have identical runs and differ in
        // Variation. The highest point is 89 * 7 = 623, well within int16.
        for (int p = 0; p < 90; ++p) ghost.Run[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p * (g % 7 + 1));
        ghosts.push_back(std::move(ghost));
    }
    return ghosts;
}

void BM_UpdateTournamentLeaderboard(benchmark::State& state) {
    engine::Engine engine;
    // Drops singletons left by an earlier benchmark or repetition, so the record and both runners
    // start fresh; the call at the end does the same for whatever runs next.
    SingletonManager::ReleaseAll();
    PlayerData& data = PlayerData::Instance();
    data.PFId.Value("ME");
    data.DisplayName.Value("Me");
    // Flat at 150 over the same 90 points as the ghosts. A ghost of slope 1 never passes it (at
    // most 89), while one of slope 7 does from point 22 (154), so the player ranks among the
    // ghosts, not outside them.
    data.TournamentRun.Value(std::vector<std::int16_t>(90, 150));
    // Twelve hours into the tournament.
    data.TournamentLastPointOnline.Value(static_cast<std::int64_t>(43200) * 10'000'000);
    // Constructed before the tournament runner, whose update publishes its rows to this instance's
    // TournamentLeaderboard.
    LeaderboardRunner::Construct();
    TournamentRunner& runner = TournamentRunner::Construct();
    runner.TournamentRuns.Value(std::make_shared<std::vector<TournamentRunStruct>>(Ghosts()));
    for (auto _ : state) {
        runner.UpdateTournamentLeaderboard();
        benchmark::DoNotOptimize(runner.PlayerRank.Value());
    }
    // Must be read before ReleaseAll, which lets go of the instance that holds the rows.
    state.counters["rows"] =
        static_cast<double>(LeaderboardRunner::Instance()->TournamentLeaderboard.Value()->size());
    SingletonManager::ReleaseAll();
}
BENCHMARK(BM_UpdateTournamentLeaderboard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadTournamentRunsFile(benchmark::State& state) {
    UseBenchProduct();
    // The process id in the name keeps two benchmark processes running at once from sharing a
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("delve-bench-runs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "saveHelp.idl").string();
    // The file is one array: a head object with the date comes first, then one object for each
    // run.
    io::Json file = io::Json::Array();
    io::Json head = io::Json::Object();
    head.Add("Date", io::Json::Integer(739'000));
    file.Append(std::move(head));
    for (const TournamentRunStruct& ghost : Ghosts()) {
        io::Json run = io::Json::Object();
        run.Add("PlayerId", io::Json::String(ghost.PlayerId));
        run.Add("DisplayName", io::Json::String(ghost.DisplayName));
        run.Add("Variation", io::Json::Integer(ghost.Variation));
        run.Add("Region", io::Json::String(ghost.RegionTag));
        // The points are stored as one encoded string, so decoding it is part of the load being
        // timed.
        run.Add("Run", io::Json::String(DataHelper::ConvertInt16ArrayToString(ghost.Run)));
        file.Append(std::move(run));
    }
    // Written once before the loop; the iterations read the same file again and again, so writing
    // is not timed.
    TournamentRunsFile::Write(path, file);
    std::size_t runs = 0;
    for (auto _ : state) {
        const auto tree = TournamentRunsFile::Read(path);
        // 90 matches the number of points Ghosts gives each run.
        const auto loaded = TournamentRunsFile::FromJSON(*tree, 90);
        runs = loaded->List.size();
        benchmark::DoNotOptimize(loaded->List.data());
    }
    // Reports the last load's count, which is 99 when every run written above was decoded.
    state.counters["runs"] = static_cast<double>(runs);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadTournamentRunsFile)->Unit(benchmark::kMicrosecond);

}  // namespace
