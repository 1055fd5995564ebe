#include "platform/sdk/ads/CorvaneClientLocal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/FrameLoop.h"

namespace delve::sdk {
namespace {

// A stand-in on a frame loop of its own, with the outcomes each show's callback heard.
class CorvaneClientLocalTest : public ::testing::Test {
protected:
    // Reserves the slot before the call, so that even an outcome delivered inside Show would have
    // a place to land. The callback keeps an index and not a reference, because later shows can
    // reallocate `heard`. While the shows of a test all go through this helper, the index also
    // matches the show's position in client.Shows().
    void Show(const std::string& placement) {
        const std::size_t index = heard.size();
        heard.emplace_back();
        client.Show(placement, {[this, index](AdOutcome outcome) {
                        if (heard[index].has_value()) ++repeats;
                        heard[index] = outcome;
                    }});
    }
    // Advances one second per frame; the count runs on through the test, so time does not go
    // backwards between calls.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++m_frame;
            loop.Advance(static_cast<double>(m_frame), static_cast<double>(m_frame), m_frame);
        }
    }

    rx::FrameLoop loop;
    CorvaneClientLocal client{loop};
    // An empty slot means the callback has not run, which differs from hearing Failed.
    std::vector<std::optional<AdOutcome>> heard;
    // Counts callbacks that ran a second time for the same show; it should stay 0.
    int repeats = 0;

private:
    std::int64_t m_frame = 0;
};

