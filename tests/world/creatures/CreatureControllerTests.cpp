#include "world/creatures/CreatureController.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/scene/Transform.h"
#include "tests/world/creatures/CreatureSceneTesting.h"
#include "world/blocks/BlockController.h"
#include "world/creatures/AnimationStateMachine.h"

namespace delve {
namespace {

class CompanionSceneTest : public testing::CreatureSceneTest {};

TEST_F(CompanionSceneTest, CompanionsClearAGeneratedChunkWithoutATap) {
    EnterMainAt(25);
    ChunkRunner& chunks = *ChunkRunner::Instance();
    ASSERT_FALSE(chunks.Blocks().empty());
    ASSERT_GT(FoundHeroes(), 1);
    EXPECT_EQ(CreatureCollectionRunner::Instance()->Count(), FoundHeroes());
    const BigDouble full = chunks.CurrentChunkHealth.Value();
    engine.StepFrames(60 * 5);
    EXPECT_LT(chunks.CurrentChunkHealth.Value(), full) << "five seconds of companions hurt nothing";
    for (int second = 0; second < 600 && PlayerData::Instance().MainChunk.Value() == 25; ++second)
        engine.StepFrames(60);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 26) << "the companions never cleared it";
}

}  // namespace
}  // namespace delve
