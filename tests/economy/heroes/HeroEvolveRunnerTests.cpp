// The evolve card's snapshot and its animation.
#include "economy/heroes/HeroEvolveRunner.h"

#include <gtest/gtest.h>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "economy/heroes/HeroEvolveRunnerContext.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

// Checks the evolve card, which copies a hero's berry numbers when it is built and then animates
// the copy. The hero's data is read once, so neither side changes the other afterwards. The
// context builds a new copy at each installation, and that is how a card picks up fresh numbers.
class HeroEvolveRunnerTest : public testing::HeroTest {
protected:
    HeroEvolveRunnerTest() {
        Table("tiers", "Tier\tBerryReq\tDamageMult\n1\t60\t1\n2\t80\t2\n");
        Scene();
    }
};

TEST_F(HeroEvolveRunnerTest, TheSnapshotFillsItsBarWithTheBerriesStillToFeedCappedAtFull) {
    HeroRunner& hero = Hero(1);
    hero.Tier.Value(1);
    // 30 of the 60 berries needed fill half the bar. The tier-up is already available, because the
    // 50 unused ones bring the total to 80.
    hero.Berries.Value(30);
    hero.UnusedBerries.Value(50);
    HeroEvolveRunner card(hero);
    EXPECT_EQ(card.Requirement.Value(), 60);
    EXPECT_EQ(card.Progress.Value(), 0.5f);
    EXPECT_TRUE(card.TierUpAvailable.Value());
    card.Animate();
    EXPECT_EQ(card.Progress.Value(), 1.0f);
    // Animating feeds all the unused berries, 30 + 50 = 80, even past the 60 needed; only the bar
    // stops at 1.
    EXPECT_EQ(card.Berries.Value(), 80);
    EXPECT_EQ(card.UnusedBerries.Value(), 0);
    EXPECT_EQ(hero.Berries.Value(), 30);  // the hero is not written
    hero.Berries.Value(31);
    EXPECT_EQ(card.Berries.Value(), 80);  // nor followed
}

TEST_F(HeroEvolveRunnerTest, EveryInstallationMakesAFreshSnapshotOfTheParametersHero) {
    PropertyManager& properties = PropertyManager::Construct();
    engine::GameObject& card = engine::GameObject::Create("Card");
    auto& context = card.AddComponent<HeroEvolveRunnerContext>(1);
    Hero(2).UnusedBerries.Value(7);
    // The index in the parameters replaces the 1 given to the component.
    const PropertyParameters parameters{{"HeroIndex", 2}};
    properties.InstallContexts(card, &parameters);
    ASSERT_TRUE(context.EvolveRunner);
    EXPECT_EQ(context.m_heroIndex, 2);
    EXPECT_EQ(context.EvolveRunner->UnusedBerries.Value(), 7);
    // Holding the old snapshot keeps its memory in use, so the new one cannot land on the same
    // address and spoil the comparison.
    const auto first = context.EvolveRunner;
    properties.InstallContexts(card, nullptr);
    EXPECT_NE(context.EvolveRunner, first);
    EXPECT_EQ(context.GetProvider("HeroEvolveRunner").As<HeroEvolveRunner>(),
              context.EvolveRunner.get());
}

}  // namespace
}  // namespace delve
