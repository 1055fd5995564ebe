// The cached info popups: the same item's popup is shown again without being made anew, another
// item's popup replaces it, and each host passes the parameters its popup reads.
#include "screens/info/UIInfoPopupHost.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "screens/info/UICompanionInfoManager.h"
#include "screens/info/UIGearInfoManager.h"
#include "screens/info/UIPerkInfoManager.h"
#include "screens/info/UISkillInfoManager.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

// Exercises the popup hosts through ShowInfo, counting builds per template path and reading back
// the parameters each popup was made with. A host holds one popup and remembers which item it was
// made for: the same item reuses it, and a different item replaces it. Reuse also depends on the
// popup still existing.
class UIInfoPopupHostTest : public testing::ScreenTest {};

TEST_F(UIInfoPopupHostTest, TheSameGearIsShownAgainAnotherGearIsBuilt) {
    struct Case {
        std::vector<int> shows;
        int builds;
    };
    // Only the latest popup is kept, so 4, 5, 4 builds three times, while 4, 4, 5, 5, 5 builds
    // twice. Gear -1 still builds once, so it must not pass for a popup already shown.
    const Case cases[] = {{{4, 4}, 1}, {{4, 5, 4}, 3}, {{4, 4, 5, 5, 5}, 2}, {{-1}, 1}};
    for (const Case& c : cases) {
        // The counts belong to the fixture and would otherwise carry over from the case before.
        built.clear();
        auto& host = Panel<UIGearInfoManager>("GearInfo");
        host.m_template = Counted("UI/Tests/GearInfo");
        for (int gear : c.shows) {
            host.ShowInfo(gear);
            // Hidden by its close button between shows.
            host.Popup()->SetActive(false);
        }
        // Repeats the last gear, which adds no build but must make the hidden popup visible again.
        host.ShowInfo(c.shows.back());
        EXPECT_EQ(built["UI/Tests/GearInfo"], c.builds) << c.shows.size() << " shows";
        EXPECT_TRUE(host.Popup()->activeSelf());
        EXPECT_EQ(host.gameObject().childCount(), 1);
        engine::Object::DestroyImmediate(host.gameObject());
    }
}

TEST_F(UIInfoPopupHostTest, AGearPopupIsToldItsGearAndItsSet) {
    auto& host = Panel<UIGearInfoManager>("GearInfo");
    host.m_template = Counted("UI/Tests/GearInfo");
    host.ShowInfo(7);
    EXPECT_EQ(ParameterOf<int>(host.gameObject(), 0, "GearIndex"), 7);
    // The caller passes just the gear; the host adds the set, which is 2 for gear 7.
    EXPECT_EQ(ParameterOf<int>(host.gameObject(), 0, "GearSetIndex"), 2);
}

// Both indices form the key: changing the hero from 1 to 2 builds again, and so does changing the
// perk from 1 to 0.
TEST_F(UIInfoPopupHostTest, APerkPopupIsKeptOnlyForTheSameHeroAndPerk) {
    auto& host = Panel<UIPerkInfoManager>("PerkInfo");
    host.m_template = Counted("UI/Tests/PerkInfo");
    host.ShowInfo(1, 1);
    host.ShowInfo(2, 1);  // another hero
    EXPECT_EQ(built["UI/Tests/PerkInfo"], 2);
    host.ShowInfo(2, 1);
    EXPECT_EQ(built["UI/Tests/PerkInfo"], 2);
    host.ShowInfo(2, 0);  // another perk
    EXPECT_EQ(built["UI/Tests/PerkInfo"], 3);
    EXPECT_EQ(ParameterOf<int>(host.gameObject(), 0, "HeroIndex"), 2);
    EXPECT_EQ(ParameterOf<int>(host.gameObject(), 0, "PerkIndex"), 0);
}

TEST_F(UIInfoPopupHostTest, TheFirstShowAlwaysBuildsWhateverTheItem) {
    auto& skills = Panel<UISkillInfoManager>("SkillInfo");
    skills.m_template = Counted("UI/Tests/SkillInfo");
    skills.ShowInfo(SkillsEnum::AutoMine);
    EXPECT_EQ(built["UI/Tests/SkillInfo"], 1);
    EXPECT_EQ(ParameterOf<SkillsEnum>(skills.gameObject(), 0, "SkillsEnum"), SkillsEnum::AutoMine);
    auto& companions = Panel<UICompanionInfoManager>("CompanionInfo");
    companions.m_template = Counted("UI/Tests/CompanionInfo");
    // Index 0 must build too; a host whose remembered index simply began at 0 would take it for
    // already shown.
    companions.ShowInfo(0);
    EXPECT_EQ(built["UI/Tests/CompanionInfo"], 1);
}

TEST_F(UIInfoPopupHostTest, APopupDestroyedElsewhereIsMadeAgain) {
    auto& host = Panel<UIGearInfoManager>("GearInfo");
    host.m_template = Counted("UI/Tests/GearInfo");
    host.ShowInfo(3);
    // The host isn't told of this, so the next show of gear 3 must notice that the popup is gone
    // and not rely on the matching index.
    engine::Object::DestroyImmediate(*host.Popup());
    host.ShowInfo(3);
    EXPECT_EQ(built["UI/Tests/GearInfo"], 2);
    ASSERT_NE(host.Popup(), nullptr);
}

}  // namespace
}  // namespace delve
