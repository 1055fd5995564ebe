// The gear card: its index from the template's parameter or the card, the runners it publishes
// to the card's bindings, and its buttons reaching the upgrade rules of that gear.
#include "economy/gear/GearRunnerContext.h"

#include <gtest/gtest.h>

#include <string>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/upgrades/UpgradeRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Text.h"
#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

// Tests the gear card from the template to the texts a player reads. The constructor builds the
// scene and registers a card whose labels are bound by class and field name; Card then
// instantiates it, with or without a gear index. Tests change levels or press the upgrade button,
// step the engine and compare the label texts with the gear's state.
class GearRunnerContextTest : public testing::GearTest {
protected:
    GearRunnerContextTest() {
        properties = &PropertyManager::Construct();
        Scene();
        UpgradeRunner::Construct();
        engine.Resources().RegisterTemplate("UI/Tests/GearCard", [](GameObject& root) {
            root.AddComponent<GearRunnerContext>(4);  // the index set on the card
            for (auto [name, cls, field] :
                 {std::tuple{"Level", "GearRunner", "Level"},
                  std::tuple{"Cost", "GearViewRunner", "UpgradeRequirementText"},
                  std::tuple{"Boost", "GearViewRunner", "Boost1Text"}}) {
                GameObject& label = root.AddChild(name);
                label.AddComponent<ui::Text>();
                // The comparison goes through std::string because field is a plain character
                // pointer, and == on two of those would compare addresses. Level is a number and
                // needs the integer text component; the other two fields are strings.
                if (std::string(field) == "Level") {
                    label.AddComponent<UIPropertyIntText>(cls, field);
                } else {
                    label.AddComponent<UIPropertyText>(cls, field);
                }
            }
        });
    }
    // A null pointer means no parameters, which leaves the card on its own index, 4.
    GameObject& Card(const PropertyParameters* parameters) {
        return *properties->Instantiate(engine.Resources().GetTemplate("UI/Tests/GearCard"),
                                        parameters);
    }
    // Nothing here checks for a missing child, so name has to be one of the labels registered
    // above: Level, Cost or Boost.
    static std::string TextOf(GameObject& card, const char* name) {
        return card.Find(name)->GetComponent<ui::Text>()->text();
    }
    PropertyManager* properties = nullptr;
};

TEST_F(GearRunnerContextTest, TheParameterChoosesTheGearElseTheCardsOwnIndex) {
    const PropertyParameters three{{"GearIndex", 3}};
    GameObject& helm = Card(&three);
    GameObject& boot = Card(nullptr);
    Gear(4).Level.Value(2);
    // Label texts are read after a step, while runner and player values can be read directly.
    engine.Step();
    EXPECT_EQ(TextOf(helm, "Level"), "0");
    EXPECT_EQ(TextOf(helm, "Cost"), "30 Stone");  // gear 3 is paid in stone
    EXPECT_EQ(TextOf(boot, "Level"), "2");
    EXPECT_EQ(TextOf(boot, "Cost"), "80 Grass, 1 Relics");  // level 2 also costs a relic
}

TEST_F(GearRunnerContextTest, TheUpgradeButtonCraftsTheCardsGearFromTheBankedMaterials) {
    const PropertyParameters first{{"GearIndex", 0}};
    GameObject& card = Card(&first);
    Bank(0, 100);
    card.GetComponent<GearRunnerContext>()->OnUpgrade();
    engine.Step();
    EXPECT_EQ(Gear(0).Level.Value(), 1);
    // Crafting took 60 of the 100 grass.
    EXPECT_EQ(Data().BlocksCollected[0].Value(), 40);
    EXPECT_EQ(TextOf(card, "Level"), "1");
    EXPECT_EQ(TextOf(card, "Cost"), "70 Grass, 1 Relics");
    // The refused upgrade must leave both the level and the bank as they were, with no part
    // payment.
    card.GetComponent<GearRunnerContext>()->OnUpgrade();  // 40 grass do not pay 70
    EXPECT_EQ(Gear(0).Level.Value(), 1);
    EXPECT_EQ(Data().BlocksCollected[0].Value(), 40);
}

TEST_F(GearRunnerContextTest, AGearAtItsMaximumShowsNoPriceAndAnIndexWithoutARowNoGear) {
    Gear(1).Level.Value(3);
    const PropertyParameters maxed{{"GearIndex", 1}};
    GameObject& card = Card(&maxed);
    // The table has six rows, 0 to 5, so 6 is the first index without a gear. Its Level label
    // stays empty instead of showing 0, which would look like a gear not yet crafted.
    const PropertyParameters none{{"GearIndex", 6}};
    GameObject& missing = Card(&none);
    engine.Step();
    EXPECT_EQ(TextOf(card, "Cost"), "");
    EXPECT_EQ(TextOf(card, "Level"), "3");
    EXPECT_EQ(TextOf(missing, "Level"), "");
    missing.GetComponent<GearRunnerContext>()->OnUpgrade();  // nothing to upgrade, no crash
}

}  // namespace
}  // namespace delve
