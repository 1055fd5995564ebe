/*
 * Tests the local remote config service, which answers fetches off the calling thread from
 * scripted values or from a JSON file. A fetch first stores its result aside; ActivateFetched then
 * makes it visible to Keys and GetValue, so most tests run fetch, wait, activate and read in that
 * order. The outcome can be set to fail or to hold the fetch until ReleaseHeld, which lets a test
 * look at the pending state. The file tests cover format, size and nesting limits, and the last
 * one covers the shared current service.
 */
#include "platform/sdk/system/RemoteConfigLocal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "tests/support/TempFolder.h"

namespace delve::sdk {
namespace {

using namespace std::chrono_literals;
using Values = RemoteConfigLocal::Values;

// Waits for the fetch and reads the activated values back.
Values Activated(RemoteConfigLocal& service) {
    // Pairs come out in the order of Keys(). A caller has to wait for the fetch and activate it
    // first, or the result is the values active before.
    Values out;
    for (const auto& key : service.Keys()) out.emplace_back(key, service.GetValue(key));
    return out;
}

TEST(RemoteConfigLocal, DeliveredValuesTakeEffectOnlyWhenActivated) {
    RemoteConfigLocal service;
    // "b" is placed before "a" on purpose for the comparison below: the keys keep the order in
    // which they were given and are not sorted.
    service.SetRemoteValues({{"b", R"({"Settings":{}})"}, {"a", "two"}});
    service.SetDeveloperMode(false);

    const FetchTask task = service.FetchAsync(720s);
    service.WaitForFetches();

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);
    EXPECT_TRUE(service.Keys().empty()) << "fetched values are not active before activation";
    EXPECT_TRUE(service.ActivateFetched());
    EXPECT_EQ(Activated(service), (Values{{"b", R"({"Settings":{}})"}, {"a", "two"}}));
    EXPECT_EQ(service.GetValue("missing"), "");
    // A second activation has nothing new and keeps the active values.
    EXPECT_FALSE(service.ActivateFetched());
    EXPECT_EQ(service.Keys().size(), 2u);

    EXPECT_EQ(service.FetchCount(), 1);
    EXPECT_EQ(service.LastCacheExpiration(), std::optional(720s));
    EXPECT_EQ(service.DeveloperMode(), std::optional(false));
    // Counts calls to ActivateFetched, including the second one that found nothing new and
    // returned false.
    EXPECT_EQ(service.ActivationCount(), 2);
}

TEST(RemoteConfigLocal, ContinuationRunsOffTheCallingThreadAndReachesTheMainQueue) {
    RemoteConfigLocal service;
    // Holding the fetch makes sure that the continuation is attached before completion. A fetch
    // that finished first would run it on this thread, as the end of the test shows, and offThread
    // would stay false.
    service.SetOutcome(RemoteConfigLocal::Outcome::Hold);
    // The queue is shared by the process, so work left by earlier tests is run now and not during
    // this test's drain.
    io::MainThreadQueue::Instance().Drain();
    const auto caller = std::this_thread::get_id();
    // Written by the fetch's thread and read here, hence atomic. onMain can be a plain bool
    // because it is set inside Drain, on this thread.
    std::atomic<bool> offThread{false};
    bool onMain = false;

    FetchTask task = service.FetchAsync(0s);
    task.ContinueWith([&] {
        offThread = std::this_thread::get_id() != caller;
        io::MainThreadQueue::Instance().Post([&] { onMain = true; });
    });
    service.ReleaseHeld(true);
    // Returns after the continuation has run as well, so offThread is settled and the post is
    // already in the queue when they are checked.
    service.WaitForFetches();
    EXPECT_TRUE(offThread.load());
    EXPECT_FALSE(onMain) << "nothing runs on the main thread before the queue is drained";
    io::MainThreadQueue::Instance().Drain();
    EXPECT_TRUE(onMain);

    // Attached after completion: runs at once, here.
    bool ranHere = false;
    task.ContinueWith([&] { ranHere = std::this_thread::get_id() == caller; });
    EXPECT_TRUE(ranHere);
}

TEST(RemoteConfigLocal, AHeldFetchCompletesOnlyWhenReleased) {
    RemoteConfigLocal service;
    service.SetRemoteValues({{"k", "v"}});
    service.SetOutcome(RemoteConfigLocal::Outcome::Hold);
    std::atomic<int> continued{0};

    FetchTask task = service.FetchAsync(720s);
    task.ContinueWith([&] { ++continued; });
    // Gives a fetch that wrongly ignores the hold some time to complete, so that the checks below
    // would notice it.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Pending);
    EXPECT_EQ(service.HeldCount(), 1u);

    // The result is the number of fetches let go, here the one counted by HeldCount, and true lets
    // them end in success.
    EXPECT_EQ(service.ReleaseHeld(true), 1u);
    service.WaitForFetches();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(continued.load(), 1);
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);
    service.ActivateFetched();
    EXPECT_EQ(service.GetValue("k"), "v");
}

