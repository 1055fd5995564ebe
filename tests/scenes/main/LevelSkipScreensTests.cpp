// The level skips in "Main": the row shows once skips are open, its small-skip button moves the
// run 30 chunks ahead for its gems once, and the skip sequence shows its popups in turn.
#include "scenes/main/LevelSkipScreens.h"

#include <gtest/gtest.h>

#include <string>

#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/ui/components/OneAtATimeButton.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "world/skips/LevelSkipRunner.h"

namespace delve {
namespace {

using engine::GameObject;

// Follows a level skip from its button to the popups of its sequence. The fixture starts from the
// shipped tables and a new game, and a test changes the record before it enters "Main", so that
// the scene is built over those values. One test leaves the record as it is and finds the row off,
// the other gives it prestiges and gems and presses the button.
class LevelSkipScreensTest : public testing::SceneFlowTest {
protected:
    LevelSkipScreensTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
    }
    ~LevelSkipScreensTest() override {
        OneAtATimeButton::pressed = false;
        NewGame::Fill(PlayerData::Instance(), 0);
    }
    void EnterMain() {
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
        engine.StepFrames(2);
    }
    // Looked up through the canvas, because the first test needs the row while it is switched off.
    GameObject* Row() { return engine.FindObject("Canvas")->Find("LevelSkip"); }
    // The caller names the holder by a pointer to member. Null means either that the registry has
    // no such holder or that its popup has not been made yet.
    static GameObject* Popup(engine::Ref<UIPopupManager> BindingManager::*holder) {
        UIPopupManager* manager = (BindingManager::Instance()->*holder).Get();
        return manager != nullptr ? manager->m_popup.Get() : nullptr;
    }
};

TEST_F(LevelSkipScreensTest, TheRowWaitsForTheFirstPrestige) {
    EnterMain();
    ASSERT_NE(Row(), nullptr);
    EXPECT_FALSE(Row()->activeSelf());
}

TEST_F(LevelSkipScreensTest, TheSmallSkipButtonSkipsOnceAndThePopupsFollowTheSequence) {
    PlayerData& data = PlayerData::Instance();
    data.LifetimePrestiges.Value(2);
    data.Gems.Value(120);
    io::LogCapture log;
    EnterMain();
    ASSERT_TRUE(Row()->activeSelf());
    const int start = data.MainChunk.Value();
    ui::Button* small = Row()->Find("Small")->GetComponent<ui::Button>();
    ASSERT_TRUE(small->Press());
    EXPECT_EQ(data.MainChunk.Value(), start + 30);
    EXPECT_EQ(data.Gems.Value(), 70);
    engine.Step();
    // The step before has ended the frame of the first press, and the 70 gems left would still
    // cover the 50 just paid. The refusal therefore comes from the skip being used up.
    EXPECT_FALSE(small->Press()) << "one small skip per prestige";
    EXPECT_EQ(data.Gems.Value(), 70);
    GameObject* loading = Popup(&BindingManager::GoatLoadingParent);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(Popup(&BindingManager::GoatSuccessParent), nullptr);
    // 4.6 s at 60 frames a second, about 276 frames, by which time the success popup has followed
    // the loading one.
    engine.StepFrames(static_cast<int>(4.6 * 60));
    GameObject* success = Popup(&BindingManager::GoatSuccessParent);
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(success->activeSelf());
    EXPECT_NE(success->Find("Value")->GetComponent<ui::Text>()->text(), "0");
    EXPECT_FALSE(LevelSkipRunner::Instance()->SkippingLevels.Value());
    EXPECT_TRUE(log.Messages(io::LogLevel::Error).empty()) << log.Messages(io::LogLevel::Error)[0];
}

}  // namespace
}  // namespace delve
