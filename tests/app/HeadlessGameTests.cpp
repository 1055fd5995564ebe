// Headless runs and the network: requests paced in real time, seeded runs that stay off the
// network, an exit that waits on nothing, a configuration wait that decides alike on every run,
// and an install whose tables do not load.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Files.h"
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
using testing::RunDelve;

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

}  // namespace
}  // namespace delve
