// The factory's table of reward kinds to actions, for every kind, with the draws of the random
// kinds and the refusals of kinds and amounts no action grants.
#include "economy/rewards/RewardFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/rewards/RewardActions.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"
#include "world/progress/WorldRunner.h"

namespace delve {
namespace {

// Names the concrete action classes so that a table can state the expected one. None stands for a
// refused reward.
enum class Made {
    None,
    Coin,
    Multiply,
    Gem,
    Key,
    Medal,
    Relic,
    Bronze,
    Silver,
    Gold,
    Skill,
    Berry
};

// Finds the concrete class by trying the casts in turn, after null has been dealt with. A class
// not listed here also comes out as None, so a new action needs a member in Made and a line here.
Made KindOf(const RewardAction* action) {
    if (action == nullptr) return Made::None;
    if (dynamic_cast<const AddCoinRewardAction*>(action)) return Made::Coin;
    if (dynamic_cast<const MultiplyCoinRewardAction*>(action)) return Made::Multiply;
    if (dynamic_cast<const GemRewardAction*>(action)) return Made::Gem;
    if (dynamic_cast<const KeyRewardAction*>(action)) return Made::Key;
    if (dynamic_cast<const MedalRewardAction*>(action)) return Made::Medal;
    if (dynamic_cast<const RelicRewardAction*>(action)) return Made::Relic;
    if (dynamic_cast<const BronzeChestRewardAction*>(action)) return Made::Bronze;
    if (dynamic_cast<const SilverChestRewardAction*>(action)) return Made::Silver;
    if (dynamic_cast<const GoldChestRewardAction*>(action)) return Made::Gold;
    if (dynamic_cast<const SkillRewardAction*>(action)) return Made::Skill;
    if (dynamic_cast<const BerryRewardAction*>(action)) return Made::Berry;
    return Made::None;
}

struct KindCase {
    RewardEnum kind;
    Made made;
    // Filled in for skill rows, where it is compared with the numeric value of the action's skill;
    // other rows keep -1 and it is not read.
    int skill = -1;  // the skill of a skill action
};

// "Main" with its world record, which prices the multiplied coins from the run's biome.
class RewardFactoryTest : public testing::EconomyTest {
protected:
    RewardFactoryTest() {
        // Biome 0 starts at chunk 0 with a block reward of 100, and biome 1 at chunk 10 with 250.
        // The table has to be there before the world record is constructed from the run.
        Biomes("0\t0\t1\t100\t1\t1\t1\t1\n1\t10\t1\t250\t1\t1\t1\t1\n");
        WorldRunner::Construct();
    }
    static void Biomes(const std::string& rows) {
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n" +
                  rows);
    }
};

TEST_F(RewardFactoryTest, EveryKindMakesItsActionOrNone) {
    // Kinds with no action are listed too, so that a newly supported kind must change its row.
    // There are 33 rows: the 31 kinds before RewardNum, RewardNum itself and the unknown value 77,
    // which is why the size check below adds 2.
    const std::vector<KindCase> cases = {
        {RewardEnum::Invalid, Made::None},
        {RewardEnum::Bottle, Made::None},
        {RewardEnum::AddToSkillAutoMine, Made::Skill, 0},
        {RewardEnum::AddToSkillGoldfinger, Made::Skill, 3},
        {RewardEnum::AddToSkillTapBoost, Made::Skill, 2},
        {RewardEnum::AddToSkillTeamBoost, Made::Skill, 1},
        {RewardEnum::AddToSkillTNT, Made::Skill, 4},
        {RewardEnum::AddToRelics, Made::Relic},
        {RewardEnum::AddToCoins, Made::Coin},
        {RewardEnum::AddToCoinsSmall, Made::None},
        {RewardEnum::AddToCoinsMedium, Made::None},
        {RewardEnum::AddToCoinsLarge, Made::None},
        {RewardEnum::MultiplyCoins, Made::Multiply},
        {RewardEnum::AddToGems, Made::Gem},
        {RewardEnum::AddToKeys, Made::Key},
        {RewardEnum::AddChestBronze, Made::Bronze},
        {RewardEnum::AddChestSilver, Made::Silver},
        {RewardEnum::AddChestGold, Made::Gold},
        {RewardEnum::AddBoosterDamageMultiplier, Made::None},
        {RewardEnum::AddBoosterGoldMultiplier, Made::None},
        {RewardEnum::AddBoosterShardMultiplier, Made::None},
        {RewardEnum::AddBoosterDailyDoubleBoost, Made::None},
        {RewardEnum::AddBoosterKeyDropChance, Made::None},
        {RewardEnum::AddBoosterHammerDuration, Made::None},
        {RewardEnum::AddBoosterBerryDropChance, Made::None},
        {RewardEnum::AddToSkillRandomUnlocked, Made::Skill, 4},  // drawn: scripted 4
        {RewardEnum::AddToGearLevel, Made::None},
        {RewardEnum::AddToResources, Made::None},
        {RewardEnum::AddToBerries, Made::Berry},  // drawn: scripted hero 2
        {RewardEnum::AddToSpecificBerries, Made::Berry},
        {RewardEnum::AddToMedals, Made::Medal},
        {RewardEnum::RewardNum, Made::None},
        {static_cast<RewardEnum>(77), Made::None},
    };
    // Every member of the enumeration has its row.
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(RewardEnum::RewardNum) + 2);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        // Each row gets its own script, and just the two drawing kinds get a number. A draw by
        // another kind would find the script empty.
        engine::RandomScripted random;
        if (c.kind == RewardEnum::AddToSkillRandomUnlocked) random.PushInt(4);
        if (c.kind == RewardEnum::AddToBerries) random.PushInt(2);
        // Declared after the random source, so the scope ends before the source it refers to is
        // destroyed.
        engine::RandomScope scope(random);
        io::LogCapture log;
        const RewardData reward{c.kind, BigDouble(3.0)};
        // The hero index passed in is 5, while the scripted draw is 2, so the berry check below
        // can tell which of the two was used.
        auto action = RewardFactory::ToRewardAction(reward, RarityEnum::Epic, 4, "friend-7", 5);
        EXPECT_EQ(KindOf(action.get()), c.made);
        // Shows that the drawing kinds really took their number and did not settle on a fixed
        // value.
        EXPECT_TRUE(random.Exhausted());
        if (!action) {
            EXPECT_FALSE(log.Records().empty()) << "a refused kind is logged";
            // The checks that follow read through the pointer, which is null for a refused kind.
            continue;
        }
        EXPECT_TRUE(log.Records().empty());
        EXPECT_EQ(action->Reward.Type, c.kind) << "the reward is never changed";
        EXPECT_EQ(action->Reward.Amount, BigDouble(3.0));
        EXPECT_EQ(action->Rarity, RarityEnum::Epic);
        EXPECT_EQ(action->FriendId, std::optional<std::string>("friend-7"));
        if (c.made == Made::Skill) {
            // Casting to a reference throws on a wrong class, so a mismatch cannot turn into a
            // null access.
            EXPECT_EQ(static_cast<int>(dynamic_cast<SkillRewardAction&>(*action).Skill), c.skill);
        }
        if (c.made == Made::Berry) {
            // Random berries go to the drawn hero, specific berries to the index handed in.
            const int expected = c.kind == RewardEnum::AddToBerries ? 2 : 5;
            EXPECT_EQ(dynamic_cast<BerryRewardAction&>(*action).HeroIndex, expected);
        }
    }
}

