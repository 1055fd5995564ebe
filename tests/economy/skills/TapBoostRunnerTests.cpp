// The tap boost seen from the world: its flag is the skill's, its stick's damage follows the
// main hero's, and a stick is laid beside the tapped block.
#include "economy/skills/TapBoostRunner.h"

#include <gtest/gtest.h>

#include "core/helpers/EntityPoolManager.h"
#include "core/registries/BindingManager.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

// Reads the tap boost's flag, its stick's damage and the stick's position from the runner, while
// changing only the skill, hero 0's level and the scene registry. The fixture prepares the scene
// and brings the hero to level 3, then constructs the skill collection and after it the tap boost
// runner. It leaves the registry out, so a test that lays a stick has to construct it first.
class TapBoostRunnerTest : public testing::HeroTest {
protected:
    TapBoostRunnerTest() {
        Scene();
        Hero(0).Level.Value(3);
        skills = &SkillCollectionRunner::Construct();
        tapBoost = &TapBoostRunner::Construct();
    }
    SkillCollectionRunner* skills = nullptr;
    TapBoostRunner* tapBoost = nullptr;
};

TEST_F(TapBoostRunnerTest, TheFlagIsTheSkillsAndTheStickHitsWithTheHerosDamageTimesItsFactor) {
    EXPECT_FALSE(tapBoost->Active.Value());
    skills->GetOrCreateSkillRunner(SkillsEnum::TapBoost).ActivateSkill();
    EXPECT_TRUE(tapBoost->Active.Value());
    const float factor = GameSettings::Instance().TapBoostDynamiteDamageMultiplier;
    // A function and not a stored value, so the hero's damage is read again after the level goes
    // from 3 to 9.
    const auto expected = [this, factor] {
        return team->GetOrCreateHeroDamageRunner(0)->Damage.Value() *
               BigDouble(static_cast<double>(factor));
    };
    EXPECT_EQ(tapBoost->DynamiteCurrentDamage.Value(), expected());
    Hero(0).Level.Value(9);
    EXPECT_EQ(tapBoost->DynamiteCurrentDamage.Value(), expected()) << "it follows the hero";
}

TEST_F(TapBoostRunnerTest, AStickLiesHalfARightOneUpAndHalfAFrontOfTheBlock) {
    // Has to run before the registry is constructed below, as it checks the null result without
    // one.
    EXPECT_EQ(tapBoost->InstantiateDynamite({0, 0, 0}), nullptr) << "no scene, no stick";
    engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    BindingManager::Construct();
    EntityPoolManager::Construct();
    engine.Resources().RegisterTemplate("Stick", [](engine::GameObject&) {});
    BindingManager::Instance()->DynamiteTemplate = engine.Resources().GetTemplate("Stick");
    engine::GameObject* stick = tapBoost->InstantiateDynamite({2, 1, 3});
    ASSERT_NE(stick, nullptr);
    // From the block at (2, 1, 3): x + 0.5, y + 1 and z - 0.5, so the front is toward smaller z.
    EXPECT_EQ(stick->transform().position(), engine::Vector3(2.5f, 2.0f, 2.5f));
    BindingManager::Release();
}

}  // namespace
}  // namespace delve
