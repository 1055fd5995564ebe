// The balance report of seeded headless runs, through the delve executable: every field there
// and readable, the figures the same as the save the run left, the same report from the same
// seed, and a return after two hours away that earns twice the report's hourly figure, collected
// by the player and counted by the timed rules. One played data folder serves every case.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/config/ProductSettings.h"
#include "core/numbers/BigDouble.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Json.h"
#include "state/save/SaveLoad.h"
#include "tests/support/DelveProcess.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::DelveRun;
using testing::RunDelve;
using testing::SavedDocument;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The report document, or null when the file is missing or no JSON.
Json ReadReport(const fs::path& path) {
    return Json::parse(ReadAll(path), nullptr, false);
}

// A big number in the save's text; NaN when the text is none.
double Amount(const Json& value) {
    if (!value.is_string()) return std::nan("");
    const std::optional<BigDouble> number = BigDouble::TryParse(value.get<std::string>());
    return number ? number->ToDouble() : std::nan("");
}

// One played run and its report, shared by the cases.
struct Played {
    testing::TempFolder scratch;
    fs::path data;
    fs::path report;
    DelveRun run;
};

class BalanceReportTests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!fs::exists(testing::DelveExecutable())) return;
        s_played = std::make_unique<Played>();
        s_played->data = s_played->scratch.Path() / "data";
        s_played->report = s_played->scratch.Path() / "report.json";
        fs::create_directories(s_played->data);
        s_played->run = Play(s_played->data, s_played->report, {"--minutes", "3"});
    }
    static void TearDownTestSuite() { s_played.reset(); }

    void SetUp() override {
        if (!s_played) GTEST_SKIP() << "delve is not built";
        ASSERT_EQ(s_played->run.status, 0) << s_played->run.err;
        m_report = ReadReport(s_played->report);
        ASSERT_TRUE(m_report.is_object()) << ReadAll(s_played->report);
    }

    // A seeded run of seed 1 on a data folder, writing its report.
    static DelveRun Play(const fs::path& data, const fs::path& report,
                         std::vector<std::string> more) {
        std::vector<std::string> args = {"--headless", "--seed",       "1", "--data", data.string(),
                                         "--report",   report.string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunDelve({args});
    }

    // A copy of the played data folder.
    fs::path CopyOfPlayedData(const std::string& name) {
        const fs::path copy = m_scratch.Path() / name;
        fs::copy(s_played->data, copy, fs::copy_options::recursive);
        return copy;
    }

    static std::unique_ptr<Played> s_played;
    Json m_report;
    testing::TempFolder m_scratch;
};

std::unique_ptr<Played> BalanceReportTests::s_played;

TEST_F(BalanceReportTests, TheRunAndARowPerMinuteAreWritten) {
    const Json& run = m_report["run"];
    EXPECT_EQ(run["seed"], 1);
    EXPECT_EQ(run["awayMinutes"], 0.0);
    EXPECT_EQ(run["frames"], 3 * 60 * 60);
    EXPECT_DOUBLE_EQ(run["simulatedMinutes"].get<double>(), 3.0);
    EXPECT_GT(run["wallSeconds"].get<double>(), 0.0);
    // A new game has nothing waiting from an absence.
    EXPECT_EQ(run["welcomeBackEarned"], "0");
    EXPECT_EQ(run["welcomeBackPaid"], "0");

    const Json& minutes = m_report["minutes"];
    ASSERT_EQ(minutes.size(), 3u);
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        const Json& row = minutes[i];
        SCOPED_TRACE("minute " + std::to_string(i + 1));
        EXPECT_EQ(row["minute"], i + 1);
        for (const char* count : {"mainChunk", "lifetimeChunk", "gems", "relics", "relicsCarried",
                                  "taps", "bossesWon", "bossesLost", "prestiges"}) {
            ASSERT_TRUE(row[count].is_number_integer()) << count;
            EXPECT_GE(row[count].get<std::int64_t>(), 0) << count;
        }
        EXPECT_GE(Amount(row["coins"]), 0.0);
        if (i > 0) {
            EXPECT_GE(row["mainChunk"], minutes[i - 1]["mainChunk"]);
            EXPECT_GT(row["taps"], minutes[i - 1]["taps"]);
        }
    }
    // The tutorial's chunks go by in seconds: the last one reached has a time, well under the
    // minute it was reached in.
    const Json& last = minutes.back()["lastChunkSeconds"];
    ASSERT_TRUE(last.is_number()) << minutes.back();
    EXPECT_GT(last.get<double>(), 0.0);
    EXPECT_LT(last.get<double>(), 60.0);
    EXPECT_GE(minutes.back()["bossesWon"], 1) << "three minutes pass the first boss chunks";
}