TEST_F(RewardFactoryTest, RandomKindsDrawFromTheirRanges) {
    engine::RandomScripted random;
    // The scripted numbers are used up in call order: 0 for the skill, then 1 for the hero. Both
    // are the lowest value of their range.
    random.PushInt(0);
    random.PushInt(1);
    engine::RandomScope scope(random);
    (void)RewardFactory::ToRewardAction({RewardEnum::AddToSkillRandomUnlocked, BigDouble(1.0)},
                                        RarityEnum::Common, 6, std::nullopt, -1);
    (void)RewardFactory::ToRewardAction({RewardEnum::AddToBerries, BigDouble(1.0)},
                                        RarityEnum::Common, 6, std::nullopt, 3);
    ASSERT_EQ(random.IntRanges().size(), 2u);
    EXPECT_EQ(random.IntRanges()[0].min, 0);
    // The upper bound is exclusive, so the draw covers the five skills 0 to 4.
    EXPECT_EQ(random.IntRanges()[0].maxExclusive, 5);
    EXPECT_EQ(random.IntRanges()[1].min, 1);  // companions only
    // With 6 heroes the companions are 1 to 5. Index 0 is the main hero and is left out, and the
    // hero index 3 passed to the call does not narrow the range.
    EXPECT_EQ(random.IntRanges()[1].maxExclusive, 6);
}

