// A screen element that sends as many reward particles as a bound big number, within its limits,
// when it is asked to.
#include "world/flyins/UISlerpControllerBigDouble.h"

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

// The element finds its amount by the names of a context and a property, and its icon through the
// registry. The player's record, the root context and the registry are therefore in place before
// the element is made.
TEST(UISlerpControllerBigDoubleTest, ItSendsTheBoundAmountWithinItsLimitsOnlyWhenAsked) {
    engine::Engine engine;
    NewGame::Fill(PlayerData::Instance(), 0);
    PropertyManager::Construct().AddRootContext(PlayerData::Instance());
    engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    {
        io::LogCapture quiet;  // no sound registry here
        BindingManager::Construct();
    }
    testing::FlyInCounter coins(engine.Resources(), "UICoinsTarget");
    BindingManager::Instance()->UICoinsTarget = coins.target;
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    auto& element = panel.AddComponent<UISlerpControllerBigDouble>("PlayerData", "Coins");
    element.m_slerpTarget = SlerpTargetEnum::UICoins;
    element.m_min = 5;
    element.m_max = 10;
    engine.StepFrames(2);
    EXPECT_EQ(coins.Flying(), 0) << "not on being shown";
    struct Case {
        double coins;
        int sent;
    };
    // 3 is raised to the minimum of 5 and 250 is cut to the maximum of 10. Between the limits the
    // fraction is dropped: 7.4 sends 7, and 6.5 sends 6, not 7.
    const Case cases[] = {{3.0, 5}, {250.0, 10}, {7.4, 7}, {6.5, 6}};
    for (const Case& c : cases) {
        PlayerData::Instance().Coins.Value(BigDouble(c.coins));
        engine.StepFrames(200);  // the last ones have arrived
        // Starting from none in flight makes the count below belong to this case alone.
        ASSERT_EQ(coins.Flying(), 0);
        element.OnSlerp();
        engine.Step();
        EXPECT_EQ(coins.Flying(), c.sent) << c.coins;
    }
    // Released here, while the local engine still exists.
    SingletonManager::ReleaseAll();
    BindingManager::Release();
}

}  // namespace
}  // namespace delve
