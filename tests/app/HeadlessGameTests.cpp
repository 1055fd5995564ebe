// Headless runs and the network: requests paced in real time, seeded runs that stay off the
// network, an exit that waits on nothing, a configuration wait that decides alike on every run,
// and an install whose tables do not load. The backend: a seeded run that tries it a handful of
// times and says so once, a run against a loopback backend from end to end, and one against a
// failing backend that asks it at most once per five real seconds. Headless play: a seeded run of
// the scripted player from a new game, its figures, the same save from the same seed, a run that
// goes on from the save in its folder, and runs killed at random moments that lose nothing saved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/config/ProductSettings.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/random/RandomXoshiro.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Json.h"
#include "state/save/SaveLoad.h"
#include "tests/support/BackendServer.h"
#include "tests/support/DelveProcess.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::DelveLaunch;
using testing::DelveRun;
using testing::LaunchDelve;
using testing::RunDelve;
using testing::SavedDocument;

constexpr const char* kShippedTimeServer = "https://time.delve.invalid";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class HeadlessGameTests : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(testing::DelveExecutable())) GTEST_SKIP() << "delve is not built";
    }

    // A copy of the signed content whose product settings name this time server.
    std::string ResourcesWithTimeServer(const std::string& url) {
        const fs::path copy = m_scratch.Path() / "resources";
        fs::remove_all(copy);
        fs::copy(testing::DelveResources(), copy, fs::copy_options::recursive);
        std::string product = ReadAll(copy / "Product.txt");
        const std::size_t at = product.find(kShippedTimeServer);
        EXPECT_NE(at, std::string::npos) << "the product names no time server";
        if (at != std::string::npos)
            product.replace(at, std::string(kShippedTimeServer).size(), url);
        app::Files::WriteAtomic((copy / "Product.txt").string(), product);
        return copy.string();
    }
    // A fresh data folder for each run.
    std::string NewData() {
        const fs::path folder = m_scratch.Path() / ("data" + std::to_string(m_runs++));
        fs::create_directories(folder);
        return folder.string();
    }

    testing::TempFolder m_scratch;
    int m_runs = 0;
};

TEST_F(HeadlessGameTests, ABadSeedIsRefusedWithTheHelp) {
    for (const char* seed : {"", "-1", "1.5", "x", "18446744073709551616"}) {
        DelveLaunch launch{{"--headless", "--seed"}};
        if (*seed != '\0') launch.args.emplace_back(seed);
        const DelveRun run = RunDelve(launch);
        ASSERT_TRUE(run.started);
        EXPECT_EQ(run.status, 2) << seed;
        EXPECT_NE(run.err.find("--seed"), std::string::npos) << seed;
    }
}

TEST_F(HeadlessGameTests, TenMinutesAskTheTimeServerOnceOrTwiceAndASeededRunNever) {
    testing::LoopbackServer server;  // every request an error: the clock keeps retrying
    server.Server().Get("/time",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    server.Start();
    const std::string resources = ResourcesWithTimeServer(server.BaseUrl());

    const DelveRun unseeded = RunDelve(
        {{"--headless", "--minutes", "10", "--data", NewData(), "--resources", resources}});
    ASSERT_EQ(unseeded.status, 0) << unseeded.err;
    // Twenty retries of game time; a fraction of a real second, so one or two requests. A request
    // sent just before the exit may be read by the server only after it.
    for (int i = 0; i < 300 && server.Requests().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::size_t asked = server.Requests().size();
    EXPECT_GE(asked, 1u) << "the run asked nothing: the test cannot see requests";
    // At most one request per 5 real seconds; a run slowed by a busy machine may take longer.
    const auto paced = static_cast<std::size_t>(unseeded.elapsed.count() / 5.0);
    EXPECT_LE(asked, 2u + paced) << unseeded.elapsed.count() << " s";

    const DelveRun seeded = RunDelve({{"--headless", "--minutes", "10", "--seed", "7", "--data",
                                       NewData(), "--resources", resources}});
    ASSERT_EQ(seeded.status, 0) << seeded.err;
    EXPECT_EQ(server.Requests().size(), asked) << "a seeded run sends nothing";
}

TEST_F(HeadlessGameTests, ExitDoesNotWaitForARequestTheServerNeverAnswers) {
    testing::SilentServer server;
    const std::string resources = ResourcesWithTimeServer(server.BaseUrl());
    const DelveRun run =
        RunDelve({{"--headless", "--minutes", "5", "--data", NewData(), "--resources", resources}});
    ASSERT_EQ(run.status, 0) << run.err;
    // A connection made just before the exit may be accepted by the server only after it.
    EXPECT_TRUE(server.WaitForConnections(1, std::chrono::seconds(3)))
        << "no request was on its way";
    ASSERT_TRUE(run.afterLastFrame.has_value()) << run.out;
    // The request's time-out is 5 s; the exit takes milliseconds (the benchmark measures it).
    EXPECT_LT(run.afterLastFrame->count(), 1.0);
}

TEST_F(HeadlessGameTests, WithAResolverThatNeverAnswersARunExitsAsFastAsOneWithoutNetwork) {
    const std::vector<std::string> args = {"--headless", "--minutes", "1", "--data"};
    DelveLaunch offline{args, true};
    offline.args.push_back(NewData());
    const DelveRun unseeded = RunDelve(offline);
    if (!unseeded.started) GTEST_SKIP() << "no private network can be made here";
    DelveLaunch simulated{args, true};
    simulated.args.insert(simulated.args.end(), {NewData(), "--seed", "1"});
    const DelveRun seeded = RunDelve(simulated);
    ASSERT_EQ(unseeded.status, 0) << unseeded.err;
    ASSERT_EQ(seeded.status, 0) << seeded.err;
    ASSERT_TRUE(unseeded.afterLastFrame.has_value()) << unseeded.out;
    // A host lookup that is waited for takes the resolver's 10 s.
    EXPECT_LT(unseeded.afterLastFrame->count(), 1.0);
    EXPECT_LT(unseeded.elapsed.count(), seeded.elapsed.count() + 1.5);
}

TEST_F(HeadlessGameTests, ALargeConfigurationFileIsAppliedInEveryRun) {
    // About 3 MB: far longer to read and parse than the ten seconds of game time a fast run
    // takes in real time.
    const std::string file =
        R"({"big": {"Settings": {"MaxBoosterPurchaseAmount": 33}, "Notes": ")" +
        std::string(3'000'000, 'n') + R"("}})";
    for (int i = 0; i < 10; ++i) {
        const std::string data = NewData();
        app::Files::WriteAtomic(data + "/remote_config.json", file);
        const DelveRun run = RunDelve({{"--headless", "--seed", "3", "--data", data}});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("Override configs and restart game"), std::string::npos)
            << "run " << i << " did not apply it";
    }
}

