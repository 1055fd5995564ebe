// The backpack's screen trigger: fired for every material whose carried amount is a multiple of
// its collect step, at construction and at every change, also when a step table is broken.
#include "world/drops/BlockStepRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/settings/GameSettings.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

class BlockStepRunnerTest : public testing::EconomyTest {
protected:
    std::vector<int> Watch(BlockStepRunner& runner) {
        std::vector<int> fired;
        subscription = runner.TriggerShowBackpackResource.Skip(1).Subscribe(
            [this](int material) { this->fired.push_back(material); });
        return fired;
    }
    void Carry(int material, std::int64_t amount) {
        Data().BlocksInBackpack[static_cast<std::size_t>(material)].Value(amount);
    }

    std::vector<int> fired;
    rx::Disposable subscription;
};

TEST_F(BlockStepRunnerTest, EachMaterialFiresAtTheMultiplesOfItsStep) {
    GameSettings::Instance().BlocksCollectStep = {10, 1, 1, 1, 1, 1, 5};
    for (int m = 0; m < BlockStepRunner::kMaterials; ++m) Carry(m, 3);
    BlockStepRunner& runner = BlockStepRunner::Construct();
    // At construction: 3 is a multiple of the steps of 1 only.
    EXPECT_EQ(runner.TriggerShowBackpackResource.Value(), 5);
    Watch(runner);
    struct Case {
        int material;
        std::int64_t amount;
        bool fires;
    };
    const Case cases[] = {
        {0, 9, false}, {0, 10, true}, {0, 20, true}, {6, 4, false},
        {6, 5, true},  {2, 4, true},  {0, 0, true},  // an emptied backpack fires too
    };
    std::vector<int> expected;
    for (const Case& c : cases) {
        Carry(c.material, c.amount);
        if (c.fires) expected.push_back(c.material);
    }
    EXPECT_EQ(fired, expected);
}

TEST_F(BlockStepRunnerTest, AStepBelowOneCountsEveryBlockInsteadOfDividingByZero) {
    GameSettings::Instance().BlocksCollectStep = {0, -3, 1, 1, 1, 1, 1};
    BlockStepRunner& runner = BlockStepRunner::Construct();
    Watch(runner);
    Carry(0, 7);
    Carry(1, 8);
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace delve
