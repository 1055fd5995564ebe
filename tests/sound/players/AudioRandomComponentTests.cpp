// Random players: the pick, the count, the loop and its end.
#include <gtest/gtest.h>

#include "platform/engine/random/RandomScripted.h"
#include "sound/players/AudioGroupComponent.h"
#include "sound/players/AudioRandomComponent.h"
#include "sound/players/AudioRandomSimpleComponent.h"
#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

// Shared set-up for these tests. Tests that need an exact pick or pause open a RandomScope on
// script; the others run on unscripted draws and check only what holds for whichever child is
// picked.
class RandomTest : public testing::SoundTest {
protected:
    // A random player with children playing clips "c0", "c1", ... (4 voices each).
    AudioRandomComponent& Random(int children,
                                 std::function<void(AudioRandomComponent&)> more = {}) {
        GameObject& o = Inactive("Random");
        auto& r = o.AddComponent<AudioRandomComponent>();
        for (int i = 0; i < children; ++i) {
            GameObject& c = Inactive("Child" + std::to_string(i), &o);
            auto& p = c.AddComponent<AudioComponent>();
            p.m_audioClip = Clip("c" + std::to_string(i));
            p.m_maxInstances = 4;
            // A child has to go on starting its clip once its four voices are taken: the 3000-play
            // test expects over 850 starts from each.
            p.m_stealingBehaviour = STEALINGBEHAVIOUR::StealOldest;
            c.SetActive(true);
        }
        // The settings go in before the player wakes, so it never runs with its loop or delay
        // fields half set.
        if (more) more(r);
        Wake(o);
        Step();
        return r;
    }
    // Adds up starts over "c0" to "c(children-1)", so pass the same number that was given to
    // Random().
    std::size_t AllStarts(int children) {
        std::size_t n = 0;
        for (int i = 0; i < children; ++i) n += Starts("c" + std::to_string(i));
        return n;
    }
    engine::RandomScripted script;
};

TEST_F(RandomTest, PlaysTheChildAtTheDrawnIndexAndCountsEachPick) {
    AudioRandomComponent& r = Random(3);
    // Opened after Random() has done its set-up, so the queued picks are met by the Play calls
    // alone.
    engine::RandomScope scope(script);
    for (int pick : {2, 0, 2}) {
        script.PushInt(pick);
        r.Play(nullptr);
    }
    EXPECT_EQ(Starts("c0"), 1u);
    EXPECT_EQ(Starts("c1"), 0u);
    EXPECT_EQ(Starts("c2"), 2u);
    EXPECT_EQ(r.m_timesPlayed, 3);
    // The upper bound is exclusive: with three children the draw can give 0, 1 or 2.
    for (const auto& range : script.IntRanges()) EXPECT_EQ(range.maxExclusive, 3);
}

TEST_F(RandomTest, EachChildIsPickedAboutAThirdOfTheTime) {
    AudioRandomComponent& r = Random(3);
    for (int i = 0; i < 3000; ++i) r.Play(nullptr);
    for (int i = 0; i < 3; ++i) {
        const auto n = static_cast<int>(Starts("c" + std::to_string(i)));
        // The expected count is 3000 / 3 = 1000 with a standard deviation of about 26, so a margin
        // of 150 makes a chance failure very unlikely.
        EXPECT_GT(n, 850) << i;
        EXPECT_LT(n, 1150) << i;
    }
}

TEST_F(RandomTest, WithoutChildrenItPlaysAndCountsNothing) {
    AudioRandomComponent& r = Random(0);
    r.Play(nullptr);
    EXPECT_EQ(r.m_timesPlayed, 0);
}

TEST_F(RandomTest, ALoopPlaysAtOnceThenAfterEachRandomPause) {
    AudioRandomComponent& r = Random(1, [](AudioRandomComponent& c) {
        c.m_loop = true;
        c.m_minDelayRandomisation = 0.25f;
        c.m_maxDelayRandomisation = 0.5f;
    });
    engine::RandomScope scope(script);
    script.PushInt(0);
    // A looping Play draws the child's index and also the pause that follows it. 0.25 s is 16
    // steps of 1/64 s.
    script.PushFloat(0.25f);
    r.Play(nullptr);
    EXPECT_EQ(AllStarts(1), 1u);
    EXPECT_EQ(script.FloatRanges().at(0).min, 0.25f);
    EXPECT_EQ(script.FloatRanges().at(0).max, 0.5f);
    // Queued before the pause runs out, because the next start draws again inside Step. This 0.5 s
    // is the pause after the second start: 31 steps stay silent and the 32nd plays.
    script.PushInt(0);
    script.PushFloat(0.5f);
    Step(15);
    EXPECT_EQ(AllStarts(1), 1u);
    Step();  // 16/64 s
    EXPECT_EQ(AllStarts(1), 2u);
    script.PushInt(0);
    script.PushFloat(0.5f);
    Step(31);
    EXPECT_EQ(AllStarts(1), 2u);
    Step();
    EXPECT_EQ(AllStarts(1), 3u);
}

