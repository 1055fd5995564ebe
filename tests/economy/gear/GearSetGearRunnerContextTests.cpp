// A gear set card: the set context publishes its set, and each slot inside it the gear of its
// slot in that set.
#include "economy/gear/GearSetGearRunnerContext.h"

#include <gtest/gtest.h>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/gear/GearSetRunnerContext.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "platform/ui/Text.h"
#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

class GearSetGearRunnerContextTest : public testing::GearTest {
protected:
    // Set 0 gets levels 1, 2, 3 and set 1 gets 0, 3, 1, so the two sets differ in every slot and
    // in their lowest level, and a card bound to the wrong set shows wrong numbers.
    GearSetGearRunnerContextTest() {
        properties = &PropertyManager::Construct();
        Scene({1, 2, 3, 0, 3, 1});
        engine.Resources().RegisterTemplate("UI/Tests/GearSetCard", [](GameObject& root) {
            // The 0 is the set used when the card is instantiated without a GearSetIndex
            // parameter; a given parameter takes its place.
            root.AddComponent<GearSetRunnerContext>(0);
            GameObject& lowest = root.AddChild("Lowest");
            lowest.AddComponent<ui::Text>();
            lowest.AddComponent<UIPropertyIntText>("GearSetRunner", "MaxAllLevel");
            for (int slot = 0; slot < 3; ++slot) {
                GameObject& gear = root.AddChild("Slot" + std::to_string(slot));
                // The number is the position inside the card's set, not a gear index: slot 1 is
                // gear 1 on a card of set 0 and gear 4 on a card of set 1.
                gear.AddComponent<GearSetGearRunnerContext>(slot);
                GameObject& level = gear.AddChild("Level");
                level.AddComponent<ui::Text>();
                level.AddComponent<UIPropertyIntText>("GearRunner", "Level");
            }
        });
    }
    // The path is relative to the card, and both the child and its Text must exist, since neither
    // lookup is checked for null.
    static std::string TextOf(GameObject& card, const char* path) {
        return card.Find(path)->GetComponent<ui::Text>()->text();
    }
    PropertyManager* properties = nullptr;
};

// Both cards come from one template and live side by side, which shows that each slot takes the
// set from its own card and not from a shared value.
TEST_F(GearSetGearRunnerContextTest, EachSlotShowsItsGearOfTheCardsSet) {
    const PropertyParameters second{{"GearSetIndex", 1}};
    GameObject& card =
        *properties->Instantiate(engine.Resources().GetTemplate("UI/Tests/GearSetCard"), &second);
    GameObject& own =
        *properties->Instantiate(engine.Resources().GetTemplate("UI/Tests/GearSetCard"), nullptr);
    engine.Step();
    EXPECT_EQ(TextOf(card, "Lowest"), "0");
    EXPECT_EQ(TextOf(card, "Slot0/Level"), "0");
    EXPECT_EQ(TextOf(card, "Slot1/Level"), "3");
    EXPECT_EQ(TextOf(card, "Slot2/Level"), "1");
    EXPECT_EQ(TextOf(own, "Lowest"), "1");
    EXPECT_EQ(TextOf(own, "Slot2/Level"), "3");
}

TEST_F(GearSetGearRunnerContextTest, ASlotOfASetWithoutGearsPublishesNothing) {
    const PropertyParameters empty{{"GearSetIndex", 2}};
    // The capture starts before the card is made, so it also holds what is logged during
    // instantiation.
    io::LogCapture log;
    GameObject& card =
        *properties->Instantiate(engine.Resources().GetTemplate("UI/Tests/GearSetCard"), &empty);
    engine.Step();
    EXPECT_EQ(TextOf(card, "Slot0/Level"), "");
    EXPECT_FALSE(log.Records().empty());
}

}  // namespace
}  // namespace delve
