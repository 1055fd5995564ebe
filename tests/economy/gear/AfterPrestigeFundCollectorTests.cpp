// The banked amounts a prestige would leave: banked plus backpack times the rounded bonus.
#include "economy/gear/AfterPrestigeFundCollector.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "state/enums/PrestigeOrder.h"
#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

// Checks that the preview of banked amounts follows its inputs, and that a prestige then banks
// what was previewed. Three tests call Bonuses first, which ties grassBonus into the combined
// bonuses and builds the collector; they then move the bank, the backpack or the bonus and read
// the preview at once. The last test builds a whole scene instead and runs the prestige phases
// over the same player data.
class AfterPrestigeFundCollectorTest : public testing::GearTest {
protected:
    // Combined bonuses whose grass conversion follows `grassBonus`.
    void Bonuses() {
        CumulativeBonusRunner& combined = CumulativeBonusRunner::Construct();
        CumulativeBonusRunner::Sources sources = CumulativeBonusRunner::Sources::Origins();
        // Tests set grassBonus after this call and expect the preview to move, so the slot has to
        // stay tied to the property.
        sources.perks[static_cast<int>(BonusTypeEnum::ConvertGrass)] = grassBonus;
        combined.Combine(sources);
        collector = &AfterPrestigeFundCollector::Construct();
    }
    rx::ReactiveProperty<BigDouble> grassBonus{BigDouble(1.0)};
    AfterPrestigeFundCollector* collector = nullptr;
};

TEST_F(AfterPrestigeFundCollectorTest, TheBackpackAddsTimesTheRoundedConversionBonus) {
    Bonuses();
    Bank(0, 10);
    EXPECT_EQ(collector->FundsAfterPrestige[0].Value(), 10);  // empty backpack
    Data().BlocksInBackpack[0].Value(30);
    struct Case {
        double bonus;
        std::int64_t preview;
    };
    // With 10 banked and 30 in the backpack, 1.4 rounds to 1 and gives 10 + 30 = 40. Halves go to
    // the even neighbour: 2.5 becomes 2 and gives 70, 3.5 becomes 4 and gives 130.
    const Case cases[] = {{2.0, 70}, {1.4, 40}, {2.5, 70}, {3.5, 130}};
    for (const Case& c : cases) {
        grassBonus.Value(BigDouble(c.bonus));
        EXPECT_EQ(collector->FundsAfterPrestige[0].Value(), c.preview) << c.bonus;
    }
    Data().BlocksInBackpack[3].Value(5);  // other kinds keep their own bonus (1)
    EXPECT_EQ(collector->FundsAfterPrestige[3].Value(), 5);
}

// The shared requirement must follow every kind's preview after each change, whatever moved it.
TEST_F(AfterPrestigeFundCollectorTest, TheRequirementHoldsEveryKindsPreview) {
    Bonuses();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order matters: the bonus moves the preview only because the case before it left 3 grass
    // in the backpack.
    const Case cases[] = {
        {"a grass block in the backpack", [] { Data().BlocksInBackpack[0].Value(3); }},
        {"the grass bonus", [this] { grassBonus.Value(BigDouble(3.0)); }},
        {"relics banked", [this] { Bank(6, 4); }},
        {"stone in the backpack", [] { Data().BlocksInBackpack[4].Value(9); }},
        {"the backpack emptied",
         [] {
             for (auto& cell : Data().BlocksInBackpack) cell.Value(0);
         }},
    };
    int published = 0;
    rx::CompositeDisposable subscriptions;
    collector->BlocksAfterPrestige.Subscribe([&](const CraftingRequirement&) { ++published; })
        .AddTo(subscriptions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so calls made at subscription or by an earlier case do not
        // count.
        const int before = published;
        c.change();
        EXPECT_GT(published, before);
        for (int t = 0; t < AfterPrestigeFundCollector::kCount; ++t) {
            EXPECT_EQ(collector->BlocksAfterPrestige.Value().Resources[t],
                      collector->FundsAfterPrestige[t].Value())
                << "kind " << t;
        }
    }
    EXPECT_EQ(collector->BlocksAfterPrestige.Value().Resources[0], 0);
    EXPECT_EQ(collector->BlocksAfterPrestige.Value().Resources[6], 4);
}

TEST_F(AfterPrestigeFundCollectorTest, AHugeBackpackStopsAtTheLargestAmount) {
    Bonuses();
    grassBonus.Value(BigDouble(4.0));
    // Half the largest amount times 4 is about twice what the type holds, so the result has to
    // clamp instead of wrapping.
    Data().BlocksInBackpack[0].Value(INT64_MAX / 2);
    EXPECT_EQ(collector->FundsAfterPrestige[0].Value(), INT64_MAX);
}

TEST_F(AfterPrestigeFundCollectorTest, APrestigeKeepsGearAndBanksWhatThePreviewShowed) {
    Scene({2, 1, 0, 0, 0, 0});
    Bank(0, 10);
    Data().BlocksInBackpack[0].Value(50);
    AfterPrestigeFundCollector& preview = *AfterPrestigeFundCollector::Instance();
    EXPECT_EQ(preview.FundsAfterPrestige[0].Value(), 60);
    EXPECT_FALSE(Gear(2).UpgradeAvailable.Value());  // crafting costs 60 grass
    EXPECT_TRUE(Gear(2).UpgradeAfterPrestigeAvailable.Value());

    rx::Subject<PrestigeOrder> phases;
    // Listening comes before the phases are sent, since a subject does not replay past values to a
    // late subscriber.
    FundRunner::Instance()->ListenToPrestige(phases);
    phases.OnNext(PrestigeOrder::PrestigeStart);
    phases.OnNext(PrestigeOrder::PrestigeInit);
    phases.OnNext(PrestigeOrder::PrestigePost);

    EXPECT_EQ(Data().BlocksCollected[0].Value(), 60);
    // Were the 50 still in the backpack, the preview below would read 110.
    EXPECT_EQ(Data().BlocksInBackpack[0].Value(), 0);
    EXPECT_EQ(preview.FundsAfterPrestige[0].Value(), 60);  // nothing left to bank
    EXPECT_EQ(Data().GearStates.size(), 6u);
    EXPECT_EQ(Gear(0).Level.Value(), 2);
    EXPECT_EQ(Gear(1).Level.Value(), 1);
    EXPECT_EQ(gears->GearLevels.Value(), 3);
    EXPECT_TRUE(Gear(2).UpgradeAvailable.Value());
}

}  // namespace
}  // namespace delve