TEST_F(CorvaneClientLocalTest, ScriptedOutcomesReachTheirShowsInOrderOnALaterFrame) {
    struct Case {
        const char* name;
        std::vector<AdOutcome> general;
        std::vector<AdOutcome> drill;  // queued for "Drill" alone
        std::vector<const char*> shows;
        std::vector<std::optional<AdOutcome>> expected;
    };
    // In the second row "Drill" takes Finished from its own queue and then falls back to the
    // general Skipped. In the third, "A" leaves the outcome queued for "Drill" alone and takes the
    // general Failed.
    const std::vector<Case> cases = {
        {"one of each in order",
         {AdOutcome::Finished, AdOutcome::Skipped, AdOutcome::Failed},
         {},
         {"A", "B", "A"},
         {AdOutcome::Finished, AdOutcome::Skipped, AdOutcome::Failed}},
        {"the placement's queue comes first",
         {AdOutcome::Skipped},
         {AdOutcome::Finished},
         {"Drill", "Drill"},
         {AdOutcome::Finished, AdOutcome::Skipped}},
        {"a placement's queue is its own",
         {AdOutcome::Failed},
         {AdOutcome::Finished},
         {"A", "Drill"},
         {AdOutcome::Failed, AdOutcome::Finished}},
        {"without a script the ad stays open", {}, {}, {"A"}, {std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing comes first, so that the availability and the queues set below belong to this
        // case alone.
        client.Clear();
        heard.clear();
        client.SetDefaultAvailable(true);
        for (AdOutcome o : c.general) client.QueueOutcome(o);
        for (AdOutcome o : c.drill) client.QueueOutcome("Drill", o);
        for (const char* placement : c.shows) {
            Show(placement);
            EXPECT_FALSE(heard.back().has_value()) << "heard inside Show";
            // Delivers the outcome before the next show.
            Frame();
        }
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(client.ScriptedOutcomesLeft(), 0u);
    }
    EXPECT_EQ(repeats, 0);
}

TEST_F(CorvaneClientLocalTest, AvailabilityIsPerPlacementAndAShowWithoutAnAdFails) {
    client.SetAvailable("KeyChest", true);
    client.SetDefaultAvailable(false);
    client.QueueOutcome(AdOutcome::Finished);
    EXPECT_TRUE(client.IsReady("KeyChest"));
    // Asked twice on purpose: the counter below has to count the questions, including those
    // answered with no.
    EXPECT_FALSE(client.IsReady("Drill"));
    EXPECT_FALSE(client.IsReady("Drill"));
    EXPECT_EQ(client.ReadyQueries("Drill"), 2);
    EXPECT_EQ(client.ReadyQueries("TNT"), 0);

    // The refusal travels the same way as a real outcome: it is recorded, marked as not shown, and
    // heard on the next frame.
    Show("Drill");
    Frame();
    EXPECT_EQ(heard[0], AdOutcome::Failed);
    EXPECT_FALSE(client.Shows()[0].shown);
    EXPECT_EQ(client.ScriptedOutcomesLeft(), 1u) << "a refused show takes no scripted outcome";

    client.SetDefaultAvailable(true);
    client.SetAvailable("KeyChest", false);  // its own setting still wins
    EXPECT_TRUE(client.IsReady("Drill"));
    EXPECT_FALSE(client.IsReady("KeyChest"));
}

TEST_F(CorvaneClientLocalTest, OneAdAtATimeAndAnOpenAdEndsWhenCompleted) {
    // No outcome is queued in this test, so A stays on screen until it is completed by hand.
    client.SetDefaultAvailable(true);
    Show("A");
    Show("B");  // while A is on screen
    Frame();
    EXPECT_FALSE(heard[0].has_value());
    EXPECT_EQ(heard[1], AdOutcome::Failed);
    // The open ad is named by its position among the shows: 0 is A, 1 is the refused B, and 9 does
    // not exist.
    EXPECT_EQ(client.OpenAd(), 0u);

    EXPECT_FALSE(client.Complete(1, AdOutcome::Finished)) << "B was never shown";
    EXPECT_FALSE(client.Complete(9, AdOutcome::Finished));
    // Decides A's outcome and frees the screen at once, but the callback still waits for a frame.
    // A second outcome for the same show is refused in between, so the first one stands.
    EXPECT_TRUE(client.CompleteOpen(AdOutcome::Skipped));
    EXPECT_FALSE(client.Complete(0, AdOutcome::Finished)) << "its outcome is decided";
    EXPECT_FALSE(client.OpenAd().has_value()) << "closed once its outcome is decided";
    EXPECT_FALSE(heard[0].has_value()) << "delivered on a later frame";
    Frame();
    EXPECT_EQ(heard[0], AdOutcome::Skipped);
    const auto& record = client.Shows()[0];
    EXPECT_EQ(record.placement, "A");
    EXPECT_TRUE(record.shown);
    EXPECT_TRUE(record.delivered);
    EXPECT_EQ(repeats, 0);
}

TEST_F(CorvaneClientLocalTest, FinishEveryAdHoldsAnAdEverywhereAndFinishesUnlessScripted) {
    client.SetFinishEveryAd(true);
    // A scripted outcome goes before the switch, so the middle show is skipped while both "Drill"
    // shows finish.
    client.QueueOutcome("TNT", AdOutcome::Skipped);
    EXPECT_TRUE(client.IsReady("anything"));
    Show("Drill");
    Frame();
    Show("TNT");
    Frame();
    Show("Drill");
    Frame();
    EXPECT_EQ(heard, (std::vector<std::optional<AdOutcome>>{AdOutcome::Finished, AdOutcome::Skipped,
                                                            AdOutcome::Finished}));
}

TEST_F(CorvaneClientLocalTest, AnOutcomeLostWithTheFrameLoopDoesNotBlockTheNextAd) {
    client.SetFinishEveryAd(true);
    Show("A");
    // A's outcome was already decided, so its ad no longer holds the screen even though its
    // callback will not run. If closing waited for the delivery, B would be refused here.
    loop.Reset();  // a new engine starts over: the delivery is gone
    Show("B");
    Frame();
    EXPECT_FALSE(heard[0].has_value());
    EXPECT_EQ(heard[1], AdOutcome::Finished);
    EXPECT_TRUE(client.Shows()[1].shown);
}

TEST_F(CorvaneClientLocalTest, ResultsWaitTheSetNumberOfFrames) {
    client.SetDefaultAvailable(true);
    // Shown before frame 1, the ad is silent on frames 1 and 2 and is heard on frame 3.
    client.SetResultDelayFrames(3);
    client.QueueOutcome(AdOutcome::Finished);
    Show("A");
    Frame();
    Frame();
    EXPECT_FALSE(heard[0].has_value());
    Frame();
    EXPECT_EQ(heard[0], AdOutcome::Finished);
}

TEST_F(CorvaneClientLocalTest, ACallbackMayShowTheNextAd) {
    client.SetDefaultAvailable(true);
    client.QueueOutcome(AdOutcome::Skipped);
    client.QueueOutcome(AdOutcome::Finished);
    std::vector<AdOutcome> outcomes;
    // The second Show runs inside the delivery of the first. It succeeds because the first ad
    // closes before its callback runs; its own outcome then waits for the second frame.
    client.Show("A", {[&](AdOutcome first) {
                    outcomes.push_back(first);
                    client.Show("A", {[&](AdOutcome second) { outcomes.push_back(second); }});
                }});
    Frame();
    Frame();
    EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Skipped, AdOutcome::Finished}));
    EXPECT_TRUE(client.Shows()[1].shown) << "the first ad had closed";
}

