// The combined bonuses: perk x gear boost x gear set for multiplier kinds, their sum for time
// kinds, never below 0, each entry following its own sources only.
#include "economy/bonuses/CumulativeBonusRunner.h"

#include <gtest/gtest.h>

#include <string>

#include "core/config/EnumNames.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

constexpr int kCount = CumulativeBonusRunner::kCount;

class CumulativeBonusRunnerTest : public testing::EconomyTest {
protected:
    // Each source starts at the origin of its kind, the neutral value of its combination: 0 in a
    // sum, 1 in a product. A test that moves one source therefore sees that source alone. The
    // streams are taken after the properties are assigned, so they follow the ones the tests
    // change later.
    CumulativeBonusRunnerTest() : runner(CumulativeBonusRunner::Construct()) {
        for (int i = 0; i < kCount; ++i) {
            const float origin = BonusTypeHelper::GetOrigin(static_cast<BonusTypeEnum>(i));
            perks[i] = rx::ReactiveProperty<BigDouble>(BigDouble(static_cast<double>(origin)));
            boosts[i] = rx::ReactiveProperty<float>(origin);
            sets[i] = rx::ReactiveProperty<float>(origin);
            sources.perks[i] = perks[i];
            sources.gearBoosts[i] = boosts[i];
            sources.gearSets[i] = sets[i];
        }
    }
    // The kind is used as an index, so it must lie from 0 to kCount - 1; None and the count marker
    // do not qualify.
    BigDouble Entry(BonusTypeEnum kind) const {
        return runner.BonusMult[static_cast<int>(kind)].Value();
    }

    // Only a reference: the runner belongs to the singletons and is gone after
    // SingletonManager::ReleaseAll.
    CumulativeBonusRunner& runner;
    CumulativeBonusRunner::Sources sources;
    std::array<rx::ReactiveProperty<BigDouble>, kCount> perks;
    std::array<rx::ReactiveProperty<float>, kCount> boosts;
    std::array<rx::ReactiveProperty<float>, kCount> sets;
};

TEST_F(CumulativeBonusRunnerTest, EveryEntryStartsAtItsOriginAndCombinesItsThreeSources) {
    for (int i = 0; i < kCount; ++i) {
        const bool time = BonusTypeHelper::IsTimeType(static_cast<BonusTypeEnum>(i));
        EXPECT_EQ(runner.BonusMult[i].Value(), BigDouble(time ? 0.0 : 1.0)) << i;
    }
    // The sources change before Combine, so this also checks that Combine picks up current values
    // and not just later changes.
    for (int i = 0; i < kCount; ++i) {
        perks[i].Value(BigDouble(2.0));
        boosts[i].Value(1.5f);
        sets[i].Value(1.0f);
    }
    runner.Combine(sources);
    for (const auto& member : Members<BonusTypeEnum>()) {
        const int i = static_cast<int>(member.value);
        // The enum has members outside the array, which would index out of bounds.
        if (i < 0 || i >= kCount) continue;
        const bool time = BonusTypeHelper::IsTimeType(member.value);
        EXPECT_EQ(runner.BonusMult[i].Value(),
                  time ? BigDouble(2.0) + BigDouble(1.5) + BigDouble(1.0)
                       : BigDouble(2.0) * BigDouble(1.5) * BigDouble(1.0))
            << member.name;
    }
    EXPECT_EQ(Entry(BonusTypeEnum::AllDamage), BigDouble(3.0));
    EXPECT_EQ(Entry(BonusTypeEnum::BossTime), BigDouble(4.5));
}

// The limit applies to the combined result, not to the sources. BossTime gets 0 - 20 + 5 = -15 and
// reads 0; once the boost is 10 the entry reads 0 + 10 + 5 = 15, with nothing left over from the
// negative state.
TEST_F(CumulativeBonusRunnerTest, ANegativeCombinationReadsZero) {
    runner.Combine(sources);
    boosts[static_cast<int>(BonusTypeEnum::BossTime)].Value(-20.0f);
    sets[static_cast<int>(BonusTypeEnum::BossTime)].Value(5.0f);
    boosts[static_cast<int>(BonusTypeEnum::AllDamage)].Value(-2.0f);
    EXPECT_EQ(Entry(BonusTypeEnum::BossTime), BigDouble::ZERO);
    EXPECT_EQ(Entry(BonusTypeEnum::AllDamage), BigDouble::ZERO);
    boosts[static_cast<int>(BonusTypeEnum::BossTime)].Value(10.0f);
    EXPECT_EQ(Entry(BonusTypeEnum::BossTime), BigDouble(15.0));
}

TEST_F(CumulativeBonusRunnerTest, AChangeOfOneSourceMovesOnlyItsEntry) {
    runner.Combine(sources);
    std::array<int, kCount> notified{};
    rx::CompositeDisposable subscriptions;
    for (int i = 0; i < kCount; ++i) {
        // Skip(1) drops the value published on subscription, so the counters hold changes only. An
        // entry that published again without need would show up as a count other than 0.
        runner.BonusMult[i]
            .Skip(1)
            .Subscribe([&notified, i](const BigDouble&) { ++notified[i]; })
            .AddTo(subscriptions);
    }
    const int kind = static_cast<int>(BonusTypeEnum::ConvertStone);
    sets[kind].Value(1.25f);
    EXPECT_EQ(runner.BonusMult[kind].Value(), BigDouble(1.25));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(notified[i], i == kind ? 1 : 0) << i;
}

TEST_F(CumulativeBonusRunnerTest, WithoutARunnerTheCurrentBonusIsTheOrigin) {
    runner.Combine(sources);
    perks[static_cast<int>(BonusTypeEnum::HeroUpgradeCost)].Value(BigDouble(0.5));
    EXPECT_EQ(CumulativeBonusRunner::Current(BonusTypeEnum::HeroUpgradeCost), BigDouble(0.5));
    EXPECT_EQ(CumulativeBonusRunner::Current(BonusTypeEnum::CompanionDamage), BigDouble(1.0));
    // After this the fixture's runner must not be read. Current is static and still answers,
    // falling back from the 0.5 seen above to the origin.
    SingletonManager::ReleaseAll();
    EXPECT_EQ(CumulativeBonusRunner::Current(BonusTypeEnum::HeroUpgradeCost), BigDouble(1.0));
    EXPECT_EQ(CumulativeBonusRunner::Current(BonusTypeEnum::BossTime), BigDouble::ZERO);
}

}  // namespace
}  // namespace delve
