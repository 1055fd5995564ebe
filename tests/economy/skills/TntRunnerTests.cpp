// The TNT skill's block: one drop each time the skill turns active, above the camera rig and a
// cell off to a side at random, its fuse from the block's own hiding time, and the explosion's
// damage from the main hero's.
#include "economy/skills/TntRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/clock/TickerService.h"
#include "core/registries/BindingManager.h"
#include "core/ui/components/DisableAfter.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

// Blocks whose template hides them after `fuse` seconds (none for 0), a rig at (5, 0, 60).
class TntRunnerTest : public testing::HeroTest {
protected:
    // Fills the registry with the rig, the container and the explosion template before any runner
    // is constructed. The block's template is left to Make, because its fuse differs between
    // tests.
    TntRunnerTest() {
        engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        BindingManager::Construct();
        BindingManager& r = *BindingManager::Instance();
        engine::GameObject& rig = engine::GameObject::Create("CameraCtrl");
        rig.transform().SetPosition({5, 0, 60});
        r.CameraAnimator = rig.AddComponent<engine::Animator>();
        r.BiomeContainer = engine::GameObject::Create("strips");
        engine.Resources().RegisterTemplate("Explosion", [](engine::GameObject&) {});
        r.TntExplosionTemplate = engine.Resources().GetTemplate("Explosion");
        Scene();
        Hero(0).Level.Value(1);
        skills = &SkillCollectionRunner::Construct();
    }
    ~TntRunnerTest() override { BindingManager::Release(); }

    // Registers the block template, hands it to the registry and only then constructs the runner,
    // whose blasts it collects. PostInit is left to the caller, so a test can choose what happens
    // before the runner starts watching the skill.
    TntRunner& Make(float fuse) {
        // The fuse is captured by value, so building a block does not depend on this call's
        // parameter still being alive.
        engine.Resources().RegisterTemplate("Tnt", [fuse](engine::GameObject& root) {
            if (fuse > 0.0f) root.AddComponent<DisableAfter>(fuse);
        });
        BindingManager::Instance()->TntBlockTemplate = engine.Resources().GetTemplate("Tnt");
        TntRunner& tnt = TntRunner::Construct();
        tnt.TntTriggered.Subscribe([this](const BigDouble& d) { blasts.push_back(d); })
            .AddTo(subscriptions);
        return tnt;
    }
    SkillRunner& Skill() { return skills->GetOrCreateSkillRunner(SkillsEnum::TNT); }
    // The skill runs its second and ends.
    static void EndSkill() {
        // Twenty ticks of a tenth of a second make 2 s, comfortably past the skill's single
        // second.
        for (int i = 0; i < 20; ++i) TickerService::MasterTicks().OnNext(1'000'000);
    }
    // Counts 60 frames to the second, so 1.5 s is 90 frames.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s * 60.0f)); }

    SkillCollectionRunner* skills = nullptr;
    std::vector<BigDouble> blasts;
    rx::CompositeDisposable subscriptions;
};

TEST_F(TntRunnerTest, EachActivationDropsOneBlockAboveTheRigAndItsFuseSetsTheBlast) {
    struct Case {
        float fuse;
        float blastAfter;
    };
    // The second template has no DisableAfter to take a fuse from, so the runner falls back to its
    // default.
    const Case cases[] = {{3.0f, 3.0f}, {0.0f, TntRunner::kDefaultFuseSeconds}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuse);
        blasts.clear();
        engine::RandomScripted random;
        engine::RandomScope scope(random);
        // The first number shifts the block along x, the second along z. With the rig at (5, 0,
        // 60), -1 and 1 give (4, 10, 61), the height being 10 above the rig.
        random.PushInt(-1);
        random.PushInt(1);
        TntRunner& tnt = Make(c.fuse);
        tnt.PostInit();
        Skill().ActivateSkill();
        ASSERT_NE(tnt.TntBlock.Get(), nullptr);
        EXPECT_EQ(tnt.TntBlock->transform().position(), engine::Vector3(4, 10, 61));
        // Both scripted numbers are used up, and the two recorded ranges show that nothing else
        // was drawn.
        EXPECT_TRUE(random.Exhausted());
        ASSERT_EQ(random.IntRanges().size(), 2u);
        EXPECT_EQ(random.IntRanges()[0].min, -1);
        // The upper bound is exclusive, so the offsets are -1, 0 or 1.
        EXPECT_EQ(random.IntRanges()[0].maxExclusive, 2);
        // Stops 0.1 s short of the fuse; the 0.2 s that follow end 0.1 s past it, so the blast is
        // pinned to that window.
        Seconds(c.blastAfter - 0.1f);
        EXPECT_TRUE(blasts.empty()) << "the fuse still burns";
        Seconds(0.2f);
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0], tnt.TntCurrentDamage.Value());
        EndSkill();
        // The next round needs a new runner for its own template. This also ends the skill
        // collection, so the pointer to it has to be fetched again.
        SingletonManager::ReleaseAll();
        Scene();
        skills = &SkillCollectionRunner::Construct();
    }
}

TEST_F(TntRunnerTest, OnlyATurnToActiveDropsABlock) {
    Skill().ActivateSkill();  // active before the watch starts: no drop
    TntRunner& tnt = Make(1.0f);
    tnt.PostInit();
    EXPECT_EQ(tnt.TntBlock.Get(), nullptr);
    Skill().ActivateSkill();
    EXPECT_EQ(tnt.TntBlock.Get(), nullptr) << "still active, no turn";
    EndSkill();
    ASSERT_FALSE(Skill().Active.Value());
    // The ended skill is cooling by now; clearing that lets the next activation turn it active
    // again.
    Skill().ResetCooldown();
    Skill().ActivateSkill();
    engine::GameObject* first = tnt.TntBlock.Get();
    ASSERT_NE(first, nullptr);
    // Burns past the 1 s fuse, so the first block has gone off before the second is dropped.
    Seconds(1.5f);
    EXPECT_EQ(blasts.size(), 1u);
    EndSkill();
    Skill().ResetCooldown();
    Skill().ActivateSkill();
    EXPECT_NE(tnt.TntBlock.Get(), first) << "a new block for the new activation";
}

TEST_F(TntRunnerTest, TheBlastFollowsTheMainHerosDamage) {
    GameSettings::Instance().TntDamageMultiplier = 4.0f;
    TntRunner& tnt = Make(1.0f);
    const BigDouble damage = team->GetOrCreateHeroDamageRunner(0)->Damage.Value();
    EXPECT_EQ(tnt.TntCurrentDamage.Value(), damage * BigDouble(4.0));
    Hero(0).Level.Value(5);
    const BigDouble stronger = team->GetOrCreateHeroDamageRunner(0)->Damage.Value();
    // If the damage did not rise, the last check would pass even with a value that never updates.
    ASSERT_GT(stronger, damage);
    EXPECT_EQ(tnt.TntCurrentDamage.Value(), stronger * BigDouble(4.0));
}

}  // namespace
}  // namespace delve