TEST(RemoteConfigLocal, DestroyingTheServiceEndsAHeldFetchAsAFailure) {
    std::atomic<int> continued{0};
    // Declared outside the block so that the handle outlives the service. The destructor has to
    // complete the held fetch and run its continuation before it returns, because both are checked
    // right after the block without waiting.
    FetchTask task;
    {
        RemoteConfigLocal service;
        service.SetOutcome(RemoteConfigLocal::Outcome::Hold);
        task = service.FetchAsync(720s);
        task.ContinueWith([&] { ++continued; });
    }
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(continued.load(), 1);
}

TEST(RemoteConfigLocal, AFailedFetchLeavesTheActiveValues) {
    RemoteConfigLocal service;
    service.SetRemoteValues({{"k", "first"}});
    service.FetchAsync(0s);
    service.WaitForFetches();
    service.ActivateFetched();

    // The new value is scripted before the failure, so if a failed fetch delivered anything,
    // "second" would become active below.
    service.SetRemoteValues({{"k", "second"}});
    service.SetOutcome(RemoteConfigLocal::Outcome::Fail);
    service.FetchAsync(0s);
    service.WaitForFetches();
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure);
    // A failed fetch leaves nothing to activate, so the call returns false and the value from the
    // first round stays.
    EXPECT_FALSE(service.ActivateFetched());
    EXPECT_EQ(service.GetValue("k"), "first");
}

TEST(RemoteConfigLocal, AScriptedStartFailureThrowsOnce) {
    RemoteConfigLocal service;
    service.FailNextFetchStart(RemoteConfigError::Kind::NotInitialized);
    try {
        service.FetchAsync(720s);
        FAIL() << "the fetch should not start";
    } catch (const RemoteConfigError& e) {
        EXPECT_EQ(e.kind(), RemoteConfigError::Kind::NotInitialized);
    }
    // A fetch that throws at its start is not counted. The scripted failure is used up by it, so
    // the next call starts normally.
    EXPECT_EQ(service.FetchCount(), 0);
    EXPECT_NO_THROW(service.FetchAsync(720s));
    service.WaitForFetches();
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);
}

TEST(RemoteConfigLocal, ValuesFileGivesStringsAsTheyAreAndOtherValuesAsCompactJson) {
    testing::TempFolder folder;
    const std::string path = folder / "values.json";
    // The string value is unescaped to its plain text, while the object and the array are written
    // out again without spaces: {"Settings": {"A": 1}} becomes {"Settings":{"A":1}}. The keys keep
    // the order of the file.
    app::Files::WriteAtomic(path, R"({"one": "plain \"text\"", "two": {"Settings": {"A": 1}},
        "three": [1, 2]})");
    RemoteConfigLocal service;
    service.ServeFile(path);
    service.FetchAsync(0s);
    service.WaitForFetches();
    ASSERT_EQ(service.LastFetchStatus(), FetchStatus::Success);
    service.ActivateFetched();
    EXPECT_EQ(Activated(service), (Values{{"one", R"(plain "text")"},
                                          {"two", R"({"Settings":{"A":1}})"},
                                          {"three", "[1,2]"}}));
}

TEST(RemoteConfigLocal, ValuesFileProblems) {
    testing::TempFolder folder;
    RemoteConfigLocal service;
    // Puts an active value in place first, so that the empty key list after the missing file shows
    // that it was replaced and was not simply empty from the start.
    service.SetRemoteValues({{"k", "v"}});
    service.FetchAsync(0s);
    service.WaitForFetches();
    service.ActivateFetched();

    // A missing file is a service without values.
    service.ServeFile(folder / "none.json");
    service.FetchAsync(0s);
    service.WaitForFetches();
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);
    service.ActivateFetched();
    EXPECT_TRUE(service.Keys().empty());

    // A broken or non-object file fails the fetch, with a warning.
    for (const char* text : {"{\"k\": ", "[\"k\"]"}) {
        app::Files::WriteAtomic(folder / "bad.json", text);
        service.ServeFile(folder / "bad.json");
        // Created anew in each round and before the fetch, so the warning found belongs to this
        // text.
        io::LogCapture log;
        service.FetchAsync(0s);
        service.WaitForFetches();
        EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure) << text;
        EXPECT_TRUE(log.Contains("Remote config values file is not usable")) << text;
    }
}

TEST(RemoteConfigLocal, AValuesFileOverTheSizeLimitIsRefusedWithAWarning) {
    testing::TempFolder folder;
    RemoteConfigLocal service;
    // A valid values file, one byte too large: a long string value.
    const std::string prefix = R"({"k": ")";
    const std::string suffix = R"("})";
    // The prefix has 7 bytes and the suffix 2, so fill is the limit minus 8 and the whole file
    // comes to 7 + fill + 2, the limit plus one.
    const std::size_t fill =
        RemoteConfigLocal::kMaxValuesFileBytes + 1 - prefix.size() - suffix.size();
    app::Files::WriteAtomic(folder / "big.json", prefix + std::string(fill, 'x') + suffix);
    service.ServeFile(folder / "big.json");
    {
        io::LogCapture log;
        service.FetchAsync(0s);
        service.WaitForFetches();
        EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure);
        EXPECT_TRUE(log.Contains("Remote config values file is refused")) << "never in silence";
    }
    // At the limit it is served.
    app::Files::WriteAtomic(folder / "big.json", prefix + std::string(fill - 1, 'x') + suffix);
    service.FetchAsync(0s);
    service.WaitForFetches();
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);
    service.ActivateFetched();
    // The file at the limit carries one character less, and the value arrives in full, not cut
    // short.
    EXPECT_EQ(service.GetValue("k").size(), fill - 1);
}

