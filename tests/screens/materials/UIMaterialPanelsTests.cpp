// The material panels: the backpack's items and its empty notice, the banked materials one frame
// after opening, and the requirement strip of a gear's next upgrade.
#include "screens/materials/UIBackpackResourcesManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/balance/CraftingRequirement.h"
#include "screens/materials/UIBlockResourcesManager.h"
#include "screens/materials/UICraftingUpgradeManager.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

// Sets carried, banked or required amounts, lets a panel fill itself and compares the names of its
// children with the expected list. The three panels differ in when they fill: the backpack as it
// is activated, the bank on the next frame, and the requirement strip inside SetupResources. They
// also treat gold differently: the backpack and the bank leave it out, the strip lists it.
class UIMaterialPanelsTest : public testing::ScreenTest {
protected:
    UIMaterialPanelsTest() {
        Scene();
        for (const char* type : {"Grass", "Dirt", "Wood", "Stone", "Metal", "Gold", "Relics"}) {
            // The backpack's templates have a _Gray ending that the other two panels' templates
            // lack.
            Counted(std::string(UIBackpackResourcesManager::kItemPrefix) + type + "_Gray");
            Counted(std::string(UIBlockResourcesManager::kItemPrefix) + type);
            Counted(std::string(UICraftingUpgradeManager::kCardPrefix) + type);
        }
    }
    // The enum value is the index of the backpack slot, and the amount replaces what was there.
    static void Carry(BlockType type, std::int64_t amount) {
        Data().BlocksInBackpack[static_cast<std::size_t>(type)].Value(amount);
    }
    // The names of a panel's items, in order.
    static std::vector<std::string> Items(GameObject& panel) {
        std::vector<std::string> names;
        for (int i = 0; i < panel.childCount(); ++i) names.push_back(panel.GetChild(i)->name());
        return names;
    }
};

TEST_F(UIMaterialPanelsTest, TheBackpackListsWhatItCarriesButGoldAndSaysWhenEmpty) {
    GameObject& notice = GameObject::Create("Empty");
    auto& backpack = Panel<UIBackpackResourcesManager>("Backpack");
    backpack.m_emptyNotification = notice;
    // Starts hidden, so each case below fills the panel by opening it.
    backpack.gameObject().SetActive(false);
    struct Case {
        std::vector<std::pair<BlockType, std::int64_t>> carried;
        std::vector<std::string> items;
    };
    // Gold alone counts as empty and brings up the notice. In the last case the items come in
    // block type order, not the order carried, and a negative amount is left out.
    const Case cases[] = {
        {{{BlockType::Stone, 12}, {BlockType::Gold, 3}}, {"InventoryItem_Stone_Gray"}},
        {{{BlockType::Gold, 3}}, {}},
        {{{BlockType::Relics, 1}, {BlockType::Grass, 2}, {BlockType::Dirt, -4}},
         {"InventoryItem_Grass_Gray", "InventoryItem_Relics_Gray"}},
    };
    for (const Case& c : cases) {
        // Amounts outlast a case, so all seven slots are zeroed first.
        for (int t = 0; t < 7; ++t) Carry(static_cast<BlockType>(t), 0);
        for (auto [type, amount] : c.carried) Carry(type, amount);
        backpack.gameObject().SetActive(true);
        EXPECT_EQ(Items(backpack.gameObject()), c.items);
        EXPECT_EQ(notice.activeSelf(), c.items.empty());
        backpack.gameObject().SetActive(false);
    }
}

TEST_F(UIMaterialPanelsTest, TheBankIsListedOneFrameAfterOpening) {
    Bank(static_cast<int>(BlockType::Metal), 5);
    Bank(static_cast<int>(BlockType::Gold), 5);
    auto& bank = Panel<UIBlockResourcesManager>("Bank");
    ui::RectTransform::Create("Stale", &bank.gameObject());
    EXPECT_EQ(Items(bank.gameObject()), (std::vector<std::string>{"Stale"}));
    engine.Step();
    // The step removes the leftover child as well as adding the metal; the banked gold gets no
    // item.
    EXPECT_EQ(Items(bank.gameObject()), (std::vector<std::string>{"InventoryItem_Metal"}));
}

TEST_F(UIMaterialPanelsTest, TheStripListsRelicsFirstAndWhetherTheBankCoversEach) {
    auto& strip = Panel<UICraftingUpgradeManager>("Requirement");
    // Banked against needed: relics 600 for 500 and grass 7 for 7 are covered, metal 10 for 20 is
    // not, and gold is needed with none banked here.
    Bank(CraftingRequirement::kRelics, 600);
    Bank(static_cast<int>(BlockType::Metal), 10);
    Bank(static_cast<int>(BlockType::Grass), 7);
    CraftingRequirement needed;
    needed.Resources[CraftingRequirement::kRelics] = 500;
    needed.Resources[static_cast<std::size_t>(BlockType::Metal)] = 20;
    needed.Resources[static_cast<std::size_t>(BlockType::Grass)] = 7;  // exactly what is banked
    needed.Resources[static_cast<std::size_t>(BlockType::Gold)] = 1;
    strip.SetupResources(needed);
    GameObject& panel = strip.gameObject();
    EXPECT_EQ(Items(panel), (std::vector<std::string>{"CraftingResource_Relics", "CraftingResource_Grass",
                                                      "CraftingResource_Metal", "CraftingResource_Gold"}));
    // The text is the amount needed, not the 600 banked.
    EXPECT_EQ(ParameterOf<std::string>(panel, 0, "StringValue"), "500");
    EXPECT_TRUE(ParameterOf<bool>(panel, 0, "BoolValue"));
    // An exact match counts as covered.
    EXPECT_TRUE(ParameterOf<bool>(panel, 1, "BoolValue"));
    EXPECT_EQ(ParameterOf<std::string>(panel, 2, "StringValue"), "20");
    EXPECT_FALSE(ParameterOf<bool>(panel, 2, "BoolValue"));
    EXPECT_FALSE(ParameterOf<bool>(panel, 3, "BoolValue"));
    // A second setup replaces the cards.
    strip.SetupResources(CraftingRequirement());
    // An empty requirement makes no cards, and the old four are gone without a frame being
    // stepped.
    EXPECT_EQ(panel.childCount(), 0);
}

}  // namespace
}  // namespace delve
