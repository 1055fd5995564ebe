// The delve executable as a player or a script runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/app/Files.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

namespace fs = std::filesystem;

// Headless runs here check the start-up, the save and the options, not the network: a seeded run
// answers the time server in-process instead of resolving the shipped one.
const std::string kSeeded = "--headless --seed 7 ";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The executable beside the test programs' folder (build/tests/app_tests -> build/delve).
fs::path Executable() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "delve";
}

std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DelveExecutableTests : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Executable())) GTEST_SKIP() << "delve is not built";
    }

    Outcome Delve(const std::string& args) {
        const fs::path out = m_scratch.Path() / "out.txt";
        const fs::path err = m_scratch.Path() / "err.txt";
        const std::string command = Quote(Executable().string()) + " " + args + " >" +
                                    Quote(out.string()) + " 2>" + Quote(err.string());
        Outcome run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        return run;
    }
    std::string Data() const { return Quote(m_data.Path().string()); }

    testing::TempFolder m_data;
    testing::TempFolder m_scratch;
};

TEST_F(DelveExecutableTests, HelpNamesEveryOption) {
    const Outcome run = Delve("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--headless", "--minutes", "--data", "--scene", "--verbose",
                               "--resources", "--seed", "--help"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST_F(DelveExecutableTests, WithoutHeadlessItSaysTheWindowIsNotBuiltAndFails) {
    const Outcome run = Delve("--data " + Data());
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("desktop window is not built yet"), std::string::npos);
}

TEST_F(DelveExecutableTests, ABadCommandLineIsRefusedWithTheHelp) {
    for (const char* args : {"--bogus", "--headless --minutes", "--headless --minutes -1",
                             "--headless --minutes lots", "--headless --scene Empty"}) {
        const Outcome run = Delve(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("Usage: delve"), std::string::npos) << args;
    }
}

TEST_F(DelveExecutableTests, HeadlessRunsTheStartUpIntoMainAndKeepsTheSave) {
    const Outcome run = Delve(kSeeded + "--verbose --data " + Data());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Start-up step 1: Environment"), std::string::npos);
    EXPECT_NE(run.out.find("Start-up step 22: FirstScene"), std::string::npos);
    EXPECT_NE(run.out.find("Scene: Main"), std::string::npos);
    EXPECT_NE(run.out.find("in scene Main"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_data.Path() / "saveGame.idl"));

    // Quiet without --verbose: only the summary.
    const Outcome quiet = Delve(kSeeded + "--data " + Data());
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out.find("Start-up step"), std::string::npos);
    EXPECT_NE(quiet.out.find("in scene Main"), std::string::npos);
}

TEST_F(DelveExecutableTests, MinutesRunThatManySimulatedMinutesInTheSceneTheRunStartedIn) {
    const Outcome run = Delve(kSeeded + "--minutes 0.5 --scene TimeMachine --data " + Data());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Ran 1800 frames (30 simulated seconds), in scene TimeMachine"),
              std::string::npos)
        << run.out;
}

TEST_F(DelveExecutableTests, ARunOfNoMinutesStartsUpSavesAndSucceeds) {
    const Outcome run = Delve(kSeeded + "--minutes 0 --data " + Data());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("in scene Main"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(m_data.Path() / "saveGame.idl"));
}

// The last line of what the run wrote to its error stream.
std::string LastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    const std::size_t start = trimmed.rfind('\n');
    return start == std::string::npos ? trimmed : trimmed.substr(start + 1);
}

TEST_F(DelveExecutableTests, ARunWhoseSaveOrBackupCannotBeWrittenFailsWithTheReason) {
    // A data "folder" that is a file, and one below such a file: nothing can be saved.
    app::Files::WriteAtomic((m_scratch.Path() / "plain").string(), "a file");
    for (const fs::path& data : {m_scratch.Path() / "plain", m_scratch.Path() / "plain" / "sub"}) {
        const Outcome run = Delve(kSeeded + "--data " + Quote(data.string()));
        EXPECT_EQ(run.status, 1) << data;
        const std::string reason = LastLine(run.err);
        EXPECT_EQ(
            reason.rfind("delve: the game could not be saved: Could not write /saveGame.idl", 0),
            0u)
            << run.err;
    }

    // A save that loads but whose backup has a folder in its way.
    ASSERT_EQ(Delve(kSeeded + "--data " + Data()).status, 0);
    fs::create_directories(m_data.Path() / "saveGameBak.idl" / "in the way");
    const Outcome run = Delve(kSeeded + "--data " + Data());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(LastLine(run.err).rfind(
                  "delve: the game could not be saved: Could not write /saveGameBak.idl", 0),
              0u)
        << run.err;
}

TEST_F(DelveExecutableTests, ARemoteConfigurationFileInTheDataFolderOverridesOnce) {
    app::Files::WriteAtomic((m_data.Path() / "remote_config.json").string(),
                            R"({"balance": {"Settings": {"MaxBoosterPurchaseAmount": 33}}})");
    const Outcome first = Delve(kSeeded + "--verbose --data " + Data());
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find("Override configs and restart game"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_data.Path() / "Config" / "Settings"));

    const Outcome second = Delve(kSeeded + "--verbose --data " + Data());
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.err.find("Override configs"), std::string::npos) << "the same configuration";
}

TEST_F(DelveExecutableTests, AnAppOlderThanTheConfigurationsMinimumStopsWithAnError) {
    app::Files::WriteAtomic((m_data.Path() / "remote_config.json").string(),
                            R"({"v": {"Settings": {"MinimumSupportedVersionAndroid": "99.0"}}})");
    const Outcome run = Delve(kSeeded + "--data " + Data());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("an update is required"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace delve
