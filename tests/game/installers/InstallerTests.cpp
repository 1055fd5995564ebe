// The gamble and editor installers as the scene flow drives them, and subtrees that install
// themselves.
#include <gtest/gtest.h>

#include "core/binding/InstallContextsOnStart.h"
#include "core/binding/ParameterRunnerContext.h"
#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/hints/NotEnoughGemsRunner.h"
#include "economy/wallet/FundRunner.h"
#include "game/installers/GamblingInstaller.h"
#include "game/installers/MainInstaller.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/sdk/ads/AdColonyClientLocal.h"
#include "services/ads/cachers/AdNetworkCachers.h"
#include "services/ads/providers/AdColonyProvider.h"
#include "state/record/PlayerData.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "world/editor/ARInstaller.h"

namespace delve {
namespace {

class InstallerTest : public testing::SceneFlowTest {
protected:
    void StartUp() {
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
        engine.StepFrames(2);
    }
    io::LogCapture capture;  // the editor scenes have no registry objects yet
};

TEST_F(InstallerTest, GambleSceneGetsItsOwnBindingWithThePlayerRecord) {
    StartUp();
    SceneLoadHelper::LoadGamblingScene();
    ASSERT_GT(StepUntil("TimeMachine"), 0);
    engine.Step();  // the loader's first frame
    PropertyManager* binding = PropertyManager::Instance();
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->GetContext("PlayerData", *engine.FindObject("SceneLoader")).As<PlayerData>(),
              &PlayerData::Instance());
    // The binding, the balance formulas, the ad preloading, the wallet, the view flags, the gem
    // shortfall and the pod's rules; the shop's runners join as they are built.
    EXPECT_EQ(SingletonManager::Count(), 7u);
    ASSERT_NE(EnableObjectsRunner::Instance(), nullptr);
    EXPECT_EQ(binding->GetContext("EnableObjectsRunner", *engine.FindObject("SceneLoader"))
                  .As<EnableObjectsRunner>(),
              EnableObjectsRunner::Instance());
    EXPECT_NE(AdNetworkCachers::Instance(), nullptr);
    EXPECT_NE(NotEnoughGemsRunner::Instance(), nullptr);
    EXPECT_NE(EconomyHelpers::Instance(), nullptr);
    EXPECT_EQ(BindingManager::Instance(), nullptr);

    // The wallet does not flush every frame here: a coin gain waits for the scene's release.
    FundRunner* wallet = FundRunner::Instance();
    ASSERT_NE(wallet, nullptr);
    const BigDouble before = PlayerData::Instance().Coins.Value();
    wallet->AddCoins(BigDouble(25.0));
    engine.StepFrames(3);
    EXPECT_EQ(wallet->PendingCoins(), BigDouble(25.0));
    EXPECT_EQ(PlayerData::Instance().Coins.Value(), before);
    SceneLoadHelper::LoadARScene();  // leaving the scene releases the wallet, which adds them
    ASSERT_GT(StepUntil("AR"), 0);
    EXPECT_EQ(FundRunner::Instance(), nullptr);
    EXPECT_EQ(PlayerData::Instance().Coins.Value(), before + BigDouble(25.0));
}

TEST_F(InstallerTest, MainPreloadsTheAdNetworksAndStartsAdColonyAtEveryEntry) {
    sdk::AdColonyClientLocal adColony;
    sdk::AdColonyClient* previous = sdk::AdColonyClient::SetCurrent(&adColony);
    StartUp();
    EXPECT_NE(AdNetworkCachers::Instance(), nullptr) << "among the runners of Main";
    EXPECT_EQ(adColony.Configurations().size(), 1u) << "once the scene has started";
    SceneLoadHelper::LoadGamblingScene();
    ASSERT_GT(StepUntil("TimeMachine", 200), 0);
    EXPECT_NE(AdNetworkCachers::Instance(), nullptr) << "and of TimeMachine";
    SceneLoadHelper::LoadMainScene();
    ASSERT_GT(StepUntil("Main", 200), 0);
    engine.StepFrames(2);
    EXPECT_EQ(adColony.Configurations().size(), 2u);
    SingletonManager::ReleaseAll();
    AdColonyProvider::DestroyInstanceForTests();
    sdk::AdColonyClient::SetCurrent(previous);
}

TEST_F(InstallerTest, EditorScenesGetOneInstallerThatInstallsTheScene) {
    StartUp();
    SceneLoadHelper::LoadARScene();
    ASSERT_GT(StepUntil("AR"), 0);
    const engine::Ref<ARInstaller> installer(ARInstaller::Instance());
    ASSERT_TRUE(installer);
    EXPECT_EQ(engine.FindObjectsOfType<ARInstaller>().size(), 1u);
    EXPECT_TRUE(installer->RestrictedMode);
    ASSERT_NE(PropertyManager::Instance(), nullptr);
    // A context in the scene is installed in the installer's first frame.
    auto& context = engine::GameObject::Create("Panel").AddComponent<ParameterRunnerContext>();
    engine.Step();
    EXPECT_TRUE(context.installed());

    SceneLoadHelper::LoadSimpleEditorScene();
    ASSERT_GT(StepUntil("LevelEditor"), 0);
    EXPECT_FALSE(installer);  // gone with its scene
    EXPECT_NE(ARInstaller::Instance(), nullptr);
    EXPECT_EQ(engine.FindObjectsOfType<ARInstaller>().size(), 1u);
    // The previous editor's binding and runners were released: only this scene's are left.
    std::size_t made = 1;
    for (const InstallerSlot& slot : ARInstaller::Runners()) made += slot.built() ? 1 : 0;
    EXPECT_EQ(SingletonManager::Count(), made);
}

TEST_F(InstallerTest, ASubtreeMadeWithoutTheBindingInstallsItselfInItsFirstFrame) {
    StartUp();
    engine::GameObject& o = engine::GameObject::Create("Late");
    o.AddComponent<InstallContextsOnStart>();
    auto& context = o.AddChild("Holder").AddComponent<ParameterRunnerContext>();
    EXPECT_FALSE(context.installed());
    engine.Step();
    EXPECT_TRUE(context.installed());
}

}  // namespace
}  // namespace delve