// A configuration of many settings members (4.6 MB, under the size limit): merging them costs in
// proportion to the members, so the start-up reaches "Main" in well under a second of work
// (where a cost growing with their product took a minute).
TEST_F(HeadlessGameTests, AConfigurationOfManySettingsMembersStartsUpAtOnce) {
    const auto settings = [](int first, int count, int sign) {
        std::string text = R"({"Settings": {"MaxBoosterPurchaseAmount": 33)";
        for (int i = first; i < first + count; ++i)
            text += ", \"Unused" + std::to_string(i) + "\": " + std::to_string(sign * i);
        return text + "}}";
    };
    const std::string data = NewData();
    app::Files::WriteAtomic(data + "/remote_config.json",
                            R"({"first": )" + settings(0, 100000, 1) + R"(, "second": )" +
                                settings(50000, 100000, -1) + "}");
    const DelveRun run = RunDelve({{"--headless", "--seed", "3", "--data", data}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("in scene Main"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("Override configs and restart game"), std::string::npos) << run.err;
    // Sanitizer builds and a loaded machine included: far from the minute of the product.
    EXPECT_LT(run.elapsed.count(), 20.0);
}

// A configuration file whose every part is ignored: the start-up logs what it ignored and goes on
// into "Main" without restarting.
TEST_F(HeadlessGameTests, AConfigurationOfOnlyIgnoredContentDoesNotRestartTheGame) {
    const std::string data = NewData();
    app::Files::WriteAtomic(data + "/remote_config.json",
                            R"({"n": 5, "a": {"Config": 5}, "b": {"Settings": [1]},
                                "c": {"Config": {"weather": "x", "../saveGame.idl": "y"}}})");
    const DelveRun run = RunDelve({{"--headless", "--seed", "3", "--data", data}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("in scene Main"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("Override configs and restart game"), std::string::npos) << run.err;
    for (const char* ignored : {"'n' is not a JSON object", "\"Config\" is not an object",
                                "\"Settings\" is not an object", "'weather' is no table",
                                "'../saveGame.idl' is no table"})
        EXPECT_NE(run.err.find(ignored), std::string::npos) << ignored << "\n" << run.err;
}

TEST_F(HeadlessGameTests, AConfigurationFileOverTheLimitIsRefusedAloud) {
    const std::string data = NewData();
    {
        std::ofstream big(data + "/remote_config.json", std::ios::binary);
        big << R"({"big": {"Settings": {"MaxBoosterPurchaseAmount": 33}, "Notes": ")"
            << std::string(17u * 1024u * 1024u, 'n') << R"("}})";
    }
    const DelveRun run = RunDelve({{"--headless", "--seed", "3", "--data", data}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Remote config values file is refused"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Override configs"), std::string::npos);
}

