// The prestige requirement and the sequence of phases with its timing, count and save.
#include "economy/prestige/PrestigeRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifetimes/RoutineHostBehaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Records what the runner announces: the phases with their frame numbers, and the reasons of its
// save requests. The state is filled in before the runner is constructed, and the host behaviour
// carries the timed sequence.
class PrestigeRunnerTest : public testing::EconomyTest {
protected:
    PrestigeRunnerTest() {
        // The number of lifetime gears is the index into this list: 0 gears require 30, 2 gears
        // require 50.
        GameSettings::Instance().PrestigeRequirements = {30, 40, 50, 60, 70};
        Data().LifetimeGears.Value(0);
        // Starting from 2 makes a finished sequence count as 3, which also shows up in the save
        // reason.
        Data().LifetimePrestiges.Value(2);
        // Chunk 35 lies between the first two requirements, so a prestige is allowed with no gears
        // and refused from the first gear on.
        Data().MainChunk.Value(35);
        prestige = &PrestigeRunner::Construct();
        prestige->SetSaveRequest([this](const std::string& reason) { saves.push_back(reason); });
        prestige->PrestigeTriggered
            .Subscribe([this](PrestigeOrder phase) {
                // The frame number is kept because two of the phases must arrive within a single
                // frame.
                phases.push_back({phase, engine::Time::frameCount()});
            })
            .AddTo(subscriptions);
        host = &engine::GameObject::Create("Host").AddComponent<RoutineHostBehaviour>();
    }
    // The subscription's callback writes into this fixture, so it is cut off before the members go
    // away.
    ~PrestigeRunnerTest() override { subscriptions.Dispose(); }

    struct Phase {
        PrestigeOrder order;
        int frame;
    };
    PrestigeRunner* prestige = nullptr;
    engine::Behaviour* host = nullptr;
    std::vector<Phase> phases;
    std::vector<std::string> saves;
    rx::CompositeDisposable subscriptions;
};

TEST_F(PrestigeRunnerTest, TheRequirementGrowsWithTheGearsEverOwned) {
    EXPECT_EQ(prestige->PrestigeRequirement.Value(), 30);
    EXPECT_TRUE(prestige->CanPrestige.Value());
    Data().LifetimeGears.Value(2);
    // Index 2 of the list gives 50, which chunk 35 does not reach, so permission is withdrawn as
    // soon as the gears change.
    EXPECT_EQ(prestige->PrestigeRequirement.Value(), 50);
    EXPECT_FALSE(prestige->CanPrestige.Value());
    Data().LifetimeGears.Value(7);  // past the list: its last entry
    EXPECT_EQ(prestige->PrestigeRequirement.Value(), 70);
    prestige->StartPrestigeSequence(*host);  // not allowed: ignored
    // With no sequence running the flag is true, so a refused start must leave it that way.
    EXPECT_TRUE(prestige->SequenceDone.Value());
    EXPECT_TRUE(phases.empty());
}

TEST_F(PrestigeRunnerTest, ThePhasesComeWithTheirTimingThenTheCountAndItsSave) {
    constexpr double kFrame = 0.1;
    prestige->StartPrestigeSequence(*host);
    // The first phase is broadcast inside the call itself, before a frame has passed.
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0].order, PrestigeOrder::PrestigeStart);
    EXPECT_FALSE(prestige->SequenceDone.Value());
    EXPECT_EQ(prestige->PrestigeBasecampCameraDelay, 1.0f);

    prestige->StartPrestigeSequence(*host);  // a second request while one runs: ignored
    int frames = 0;
    // The limit of 100 frames ends the loop if the phases never come; the assertion after it then
    // fails.
    while (phases.size() < 3 && frames < 100) {
        engine.Step(kFrame);
        ++frames;
    }
    ASSERT_EQ(phases.size(), 3u);
    EXPECT_EQ(phases[1].order, PrestigeOrder::PrestigeInit);
    EXPECT_EQ(phases[2].order, PrestigeOrder::PrestigePost);
    EXPECT_EQ(phases[1].frame, phases[2].frame);  // the same frame
    // 3 s of frames, then one more.
    EXPECT_NEAR(frames * kFrame, 3.0 + kFrame, kFrame / 2);
    // Once the last two phases have come, the count has gone from 2 to 3, and the one save request
    // already names the new number.
    EXPECT_EQ(Data().LifetimePrestiges.Value(), 3);
    EXPECT_EQ(saves, std::vector<std::string>{"prestige_3"});

    // Four more seconds, longer than the 3.1 seconds a whole sequence takes, give a wrongly
    // accepted second request time to show itself.
    engine.StepFrames(40, kFrame);
    EXPECT_EQ(phases.size(), 3u);  // the ignored request started nothing
    EXPECT_EQ(prestige->PrestigeBasecampCameraDelay, 0.0f);
    EXPECT_FALSE(prestige->SequenceDone.Value());  // until the bag screen is done
    // The runner does not finish by itself. This call from outside sets the flag back.
    prestige->CompletePrestigeSequence();
    EXPECT_TRUE(prestige->SequenceDone.Value());
}

TEST_F(PrestigeRunnerTest, TheStripBehindTheCameraStartsWithTheSequenceOnItsHost) {
    std::vector<engine::Behaviour*> strips;
    std::size_t phasesAtStrip = 0;
    prestige->SetPrestigeStrip([&](engine::Behaviour& on) {
        strips.push_back(&on);
        // Noting the phase count inside the callback proves the order: 1 means that PrestigeStart
        // was already out when the strip began.
        phasesAtStrip = phases.size();
    });
    prestige->StartPrestigeSequence(*host);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0], host);
    EXPECT_EQ(phasesAtStrip, 1u) << "right after the start is broadcast";
    // Eight seconds of frames cover the whole sequence, so a strip started again by a later phase
    // would be counted.
    engine.StepFrames(80, 0.1);
    EXPECT_EQ(strips.size(), 1u) << "one strip per sequence";
}

}  // namespace
}  // namespace delve
