// The lists built one card per frame: the companions' cards, the gear cards of one category,
// a rebuild asked for while a build runs, and a list destroyed while it builds.
#include "screens/lists/UIListBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ui/bound/UIPropertyCompareSetActive.h"
#include "screens/lists/UIGearContentManager.h"
#include "screens/lists/UIHeroCardManager.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

// Steps the engine frame by frame and watches the lists fill. A list begins building on the first
// step after its panel is created, so the template and any leftover children are put in place
// before that step. The cards carry MadeWith, which lets the tests read back which item each one
// was made for and in what order. Building() tells whether a build is still running.
class UIListBuilderTest : public testing::ScreenTest {
protected:
    UIListBuilderTest() {
        std::string heroes = "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
                             "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n";
        for (int h = 0; h < 12; ++h)
            heroes += std::to_string(h) + "\tGroundMelee\t0\t5\t2\t1\t2\t1\n";
        Table("heros", heroes);
        Scene();
    }
    // Reads one parameter from each child in order; every child must carry MadeWith and hold that
    // key with type V.
    template <class V>
    static std::vector<V> Keys(GameObject& list, const char* key) {
        std::vector<V> keys;
        for (int i = 0; i < list.childCount(); ++i) keys.push_back(ParameterOf<V>(list, i, key));
        return keys;
    }
};

TEST_F(UIListBuilderTest, TwelveHeroRowsGiveElevenCompanionCardsOnePerFrame) {
    engine.Resources().RegisterTemplate("UI/Tests/HeroCard", [](GameObject& root) {
        root.AddComponent<testing::MadeWith>();
        // Shown while the bound chunk is at least the card's index.
        auto& compare = root.AddComponent<UIPropertyCompareSetActive>("PlayerData", "MainChunk");
        compare.m_compareOp = UIPropertyCompareEnum::GreaterThanOrEqual;
    });
    // Set before any card exists, so each card compares against 5 as it is made.
    Data().MainChunk.Value(5);
    auto& list = Panel<UIHeroCardManager>("Heroes");
    list.m_template = engine.Resources().GetTemplate("UI/Tests/HeroCard");
    engine.Step();  // starts: the first card in this frame
    EXPECT_EQ(list.gameObject().childCount(), 1);
    // Hero 0 gets no card, so the 12 rows give 11 cards, the last in frame 11.
    for (int frame = 2; frame <= 11; ++frame) {
        engine.Step();
        EXPECT_EQ(list.gameObject().childCount(), frame);
    }
    // Extra frames would reveal a twelfth card.
    engine.StepFrames(3);
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(Keys<int>(list.gameObject(), "HeroIndex"), expected);
    // Child 4 is hero 5, and 5 >= 5 shows it; child 5 is hero 6, and 5 >= 6 fails.
    EXPECT_TRUE(list.gameObject().GetChild(4)->activeSelf());   // hero 5
    EXPECT_FALSE(list.gameObject().GetChild(5)->activeSelf());  // hero 6
    EXPECT_FALSE(list.Building());
}

TEST_F(UIListBuilderTest, TheGearListHoldsItsCategoryInTableOrderAndOtherGearsCostNoFrame) {
    struct Case {
        GearCategory category;
        std::vector<int> gears;
    };
    for (const Case& c : {Case{GearCategory::Hero, {0, 1, 2}}, Case{GearCategory::Basecamp, {3, 4, 5}}}) {
        auto& list = Panel<UIGearContentManager>("Gears", c.category);
        list.m_template = Counted("UI/Tests/GearCard");
        // A card left from the scene's layout goes.
        ui::RectTransform::Create("Stale", &list.gameObject());
        // Three frames for three cards. The Basecamp gears follow the three Hero gears, so
        // spending a frame on each skipped gear would leave that list unfinished.
        engine.StepFrames(3);
        EXPECT_EQ(Keys<int>(list.gameObject(), "GearIndex"), c.gears);
        engine::Object::DestroyImmediate(list.gameObject());
    }
}

TEST_F(UIListBuilderTest, ARebuildDuringABuildEmptiesTheListAndBuildsItOnce) {
    auto& list = Panel<UIGearContentManager>("Gears", GearCategory::Hero);
    list.m_template = Counted("UI/Tests/GearCard");
    engine.Step();
    // Without a build in progress the rebuilds below would not test an interruption.
    ASSERT_TRUE(list.Building());
    list.Rebuild();
    list.Rebuild();
    // More frames than three cards need, so a first build that kept running, or a second rebuild
    // running beside the first, would show up as duplicate cards.
    engine.StepFrames(5);
    EXPECT_EQ(Keys<int>(list.gameObject(), "GearIndex"), (std::vector<int>{0, 1, 2}));
}

TEST_F(UIListBuilderTest, AListHiddenWhileItBuildsFinishesAndADestroyedOneStops) {
    auto& hidden = Panel<UIGearContentManager>("Hidden", GearCategory::Hero);
    hidden.m_template = Counted("UI/Tests/GearCard");
    auto& gone = Panel<UIGearContentManager>("Gone", GearCategory::Basecamp);
    // A path of its own keeps this list's count apart from the hidden one's.
    gone.m_template = Counted("UI/Tests/OtherCard");
    engine.Step();
    hidden.gameObject().SetActive(false);
    engine::Object::DestroyImmediate(gone.gameObject());
    engine.StepFrames(5);
    // The hidden list goes from one card to all three while inactive; the destroyed one stays at
    // the single card built in the first frame.
    EXPECT_EQ(hidden.gameObject().childCount(), 3);
    EXPECT_EQ(built["UI/Tests/OtherCard"], 1);
}

}  // namespace
}  // namespace delve
