// Material hints: the found pop-up the first time a material (not gold) is mined in a scene that
// started without it, the berry and key tutorials on their first gain, and the nearby pop-up when
// a later run reaches the first chunk of a material found before.
#include "economy/hints/MaterialNotificationRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"
#include "world/progress/WorldRunner.h"

namespace delve {
namespace {

using engine::GameObject;

// Grass from chunk 0, stone first weighted from chunk 12; profiles for every material.
class MaterialNotificationTest : public testing::EconomyTest {
protected:
    // The anchors have to be filled before BindingManager::Construct, and the lifetime counts set
    // to zero before a test constructs its runner. The runner is left to each test because the
    // counts at that moment decide which materials pass as already found.
    MaterialNotificationTest() {
        // Stone has weight 0 in the row for chunk 0 and 1 in the row for chunk 12, which makes 12
        // its first chunk. Grass and dirt are weighted from the first row on.
        Table(
            "chunk_generating",
            "Chunk\tMaxBlocks\tFourBlockMin\tFourBlockMax\tTwoBlockMin\tTwoBlockMax\tGrass\tDirt\t"
            "Wood\tStone\tMetal\tGoldBlockAverage\tDiamondMin\tDiamondMax\tDiamondChance\tTNTMin\t"
            "TNTMax\tTNTChance\n"
            "0\t30\t0\t0\t0\t0\t1\t1\t0\t0\t0\t4\t1\t1\t0.05\t0\t0\t0.0\n"
            "12\t30\t0\t0\t0\t0\t1\t1\t1\t1\t0\t4\t1\t1\t0.05\t0\t0\t0.0\n");
        // Found and nearby profiles are looked up as prefix plus material name, so every pairing
        // needs a template.
        for (const char* prefix : {MaterialNotificationRunner::kFoundProfilePrefix,
                                   MaterialNotificationRunner::kNearbyProfilePrefix}) {
            for (const char* name : {"Grass", "Dirt", "Wood", "Stone", "Metal", "Gold", "Relics"}) {
                // Each instance takes its material's name as its object name, which lets Names()
                // tell which pop-up was made. The lambda owns a copy of the name.
                engine.Resources().RegisterTemplate(
                    std::string(prefix) + name,
                    [name = std::string(name)](GameObject& root) { root.SetName(name); });
            }
        }
        GameObject& registry = GameObject::Create(BindingManager::kObjectName);
        auto& anchors = registry.AddComponent<BindingManager>();
        found = &GameObject::Create("NewMaterialFound");
        nearby = &GameObject::Create("NearbyMaterial");
        anchors.NewMaterialFound = found;
        anchors.NearbyMaterial = nearby;
        // The pairs hold pointers to the anchor fields, so the assignment at the end of the loop
        // body writes into the registry component itself.
        for (auto [field, name] : {std::pair{&anchors.BerryTutorialParent, "Berry"},
                                   std::pair{&anchors.KeyTutorialParent, "Key"}}) {
            auto& holder = GameObject::Create(name).AddComponent<UIPopupManager>();
            // Both tutorials borrow the grass profile, since these tests look only at whether a
            // pop-up exists and is active, not at its content.
            holder.m_popupTemplate = engine.Resources().GetTemplate(
                std::string(MaterialNotificationRunner::kFoundProfilePrefix) + "Grass");
            *field = &holder;
        }
        berry = anchors.BerryTutorialParent.Get();
        key = anchors.KeyTutorialParent.Get();
        io::LogCapture quiet;  // no sound registry here
        BindingManager::Construct();
        PropertyManager::Construct();
        for (auto& count : Data().LifetimeBlocksDestroyed) count.Value(0);
        Data().LifetimeBerries.Value(0);
        Data().LifetimeKeys.Value(0);
    }
    // The registry is static state that would outlive the fixture, so it is released for the next
    // test.
    ~MaterialNotificationTest() override { BindingManager::Release(); }