TEST_F(HeadlessGameTests, ATamperedShippedTableStopsTheStartUpWithOneLine) {
    const fs::path resources = ResourcesWithTimeServer(kShippedTimeServer);
    {
        std::ofstream biomes(resources / "Config" / "biomes.txt", std::ios::app | std::ios::binary);
        biomes << "0\t999\t1\t1\t1\t1\t1\t1\n";
    }
    const DelveRun run = RunDelve(
        {{"--headless", "--seed", "1", "--data", NewData(), "--resources", resources.string()}});
    EXPECT_EQ(run.status, 1);
    const std::string line =
        "The game cannot start: the shipped configuration tables do not load: Tampered content "
        "for: biomes";
    EXPECT_EQ(Occurrences(run.err, line), 1u) << run.err;
    EXPECT_EQ(run.err.find("did not reach"), std::string::npos) << "one line, not two";
    EXPECT_NE(run.out.find("in scene Initialize"), std::string::npos) << run.out;
}

// One minute line of a played run: "minute 3: chunk 12 (lifetime 12), ... taps 1200, ...".
struct Minute {
    int minute = 0;
    int chunk = 0;
    int lifetime = 0;
    long long taps = 0;
};

// The whole number after `label` in `line` (digits only), or -1.
long long NumberAfter(const std::string& line, const std::string& label) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) return -1;
    std::size_t p = at + label.size();
    if (p >= line.size() || line[p] < '0' || line[p] > '9') return -1;
    long long value = 0;
    for (; p < line.size() && line[p] >= '0' && line[p] <= '9'; ++p)
        value = value * 10 + (line[p] - '0');
    return value;
}

// Every line that has the shape of a minute line, with its figures.
std::vector<Minute> MinuteLines(const std::string& out) {
    std::vector<Minute> minutes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("minute ", 0) != 0) continue;
        const long long minute = NumberAfter(line, "minute ");
        const long long chunk = NumberAfter(line, ": chunk ");
        const long long lifetime = NumberAfter(line, " (lifetime ");
        const long long taps = NumberAfter(line, ", taps ");
        const bool complete = line.find(", coins ") != std::string::npos &&
                              line.find(", gems ") != std::string::npos &&
                              line.find(", heroes ") != std::string::npos &&
                              NumberAfter(line, ", bosses won ") >= 0 &&
                              NumberAfter(line, " lost ") >= 0 &&
                              NumberAfter(line, ", prestiges ") >= 0;
        if (minute < 0 || chunk < 0 || lifetime < 0 || taps < 0 || !complete) continue;
        minutes.push_back(
            {static_cast<int>(minute), static_cast<int>(chunk), static_cast<int>(lifetime), taps});
    }
    return minutes;
}

std::int64_t SavedInteger(const io::Json& document, const char* key) {
    const io::Json* value = document.Find(key);
    return value != nullptr ? value->IntegerValue() : -1;
}

class HeadlessPlayTests : public HeadlessGameTests {
protected:
    DelveRun Play(const std::string& data, const char* minutes, const char* seed = "1") {
        return RunDelve({{"--headless", "--minutes", minutes, "--seed", seed, "--data", data}});
    }
};

TEST_F(HeadlessPlayTests, ASeededRunFromANewGameLeavesTheCampAndMinesChunkAfterChunk) {
    const std::string data = NewData();
    const DelveRun run = Play(data, "3");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Minute> minutes = MinuteLines(run.out);
    ASSERT_EQ(minutes.size(), 3u) << run.out;
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        EXPECT_EQ(minutes[i].minute, static_cast<int>(i) + 1);
        EXPECT_EQ(minutes[i].lifetime, minutes[i].chunk) << "no prestige yet";
        if (i > 0) {
            EXPECT_GE(minutes[i].chunk, minutes[i - 1].chunk) << "minute " << minutes[i].minute;
            EXPECT_GT(minutes[i].taps, minutes[i - 1].taps) << "the player stopped tapping";
        }
    }
    // The tutorial's hand-made chunks fall to taps in well under a minute each.
    EXPECT_GE(minutes.back().chunk, 5) << run.out;
    // The bosses on the way fall too, and the first run meets the villain in one of their
    // fights (the first map node left free for him ends at chunk 49).
    const auto count = [&run](const std::string& label) {
        const std::size_t at = run.out.find(label);
        return at == std::string::npos ? -1 : std::atoi(run.out.c_str() + at + label.size());
    };
    EXPECT_GE(count("  bosses won "), 5) << run.out;
    EXPECT_GE(count("villain fights "), 1) << run.out;
    // The world map is met and closed twice at least: the opening one of a first start and the
    // one at the end of the first node (chunk 9).
    EXPECT_GE(count(", maps "), 2) << run.out;
    EXPECT_NE(run.out.find("summary: 3.00 simulated minutes (10800 frames)"), std::string::npos)
        << run.out;
    // The tutorial's chain of goals is followed up to its goal of a first prestige (step 12 of
    // the shipped table's 14), which a first run meets later.
    const std::optional<io::Json> saved = SavedDocument(data);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(SavedInteger(*saved, "TutorialStep"), 12);
}

