// What a boss shows it holds: trapped coins, or a trapped companion when the next chunk unlocks
// one; each enable shows the current boss's captive afresh.
#include "world/boss/CurrentBossParent.h"

#include <gtest/gtest.h>

#include "economy/balance/EconomyHelpers.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "tests/economy/EconomyTestSupport.h"
#include "world/boss/BossIndexRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve {
namespace {

class CurrentBossParentTest : public testing::EconomyTest {
protected:
    // Companion 1 unlocks at chunk 10, which makes the boss of chunk 9 the one that holds it. Both
    // captive templates are registered before any holder is enabled.
    CurrentBossParentTest() {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n1\tGroundMelee\t10\t5\t2\t1\t1\t1\n");
        for (const char* path :
             {CurrentBossParent::kTrappedCoinsPath, CurrentBossParent::kTrappedCompanionPath})
            engine.Resources().RegisterTemplate(path, [](engine::GameObject&) {});
        EconomyHelpers::Construct();
        WorldRunner::Construct();
        BossIndexRunner::Construct();
    }
};

TEST_F(CurrentBossParentTest, TheCaptiveFollowsTheBossOfTheCurrentChunk) {
    struct Case {
        int chunk;
        const char* captive;
    };
    // The next chunks are 5, 10 and 15, and only 10 unlocks a companion. Going back to coins in
    // the last case shows that the companion does not stay on.
    const Case cases[] = {{4, "TrappedCoins"}, {9, "TrappedCompanion"}, {14, "TrappedCoins"}};
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    // The holder is switched off before the component is added, so that its first enable comes
    // after the loop has set the chunk.
    holder.SetActive(false);
    auto& parent = holder.AddComponent<CurrentBossParent>();
    for (const Case& c : cases) {
        Data().MainChunk.Value(c.chunk);
        holder.SetActive(true);
        ASSERT_NE(parent.Captive(), nullptr) << c.chunk;
        EXPECT_EQ(parent.Captive()->name(), c.captive) << c.chunk;
        EXPECT_EQ(holder.childCount(), 1) << "the earlier captive is gone";
        EXPECT_EQ(parent.Captive()->parent(), &holder);
        // The captive is chosen on enable. Without this line the next SetActive(true) would change
        // nothing and the old captive would stay.
        holder.SetActive(false);
    }
}

}  // namespace
}  // namespace delve
