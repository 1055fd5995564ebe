// The tutorial in "Main" from a new game over the shipped tables, played as a player plays it:
// taps on the blocks through the main camera, the hero and skill buttons, the goal panel's
// buttons, a level skip and a prestige. The goal on the panel follows each step 3 s later.
#include "scenes/main/GoalHud.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/registries/BindingManager.h"
#include "core/ui/components/OneAtATimeButton.h"
#include "economy/goals/PlayerGoalCollectionRunner.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "scenes/world/ChunkTemplates.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/ChunkRunner.h"
#include "world/skips/LevelSkipRunner.h"

namespace delve {
namespace {

using engine::GameObject;

constexpr int kFramesPerSecond = 60;

class GoalHudTest : public testing::SceneFlowTest {
protected:
    GoalHudTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
        for (int c = scenes::kFirstHandmadeChunk; c <= scenes::kLastHandmadeChunk; ++c)
            engine.Resources().RegisterText(scenes::ChunkLayoutPath(c), ShippedLayout(c));
    }
    ~GoalHudTest() override {
        OneAtATimeButton::pressed = false;
        NewGame::Fill(PlayerData::Instance(), 0);
    }

    static std::string ShippedLayout(int chunk) {
        std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/chunks/Chunk" +
                         std::to_string(chunk) + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void EnterMain() {
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
        ASSERT_EQ(Active(), "Main");
        engine.StepFrames(2);
    }

    void Seconds(float seconds) {
        engine.StepFrames(static_cast<int>(seconds * kFramesPerSecond) + 1);
    }

    GameObject& At(const char* path) {
        GameObject* o = engine.FindObject(path);
        if (o == nullptr) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    std::string TextAt(const char* path) { return At(path).GetComponent<ui::Text>()->text(); }
    // Presses a button of the screen the way a tap does: once per frame at most.
    bool Press(const char* path) {
        engine.Step();
        return At(path).GetComponent<ui::Button>()->Press();
    }

    [[nodiscard]] static int Step() { return PlayerData::Instance().TutorialStep.Value(); }

    // The hero list covers the playfield; it is folded away while the player taps blocks.
    void ShowHeroes(bool shown) {
        if (!heroes) heroes = &At("Canvas/Heroes");
        heroes->SetActive(shown);
    }

    void TapAt(const engine::Vector3& at) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        engine::Input::TouchDown(0, {screen.x, screen.y});
        engine.Step();
        engine::Input::TouchUp(0, {screen.x, screen.y});
        engine.Step();
    }

    bool PressIfShown(const char* path) {
        GameObject* button = engine.FindObject(path);
        if (button == nullptr || !button->activeInHierarchy()) return false;
        engine.Step();
        return button->GetComponent<ui::Button>()->Press();
    }

    // Taps blocks of the chunk on the playfield `taps` times, or until the chunk is cleared.
    void TapBlocks(int taps) {
        ChunkRunner& chunks = *ChunkRunner::Instance();
        const int chunk = PlayerData::Instance().MainChunk.Value();
        constexpr int kLongestCameraWait = 120;  // frames: longer than the camera's move
        int coveredFrames = 0;
        for (int tap = 0; tap < taps && PlayerData::Instance().MainChunk.Value() == chunk; ++tap) {
            // A beaten boss's panel: collect its reward or take the freed companion; after a
            // node's last boss the world map, from which the player travels on.
            if (PressIfShown("Canvas/BossSuccess/BossRewardPanel/Collect") ||
                PressIfShown("Canvas/BossSuccess/FreedCompanionPanel/AddToTeam") ||
                PressIfShown("Canvas/Screens/MapPanel/CloseMap")) {
                continue;
            }
            if (chunks.Blocks().empty()) {
                // The boss stands alone once its arena's blocks are broken.
                if (const auto* boss =
                        dynamic_cast<const engine::Component*>(chunks.BossBlock.Value())) {
                    const engine::Collider* collider =
                        boss->GetComponentInChildren<engine::Collider>();
                    TapAt(collider != nullptr ? collider->bounds().center
                                              : boss->transform().position());
                } else {
                    engine.Step();
                }
                continue;
            }
            // The first block in view that no piece of the interface covers.
            std::optional<engine::Vector3> target;
            for (const BlockController* block : chunks.Blocks()) {
                const engine::Collider* collider =
                    block->GetComponentInChildren<engine::Collider>();
                const engine::Vector3 at =
                    collider != nullptr ? collider->bounds().center : block->transform().position();
                const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
                if (!ui::EventSystem::IsPointOverInterface({screen.x, screen.y})) {
                    target = at;
                    break;
                }
            }
            // While the camera moves on to a new chunk, its blocks may still stand under the
            // counters at the top: a player waits for them to come into the open, and closes a
            // popup that has opened over them.
            if (!target) {
                ClosePopups();
                if (++coveredFrames > kLongestCameraWait) {
                    ADD_FAILURE() << "every block is under the interface";
                    return;
                }
                ClosePopups();
                continue;
            }
            coveredFrames = 0;
            TapAt(*target);
        }
    }

    // Clears chunks by taps until the run stands on `chunk`, buying main-hero levels with the
    // coins between chunks as a player does. False when it gets stuck.
    bool PlayTo(int chunk) {
        int stalls = 0;
        while (PlayerData::Instance().MainChunk.Value() < chunk) {
            const int before = PlayerData::Instance().MainChunk.Value();
            ClosePopups();
            ShowHeroes(false);
            TapBlocks(4000);
            ShowHeroes(true);
            LevelTheTeam();
            if (PlayerData::Instance().MainChunk.Value() == before) {
                // A lost boss: the retry chunks paid for levels; fight it again.
                if (++stalls <= 5 && PressIfShown("Canvas/BossFightAgain/FightAgain")) continue;
                ADD_FAILURE() << "stuck on chunk " << before << " with "
                              << ChunkRunner::Instance()->Blocks().size() << " blocks, health "
                              << ChunkRunner::Instance()->CurrentChunkHealth.Value().ToDouble();
                return false;
            }
            stalls = 0;
            ++chunksPlayed;
        }
        return true;
    }

    // Buys levels with the coins between chunks as a player does: the main hero first, then
    // every companion on the list.
    void LevelTheTeam() {
        const int count = static_cast<int>(Economies::Instance().Heroes()->size());
        for (int h = 0; h < count; ++h) {
            // The list shows the latest heroes found and the next one.
            const std::string path = "Canvas/Heroes/Hero" + std::to_string(h) + "/Upgrade";
            while (PressIfShown(path.c_str())) {
            }
        }
    }

    int chunksPlayed = 0;
    engine::Ref<GameObject> heroes;
    engine::RandomScope random{20261229};
};

TEST_F(GoalHudTest, TheShippedTutorialIsPlayedToItsEndAndThePanelFollowsEachStepLater) {
    EnterMain();
    TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance();
    ASSERT_NE(tutorial, nullptr);
    const int rows = static_cast<int>(Economies::Instance().TutorialGoals()->size());
    ASSERT_EQ(rows, 14);
    ASSERT_EQ(Step(), 0);
    EXPECT_EQ(TextAt("Canvas/Goal/Title"), "") << "nothing shown for the first 3 s";
    Seconds(3.0f);
    EXPECT_EQ(TextAt("Canvas/Goal/Title"), "Welcome");

    // The opening map is closed first: the player travels on to the first chunk, and the
    // tutorial waits for its welcome to be acknowledged.
    ASSERT_TRUE(Press("Canvas/Screens/MapPanel/CloseMap"));
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 1) << "off to the first chunk";
    EXPECT_EQ(Step(), 0);