TEST_F(HeadlessPlayTests, AnIdleRunTouchesNothingAndStaysAtTheCamp) {
    const std::string data = NewData();
    const DelveRun run =
        RunDelve({{"--headless", "--idle", "--minutes", "1", "--seed", "1", "--data", data}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(MinuteLines(run.out).empty()) << run.out;
    EXPECT_EQ(run.out.find("summary"), std::string::npos) << run.out;
    const std::optional<io::Json> saved = SavedDocument(data);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(SavedInteger(*saved, "MainChunk"), 0);
}

TEST_F(HeadlessPlayTests, TheSameSeedAndMinutesWriteTheSameSaveAndAnotherSeedPlaysOtherwise) {
    // Several runs of each: a race with a worker thread (the remote configuration's fetch, say)
    // shows in some runs only.
    constexpr int kRuns = 4;
    std::vector<std::string> saves;
    std::vector<std::string> figures;
    for (int run = 0; run < kRuns; ++run) {
        const std::string data = NewData();
        const DelveRun played = Play(data, "2", "5");
        ASSERT_EQ(played.status, 0) << played.err;
        saves.push_back(ReadAll(fs::path(data) / "saveGame.idl"));
        std::string minutes;
        for (const Minute& m : MinuteLines(played.out)) {
            minutes += std::to_string(m.chunk) + "/" + std::to_string(m.taps) + " ";
        }
        figures.push_back(minutes);
    }
    ASSERT_FALSE(saves.front().empty());
    for (int run = 1; run < kRuns; ++run) {
        EXPECT_EQ(saves[run], saves.front()) << "run " << run;
        // The figures are the same too (the summary's wall time aside).
        EXPECT_EQ(figures[run], figures.front()) << "run " << run;
    }
    const std::string other = NewData();
    const DelveRun played = Play(other, "2", "6");
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(ReadAll(fs::path(other) / "saveGame.idl"), saves.front());
}

TEST_F(HeadlessPlayTests, ARunGoesOnFromTheSaveInItsFolderAndItsClockFromTheSavesTime) {
    const std::string data = NewData();
    const DelveRun first = Play(data, "2");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::optional<io::Json> afterFirst = SavedDocument(data);
    ASSERT_TRUE(afterFirst.has_value());
    const DelveRun second = Play(data, "2");
    ASSERT_EQ(second.status, 0) << second.err;
    const std::optional<io::Json> afterSecond = SavedDocument(data);
    ASSERT_TRUE(afterSecond.has_value());

    EXPECT_EQ(afterSecond->Find("PlayerId")->Text(), afterFirst->Find("PlayerId")->Text())
        << "the second run started a new game";
    const std::vector<Minute> firstMinutes = MinuteLines(first.out);
    const std::vector<Minute> secondMinutes = MinuteLines(second.out);
    ASSERT_FALSE(firstMinutes.empty());
    ASSERT_FALSE(secondMinutes.empty());
    EXPECT_GE(secondMinutes.front().lifetime, firstMinutes.back().lifetime);
    EXPECT_GE(SavedInteger(*afterSecond, "LifetimeChunk"),
              SavedInteger(*afterFirst, "LifetimeChunk"));
    // Two minutes of play and its start-up later, as the simulated clock went on from the save.
    const std::int64_t ticks =
        SavedInteger(*afterSecond, "LastSaved") - SavedInteger(*afterFirst, "LastSaved");
    EXPECT_GE(ticks, 120 * 10'000'000LL);
    EXPECT_LT(ticks, 150 * 10'000'000LL);
}

TEST_F(HeadlessPlayTests, ARunKilledAtRandomMomentsLosesNothingSavedAndItsSaveAlwaysLoads) {
    const std::string data = NewData();
    engine::RandomXoshiro random(2024);
    for (int kill = 0; kill < 6; ++kill) {
        const pid_t pid =
            LaunchDelve({"--headless", "--minutes", "30", "--seed", "3", "--data", data});
        ASSERT_GT(pid, 0);
        // Anywhere from the start-up to well into play (the whole run takes seconds).
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(5, 1500)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        // What was on disk when it died is what the next run must find.
        const std::optional<io::Json> saved = SavedDocument(data);
        const std::int64_t savedLifetime = saved ? SavedInteger(*saved, "LifetimeChunk") : 0;
        const DelveRun next = Play(data, "1", "3");
        ASSERT_EQ(next.status, 0) << "after kill " << kill << ": " << next.err;
        const std::vector<Minute> minutes = MinuteLines(next.out);
        ASSERT_EQ(minutes.size(), 1u) << next.out;
        EXPECT_GE(minutes.front().lifetime, savedLifetime) << "after kill " << kill;
        ASSERT_TRUE(SavedDocument(data).has_value()) << "after kill " << kill;
        for (const auto& entry : fs::directory_iterator(data)) {
            EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
                << "a save was kept aside as unreadable after kill " << kill;
        }
    }
}

// Runs that start from a player who has prestiged, so the backend client logs in at once.
class HeadlessBackendTests : public HeadlessGameTests {
protected:
    // A seeded hour from a new game, made once: it plays through its first prestiges.
    static void SetUpTestSuite() {
        if (!fs::exists(testing::DelveExecutable())) return;
        s_scratch = new testing::TempFolder();
        const std::string data = (s_scratch->Path() / "prestiged").string();
        fs::create_directories(data);
        s_hour = new DelveRun(RunDelve({{"--headless", "--minutes", "60", "--seed", "1", "--data",
                                         data, "--verbose", "--telemetry",
                                         (s_scratch->Path() / "telemetry.json").string()}}));
    }
    static void TearDownTestSuite() {
        delete s_hour;
        s_hour = nullptr;
        delete s_scratch;
        s_scratch = nullptr;
    }
    void SetUp() override {
        HeadlessGameTests::SetUp();
        if (IsSkipped()) return;
        ASSERT_NE(s_hour, nullptr);
        ASSERT_EQ(s_hour->status, 0) << s_hour->err;
    }
    // A copy of the prestiged player's data folder.
    std::string PrestigedData() {
        const std::string copy = NewData();
        fs::copy(s_scratch->Path() / "prestiged", copy, fs::copy_options::recursive);
        return copy;
    }
    static std::string TitleId() {
        const io::JsonParseResult product =
            io::ParseJson(ReadAll(testing::DelveResources() / "Product.txt"));
        const io::Json* title = product.value.Find("PlayFabTitleId");
        return title != nullptr ? title->Text() : std::string();
    }

    inline static testing::TempFolder* s_scratch = nullptr;
    inline static DelveRun* s_hour = nullptr;
};

TEST_F(HeadlessBackendTests, ASeededHourTriesTheBackendAHandfulOfTimesSaysSoOnceAndSavesAlike) {
    const std::optional<io::Json> saved = SavedDocument(s_scratch->Path() / "prestiged");
    ASSERT_TRUE(saved.has_value());
    ASSERT_GE(SavedInteger(*saved, "LifetimePrestiges"), 1) << "the hour did not prestige";
    // The failing sends are paced at one per 5 real seconds: an hour that plays in seconds makes
    // a handful (a slower build, the sanitizers' say, a few more).
    const long long requests = NumberAfter(s_hour->out, "Backend: ");
    EXPECT_GE(requests, 1) << s_hour->out;
    EXPECT_LE(requests, 2 + static_cast<long long>(s_hour->elapsed.count() / 5.0))
        << s_hour->elapsed.count() << " s";
    EXPECT_EQ(Occurrences(s_hour->err, "Backend: "), 1u) << s_hour->err;
    EXPECT_NE(s_hour->err.find("this run makes no network requests"), std::string::npos);

    // Two seeded runs from the prestiged player log in at once, and still save alike.
    std::vector<std::string> saves;
    for (int run = 0; run < 2; ++run) {
        const std::string data = PrestigedData();
        const DelveRun played =
            RunDelve({{"--headless", "--minutes", "2", "--seed", "9", "--data", data}});
        ASSERT_EQ(played.status, 0) << played.err;
        EXPECT_EQ(Occurrences(played.err, "Backend: "), 1u) << played.err;
        saves.push_back(ReadAll(fs::path(data) / "saveGame.idl"));
    }
    EXPECT_EQ(saves[0], saves[1]);
}

// What a run handed to the analytics stand-ins, from its --telemetry document.
struct Telemetry {
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
        [[nodiscard]] std::string Get(const std::string& key) const {
            for (const auto& [k, v] : parameters) {
                if (k == key) return v;
            }
            return "<none>";
        }
    };
    std::string text;
    io::Json document;
    std::vector<Event> events;
    std::vector<Event> engineEvents;
    std::vector<Event> attributionEvents;

    static std::vector<Event> Read(const io::Json* list, const char* member) {
        std::vector<Event> events;
        if (list == nullptr) return events;
        for (const io::Json& e : list->Elements()) {
            Event event{e.Find("name")->Text(), {}};
            for (const io::JsonMember& p : e.Find(member)->Members()) {
                event.parameters.emplace_back(p.key, p.value.Text());
            }
            events.push_back(std::move(event));
        }
        return events;
    }
    explicit Telemetry(const fs::path& file) : text(ReadAll(file)) {
        document = io::ParseJson(text).value;
        const io::Json* analytics = document.Find("analytics");
        const io::Json* attribution = document.Find("attribution");
        if (analytics != nullptr) {
            events = Read(analytics->Find("events"), "parameters");
            engineEvents = Read(analytics->Find("engineEvents"), "parameters");
        }
        if (attribution != nullptr) attributionEvents = Read(attribution->Find("events"), "values");
    }
    [[nodiscard]] std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> named;
        for (const Event& e : events) {
            if (e.name == name) named.push_back(e);
        }
        return named;
    }
    [[nodiscard]] long long Integer(const Event& e, const std::string& key) const {
        return std::stoll(e.Get(key));
    }
};

