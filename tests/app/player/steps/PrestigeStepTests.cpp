// When the scripted player gives a run up: after kStallSeconds on one chunk, counted outside
// boss fights (a fight has its own limit, and a lost one is fought again), and only through the
// prestige button.
#include "app/player/steps/PrestigeStep.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "state/record/PlayerData.h"
#include "tests/app/player/PlayerTestKit.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::app::player {
namespace {

constexpr int kFramesPerSecond = 60;

class PrestigeStepTest : public ui::testing::UiFixture {
protected:
    PrestigeStepTest() {
        Panel("Prestige", 100, 100, 200, 100).gameObject().AddComponent<ui::Button>();
        bossTimer = &Panel("BossTimer", 400, 1500, 300, 100).gameObject();
        bossTimer->SetActive(false);
        PlayerData::Instance().MainChunk.Value(80);
    }
    ~PrestigeStepTest() override { PlayerData::Instance().MainChunk.Value(0); }

    // Plays `seconds` as the player does, a frame at a time; true when the step pressed the
    // prestige button.
    bool Play(double seconds) {
        bool pressed = false;
        const auto frames = static_cast<int>(seconds * kFramesPerSecond);
        for (int i = 0; i < frames; ++i) {
            if (kit.Frame(step, 1.0 / kFramesPerSecond)) pressed = true;
        }
        return pressed;
    }

    engine::GameObject* bossTimer = nullptr;
    testing::PlayerKit kit{engine};
    PrestigeStep step;
};

TEST_F(PrestigeStepTest, ARunIsGivenUpAfterTheStallSecondsOnOneChunkAndNotBefore) {
    EXPECT_FALSE(Play(PrestigeStep::kStallSeconds - 1.0));
    EXPECT_TRUE(Play(2.0));
    EXPECT_EQ(kit.stats.prestigesTaken, 1);
}

TEST_F(PrestigeStepTest, TheSecondsOfABossFightAreNotCounted) {
    EXPECT_FALSE(Play(30.0));
    bossTimer->SetActive(true);
    EXPECT_FALSE(Play(65.0)) << "a fight it may still win was given up";
    bossTimer->SetActive(false);
    EXPECT_FALSE(Play(PrestigeStep::kStallSeconds - 30.0 - 1.0));
    EXPECT_TRUE(Play(2.0));
    EXPECT_EQ(kit.stats.prestigesTaken, 1);
}

TEST_F(PrestigeStepTest, ANewChunkStartsTheCountAgain) {
    EXPECT_FALSE(Play(PrestigeStep::kStallSeconds - 10.0));
    PlayerData::Instance().MainChunk.Value(81);
    EXPECT_FALSE(Play(PrestigeStep::kStallSeconds - 10.0));
    EXPECT_TRUE(Play(12.0));
}

}  // namespace
}  // namespace delve::app::player