TEST_F(CorvaneClientLocalTest, OutcomesNotDeliveredDieWithTheClient) {
    bool called = false;
    {
        // The loop outlives this client, so a delivery still scheduled on it must not reach the
        // callback once the client is gone.
        CorvaneClientLocal shortLived(loop);
        shortLived.SetFinishEveryAd(true);
        shortLived.Show("A", {[&](AdOutcome) { called = true; }});
    }
    Frame();
    EXPECT_FALSE(called);
}

TEST_F(CorvaneClientLocalTest, APlacementLoadsByItselfAfterItsLatencyAndAgainOnceUsedOrStale) {
    // Asked at 0, the ad is ready at 2 and stale at 2 + 5 = 7. The next load is ready by 9, the
    // show uses it up, and a third is ready at 11, which makes three requests.
    client.Script().SetZone("z", {true, 2.0, 5.0});
    client.SetFinishEveryAd(false);
    client.QueueOutcome(AdOutcome::Finished);
    EXPECT_FALSE(client.IsReady("z")) << "the first question starts the load";
    Frame();
    EXPECT_FALSE(client.IsReady("z"));
    Frame();
    EXPECT_TRUE(client.IsReady("z"));
    Frame(5);  // the ad loaded at 2 goes stale at 7
    EXPECT_FALSE(client.IsReady("z"));
    Frame(2);
    EXPECT_TRUE(client.IsReady("z"));
    Show("z");
    EXPECT_FALSE(client.IsReady("z")) << "used up: loading again";
    Frame(2);
    EXPECT_TRUE(client.IsReady("z"));
    EXPECT_EQ(client.Script().Requests(), (std::vector<std::string>{"z", "z", "z"}));
}

TEST_F(CorvaneClientLocalTest, ShowScriptsAndOutcomesTheLibraryDoesNotNameReachTheCallback) {
    // A value outside the named outcomes has to reach the callback unchanged, not be turned into
    // Failed.
    const auto other = static_cast<AdOutcome>(7);
    struct Case {
        std::optional<AdShowScript> script;
        std::optional<AdOutcome> outcome;  // queued instead of a script
        std::optional<AdOutcome> heard;
        bool shown;
    };
    // RewardAfterClose ends as Skipped because the single outcome is settled at the close, before
    // the reward comes. NotStarted is the one row that is recorded as not shown.
    const Case cases[] = {
        {AdShowScript::RewardThenClose, {}, AdOutcome::Finished, true},
        {AdShowScript::CloseWithoutReward, {}, AdOutcome::Skipped, true},
        {AdShowScript::RewardAfterClose, {}, AdOutcome::Skipped, true},
        {AdShowScript::NotStarted, {}, AdOutcome::Failed, false},
        {{}, other, other, true},
    };
    client.SetDefaultAvailable(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown ? "shown" : "not started");
        heard.clear();
        if (c.script) client.Script().QueueShow(*c.script);
        if (c.outcome) client.QueueOutcome(*c.outcome);
        Show("z");
        Frame();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], c.heard);
        EXPECT_EQ(client.Shows().back().shown, c.shown);
        // The default zone loads without delay, so a used or refused ad leaves the placement ready
        // for the next case.
        EXPECT_TRUE(client.IsReady("z")) << "loads again at once";
    }
}

TEST(CorvaneClient, TheBuiltInNetworkFinishesEveryAdAndAnInstalledOneTakesOver) {
    EXPECT_TRUE(CorvaneClient::Current().IsReady("any placement"));
    rx::FrameLoop loop;
    CorvaneClientLocal scripted(loop);
    CorvaneClient* previous = CorvaneClient::SetCurrent(&scripted);
    EXPECT_EQ(&CorvaneClient::Current(), &scripted);
    EXPECT_FALSE(CorvaneClient::Current().IsReady("any placement"));
    // Put back before `scripted` goes out of scope, since Current() would otherwise refer to a
    // destroyed client.
    CorvaneClient::SetCurrent(previous);
    EXPECT_NE(&CorvaneClient::Current(), &scripted);
}

}  // namespace
}  // namespace delve::sdk
