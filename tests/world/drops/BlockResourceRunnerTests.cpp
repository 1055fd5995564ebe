// The texts of a material card: banked and carried amounts, the carried amount before the last
// emptying (none until one), and the conversion bonus ("" at exactly 1, else "<short>x").
#include "world/drops/BlockResourceRunner.h"

#include <gtest/gtest.h>

#include "core/binding/PropertyParameters.h"
#include "core/numbers/BigString.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/gear/GearCollectionRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "state/enums/BonusTypeEnum.h"
#include "tests/economy/EconomyTestSupport.h"
#include "world/drops/BlockResourceRunnerContext.h"

namespace delve {
namespace {

// Gives the tests direct access to the carried amounts in the player record, the values a runner's
// texts are built from.
class BlockResourceRunnerTest : public testing::EconomyTest {
protected:
    static auto& Backpack(BlockType type) {
        return PlayerData::Instance().BlocksInBackpack[static_cast<std::size_t>(type)];
    }
};

TEST_F(BlockResourceRunnerTest, AmountsFollowTheRecordAndTheLastEmptyingIsRemembered) {
    Data().BlocksCollected[static_cast<std::size_t>(BlockType::Stone)].Value(120);
    Backpack(BlockType::Stone).Value(7);
    // The runner is built after the amounts are set, so its texts must start from the values
    // already in the record and not wait for a change.
    BlockResourceRunner runner(BlockType::Stone);
    EXPECT_EQ(runner.CollectedAmount.Value(), "120");
    EXPECT_EQ(runner.BackpackAmount.Value(), "7");
    EXPECT_EQ(runner.PrestigeBackpackAmount.Value(), "") << "no emptying yet";
    Backpack(BlockType::Stone).Value(9);
    EXPECT_EQ(runner.BackpackAmount.Value(), "9");
    EXPECT_EQ(runner.PrestigeBackpackAmount.Value(), "");
    // Reaching 0 is what counts as an emptying. The remembered text is the amount just before it,
    // 9, and not the 7 the runner started with.
    Backpack(BlockType::Stone).Value(0);
    EXPECT_EQ(runner.PrestigeBackpackAmount.Value(), "9");
    Backpack(BlockType::Grass).Value(0);  // another material's emptying is not this one's
    EXPECT_EQ(runner.PrestigeBackpackAmount.Value(), "9");
}

TEST_F(BlockResourceRunnerTest, TheConversionBonusShowsOnlyWhenItIsNotOne) {
    EXPECT_EQ(BlockResourceRunner::MultText(BigDouble(1.0)), "");
    EXPECT_EQ(BlockResourceRunner::MultText(BigDouble(1.5)),
              BigString::ToString(BigDouble(1.5), 2) + "x");

    CumulativeBonusRunner& bonuses = CumulativeBonusRunner::Construct();
    auto sources = CumulativeBonusRunner::Sources::Origins();
    rx::ReactiveProperty<BigDouble> jelly(BigDouble(2.0));
    sources.perks[static_cast<std::size_t>(BonusTypeEnum::ConvertJelly)] = jelly;
    // The perk is combined into the bonuses before the two runners are built, so their texts are
    // checked as they stand at construction.
    bonuses.Combine(sources);
    BlockResourceRunner relics(BlockType::Relics);
    BlockResourceRunner grass(BlockType::Grass);
    EXPECT_EQ(relics.PrestigeBackpackMult.Value(), BlockResourceRunner::MultText(BigDouble(2.0)))
        << "the relics read the jelly conversion";
    // The perk of 2 is set for the jelly conversion alone, so the grass bonus stays at 1 and its
    // text is empty.
    EXPECT_EQ(grass.PrestigeBackpackMult.Value(), "");
}

TEST_F(BlockResourceRunnerTest, AContextPublishesTheRegistrysRunnerOrTheOneItIsGiven) {
    GearCollectionRunner& gear = GearCollectionRunner::Construct();
    BlockResourceRunner& wood = gear.GetOrCreateBlockResourceRunner(BlockType::Wood);
    // Asking twice for a material must give the same object, hence the comparison of addresses and
    // not of contents.
    EXPECT_EQ(&gear.GetOrCreateBlockResourceRunner(BlockType::Wood), &wood);
    EXPECT_EQ(gear.GetOrCreateBlockResourceRunner(BlockType::Grass).Type(), BlockType::Grass);

    auto& byType = engine::GameObject::Create("card").AddComponent<BlockResourceRunnerContext>(
        BlockType::Wood);
    // Without parameters the context falls back on its own block type and takes the runner the
    // registry already holds for it.
    byType.PerformInstall(nullptr);
    EXPECT_EQ(byType.m_runner, &wood);

    BlockResourceRunner given(BlockType::Metal);
    auto& generic = engine::GameObject::Create("card").AddComponent<BlockResourceRunnerContext>();
    // The runner is passed as a pointer under this key. It is a separate object from the
    // registry's, so the address shows which one was published.
    PropertyParameters parameters{{"BlockResourceRunner", &given}};
    generic.PerformInstall(&parameters);
    EXPECT_EQ(generic.m_runner, &given);
    // The key is right but the value is an integer. The install then clears the runner set by the
    // one before, so no stale pointer is left behind.
    PropertyParameters wrong{{"BlockResourceRunner", 3}};
    generic.PerformInstall(&wrong);
    EXPECT_EQ(generic.m_runner, nullptr) << "anything else is no runner";
}

}  // namespace
}  // namespace delve