// The global parameters every analytics event ends with, in order.
const std::vector<std::string> kGlobalNames = {
    "Ads_Lifetime", "Ads_Session", "Current_Gems", "Session_Number", "Prestiges", "Lifetime_Gems",
    "Max_Chunk", "Lifetime_Money_Exponent", "Max_Companions_Unlocked", "Minutes_In_Lifetime",
    "Minutes_In_Session", "Max_Hero_Level", "Lifetime_Gears", "Lifetime_Gear_Levels"};

TEST_F(HeadlessBackendTests, ASeededHourReportsEachMomentOfPlayOnceWithTheGlobalParameters) {
    const Telemetry t(s_scratch->Path() / "telemetry.json");
    const std::optional<io::Json> saved = SavedDocument(s_scratch->Path() / "prestiged");
    ASSERT_TRUE(saved.has_value());
    ASSERT_GE(t.events.size(), 2u) << t.text.substr(0, 2000);

    // The start: the session's two events first; one session, one attribution start.
    EXPECT_EQ(t.events[0].name, "Session_Started");
    EXPECT_EQ(t.events[1].name, "Session_Balance");
    EXPECT_EQ(t.Named("Session_Started").size(), 1u);
    EXPECT_EQ(t.events[0].Get("HoursSinceLastSession"), "0");
    const io::Json& attribution = *t.document.Find("attribution");
    EXPECT_EQ(attribution.Find("starts")->IntegerValue(), 1);
    EXPECT_TRUE(attribution.Find("developerKeySet")->BoolValue());
    EXPECT_EQ(attribution.Find("customerUserId")->Text(), saved->Find("PlayerId")->Text());
    EXPECT_EQ(t.document.Find("analytics")->Find("userId")->Text(),
              saved->Find("PlayerId")->Text());

    // Every event carries its own parameters and then the 14 global ones, 25 at most.
    for (const Telemetry::Event& e : t.events) {
        ASSERT_GE(e.parameters.size(), kGlobalNames.size()) << e.name;
        ASSERT_LE(e.parameters.size(), 25u) << e.name;
        const std::size_t own = e.parameters.size() - kGlobalNames.size();
        for (std::size_t i = 0; i < kGlobalNames.size(); ++i) {
            ASSERT_EQ(e.parameters[own + i].first, kGlobalNames[i]) << e.name;
        }
    }

    // One "Gem_Transaction" per gem change, sent before the balance changes: each one's
    // balance is the one before plus the change before.
    const auto gems = t.Named("Gem_Transaction");
    ASSERT_FALSE(gems.empty());
    for (std::size_t i = 1; i < gems.size(); ++i) {
        const long long change = t.Integer(gems[i - 1], "Amount") *
                                 (gems[i - 1].Get("Transaction") == "addFunds" ? 1 : -1);
        EXPECT_EQ(t.Integer(gems[i], "Current_Gems"), t.Integer(gems[i - 1], "Current_Gems") + change)
            << "gem event " << i;
    }

    // Each tutorial step twice: through the service and as the engine's event, same texts.
    const auto steps = t.Named("FTUE_Stage_Done");
    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(t.engineEvents.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].Get("FTUE_Stage_ID"), std::to_string(i));
        EXPECT_NE(steps[i].Get("FTUE_Stage"), "");
        EXPECT_EQ(t.engineEvents[i].name, "FTUE_Stage_Done");
        EXPECT_EQ(t.engineEvents[i].parameters,
                  (std::vector<std::pair<std::string, std::string>>{
                      {"FTUE_Stage", steps[i].Get("FTUE_Stage")},
                      {"FTUE_Stage_ID", steps[i].Get("FTUE_Stage_ID")}}));
    }

    // One "New_Max_Chunk" per new lifetime chunk.
    const auto chunks = t.Named("New_Max_Chunk");
    const long long firstChunk = t.Integer(t.events[0], "Max_Chunk");
    EXPECT_EQ(static_cast<long long>(chunks.size()),
              SavedInteger(*saved, "LifetimeChunk") - firstChunk);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(t.Integer(chunks[i], "Max_Chunk"), firstChunk + static_cast<long long>(i) + 1);
    }

    // One "Prestige" per prestige, with the seven materials the backpack banks.
    const auto prestiges = t.Named("Prestige");
    EXPECT_EQ(static_cast<long long>(prestiges.size()), SavedInteger(*saved, "LifetimePrestiges"));
    for (const auto& p : prestiges) EXPECT_EQ(p.parameters.size(), 7u + kGlobalNames.size());

    // The ads: each shown ad started, every finished one also reported to attribution with the
    // same own parameters and nothing else.
    const auto started = t.Named("Ad_Started");
    const auto watched = t.Named("Ad_Watched");
    const auto failed = t.Named("Ad_Failed");
    EXPECT_GE(started.size(), watched.size() + failed.size());
    std::vector<Telemetry::Event> attributed;
    for (const auto& e : t.attributionEvents) {
        if (e.name == "Ad_Watched") attributed.push_back(e);
    }
    ASSERT_EQ(attributed.size(), watched.size());
    for (std::size_t i = 0; i < watched.size(); ++i) {
        const auto& own = watched[i].parameters;
        const std::vector<std::pair<std::string, std::string>> ownOnly(
            own.begin(), own.end() - static_cast<long>(kGlobalNames.size()));
        EXPECT_EQ(attributed[i].parameters, ownOnly);
        EXPECT_EQ(watched[i].Get("Result"), "Finished");
    }

    // The followed properties were set at the start; what was opened is only what may be.
    EXPECT_NE(t.text.find(R"(["Music","0"])"), std::string::npos);
    EXPECT_NE(t.text.find(R"(["Build_Number",")"), std::string::npos);
    for (const io::Json& url : t.document.Find("openedUrls")->Elements()) {
        EXPECT_TRUE(url.Text().starts_with("https://") || url.Text().starts_with("market://") ||
                    url.Text().starts_with("fb://page/"))
            << url.Text();
    }
}

