// Runner and service lifetimes: construction registers, release runs from the last made to the
// first, a disposable runner is disposed after its Instance is cleared, services are made once.
#include "core/lifetimes/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifetimes/DisposableSingleton.h"
#include "core/lifetimes/PersistentSingleton.h"
#include "core/lifetimes/ResetRunner.h"
#include "core/lifetimes/SingletonManager.h"

namespace delve {
namespace {

// One log shared by the runner classes below. It outlives a single test, so the fixture empties it
// before each one.
std::vector<std::string> g_events;

// The letter makes every instantiation a separate type with a separate Singleton base, which is
// what gives A, B and C an Instance of their own.
template <char Name>
class Runner : public Singleton<Runner<Name>> {
public:
    Runner() { g_events.push_back(std::string("make ") + Name); }
    // Logged apart from the release, so a test can see whether objects are freed one by one or
    // only after the whole round of releases.
    ~Runner() override { g_events.push_back(std::string("free ") + Name); }
    // Records the release; the base release is what clears Instance.
    void Release() override {
        // The base call has to come first: the event below reads Instance, and would lose its "
        // (cleared)" ending if it were written earlier.
        Singleton<Runner<Name>>::Release();
        g_events.push_back(std::string("release ") + Name +
                           (Runner::Instance() == nullptr ? " (cleared)" : ""));
    }
};
using RunnerA = Runner<'A'>;
using RunnerB = Runner<'B'>;
using RunnerC = Runner<'C'>;

class Cacher : public DisposableSingleton<Cacher> {
public:
    // Records what Instance holds at the moment of disposal, which turns the order of the two
    // steps into text a test can compare.
    void Dispose() override {
        g_events.push_back(Cacher::Instance() == nullptr ? "dispose after clear"
                                                         : "dispose before clear");
    }
};

class CountingService : public PersistentSingleton<CountingService> {
public:
    CountingService() { ++made; }
    void StartUp() {
        // The flag kept by the base makes a repeated start return here, before the counter moves.
        if (Inited()) return;
        ++startUps;
        SetInited(true);
    }
    // Static, unlike startUps, because it is read and reset while no instance exists.
    inline static int made = 0;
    int startUps = 0;
};

// Makes another runner while it is being released.
class Rebuilder : public Singleton<Rebuilder> {
public:
    // Constructing a runner here registers it while ReleaseAll is still at work, which is the case
    // this class exists to produce.
    void Release() override {
        Singleton<Rebuilder>::Release();
        // Only the first release builds a runner. The flag is static and survives the object, so a
        // test must reset it before use.
        if (!rebuilt) {
            rebuilt = true;
            RunnerA::Construct();
        }
    }
    inline static bool rebuilt = false;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Releasing comes before clearing, since runners left over from elsewhere would write
        // their own release events into the log.
        SingletonManager::ReleaseAll();
        g_events.clear();
    }
    void TearDown() override { SingletonManager::ReleaseAll(); }
};

TEST_F(SingletonTest, ReleaseAllWithNothingRegisteredDoesNothing) {
    SingletonManager::ReleaseAll();
    EXPECT_EQ(SingletonManager::Count(), 0u);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(SingletonTest, ReleaseRunsInReverseOrderOfConstructionAndEmptiesEveryInstance) {
    RunnerA& a = RunnerA::Construct();
    RunnerB& b = RunnerB::Construct();
    // Registered between B and C but writes no events, so the count is 4 while the expected log
    // names only three runners.
    ResetRunner& reset = ResetRunner::Construct();
    RunnerC& c = RunnerC::Construct();
    EXPECT_EQ(RunnerA::Instance(), &a);
    EXPECT_EQ(RunnerB::Instance(), &b);
    EXPECT_EQ(ResetRunner::Instance(), &reset);
    EXPECT_EQ(RunnerC::Instance(), &c);
    ASSERT_EQ(SingletonManager::Count(), 4u);
    reset.PostInit();

    SingletonManager::ReleaseAll();

    EXPECT_EQ(RunnerA::Instance(), nullptr);
    EXPECT_EQ(RunnerB::Instance(), nullptr);
    EXPECT_EQ(ResetRunner::Instance(), nullptr);
    EXPECT_EQ(RunnerC::Instance(), nullptr);
    EXPECT_EQ(SingletonManager::Count(), 0u);
    // All three releases precede the first free, so a runner being released can still reach the
    // others; both rounds run from the newest to the oldest.
    const std::vector<std::string> expected = {
        "make A",
        "make B",
        "make C",
        "release C (cleared)",
        "release B (cleared)",
        "release A (cleared)",
        "free C",
        "free B",
        "free A",
    };
    EXPECT_EQ(g_events, expected);
    EXPECT_EQ(SingletonManager::ReleasedCount(), 0u);  // made with no scene: nothing keeps them
}

TEST_F(SingletonTest, EachRunnerClassHasItsOwnInstance) {
    RunnerA& a = RunnerA::Construct();
    EXPECT_EQ(RunnerA::Instance(), &a);
    EXPECT_EQ(RunnerB::Instance(), nullptr);
}

TEST_F(SingletonTest, ASecondConstructRegistersANewerObjectWithoutLookingAtTheFirst) {
    RunnerA& first = RunnerA::Construct();
    RunnerA& second = RunnerA::Construct();
    // The addresses must differ because the first object is still alive and registered, as the
    // count of 2 confirms.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(RunnerA::Instance(), &second);
    EXPECT_EQ(SingletonManager::Count(), 2u);
    SingletonManager::ReleaseAll();
    EXPECT_EQ(RunnerA::Instance(), nullptr);
}

TEST_F(SingletonTest, ReleasingAnOlderRunnerLeavesTheCurrentOne) {
    RunnerA& first = RunnerA::Construct();
    RunnerA& second = RunnerA::Construct();
    // A release clears Instance only when it points to the object being released; here it already
    // points to the second.
    first.Release();
    EXPECT_EQ(RunnerA::Instance(), &second);
}

TEST_F(SingletonTest, ADisposableRunnerIsDisposedAfterItsInstanceIsCleared) {
    Cacher::Construct();
    SingletonManager::ReleaseAll();
    EXPECT_EQ(g_events, std::vector<std::string>{"dispose after clear"});
    EXPECT_EQ(Cacher::Instance(), nullptr);
}

TEST_F(SingletonTest, ARunnerRegisteredDuringReleaseWaitsForTheNextRelease) {
    Rebuilder::rebuilt = false;
    Rebuilder::Construct();
    SingletonManager::ReleaseAll();
    // The one registered runner is the RunnerA built during the release; the Rebuilder itself is
    // gone from the list.
    EXPECT_EQ(SingletonManager::Count(), 1u);
    EXPECT_NE(RunnerA::Instance(), nullptr);
}

TEST(PersistentSingletonTest, TheServiceIsMadeOnFirstReadAndStartsOnce) {
    // A service outlives the test that made it, so any earlier one is destroyed before the checks
    // on first use, and the counter is reset after that.
    CountingService::DestroyInstanceForTests();
    CountingService::made = 0;
    EXPECT_FALSE(CountingService::Exists());
    CountingService& first = CountingService::Instance();
    CountingService& second = CountingService::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CountingService::made, 1);
    // A start-up sequence that runs again starts the service only once.
    first.StartUp();
    second.StartUp();
    EXPECT_EQ(first.startUps, 1);
    EXPECT_TRUE(first.Inited());
    // A release of the runners does not touch services.
    SingletonManager::ReleaseAll();
    EXPECT_EQ(&CountingService::Instance(), &first);
    CountingService::DestroyInstanceForTests();
}

}  // namespace
}  // namespace delve