TEST(RemoteConfigLocal, ValuesNestAsDeepAsTheGameReadsThem) {
    testing::TempFolder folder;
    RemoteConfigLocal service;
    // Builds arrays inside each other with nothing in them: a depth of 2 gives [[]]. It is compact
    // already, so the value read back can be compared with it directly.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const int limit = RemoteConfig::kValueDepthLimit;

    // The value sits one level inside the file's own object, so the file nests one deeper than the
    // limit for a value and still has to be accepted.
    app::Files::WriteAtomic(folder / "deep.json", "{\"k\": " + nested(limit) + "}");
    service.ServeFile(folder / "deep.json");
    service.FetchAsync(0s);
    service.WaitForFetches();
    ASSERT_EQ(service.LastFetchStatus(), FetchStatus::Success);
    service.ActivateFetched();
    EXPECT_EQ(service.GetValue("k"), nested(limit));
    // Reads the delivered value with the same limit, which shows that what the service lets
    // through can also be parsed with that depth.
    io::JsonParseOptions reader;
    reader.maxDepth = limit;
    EXPECT_TRUE(io::ParseJson(service.GetValue("k"), reader).ok);

    // One level more fails the whole fetch with a warning, so a value too deep to be read is never
    // delivered.
    app::Files::WriteAtomic(folder / "deep.json", "{\"k\": " + nested(limit + 1) + "}");
    io::LogCapture log;
    service.FetchAsync(0s);
    service.WaitForFetches();
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_TRUE(log.Contains("Remote config values file is not usable"));
}

TEST(RemoteConfigLocal, OnlyAFetchOnItsWayIsWaitedForInRealTime) {
    RemoteConfigLocal service;
    service.SetOutcome(RemoteConfigLocal::Outcome::Hold);
    FetchTask held = service.FetchAsync(0s);
    // Held: nothing is on its way, so the wait ends at once instead of after its limit.
    const auto before = std::chrono::steady_clock::now();
    // The result tells whether the task has completed. The 5 second bound below leaves room for a
    // slow machine and is still far from the 30 second limit.
    EXPECT_FALSE(held.WaitForCompletion(30s));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);

    // Released: the answer is on its way and the wait takes it.
    service.ReleaseHeld(true);
    EXPECT_TRUE(held.WaitForCompletion(30s));
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);

    // A limit counts from the fetch's start: one long past ends the wait at once.
    FetchTask late = service.FetchAsync(0s);
    // Lets the 1 ms limit run out before the fetch completes. The wait below still returns true,
    // because a completed task counts as completed even when its limit has passed.
    std::this_thread::sleep_for(5ms);
    service.ReleaseHeld(false);
    service.WaitForFetches();
    EXPECT_TRUE(late.WaitForCompletion(1ms));
    EXPECT_FALSE(FetchTask().WaitForCompletion(1ms)) << "an invalid task never completes";
}

TEST(RemoteConfigLocal, DataFolderFileIsResolvedAtEveryFetch) {
    testing::TempFolder folder;
    auto& app = app::Application::Instance();
    // The application object is shared by the process, so its path is remembered here and restored
    // at the end for the tests that follow.
    const std::string previous = app.PersistentDataPath();
    app.SetPersistentDataPath(folder.Path().string());
    app::Files::WriteAtomic(folder / RemoteConfigLocal::kDataFolderFile, R"({"k": "from file"})");

    RemoteConfigLocal service;
    // Just the file name is given; the fetch looks it up in the application's persistent data
    // folder, which now points to the temporary one.
    service.ServeDataFolderFile(RemoteConfigLocal::kDataFolderFile);
    service.FetchAsync(0s);
    service.WaitForFetches();
    service.ActivateFetched();
    EXPECT_EQ(service.GetValue("k"), "from file");
    app.SetPersistentDataPath(previous);
}

TEST(RemoteConfig, CurrentIsTheInstalledServiceOrTheLocalOne) {
    RemoteConfig& builtIn = RemoteConfig::Current();
    RemoteConfigLocal scripted;
    EXPECT_EQ(RemoteConfig::SetCurrent(&scripted), nullptr);
    EXPECT_EQ(&RemoteConfig::Current(), &scripted);
    // Uninstalls the service before it is destroyed at the end of the test, and Current() then
    // gives the same built-in instance as at the start.
    EXPECT_EQ(RemoteConfig::SetCurrent(nullptr), &scripted);
    EXPECT_EQ(&RemoteConfig::Current(), &builtIn);
}

}  // namespace
}  // namespace delve::sdk