TEST_F(HeadlessBackendTests, ARunAgainstALoopbackBackendLogsInUploadsItsSaveAndKeepsNoTicket) {
    testing::BackendServer server(TitleId());
    server.Start();
    const std::string data = PrestigedData();
    const std::string telemetry = (fs::path(data).parent_path() / "backend-telemetry.json").string();
    const DelveRun run = RunDelve({{"--headless", "--minutes", "3", "--data", data, "--backend",
                                    server.BaseUrl(), "--telemetry", telemetry}});
    ASSERT_EQ(run.status, 0) << run.err;
    server.WaitForCalls(4, std::chrono::seconds(3));
    const std::vector<std::string> endpoints = server.Endpoints();
    ASSERT_GE(endpoints.size(), 4u) << run.err << ::testing::PrintToString(endpoints);
    EXPECT_EQ(endpoints[0], "LoginWithAndroidDeviceID");
    const std::optional<io::Json> saved = SavedDocument(data);
    ASSERT_TRUE(saved.has_value());
    const std::optional<std::string> id =
        server.PlayFabIdOfDevice(server.CallsTo("LoginWithAndroidDeviceID")[0]
                                     .Parsed()["AndroidDeviceId"]
                                     .get<std::string>());
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(saved->Find("PFId")->Text(), *id);
    EXPECT_FALSE(server.CallsTo("UpdateUserData").empty()) << "no session claim";
    // The first cloud copy is the new account's, and the local save knows the last upload.
    const std::optional<std::string> base = server.UserData(*id, "Base");
    ASSERT_TRUE(base.has_value());
    const io::Json stored = io::ParseJson(*base).value;
    EXPECT_EQ(stored.Find("PlayerId")->Text(), saved->Find("PlayerId")->Text());
    bool known = false;
    for (const auto& call : server.CallsTo("ExecuteCloudScript")) {
        const io::Json copy =
            io::ParseJson(call.Parsed()["FunctionParameter"]["Base"].get<std::string>()).value;
        known = known ||
                SavedInteger(copy, "LastSavedToCloud") == SavedInteger(*saved, "LastSavedToCloud");
    }
    EXPECT_TRUE(known) << "the local save's last upload is none the backend received: "
                       << SavedInteger(*saved, "LastSavedToCloud") << " " << run.err
                       << ::testing::PrintToString(endpoints);
    EXPECT_EQ(server.Statistic(*id, "Highscore"), SavedInteger(*saved, "LifetimeChunk"));
    // No session ticket in what the run printed, saved or reported to analytics and attribution,
    // nor the custom id or the attribution's developer key.
    const std::string document = saved->Write();
    const std::string reported = ReadAll(telemetry);
    ASSERT_NE(reported.find("Session_Started"), std::string::npos) << "no telemetry written";
    for (const std::string& ticket : server.IssuedTickets()) {
        EXPECT_EQ(run.out.find(ticket), std::string::npos);
        EXPECT_EQ(run.err.find(ticket), std::string::npos);
        EXPECT_EQ(document.find(ticket), std::string::npos);
        EXPECT_EQ(reported.find(ticket), std::string::npos);
    }
    std::vector<std::string> secrets;
    const io::JsonParseResult product =
        io::ParseJson(ReadAll(testing::DelveResources() / "Product.txt"));
    secrets.push_back(product.value.Find("AttributionDevKey")->Text());
    for (const char* endpoint : {"LinkCustomID", "LoginWithCustomID"}) {
        for (const auto& call : server.CallsTo(endpoint)) {
            const auto parsed = call.Parsed();
            if (parsed.contains("CustomId")) secrets.push_back(parsed["CustomId"].get<std::string>());
        }
    }
    for (const auto& call : server.CallsTo("LoginWithAndroidDeviceID")) {
        secrets.push_back(call.Parsed()["AndroidDeviceId"].get<std::string>());
    }
    for (const std::string& secret : secrets) {
        ASSERT_GE(secret.size(), 8u);
        EXPECT_EQ(reported.find(secret), std::string::npos);
        EXPECT_EQ(run.out.find(secret), std::string::npos);
        EXPECT_EQ(run.err.find(secret), std::string::npos);
    }
}

