/*
 * Checks a weighted pick that draws a position between 0 and the sum of the weights, then
 * subtracts the weights in list order until nothing is left. One group of tests scripts the
 * engine's random source to place the position exactly; the other reseeds the predictable
 * generator and works out the expected entry from the same draw. Both cover an empty list and the
 * small remainder that single-precision subtraction can leave.
 */
#include "core/numbers/WeightedObjecExt.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"

namespace delve {
namespace {

using Weights = std::vector<WeightedObject<std::string>>;

class AllotObjectTests : public ::testing::Test {
protected:
    // The position is a distance along the total weight, not a fraction from 0 to 1. It has to be
    // queued before the pick that consumes it.
    std::string AllotAt(const Weights& weights, float position) {
        m_random.PushFloat(position);
        return WeightedObjecExt::AllotObject(weights);
    }

    engine::RandomScripted m_random;
    // Declared after m_random because it is built from a reference to it, and so also destroyed
    // before it.
    engine::RandomScope m_scope{m_random};
};

TEST_F(AllotObjectTests, DrawsOverTheWholeTotalAndSubtractsInOrder) {
    const Weights weights{{1.0f, "a"}, {2.0f, "b"}, {3.0f, "c"}};
    struct Case {
        float position;
        const char* expected;
    };
    // A position on a border belongs to the earlier entry: 3.0 - 1 - 2 = 0 stops at "b", while 3.5
    // leaves 0.5 and goes on to "c".
    const Case cases[] = {{0.0f, "a"}, {1.0f, "a"}, {1.0001f, "b"},
                          {3.0f, "b"}, {3.5f, "c"}, {6.0f, "c"}};
    for (const Case& c : cases) EXPECT_EQ(AllotAt(weights, c.position), c.expected) << c.position;
    // One range request per pick; the assertion also guards the indexing below.
    ASSERT_EQ(m_random.FloatRanges().size(), std::size(cases));
    EXPECT_EQ(m_random.FloatRanges()[0].min, 0.0f);
    EXPECT_EQ(m_random.FloatRanges()[0].max, 6.0f);
}

TEST_F(AllotObjectTests, ZeroWeightIsChosenOnlyAtPositionZero) {
    const Weights weights{{0.0f, "never"}, {1.0f, "usual"}};
    // 0 - 0 is already not above zero, so the first entry wins; with 1e-7 a remainder survives it
    // and the next entry is taken.
    EXPECT_EQ(AllotAt(weights, 0.0f), "never");
    EXPECT_EQ(AllotAt(weights, 1e-7f), "usual");
    EXPECT_EQ(AllotAt(weights, 1.0f), "usual");
}

TEST_F(AllotObjectTests, RoundingLeftOverAfterTheLastEntryTakesTheLastEntry) {
    // In single precision 0.1 + 0.2 rounds up, so 0.3f - 0.1f - 0.2f stays above 0.
    const Weights weights{{0.1f, "first"}, {0.2f, "last"}};
    const float total = WeightedObjecExt::TotalWeight(weights);
    // Confirms the premise: about 1.5e-8 remains after both weights. Without a remainder the pick
    // below would pass without reaching the fallback.
    ASSERT_GT(total - 0.1f - 0.2f, 0.0f);
    EXPECT_EQ(AllotAt(weights, total), "last");
}

TEST_F(AllotObjectTests, EmptyListGivesTheDefaultWithoutDrawing) {
    EXPECT_EQ(WeightedObjecExt::AllotObject(Weights{}), "");
    EXPECT_EQ(WeightedObjecExt::AllotObject(std::vector<WeightedObject<int>>{}), 0);
    EXPECT_TRUE(m_random.FloatRanges().empty());
}

TEST(PredictableAllotObjectTests, UsesThePredictableDrawOverTheTotal) {
    const Weights weights{{1.0f, "a"}, {1.0f, "b"}, {2.0f, "c"}};
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        PredictableRandom::SetSeed(seed, seed * 3);
        const float position = PredictableRandom::GetNextRangeFloat(0.0f, 4.0f);
        const char* expected = position <= 1.0f ? "a" : position <= 2.0f ? "b" : "c";
        // Reseeding replays the draw used for `position`, so the pick must land on the same spot.
        // The weights sum to exactly 4, matching the range above.
        PredictableRandom::SetSeed(seed, seed * 3);
        EXPECT_EQ(WeightedObjecExt::PredictableAllotObject(weights), expected) << seed;
    }
}

TEST(PredictableAllotObjectTests, TopDrawOnRoundedTotalTakesTheLastEntry) {
    // This seed draws exactly 1.0, so the position is the whole (rounded-up) total.
    const Weights weights{{0.1f, "first"}, {0.2f, "last"}};
    PredictableRandom::SetSeed(19295, 1133465274);
    EXPECT_EQ(WeightedObjecExt::PredictableAllotObject(weights), "last");
}

TEST(PredictableAllotObjectTests, EmptyListGivesTheDefaultWithoutDrawing) {
    PredictableRandom::SetSeed(0, 0);
    EXPECT_EQ(WeightedObjecExt::PredictableAllotObject(Weights{}), "");
    // Still the first value of this seed, so the empty list left the generator untouched.
    EXPECT_EQ(PredictableRandom::GetNextUint(), 2422818384u);
}

}  // namespace
}  // namespace delve
