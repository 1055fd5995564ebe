// The prestige button of "Main" and the way out of the bag-opening screen: a prestige taken by
// its button ends on the bag-opening screen, whose button closes it and lets the next prestige
// be taken.
#include "scenes/main/PrestigeHud.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/RectTransform.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

class PrestigeHudTest : public testing::SceneFlowTest {
protected:
    PrestigeHudTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
        StartIn("Initialize");
        EXPECT_TRUE(FinishStartUp());
        engine.StepFrames(3);
        PutAwayTheOpeningMap();
    }

    // A press where a finger would press the button at `path`: false when it is not shown.
    bool Press(const char* path) {
        GameObject* button = engine.FindObject(path);
        if (button == nullptr) return false;
        const ui::Rect area = ui::RectTransform::Of(*button).WorldRect();
        ui::EventSystem::current()->Click(
            {area.x + area.width * 0.5f, area.y + area.height * 0.5f});
        return true;
    }

    static bool Interactable(GameObject* button) {
        return button != nullptr && button->GetComponent<ui::Button>()->IsInteractable();
    }

    static constexpr const char* kButton = "Canvas/PrestigeHolder/Prestige";
    static constexpr const char* kClose = "Canvas/Screens/PrestigeBagOpeningParent/Close";
};

TEST_F(PrestigeHudTest, APrestigeByTheButtonEndsOnTheBagScreenWhoseButtonLetsTheNextOneBeTaken) {
    io::LogCapture log;
    PrestigeRunner* prestige = PrestigeRunner::Instance();
    ASSERT_NE(prestige, nullptr);
    PlayerData& data = PlayerData::Instance();
    EXPECT_FALSE(Interactable(engine.FindObject(kButton))) << "the requirement is not reached";

    for (int taken = 1; taken <= 2; ++taken) {
        data.MainChunk.Value(prestige->PrestigeRequirement.Value());
        engine.Step();
        ASSERT_TRUE(Interactable(engine.FindObject(kButton))) << "prestige " << taken;
        ASSERT_TRUE(Press(kButton));
        // The sequence: its phases over six seconds, then the bag-opening screen.
        engine.StepFrames(7 * 60);
        EXPECT_EQ(data.LifetimePrestiges.Value(), taken);
        ASSERT_NE(engine.FindObject(kClose), nullptr) << "prestige " << taken;
        EXPECT_FALSE(prestige->SequenceDone.Value());
        ASSERT_TRUE(Press(kClose));
        engine.Step();
        EXPECT_TRUE(prestige->SequenceDone.Value()) << "prestige " << taken;
        EXPECT_EQ(engine.FindObject(kClose), nullptr) << "the bag screen stays open";
    }
    EXPECT_FALSE(log.Contains("while one runs")) << "a prestige was refused";
}

TEST_F(PrestigeHudTest, APopupOfTheScreensCoversTheButton) {
    GameObject* button = engine.FindObject(kButton);
    GameObject* screens = engine.FindObject("Canvas/Screens");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(screens, nullptr);
    const ui::Rect area = ui::RectTransform::Of(*button).WorldRect();
    const engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    ASSERT_TRUE(
        ui::EventSystem::current()->RaycastAll(centre).front().gameObject->IsChildOf(*button));
    // A popup over the whole screen, as the screens show them.
    ui::RectTransform& popup = ui::RectTransform::Create("Popup", screens);
    popup.StretchToParent();
    popup.gameObject().AddComponent<ui::Image>();
    EXPECT_EQ(ui::EventSystem::current()->RaycastAll(centre).front().gameObject.Get(),
              &popup.gameObject());
}

}  // namespace
}  // namespace delve