    // Sets the lifetime total and does not add to it: Mine(Grass, 1) followed by Mine(Grass, 2)
    // leaves a total of 2.
    static void Mine(BlockType type, std::int64_t count) {
        Data().LifetimeBlocksDestroyed[static_cast<std::size_t>(type)].Value(count);
    }
    // Pop-ups are made as children of their anchor, so the child names list which ones were shown,
    // in child order.
    std::vector<std::string> Names(const GameObject* parent) const {
        std::vector<std::string> names;
        for (int i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->name());
        return names;
    }

    GameObject* found = nullptr;
    GameObject* nearby = nullptr;
    UIPopupManager* berry = nullptr;
    UIPopupManager* key = nullptr;
};

TEST_F(MaterialNotificationTest,
       AFirstFindShowsItsProfileOnceAndNeverForGoldOrMaterialsMinedBefore) {
    // Dirt is mined before the runner exists, so it starts as found, and the later rise from 5 to
    // 6 gives no pop-up.
    Mine(BlockType::Dirt, 5);
    MaterialNotificationRunner& runner = MaterialNotificationRunner::Construct();
    EXPECT_TRUE(runner.DirtFound.Value());
    EXPECT_FALSE(runner.GrassFound.Value());
    // The step from 0 to 1 is the first find. The step from 1 to 2 must not add a second grass
    // pop-up.
    Mine(BlockType::Grass, 1);
    Mine(BlockType::Grass, 2);
    Mine(BlockType::Dirt, 6);
    Mine(BlockType::Gold, 1);
    Mine(BlockType::Relics, 1);
    EXPECT_FALSE(runner.RelicFound.Value()) << "relics count in the bag and the lifetime total";
    Data().LifetimeRelics.Value(2);
    EXPECT_TRUE(runner.GrassFound.Value());
    EXPECT_TRUE(runner.RelicFound.Value());
    // Dirt is missing because it was found at the start, and gold because it never gets a pop-up.
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Grass", "Relics"}));
}

TEST_F(MaterialNotificationTest, TutorialsShowOnTheFirstGainOnly) {
    MaterialNotificationRunner::Construct();
    // The pop-up object is made on the first gain, so until then the pointer is empty.
    EXPECT_FALSE(berry->m_popup);
    Data().LifetimeBerries.Value(3);
    ASSERT_TRUE(berry->m_popup);
    // Hiding it first makes a repeat visible: if the gain from 3 to 5 showed the tutorial again,
    // the object would be active.
    berry->HideInfo();
    Data().LifetimeBerries.Value(5);
    EXPECT_FALSE(berry->m_popup->activeSelf()) << "3 to 5 shows nothing";
    EXPECT_FALSE(key->m_popup);
    Data().LifetimeKeys.Value(1);
    EXPECT_TRUE(key->m_popup);
}

TEST_F(MaterialNotificationTest, ARunAfterAPrestigeIsToldOfMaterialsFoundBefore) {
    // Stone counts as found in an earlier run because its total is above zero before the runner is
    // constructed.
    Mine(BlockType::Stone, 40);
    Data().MainChunk.Value(0);
    WorldRunner::Construct();
    MaterialNotificationRunner::Construct();
    // Chunk 11 is one short of stone's first chunk, so it checks that the notice does not come
    // early.
    Data().MainChunk.Value(11);
    EXPECT_EQ(nearby->childCount(), 0);
    Data().MainChunk.Value(12);
    EXPECT_EQ(Names(nearby), std::vector<std::string>{"Stone"}) << "stone's first chunk";
    // Leaving chunk 12 and coming back reaches stone's first chunk a second time within the same
    // run.
    Data().MainChunk.Value(13);
    Data().MainChunk.Value(12);
    EXPECT_EQ(nearby->childCount(), 1) << "once per run";
    // A prestige renews the watchers for the next run.
    Data().LifetimePrestiges.Value(Data().LifetimePrestiges.Value() + 1);
    Data().MainChunk.Value(0);
    // The same chunk now gives a second child, where without the prestige the count would have
    // stayed at 1.
    Data().MainChunk.Value(12);
    EXPECT_EQ(nearby->childCount(), 2);
    // Grass (never mined) and dirt gave no nearby pop-up at their first chunk (1).
    Data().MainChunk.Value(1);
    EXPECT_EQ(nearby->childCount(), 2);
}

}  // namespace
}  // namespace delve
