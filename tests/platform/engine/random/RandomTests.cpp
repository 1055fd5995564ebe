/*
 * Checks the random sources by feeding them known bits and comparing the exact results. FixedBits
 * supplies chosen raw bits, so the float and int draws that the base class builds on them can be
 * worked out by hand. RandomXoshiro is compared with known numbers and then sampled in bulk for
 * spread and bounds. The last tests cover RandomScope, which swaps the source that
 * Random::Current() returns, and RandomScripted, which hands back queued values.
 */
#include "platform/engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <deque>
#include <stdexcept>

#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/engine/random/RandomXoshiro.h"

namespace delve::engine {
namespace {

// Hands out given raw bits, so the default draws built on them can be checked exactly.
class FixedBits final : public Random {
public:
    explicit FixedBits(std::deque<std::uint32_t> bits) : m_bits(std::move(bits)) {}
    void Seed(std::uint64_t) override {}
    // Running out of bits throws, so a draw the test did not plan for fails loudly. The counter
    // rises only once a value is certain to be handed out.
    std::uint32_t NextUint32() override {
        if (m_bits.empty()) throw std::logic_error("no bits left");
        ++draws;
        const std::uint32_t b = m_bits.front();
        m_bits.pop_front();
        return b;
    }
    int draws = 0;

private:
    std::deque<std::uint32_t> m_bits;
};

TEST(RandomXoshiroTests, FollowsTheReferenceSequenceAndRepeatsAfterSeed) {
    RandomXoshiro source(0);
    EXPECT_EQ(source.NextUint32(), 3737715805u);
    EXPECT_EQ(source.NextUint32(), 2584255861u);
    source.Seed(12345);
    const std::array<std::uint32_t, 4> expected{2314518269u, 2498321016u, 2055377852u, 4042509560u};
    for (std::uint32_t e : expected) EXPECT_EQ(source.NextUint32(), e);
    // Seeding again with the same number must rewind the sequence to its first value.
    source.Seed(12345);
    EXPECT_EQ(source.NextUint32(), expected[0]);
}

TEST(RandomTests, ValueReachesBothEnds) {
    FixedBits source({0u, 0xFFFFFFFFu, 0x80000000u});
    EXPECT_EQ(source.Value(), 0.0f);
    // The top end is inclusive: all bits set must give exactly 1, not the float just below it.
    EXPECT_EQ(source.Value(), 1.0f);
    const float mid = source.Value();
    EXPECT_GT(mid, 0.49f);
    EXPECT_LT(mid, 0.51f);
}

TEST(RandomTests, FloatRangeIncludesBothEndsInEitherOrder) {
    FixedBits source({0u, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu});
    EXPECT_EQ(source.Range(-2.5f, 7.0f), -2.5f);
    EXPECT_EQ(source.Range(-2.5f, 7.0f), 7.0f);
    // With the arguments reversed, bits of 0 still give the first argument and full bits the
    // second.
    EXPECT_EQ(source.Range(3.0f, 1.0f), 3.0f);
    EXPECT_EQ(source.Range(3.0f, 1.0f), 1.0f);
}

TEST(RandomTests, IntRangeRejectsTheBiasedBitsAndNeverReachesTheUpperBound) {
    // Over a span of 3, bits whose low product falls below (2^32 mod 3) = 1 are drawn again.
    FixedBits source({0u, 0xFFFFFFFFu});
    // Bits 0 give the product 0, whose low word is under 1, so they are rejected. Then 0xFFFFFFFF
    // * 3 = 0x2FFFFFFFD: the high word 2 is the offset, and 10 + 2 = 12.
    EXPECT_EQ(source.Range(10, 13), 12);
    EXPECT_EQ(source.draws, 2);
}

TEST(RandomTests, EmptyIntRangeGivesMinWithoutDrawing) {
    FixedBits source({});
    // The source holds no bits, so any draw here would throw.
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(7, -3), 7);
    EXPECT_EQ(source.draws, 0);
}

TEST(RandomTests, IntRangeCoversTheWholeIntDomainWithoutOverflow) {
    // The span is 2^32 - 1, more than an int holds. Bits 1 give high word 0, hence INT_MIN; bits
    // 0xFFFFFFFF give high word 0xFFFFFFFE, hence INT_MAX - 1.
    FixedBits source({1u, 0xFFFFFFFFu});
    EXPECT_EQ(source.Range(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(source.Range(INT_MIN, INT_MAX), INT_MAX - 1);
}

TEST(RandomTests, IntRangeHitsEveryValueEvenly) {
    RandomXoshiro source(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int v = source.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // The range -2..3 maps to slots 0..5; the asserts above end the test before a bad value
        // could index outside the array.
        ++counts[static_cast<std::size_t>(v + 2)];
    }
    for (int c : counts) {
        // 60000 draws over 6 values average 10000 each, and the limits allow 5 percent either way.
        // The seed is fixed, so the counts are the same on every run.
        EXPECT_GT(c, 9500);
        EXPECT_LT(c, 10500);
    }
}

TEST(RandomTests, InsideUnitCircleStaysInside) {
    RandomXoshiro source(3);
    for (int i = 0; i < 1000; ++i) {
        const Random::Point p = source.InsideUnitCircle();
        // The small excess over 1 leaves room for float rounding at the rim.
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0001f);
    }
}

TEST(RandomScopeTests, InstallsAndRestoresNestedSources) {
    Random* before = &Random::Current();
    RandomScripted outer;
    {
        RandomScope a(outer);
        EXPECT_EQ(&Random::Current(), &outer);
        {
            // Given a seed instead of a source, the scope supplies its own, which draws the same
            // numbers as a RandomXoshiro with that seed.
            RandomScope b(99);
            EXPECT_EQ(&Random::Current(), &b.Source());
            const std::uint32_t first = Random::Current().NextUint32();
            RandomXoshiro same(99);
            EXPECT_EQ(first, same.NextUint32());
        }
        EXPECT_EQ(&Random::Current(), &outer);
    }
    EXPECT_EQ(&Random::Current(), before);
}

TEST(RandomScriptedTests, HandsOutScriptedValuesRecordsRangesAndThrowsWhenEmpty) {
    RandomScripted source;
    source.PushFloat(0.25f);
    source.PushInt(2);
    // A scripted float comes back as pushed; it is not scaled into the range 0 to 4.
    EXPECT_EQ(source.Range(0.0f, 4.0f), 0.25f);
    EXPECT_EQ(source.Range(9, 9), 9);  // empty range: nothing taken
    EXPECT_EQ(source.Range(0, 3), 2);
    ASSERT_EQ(source.FloatRanges().size(), 1u);
    EXPECT_EQ(source.FloatRanges()[0].max, 4.0f);
    // Both int calls are recorded, the empty range 9 to 9 included, although that one took no
    // scripted value.
    ASSERT_EQ(source.IntRanges().size(), 2u);
    EXPECT_TRUE(source.Exhausted());
    EXPECT_THROW(source.Value(), std::logic_error);
    EXPECT_THROW(source.Range(0, 2), std::logic_error);
}

}  // namespace
}  // namespace delve::engine