    // Welcome: the player acknowledges it on the panel.
    ASSERT_TRUE(Press("Canvas/Goal/Next"));
    Seconds(0.1f);
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(TextAt("Canvas/Goal/Title"), "Welcome") << "the panel lags behind the step";
    EXPECT_FALSE(Press("Canvas/Goal/Next")) << "the next goal is not acknowledged by a button";
    Seconds(3.0f);
    EXPECT_EQ(TextAt("Canvas/Goal/Title"), "TapBlocks");
    EXPECT_EQ(TextAt("Canvas/Goal/Progress"), "0/15");

    // Tap blocks 15 times.
    ChunkRunner::Instance()->StartAdventure();
    Seconds(1.0f);
    ShowHeroes(false);
    TapBlocks(15);
    Seconds(3.1f);
    EXPECT_EQ(Step(), 2);
    ASSERT_TRUE(PlayTo(2));
    // Three levels of the main hero, from the coins of the blocks.
    for (int i = 0; i < 3 && Step() == 2; ++i) {
        ASSERT_TRUE(PlayTo(PlayerData::Instance().MainChunk.Value() + 1));
        Seconds(3.1f);
    }
    EXPECT_GE(Step(), 3);
    // Reach chunks 3 and 5; the first companion comes with chunk 5.
    ASSERT_TRUE(PlayTo(5));
    Seconds(9.5f);  // three goals already reached pass one per 3 s
    EXPECT_EQ(Step(), 6);

