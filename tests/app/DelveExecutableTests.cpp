// The delve executable as a player or a script runs it.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// A PNG file's pixels as RGBA rows from the top; empty when it cannot be read.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    [[nodiscard]] const unsigned char* At(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    // How many pixels of a rectangle are near white.
    [[nodiscard]] int Bright(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += At(x, y)[0] > 200 && At(x, y)[2] > 200 ? 1 : 0;
        }
        return n;
    }
};

Shot ReadShot(const fs::path& path) {
    Shot shot;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return shot;
    image.format = PNG_FORMAT_RGBA;
    shot.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, shot.rgba.data(), 0, nullptr)) {
        shot.rgba.clear();
        return shot;
    }
    shot.width = static_cast<int>(image.width);
    shot.height = static_cast<int>(image.height);
    return shot;
}

class DelveExecutableTests : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Executable())) GTEST_SKIP() << "delve is not built";
    }

    // env: variable settings put before the command ("env -u DISPLAY").
    Outcome Delve(const std::string& args, const std::string& env = "") {
        const fs::path out = m_scratch.Path() / "out.txt";
        const fs::path err = m_scratch.Path() / "err.txt";
        const std::string command = env + " " + Quote(Executable().string()) + " " + args + " >" +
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
    for (const char* option :
         {"--headless", "--minutes", "--data", "--scene", "--verbose", "--resources", "--seed",
          "--help", "--screenshot", "--frames", "--size", "--font", "--idle"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST_F(DelveExecutableTests, WithoutADisplayTheWindowSaysSoInOneLineAndFails) {
    const Outcome run = Delve("--data " + Data(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err,
              "delve: no display to open a window on (set DISPLAY, or run under "
              "xvfb-run)\n");
}

TEST_F(DelveExecutableTests, AMissingFontIsOneLineAndFails) {
    const fs::path shot = m_scratch.Path() / "shot.png";
    const Outcome run = Delve("--data " + Data() + " --font /nonexistent/font.ttf --screenshot " +
                              Quote(shot.string()));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("/nonexistent/font.ttf"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(DelveExecutableTests, ABadCommandLineIsRefusedWithTheHelp) {
    for (const char* args :
         {"--bogus", "--headless --minutes", "--headless --minutes -1", "--headless --minutes lots",
          "--headless --scene Empty", "--headless --screenshot x.png", "--minutes 1", "--frames 0",
          "--frames 1.5", "--size 1280", "--size 10x10", "--size 99999x720", "--idle"}) {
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
    // Idle: the scripted player would press the back key, which leaves the pod for the mine.
    const Outcome run =
        Delve(kSeeded + "--minutes 0.5 --idle --scene TimeMachine --data " + Data());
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

namespace delve {
namespace {

// A player closes the window (the window system's quit, as a terminal's SIGTERM is to SDL): the
// game saves as it does going to the background, and ends well.
TEST_F(DelveExecutableTests, ClosingTheWindowSavesAndQuits) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display for the window";
    const fs::path marker = m_scratch.Path() / "closing";
    const std::string script = "delve=\"$0\"; \"$delve\" --data " + Data() +
                               " & p=$!; sleep 3; touch " + Quote(marker.string()) +
                               "; kill -TERM $p; wait $p";
    const Outcome run = Delve("", "sh -c " + Quote(script));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Quit in scene Main"), std::string::npos) << run.out << run.err;
    const fs::path save = m_data.Path() / "saveGame.idl";
    ASSERT_TRUE(fs::exists(save));
    EXPECT_GE(fs::last_write_time(save), fs::last_write_time(marker)) << "saved on closing";
}

// Without a sound device the window plays on in silence: one line in the log, no failure.
TEST_F(DelveExecutableTests, WithoutASoundDeviceTheWindowPlaysSilently) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display for the window";
    const std::string script = "delve=\"$0\"; SDL_AUDIODRIVER=nonexistent \"$delve\" --data " +
                               Data() + " & p=$!; sleep 3; kill -TERM $p; wait $p";
    const Outcome run = Delve("", "sh -c " + Quote(script));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Quit in scene Main"), std::string::npos) << run.out << run.err;
    const std::string line = "No audio device; the game plays silently";
    const std::size_t first = run.err.find(line);
    EXPECT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(line, first + 1), std::string::npos) << "said once";
}

// A seeded screenshot run is played by the scripted player on simulated clocks: the same seed
// from a new game draws the same picture, another seed plays another game.
TEST_F(DelveExecutableTests, ASeededScreenshotIsTheSameForTheSameSeed) {
    const auto shot = [this](int seed, const std::string& name) {
        testing::TempFolder data;
        const fs::path path = m_scratch.Path() / name;
        const Outcome run =
            Delve("--data " + Quote(data.Path().string()) + " --seed " + std::to_string(seed) +
                  " --screenshot " + Quote(path.string()) + " --frames 1800");
        EXPECT_EQ(run.status, 0) << run.err;
        return ReadAll(path);
    };
    const std::string first = shot(5, "first.png");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == shot(5, "again.png")) << "the same seed, the same picture";
    EXPECT_FALSE(first == shot(6, "other.png")) << "another seed plays another game";
}

// The heads-up display of "Main" as the window backend draws it at two common sizes: the
// counter bar across the top, the coin counter's digits right of its icon, the hero list below.
TEST_F(DelveExecutableTests, AScreenshotShowsTheHudWhereTheLayoutPutsItAtEitherSize) {
    // A new game opens on the world map, over the display: the remote configuration turns the
    // opening map off, as the display under it is what is looked at.
    {
        std::ofstream remote(m_data.Path() / "remote_config.json");
        remote << R"({"display": {"Settings": {"IntroSequenceOn": false}}})";
    }
    for (const auto& [size, width, height] :
         {std::tuple{"1280x720", 1280, 720}, std::tuple{"1920x1080", 1920, 1080}}) {
        SCOPED_TRACE(size);
        const fs::path path = m_scratch.Path() / "shot.png";
        const Outcome run = Delve("--data " + Data() + " --size " + size + " --screenshot " +
                                  Quote(path.string()) + " --frames 600");
        ASSERT_EQ(run.status, 0) << run.err;
        // Ten seconds of game time: the start-up has arrived in Main also on a loaded machine.
        EXPECT_NE(run.out.find("in scene Main"), std::string::npos) << run.out;
        const Shot shot = ReadShot(path);
        ASSERT_EQ(shot.width, width);
        ASSERT_EQ(shot.height, height);
        // The canvas is laid out 1920 x 1080 units: one unit is width / 1920 pixels.
        const float unit = static_cast<float>(width) / 1920.0f;
        auto px = [unit](float units) { return static_cast<int>(units * unit); };
        // The bar (96 units tall) covers the world the main camera shows below it: its dark
        // blue-grey differs from the view under the bar.
        const unsigned char* bar = shot.At(px(960), px(5));
        const unsigned char* below = shot.At(px(960), px(400));
        EXPECT_NE(bar[0] + bar[1] + bar[2], below[0] + below[1] + below[2]);
        EXPECT_GE(bar[2], bar[0]) << "the bar's blue-grey";
        // The counters stand centred in the bar, the coins first: a gold icon at 200..256 units,
        // its digits from 268 units on, readable (text 40 units tall: over 25 pixels at either
        // size).
        const unsigned char* icon = shot.At(px(228), px(48));
        EXPECT_GT(icon[0], 200) << "the coin icon's gold";
        EXPECT_LT(icon[2], 80) << "the coin icon's gold";
        const int digits = shot.Bright(px(268), px(12), px(450), px(84));
        EXPECT_GT(digits, px(12) * px(12)) << "the coin counter's text";
        EXPECT_LT(digits, px(182) * px(72) / 2) << "glyphs, not a filled box";
        // Down the left under the bar the hero list: hero 0 by name over its level, and its
        // upgrade button with its caption over its price (dimmed: a new game cannot pay for it).
        EXPECT_GT(shot.Bright(px(28), px(116), px(98), px(168)), px(6) * px(6)) << "name, level";
        EXPECT_GT(shot.Bright(px(310), px(116), px(510), px(168)), px(6) * px(6))
            << "caption and price";
        const unsigned char* button = shot.At(px(310), px(160));
        EXPECT_GT(button[1], button[0]) << "the upgrade button's green";
        EXPECT_LT(button[1], 160) << "drawn disabled, dimmed";
        // The middle of the screen is the corridor's: no text or panel over it.
        EXPECT_EQ(shot.Bright(px(600), px(140), px(1260), px(500)), 0);
        fs::remove(path);
    }
}

}  // namespace
}  // namespace delve
