// A hero card's context publishes its hero's runners; a perk card inside it finds that hero.
#include "economy/heroes/HeroRunnerContext.h"

#include <gtest/gtest.h>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/perks/PerkRunnerContext.h"
#include "economy/upgrades/UpgradeRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

// Installs hero cards through the property manager and checks what their contexts publish and what
// their buttons do. Installing a card also covers the contexts on its children, so a perk card can
// take its hero from the card around it. The hero comes from the HeroIndex parameter if there is
// one, and otherwise from the index given to the component. Lookups and button calls come after
// the installation, and the results are compared with the objects held by the shared team runner.
class HeroRunnerContextTest : public testing::HeroTest {
protected:
    HeroRunnerContextTest() {
        properties = &PropertyManager::Construct();
        FundRunner::Construct();
        Scene();
        UpgradeRunner::Construct();
    }
    PropertyManager* properties = nullptr;
};

TEST_F(HeroRunnerContextTest, TheCardPublishesItsHerosRunnersAndItsPerks) {
    engine::GameObject& card = engine::GameObject::Create("Card");
    // The component starts without a hero; the parameters below supply index 1.
    auto& hero = card.AddComponent<HeroRunnerContext>(-1);
    engine::GameObject& perkCard = card.AddChild("Perk");
    auto& perk = perkCard.AddComponent<PerkRunnerContext>();
    // One parameter set serves both contexts: the hero card reads HeroIndex and the nested perk
    // card PerkIndex.
    const PropertyParameters parameters{{"HeroIndex", 1}, {"PerkIndex", 1}};
    properties->InstallContexts(card, &parameters);
    EXPECT_EQ(hero.GetProvider("HeroRunner").As<HeroRunner>(), &Hero(1));
    EXPECT_EQ(hero.GetProvider("HeroDamageRunner").As<HeroDamageRunner>(),
              team->GetOrCreateHeroDamageRunner(1));
    EXPECT_EQ(hero.GetProvider("HeroCostRunner").As<HeroCostRunner>(),
              team->GetOrCreateHeroCostRunner(1));
    EXPECT_EQ(*hero.GetProvider("HeroIndex").As<int>(), 1);
    PerkRunner* published = perk.GetProvider("PerkRunner").As<PerkRunner>();
    ASSERT_NE(published, nullptr);
    // Comparing addresses shows that the card publishes the hero's own perk runner and not a
    // second one for the same perk.
    EXPECT_EQ(published, &Hero(1).GetOrCreatePerkRunner(1));
    EXPECT_EQ(published->AtLevel.Value(), 25);
}

TEST_F(HeroRunnerContextTest, NoHeroPublishesOnlyTheIndexAndTheButtonsBuyAndFeed) {
    engine::GameObject& none = engine::GameObject::Create("None");
    auto& empty = none.AddComponent<HeroRunnerContext>(-1);
    properties->InstallContexts(none, nullptr);
    // An index of -1 is still published, while a lookup of the hero gives null instead of an
    // error.
    EXPECT_EQ(*empty.GetProvider("HeroIndex").As<int>(), -1);
    EXPECT_EQ(empty.GetProvider("HeroRunner").As<HeroRunner>(), nullptr);

    engine::GameObject& card = engine::GameObject::Create("Card");
    auto& context = card.AddComponent<HeroRunnerContext>(1);
    properties->InstallContexts(card, nullptr);
    Hero(1).Level.Value(1);
    // 100 coins pay for hero 1's step from level 1 to 2.
    Data().Coins.Value(BigDouble(100.0));
    context.OnHeroUpgrade();
    EXPECT_EQ(Hero(1).Level.Value(), 2);
    Hero(1).Tier.Value(1);
    // Two berries tell the buttons apart: the first feeds one and leaves one, the second feeds all
    // that remain.
    Hero(1).UnusedBerries.Value(2);
    context.OnFeedBerry();
    EXPECT_EQ(Hero(1).Berries.Value(), 1);
    context.OnFeedBerries();
    EXPECT_EQ(Hero(1).Berries.Value(), 2);
    EXPECT_EQ(Hero(1).UnusedBerries.Value(), 0);
}

}  // namespace
}  // namespace delve