    // Five levels of the first companion, then ten of the main hero.
    while (Step() == 6) {
        ASSERT_TRUE(PlayTo(PlayerData::Instance().MainChunk.Value() + 1));
        while (Press("Canvas/Heroes/Hero1/Upgrade")) {
        }
        Seconds(3.1f);
    }
    while (Step() == 7) {
        ASSERT_TRUE(PlayTo(PlayerData::Instance().MainChunk.Value() + 1));
        Seconds(3.1f);
    }
    EXPECT_EQ(Step(), 8);
    // The auto-mine skill, unlocked by the main hero's level.
    ASSERT_TRUE(Press("Canvas/Skills/AutoMine/Actions/Activate"));
    Seconds(3.1f);
    EXPECT_EQ(Step(), 9);
    // Chunks 10, 15 and 20, and on to the chunk from which a prestige is allowed.
    ASSERT_TRUE(PlayTo(PrestigeRunner::Instance()->PrestigeRequirement.Value()));
    Seconds(3.1f);
    ASSERT_EQ(Step(), 12);
    EXPECT_EQ(TextAt("Canvas/Goal/Title"), "Prestige");

    // Every star reached is claimed on the panel, one claim per tap, each paying its row.
    const auto& rewards = *Economies::Instance().PlayerGoalRewards();
    auto paidFor = [&rewards](int claimed) {
        int gems = 0;
        for (int k = 0; k < claimed; ++k)
            gems += rewards[std::min<std::size_t>(k, rewards.size() - 1)].GemReward;
        return gems;
    };
    const int gemsBefore = PlayerData::Instance().Gems.Value();
    int claims = 0;
    while (Press("Canvas/Goal/Claim")) ++claims;
    int expected = 0;
    for (const auto& goal : tutorial->TutorialGoalRunners) {
        if (goal->GoalConfig.Index < 12) {
            EXPECT_EQ(goal->GoalState->ClaimedStars.Value(), 1) << goal->GoalConfig.ID;
        }
        expected += paidFor(goal->GoalState->ClaimedStars.Value());
    }
    for (const auto& goal : PlayerGoalCollectionRunner::Instance()->PlayerGoalRunners)
        expected += paidFor(goal->GoalState->ClaimedStars.Value());
    EXPECT_GE(claims, 12);
    EXPECT_EQ(PlayerData::Instance().Gems.Value(), gemsBefore + expected);
    EXPECT_FALSE(PlayerGoalClaimRunner::Instance()->ClaimAvailable.Value());

    // The prestige ends the chain on its last row, which stands for the finished tutorial.
    std::vector<std::string> saves;
    PrestigeRunner::Instance()->SetSaveRequest(
        [&saves](const std::string& reason) { saves.push_back(reason); });
    PrestigeRunner::Instance()->StartPrestigeSequence();
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        if (PlayerData::Instance().LifetimePrestiges.Value() == 1) break;
        engine.Step();
    }
    ASSERT_EQ(PlayerData::Instance().LifetimePrestiges.Value(), 1);
    EXPECT_EQ(saves, std::vector<std::string>{"prestige_1"});
    EXPECT_EQ(Step(), rows - 1);
    EXPECT_TRUE(tutorial->TutorialsDone.Value());
    EXPECT_EQ(TextAt("Canvas/Goal/Title"), "Prestige");
    Seconds(3.0f);
    EXPECT_EQ(TextAt("Canvas/Goal/Title"), "Done");
    Seconds(10.0f);
    EXPECT_EQ(Step(), rows - 1) << "the last goal never completes by itself";
}

}  // namespace
}  // namespace delve
