// The tornado's hits: the period counter, the activity gate on game ticks, and the tornado
// object shown and sent off with the skill.
#include "economy/skills/AutoMineRunner.h"

#include <gtest/gtest.h>

#include "core/registries/BindingManager.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "tests/economy/skills/SkillTestSupport.h"

namespace delve {
namespace {

class AutoMineRunnerTest : public testing::SkillTest {
protected:
    AutoMineRunnerTest() {
        skills = &SkillCollectionRunner::Construct();
        autoMine = &AutoMineRunner::Construct();
        autoMine->DamageTriggered().Subscribe([this](bool) { ++hits; }).AddTo(subscriptions);
    }
    ~AutoMineRunnerTest() override { subscriptions.Dispose(); }

    SkillRunner& Skill() { return skills->GetOrCreateSkillRunner(SkillsEnum::AutoMine); }

    SkillCollectionRunner* skills = nullptr;
    AutoMineRunner* autoMine = nullptr;
    int hits = 0;
    rx::CompositeDisposable subscriptions;
};

TEST_F(AutoMineRunnerTest, TheCounterPaysWholePeriodsAndKeepsAtMostOne) {
    const float period = 1.0f / 15.0f;
    struct Step {
        double add;
        int hits;
    };
    // 0.2 s leaves just under one period; exactly one period in the counter makes no hit.
    const Step steps[] = {{0.2, 2}, {0.1, 2}};
    for (const Step& s : steps) {
        hits = 0;
        autoMine->AddTime(s.add);
        EXPECT_EQ(hits, s.hits) << s.add;
        EXPECT_LE(autoMine->ElapsedTime(), static_cast<double>(period));
    }
    AutoMineRunner fresh;
    int freshHits = 0;
    rx::Disposable counted = fresh.DamageTriggered().Subscribe([&](bool) { ++freshHits; });
    fresh.AddTime(static_cast<double>(period));
    EXPECT_EQ(freshHits, 0);
    fresh.AddTime(1e-9);
    EXPECT_EQ(freshHits, 1);
    counted.Dispose();

    GameSettings::Instance().AutoMinePerSecond = 0.0f;  // no rate: no hits, no endless loop
    hits = 0;
    autoMine->AddTime(5.0);
    EXPECT_EQ(hits, 0);
}

TEST_F(AutoMineRunnerTest, OnlyTicksWhileTheSkillIsActiveMine) {
    autoMine->PostInit();
    GameTicks(10, kSecond / 10);  // inactive: ignored
    EXPECT_EQ(hits, 0);
    Skill().ActivateSkill();  // the latest tick counts once more
    EXPECT_EQ(hits, 1);
    GameTicks(10, kSecond / 10);
    EXPECT_EQ(hits, 16);
    GameSeconds(30);  // the activity runs out within these ticks
    const int atEnd = hits;
    GameSeconds(3);
    EXPECT_EQ(hits, atEnd);
    EXPECT_GT(atEnd, 16);
}

TEST_F(AutoMineRunnerTest, TheTornadoShowsWithTheSkillAndLeavesWhenItEnds) {
    engine::GameObject& registryObject = engine::GameObject::Create("BindingManager");
    BindingManager& registry = registryObject.AddComponent<BindingManager>();
    engine::GameObject& tornado = engine::GameObject::Create("Tornado");
    engine::Animator& animator = tornado.AddComponent<engine::Animator>();
    tornado.SetActive(false);
    registry.Tornado = &tornado;
    {
        io::LogCapture quiet;  // no sound registry in this test
        BindingManager::Construct();
    }
    ASSERT_EQ(BindingManager::Instance(), &registry);
    Skill().ActivateSkill();  // already active when the wiring starts
    autoMine->PostInit();
    EXPECT_TRUE(tornado.activeSelf());
    EXPECT_FALSE(animator.GetBool("ExitTornado"));
    GameSeconds(30);
    EXPECT_TRUE(animator.GetBool("ExitTornado"));
    EXPECT_GT(hits, 0);  // mined from the first tick
    BindingManager::Release();
}

}  // namespace
}  // namespace delve
