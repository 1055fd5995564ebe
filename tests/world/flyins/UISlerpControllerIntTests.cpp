// A screen element that sends as many reward particles as a bound int each time it is shown,
// after its delay.
#include "world/flyins/UISlerpControllerInt.h"

#include <gtest/gtest.h>

#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "tests/world/flyins/FlyInTesting.h"

namespace delve {
namespace {

// Being shown is what starts a launch here, so the test works by switching the card off and on.
TEST(UISlerpControllerIntTest, EachShowingSendsTheBoundAmountAfterTheDelay) {
    engine::Engine engine;
    NewGame::Fill(PlayerData::Instance(), 0);
    PlayerData::Instance().Gems.Value(3);
    PropertyManager::Construct().AddRootContext(PlayerData::Instance());
    engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    {
        io::LogCapture quiet;  // no sound registry here
        BindingManager::Construct();
    }
    testing::FlyInCounter gems(engine.Resources(), "UIGemsTarget");
    BindingManager::Instance()->UIGemsTarget = gems.target;
    engine::GameObject& card = engine::GameObject::Create("Card");
    // Kept hidden while its target and delay are set; otherwise the showing would begin before
    // they are in place.
    card.SetActive(false);
    auto& element = card.AddComponent<UISlerpControllerInt>("PlayerData", "Gems");
    element.m_slerpTarget = SlerpTargetEnum::UIGems;
    element.m_delay = 0.5f;
    card.SetActive(true);
    // 25 frames fall short of the half second, and the 10 after them pass it.
    engine.StepFrames(25);
    EXPECT_EQ(gems.Flying(), 0) << "the delay first";
    engine.StepFrames(10);
    EXPECT_EQ(gems.Flying(), 3);
    // Lets the first three particles arrive, so that the next count holds the second showing
    // alone.
    engine.StepFrames(200);
    PlayerData::Instance().Gems.Value(40);
    // Off and on again is a new showing, with its own delay, and it reads the amount anew: 40
    // gems, of which 10 are sent.
    card.SetActive(false);
    card.SetActive(true);
    engine.StepFrames(35);
    EXPECT_EQ(gems.Flying(), 10) << "at most its maximum";
    SingletonManager::ReleaseAll();
    BindingManager::Release();
}

}  // namespace
}  // namespace delve