TEST_F(BalanceReportTests, TheFinalStateIsTheStateTheRunSaved) {
    const std::optional<io::Json> saved = SavedDocument(s_played->data);
    ASSERT_TRUE(saved.has_value());
    const Json& last = m_report["minutes"].back();
    EXPECT_EQ(last["mainChunk"], saved->Find("MainChunk")->IntegerValue());
    EXPECT_EQ(last["lifetimeChunk"], saved->Find("LifetimeChunk")->IntegerValue());
    EXPECT_EQ(last["coins"], saved->Find("Coins")->Text());

    const Json& state = m_report["state"];
    ASSERT_TRUE(state.is_object()) << m_report.dump(2);
    EXPECT_EQ(state["chunk"]["index"], last["mainChunk"]);
    EXPECT_GT(Amount(state["chunk"]["hitPoints"]), 0.0);
    const bool bossChunk = state["chunk"]["index"].get<int>() % 5 == 4;
    EXPECT_EQ(state["chunk"]["boss"].is_object(), bossChunk) << state["chunk"];
    if (bossChunk) {
        EXPECT_GT(Amount(state["chunk"]["boss"]["hitPoints"]), 0.0);
        EXPECT_GT(state["chunk"]["boss"]["timeLimitSeconds"].get<int>(), 0);
    }
}

TEST_F(BalanceReportTests, HeroesBonusesSkillsAndGearAreReadFromTheGame) {
    const Json& state = m_report["state"];
    ASSERT_TRUE(state.is_object());

    // The main hero and the companions the chunk has unlocked, in index order.
    const Json& heroes = state["heroes"];
    ASSERT_GE(heroes.size(), 1u);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const Json& hero = heroes[i];
        SCOPED_TRACE(hero.dump());
        EXPECT_EQ(hero["index"], i);
        EXPECT_GE(hero["level"].get<int>(), 1);
        EXPECT_GE(hero["tier"].get<int>(), 1);
        EXPECT_GT(Amount(hero["damage"]), 0.0);
        const double one = Amount(hero["nextLevelCost"]);
        const double ten = Amount(hero["tenLevelsCost"]);
        EXPECT_GE(one, 1.0);
        EXPECT_GT(ten, one);
    }
    EXPECT_GE(heroes[0]["level"].get<int>(), 2) << "the player levelled the main hero";

    // Every combined kind, by name; neutral kinds at their origins.
    const Json& bonuses = state["bonuses"];
    ASSERT_EQ(bonuses.size(), 25u);
    std::set<std::string> kinds;
    for (const auto& [kind, value] : bonuses.items()) {
        kinds.insert(kind);
        EXPECT_FALSE(std::isnan(Amount(value))) << kind << ": " << value;
        EXPECT_GE(Amount(value), 0.0) << kind;
    }
    for (const char* kind : {"AllDamage", "HeroUpgradeCost", "BossTime", "AllCompanionDamage"}) {
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
    }

    const double perHour = Amount(state["welcomeBack"]["coinsPerHour"]);
    EXPECT_GT(perHour, 0.0);

    const Json& skills = state["skills"];
    ASSERT_EQ(skills.size(), 5u);
    EXPECT_EQ(skills[0]["name"], "AutoMine");
    EXPECT_EQ(skills[4]["name"], "TNT");
    for (const Json& skill : skills) {
        EXPECT_GT(skill["levelRequired"].get<int>(), 0) << skill;
        EXPECT_GT(skill["cooldownSeconds"].get<int>(), 0) << skill;
        EXPECT_GE(skill["cooldownSecondsLeft"].get<int>(), 0) << skill;
        EXPECT_LE(skill["cooldownSecondsLeft"], skill["cooldownSeconds"]) << skill;
        EXPECT_TRUE(skill["locked"].is_boolean()) << skill;
    }

    const Json& gear = state["gear"];
    ASSERT_GE(gear.size(), 1u);
    for (std::size_t i = 0; i < gear.size(); ++i) {
        EXPECT_EQ(gear[i]["index"], i);
        EXPECT_GE(gear[i]["level"].get<int>(), 0);
    }
}