TEST_F(RewardFactoryTest, RewardsWithNoReceiverOrABadAmountAreRefused) {
    struct Case {
        const char* name;
        RewardData reward;
        int heroes;
        int heroIndex;
    };
    // With one hero there is no companion, so the range from 1 up to but excluding 1 is empty, and
    // the hero index 3 must not step in. NaN needs its own row because a comparison such as amount
    // < 0 is false for it.
    const std::vector<Case> cases = {
        {"berries without a companion", {RewardEnum::AddToBerries, BigDouble(2.0)}, 1, 3},
        {"berries for no hero", {RewardEnum::AddToSpecificBerries, BigDouble(2.0)}, 4, -1},
        {"negative gems", {RewardEnum::AddToGems, BigDouble(-5.0)}, 4, -1},
        {"NaN coins", {RewardEnum::AddToCoins, BigDouble(std::nan(""))}, 4, -1},
        {"negative multiplied coins", {RewardEnum::MultiplyCoins, BigDouble(-1.0)}, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RandomScripted random;  // no draw expected: one would throw
        engine::RandomScope scope(random);
        io::LogCapture log;
        EXPECT_EQ(RewardFactory::ToRewardAction(c.reward, RarityEnum::Common, c.heroes,
                                                std::nullopt, c.heroIndex),
                  nullptr);
        // A refusal must leave a trace in the log as well as return null.
        EXPECT_FALSE(log.Records().empty());
    }
}

TEST_F(RewardFactoryTest, MultipliedCoinsArePricedOnceFromTheRunsBiome) {
    // Makes the price easy to follow: multiplier 3 x block reward 100 of biome 0 x setting 2 =
    // 600.
    GameSettings::Instance().ChestRewardCoinBiomeMult = 2.0f;
    // Chunk 3 lies in biome 0, which lasts until chunk 9.
    Data().MainChunk.Value(3);
    auto action = RewardFactory::ToRewardAction({RewardEnum::MultiplyCoins, BigDouble(3.0)},
                                                RarityEnum::Rare, 4, std::nullopt, -1);
    ASSERT_EQ(KindOf(action.get()), Made::Multiply);
    EXPECT_EQ(dynamic_cast<MultiplyCoinRewardAction&>(*action).CoinAmount, BigDouble(600.0));

    // The player moves on into the next biome before the card is paid: it still pays 600.
    FundRunner& wallet = FundRunner::Construct();
    // Chunk 12 is in biome 1, where pricing again would give 3 x 250 x 2 = 1500.
    Data().MainChunk.Value(12);
    const BigDouble before = Data().Coins.Value();
    action->GiveReward();
    wallet.Flush();
    // Comparing with the balance read just before leaves out whatever coins the player started
    // with.
    EXPECT_EQ(Data().Coins.Value(), before + BigDouble(600.0));
}

TEST_F(RewardFactoryTest, MultipliedCoinsOutsideTheWorldAreRefused) {
    // Removes the record that the fixture constructed. Without it there is no biome to take a
    // block reward from, so the factory refuses instead of paying an invented price.
    WorldRunner::Instance()->Release();  // a scene without the world record, as the gamble scene
    io::LogCapture log;
    EXPECT_EQ(RewardFactory::ToRewardAction({RewardEnum::MultiplyCoins, BigDouble(3.0)},
                                            RarityEnum::Common, 4, std::nullopt, -1),
              nullptr);
    EXPECT_FALSE(log.Records().empty());
}

TEST_F(RewardFactoryTest, RowsBecomeActionsInOrderWithNoneForUnsupportedRows) {
    // The unsupported kind stands in the middle, so that a list which closed the gap would put the
    // gold chest at the wrong index.
    const std::vector<ChestRewardConfig> rows = {
        {{RewardEnum::AddToGems, BigDouble(5.0)}, RarityEnum::Rare},
        {{RewardEnum::AddToCoinsSmall, BigDouble(1.0)}, RarityEnum::Common},
        {{RewardEnum::AddChestGold, BigDouble(1.0)}, RarityEnum::Epic},
    };
    io::LogCapture log;
    const auto actions = RewardFactory::ToRewardActions(rows, 3);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(KindOf(actions[0].get()), Made::Gem);
    EXPECT_EQ(actions[0]->Rarity, RarityEnum::Rare);
    // The refused row keeps its place as null. Positions still match the rows, and whoever walks
    // the list has to check for null.
    EXPECT_EQ(actions[1], nullptr);
    EXPECT_EQ(KindOf(actions[2].get()), Made::Gold);
    // Rows converted this way carry no friend, unlike the single conversion, which takes one as an
    // argument.
    EXPECT_EQ(actions[2]->FriendId, std::nullopt);
}

}  // namespace
}  // namespace delve