TEST_F(HeadlessBackendTests,
       AFailingBackendIsAskedAtMostOncePerFiveRealSecondsAndNeverDelaysTheExit) {
    testing::BackendServer server(TitleId());
    server.FailNext("LoginWithAndroidDeviceID", 1000, 503, "ServiceUnavailable");
    server.Start();
    const DelveRun run = RunDelve({{"--headless", "--minutes", "10", "--data", PrestigedData(),
                                    "--backend", server.BaseUrl()}});
    ASSERT_EQ(run.status, 0) << run.err;
    server.WaitForCalls(1, std::chrono::seconds(3));
    const std::size_t asked = server.Calls().size();
    EXPECT_GE(asked, 1u);
    const auto paced = static_cast<std::size_t>(run.elapsed.count() / 5.0);
    EXPECT_LE(asked, 2u + paced) << run.elapsed.count() << " s";
    EXPECT_EQ(Occurrences(run.err, "Backend: "), 1u) << run.err;
    ASSERT_TRUE(run.afterLastFrame.has_value()) << run.out;
    EXPECT_LT(run.afterLastFrame->count(), 1.0);
}

TEST_F(HeadlessBackendTests, ABackendThatNeverAnswersOrCannotBeResolvedNeverDelaysTheExit) {
    testing::SilentServer silent;
    const DelveRun held = RunDelve({{"--headless", "--minutes", "1", "--data", PrestigedData(),
                                     "--backend", silent.BaseUrl() + "/Client/"}});
    ASSERT_EQ(held.status, 0) << held.err;
    EXPECT_TRUE(silent.WaitForConnections(1, std::chrono::seconds(3)));
    ASSERT_TRUE(held.afterLastFrame.has_value()) << held.out;
    EXPECT_LT(held.afterLastFrame->count(), 1.0);

    // The shipped backend's host does not resolve; in a network whose resolver never answers,
    // its lookup is abandoned at the exit.
    DelveLaunch offline{{"--headless", "--minutes", "1", "--data", PrestigedData()}, true};
    const DelveRun unresolved = RunDelve(offline);
    if (!unresolved.started) GTEST_SKIP() << "no private network can be made here";
    ASSERT_EQ(unresolved.status, 0) << unresolved.err;
    ASSERT_TRUE(unresolved.afterLastFrame.has_value()) << unresolved.out;
    EXPECT_LT(unresolved.afterLastFrame->count(), 1.0);
}