TEST_F(BalanceReportTests, TheSameSeedWritesTheSameReportApartFromTheWallSeconds) {
    const fs::path data = m_scratch.Path() / "again";
    fs::create_directories(data);
    const fs::path report = m_scratch.Path() / "again.json";
    const DelveRun again = Play(data, report, {"--minutes", "3"});
    ASSERT_EQ(again.status, 0) << again.err;
    Json other = ReadReport(report);
    ASSERT_TRUE(other.is_object());
    Json first = m_report;
    EXPECT_NE(first["run"]["wallSeconds"], nullptr);
    first["run"].erase("wallSeconds");
    other["run"].erase("wallSeconds");
    EXPECT_EQ(other.dump(2), first.dump(2));
}

TEST_F(BalanceReportTests, WritingTheReportChangesNothingInThePlay) {
    const fs::path data = m_scratch.Path() / "unreported";
    fs::create_directories(data);
    const DelveRun run =
        RunDelve({{"--headless", "--seed", "1", "--data", data.string(), "--minutes", "3"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string save = ReadAll(data / "saveGame.idl");
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(save, ReadAll(s_played->data / "saveGame.idl"));
}

TEST_F(BalanceReportTests, TwoHoursAwayEarnTwiceTheHourlyFigureAndThePlayerCollectsThem) {
    const double perHour = Amount(m_report["state"]["welcomeBack"]["coinsPerHour"]);
    ASSERT_GT(perHour, 0.0);
    const std::optional<io::Json> before = SavedDocument(s_played->data);
    ASSERT_TRUE(before.has_value());

    // Back after two hours without touching the screen: the earnings wait in the save.
    const fs::path idle = CopyOfPlayedData("idle");
    const fs::path idleReport = m_scratch.Path() / "idle.json";
    const DelveRun waited = Play(idle, idleReport, {"--away", "120", "--idle", "--minutes", "0.1"});
    ASSERT_EQ(waited.status, 0) << waited.err;
    const Json idleRun = ReadReport(idleReport);
    ASSERT_TRUE(idleRun.is_object());
    EXPECT_EQ(idleRun["run"]["awayMinutes"], 120.0);
    const double earned = Amount(idleRun["run"]["welcomeBackEarned"]);
    // The start-up's few simulated seconds count as time away too.
    EXPECT_NEAR(earned, 2.0 * perHour, 2.0 * perHour * 2e-3) << idleRun["run"];
    const std::optional<io::Json> waiting = SavedDocument(idle);
    ASSERT_TRUE(waiting.has_value());
    EXPECT_EQ(idleRun["run"]["welcomeBackEarned"], waiting->Find("WelcomebackCoins")->Text());
    EXPECT_EQ(idleRun["run"]["welcomeBackPaid"], "0");
    // The clock went on two hours past the save, and every skill's cooldown (half an hour at
    // most) has run out meanwhile.
    const std::int64_t away =
        waiting->Find("LastSaved")->IntegerValue() - before->Find("LastSaved")->IntegerValue();
    EXPECT_GE(away, 120LL * 60 * 10'000'000);
    EXPECT_LT(away, 121LL * 60 * 10'000'000);
    for (const Json& skill : idleRun["state"]["skills"]) {
        EXPECT_EQ(skill["cooldownSecondsLeft"], 0) << skill;
    }

    // Played, the welcome-back offer is collected: nothing is left waiting, and the pay is the
    // earnings (twice that when the player watched the doubling ad).
    const fs::path played = CopyOfPlayedData("played");
    const fs::path playedReport = m_scratch.Path() / "played.json";
    const DelveRun back = Play(played, playedReport, {"--away", "120", "--minutes", "1"});
    ASSERT_EQ(back.status, 0) << back.err;
    const Json playedRun = ReadReport(playedReport);
    ASSERT_TRUE(playedRun.is_object());
    const double playedEarned = Amount(playedRun["run"]["welcomeBackEarned"]);
    EXPECT_NEAR(playedEarned, 2.0 * perHour, 2.0 * perHour * 2e-3) << playedRun["run"];
    const double paid = Amount(playedRun["run"]["welcomeBackPaid"]);
    EXPECT_TRUE(paid == playedEarned || paid == 2.0 * playedEarned)
        << "paid " << paid << " of " << playedEarned;
    const std::optional<io::Json> after = SavedDocument(played);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->Find("WelcomebackCoins")->Text(), "0");
}

TEST_F(BalanceReportTests, ARunStoppedMidwayLeavesTheWholeReportOfItsLastMinute) {
    const fs::path data = CopyOfPlayedData("stopped");
    const fs::path report = m_scratch.Path() / "stopped.json";
    const pid_t pid = testing::LaunchDelve({"--headless", "--seed", "1", "--data", data.string(),
                                            "--report", report.string(), "--minutes", "60"});
    ASSERT_GE(pid, 0);
    // Reads the report while the run rewrites it: every read is a whole document.
    std::size_t seen = 0;
    for (int i = 0; i < 3000 && seen < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!fs::exists(report)) continue;
        const Json read = ReadReport(report);
        ASSERT_TRUE(read.is_object()) << "a half-written report";
        const std::size_t minutes = read["minutes"].size();
        ASSERT_GE(minutes, seen);
        EXPECT_EQ(read["run"]["frames"], minutes * 3600) << "a minute's report says its minute";
        seen = minutes;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_GE(seen, 3u) << "the report did not follow the minutes";
    const Json last = ReadReport(report);
    ASSERT_TRUE(last.is_object());
    EXPECT_TRUE(last["state"].is_object());
}

TEST_F(BalanceReportTests, AReportThatCannotBeWrittenFailsTheRun) {
    const fs::path data = CopyOfPlayedData("unwritable");
    const fs::path report = m_scratch.Path() / "no-such-folder" / "report.json";
    const DelveRun run = Play(data, report, {"--minutes", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the report could not be written"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("report.json"), std::string::npos) << run.err;
}

// The report is written to a new file or over a regular one outside the data folder; any other
// path is refused before the run starts, with its reason and exit status 1, and whatever stands
// there is left as it was: the save of the data folder, a FIFO, a folder.
TEST_F(BalanceReportTests, AReportPathThatIsNoPlainFileOutsideTheDataFolderIsRefused) {
    const fs::path data = CopyOfPlayedData("refused");
    const fs::path save = data / "saveGame.idl";
    const std::string saved = ReadAll(save);
    ASSERT_FALSE(saved.empty());
    const fs::path fifo = m_scratch.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = m_scratch.Path() / "folder";
    fs::create_directories(folder);
    const fs::path link = m_scratch.Path() / "link-to-save";
    fs::create_symlink(save, link);
    const struct {
        const char* name;
        fs::path report;
        const char* reason;
    } cases[] = {
        {"the save", save, "inside the data folder"},
        {"a new file in the data folder", data / "report.json", "inside the data folder"},
        {"the save by way of ..", data / ".." / data.filename() / "saveGame.idl",
         "inside the data folder"},
        {"a link to the save", link, "inside the data folder"},
        {"a FIFO", fifo, "not a regular file"},
        {"a folder", folder, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DelveRun run = Play(data, c.report, {"--minutes", "0"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(save), saved) << "the save was touched";
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::exists(data / "report.json"));

    // A regular file outside the data folder is replaced by the report.
    const fs::path old = m_scratch.Path() / "old.json";
    std::ofstream(old) << "an old report";
    const DelveRun run = Play(data, old, {"--minutes", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ReadReport(old).is_object());
}

}  // namespace
}  // namespace delve