TEST_F(RandomTest, TheLoopLimitIsReadOnlyWhenPlayStarts) {
    AudioRandomComponent& r = Random(2, [](AudioRandomComponent& c) {
        c.m_loop = true;
        c.m_numberOfLoops = 2;
        c.m_minDelayRandomisation = c.m_maxDelayRandomisation = 0.125f;
    });
    r.Play(nullptr);
    Step(64);  // a started loop goes on past two plays
    // A pause of 0.125 s is 8 steps, so 64 steps leave room for well over two plays.
    EXPECT_GT(r.m_timesPlayed, 2);
    r.Stop(nullptr);
    // Stop does not reset the count, so the next Play finds it already above the limit of 2.
    const int played = r.m_timesPlayed;
    r.Play(nullptr);  // more than two plays made: one child only
    Step(64);
    EXPECT_EQ(r.m_timesPlayed, played + 1);
    EXPECT_EQ(r.RunningLoops(), 0u);
}

TEST_F(RandomTest, StopDuringThePauseEndsTheLoopAndAPlayStartsExactlyOneAnew) {
    AudioRandomComponent& r = Random(1, [](AudioRandomComponent& c) {
        c.m_loop = true;
        c.m_minDelayRandomisation = c.m_maxDelayRandomisation = 0.25f;
    });
    r.Play(nullptr);
    r.Play(nullptr);  // a second loop beside the first
    EXPECT_EQ(r.RunningLoops(), 2u);
    // Four of the pause's 16 steps, so both loops are still waiting when Stop comes.
    Step(4);
    r.Stop(nullptr);
    EXPECT_FALSE(r.m_looping);
    EXPECT_EQ(r.RunningLoops(), 0u);
    Step(64);
    // One immediate play from each Play call. Four pauses' worth of steps would show any loop that
    // outlived Stop.
    EXPECT_EQ(r.m_timesPlayed, 2);
    r.Play(nullptr);
    EXPECT_EQ(r.RunningLoops(), 1u);
    Step(16);
    EXPECT_EQ(r.m_timesPlayed, 4);  // one at the play, one after the pause
}

TEST_F(RandomTest, StopReachesTheChildren) {
    AudioRandomComponent& r = Random(2);
    r.Play(nullptr);
    r.Play(nullptr);
    Step();
    // Without this, the final check would also pass if nothing had ever sounded.
    ASSERT_FALSE(heard().Audible().empty());
    r.Stop(nullptr);
    Step();
    EXPECT_TRUE(heard().Audible().empty());
}

TEST_F(RandomTest, RandomClipPlayersAndGroupsAreNotItsChildren) {
    GameObject& o = Inactive("Random");
    auto& r = o.AddComponent<AudioRandomComponent>();
    GameObject& simple = Inactive("Simple", &o);
    simple.AddComponent<AudioRandomSimpleComponent>().m_audioClip = {Clip("s")};
    simple.SetActive(true);
    GameObject& group = Inactive("Group", &o);
    group.AddComponent<AudioGroupComponent>();
    group.SetActive(true);
    GameObject& nested = Inactive("Nested", &o);
    nested.AddComponent<AudioRandomComponent>();
    nested.SetActive(true);
    Wake(o);
    Step();
    // Only the nested random player is counted.
    EXPECT_EQ(r.ChildCount(), 1u);
    EXPECT_FALSE(r.RegisterComponent(simple));
    EXPECT_TRUE(r.ChildComponent(nested));
    // The nested player has no children and stays silent. Were "Simple" a child, 20 even picks
    // would almost surely hit it.
    for (int i = 0; i < 20; ++i) r.Play(nullptr);
    EXPECT_EQ(Starts("s"), 0u);
}

TEST_F(RandomTest, ADisabledPlayerLeavesItButADisabledRandomPlayerStays) {
    GameObject& o = Inactive("Random");
    auto& r = o.AddComponent<AudioRandomComponent>();
    GameObject& player = Inactive("Player", &o);
    player.AddComponent<AudioComponent>();
    player.SetActive(true);
    GameObject& nested = Inactive("Nested", &o);
    nested.AddComponent<AudioRandomComponent>();
    nested.SetActive(true);
    Wake(o);
    Step();
    ASSERT_EQ(r.ChildCount(), 2u);
    player.SetActive(false);
    nested.SetActive(false);
    // Checked with no Step in between: the plain player has to leave as soon as it is deactivated.
    EXPECT_EQ(r.ChildCount(), 1u);
    EXPECT_TRUE(r.ChildComponent(nested));
}

TEST_F(RandomTest, ItPassesVolumeAndPitchToItsChildren) {
    AudioRandomComponent& r = Random(1);
    r.m_volume = 0.5f;
    r.SetPitch(4.0f);
    Step();
    // The cast gives null if the child is not an AudioComponent, and the assert then ends the test
    // before the pointer is used.
    auto* child = dynamic_cast<AudioComponent*>(r.ChildComponent(*r.gameObject().GetChild(0)));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_parentVolume, 0.5f);
    // The pitch of 4 arrives capped at 3, while the volume arrives unchanged.
    EXPECT_EQ(child->m_parentPitch, 3.0f);
}

}  // namespace
}  // namespace delve