// Kills at chosen moments of the file writer's work, made by strace's fault injection (the
// process is killed on its Nth call of a system call): a file's or its folder's sync, the rename
// of a new file over an old one, and the same with a slow disk, so that saves wait behind the one
// in flight. The save left on disk loads, nothing is kept aside as unreadable, and the next run
// goes on from it.
TEST_F(HeadlessPlayTests, ARunKilledAtChosenMomentsOfItsWritesLosesNothingWritten) {
    if (std::system("strace -o /dev/null -e inject=getpid:error=EPERM true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no strace that can inject faults here";
    }
    struct Case {
        const char* moment;
        std::vector<std::string> inject;
    };
    const Case cases[] = {
        {"at a sync early in play", {"-e", "inject=fsync:signal=KILL:when=9"}},
        {"at the next sync", {"-e", "inject=fsync:signal=KILL:when=10"}},
        {"at a rename", {"-e", "inject=rename:signal=KILL:when=6"}},
        {"at a rename, with saves waiting behind a slow disk",
         {"-e", "inject=fsync:delay_enter=40000", "-e", "inject=rename:signal=KILL:when=5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        const std::string data = NewData();
        std::vector<std::string> wrapper = {"strace", "-f", "-qq", "-o", "/dev/null"};
        wrapper.insert(wrapper.end(), c.inject.begin(), c.inject.end());
        const DelveRun killed = RunDelve(
            {{"--headless", "--minutes", "30", "--seed", "3", "--data", data}, false, wrapper});
        ASSERT_TRUE(killed.started);
        ASSERT_EQ(killed.status, -1) << "not killed: " << killed.out << killed.err;

        const std::optional<io::Json> saved = SavedDocument(data);
        ASSERT_TRUE(saved.has_value()) << "no save that loads";
        const DelveRun next = Play(data, "1", "3");
        ASSERT_EQ(next.status, 0) << next.err;
        const std::vector<Minute> minutes = MinuteLines(next.out);
        ASSERT_EQ(minutes.size(), 1u) << next.out;
        EXPECT_GE(minutes.front().lifetime, SavedInteger(*saved, "LifetimeChunk"));
        EXPECT_EQ(SavedDocument(data)->Find("PlayerId")->Text(), saved->Find("PlayerId")->Text());
        for (const auto& entry : fs::directory_iterator(data)) {
            EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos);
            EXPECT_FALSE(app::Files::IsTemporaryName(entry.path().filename().string()));
        }
    }
}

}  // namespace
}  // namespace delve
