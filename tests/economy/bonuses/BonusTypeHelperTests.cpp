// The bonus algebra: time kinds add from 0, every other kind multiplies from 1 (or stacks its
// excess over 1), over the latest value of every input; and the bonus texts.
#include "economy/bonuses/BonusTypeHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/EnumNames.h"
#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

using rx::Observable;

// A Return stream publishes its value during subscription, so a combination of these has its
// result before Subscribe returns, which Latest relies on.
std::vector<Observable<float>> Values(std::initializer_list<float> values) {
    std::vector<Observable<float>> out;
    for (float v : values) out.push_back(Observable<float>::Return(v));
    return out;
}

// The latest value a stream published on subscription, or none.
std::optional<float> Latest(const Observable<float>& stream) {
    // Stays empty when the stream publishes nothing. An empty optional equals no float, so a
    // silent stream fails the comparisons below instead of passing as 0.
    std::optional<float> latest;
    stream.Subscribe([&](float v) { latest = v; }).Dispose();
    return latest;
}

// States the time kinds as the closed range 7 to 11 without asking IsTimeType, so the helper is
// checked against a second source. Renumbering the enum means changing these bounds too.
bool ExpectTime(BonusTypeEnum kind) {
    const int v = static_cast<int>(kind);
    return v >= 7 && v <= 11;
}

// Floats are compared exactly here, so the expected sums repeat the helper's order of operations;
// regrouping them could change the last bit and fail the test.
TEST(BonusTypeHelperTest, EveryKindAddsFromZeroOrMultipliesFromOne) {
    for (const auto& member : Members<BonusTypeEnum>()) {
        const BonusTypeEnum kind = member.value;
        const bool time = ExpectTime(kind);
        SCOPED_TRACE(std::string(member.name));
        EXPECT_EQ(BonusTypeHelper::IsTimeType(kind), time);
        EXPECT_EQ(BonusTypeHelper::GetOrigin(kind), time ? 0.0f : 1.0f);
        EXPECT_EQ(Latest(BonusTypeHelper::CreateOrigin(kind)), time ? 0.0f : 1.0f);
        // The argument is ignored: 7 yields the origin of the kind.
        EXPECT_EQ(BonusTypeHelper::CreateIdentityFunc(kind)(7.0f), time ? 0.0f : 1.0f);
        EXPECT_EQ(BonusTypeHelper::CreateFunction(kind)(2.0f, 3.0f), time ? 5.0f : 6.0f);
        // 1.5 stacked with 1.2 gives 1.7, adding the excesses 0.5 and 0.2 to 1, where plain
        // multiplication would give 1.8.
        EXPECT_EQ(BonusTypeHelper::CreateFunctionStacking(kind)(1.5f, 1.2f),
                  time ? 1.5f + 1.2f : 1.5f + 1.2f - 1.0f);
        EXPECT_EQ(BonusTypeHelper::CreateBigDoubleFunction(kind)(BigDouble(4.0), 0.5f),
                  time ? BigDouble(4.0) + BigDouble(0.5) : BigDouble(4.0) * BigDouble(0.5));
        EXPECT_EQ(Latest(BonusTypeHelper::CreateCombine(kind, Values({2.0f, 3.0f, 4.0f}))),
                  time ? 9.0f : 24.0f);
        EXPECT_EQ(Latest(BonusTypeHelper::CreateCombine(kind, {})), time ? 0.0f : 1.0f);
        // The fold starts at the origin and runs through the first list, then the second: a
        // multiplier kind goes 1, 1.5, 1.7, 1.6 and a time kind 0, 1.5, 2.7, 3.6.
        EXPECT_EQ(
            Latest(
                BonusTypeHelper::CreateCombineStacking(kind, Values({1.5f}), Values({1.2f, 0.9f}))),
            time ? 0.0f + 1.5f + 1.2f + 0.9f : ((1.0f + 1.5f - 1.0f) + 1.2f - 1.0f) + 0.9f - 1.0f);
    }
    EXPECT_EQ(Members<BonusTypeEnum>().size(), 28u);  // None, the 25 generic kinds, the count, 26
}

// Addresses are compared, so the factories must return references to kept function objects, one
// for the time kinds and one for the others tested here, None included.
TEST(BonusTypeHelperTest, TheFunctionsOfAClassOfKindsAreShared) {
    EXPECT_EQ(&BonusTypeHelper::CreateFunction(BonusTypeEnum::BossTime),
              &BonusTypeHelper::CreateFunction(BonusTypeEnum::SkillTeamBoostDuration));
    EXPECT_EQ(&BonusTypeHelper::CreateFunction(BonusTypeEnum::AllDamage),
              &BonusTypeHelper::CreateFunction(BonusTypeEnum::None));
    EXPECT_NE(&BonusTypeHelper::CreateFunction(BonusTypeEnum::AllDamage),
              &BonusTypeHelper::CreateFunction(BonusTypeEnum::BossTime));
    EXPECT_EQ(&BonusTypeHelper::CreateBigDoubleFunction(BonusTypeEnum::TapDamage),
              &BonusTypeHelper::CreateBigDoubleFunction(BonusTypeEnum::ConvertJelly));
}

TEST(BonusTypeHelperTest, StackingAddsTheExcessesOverOne) {
    struct Case {
        BonusTypeEnum kind;
        std::vector<float> first;
        std::vector<float> second;
        float expected;
    };
    const std::vector<Case> cases = {
        {BonusTypeEnum::AllDamage, {1.5f, 1.2f}, {}, 1.5f + 1.2f - 1.0f},
        {BonusTypeEnum::AllDamage, {}, {}, 1.0f},
        {BonusTypeEnum::AllDamage, {1.0f}, {1.5f}, 1.5f},  // an input of 1 changes nothing
        {BonusTypeEnum::TapDamage, {1.5f}, {0.9f}, 1.5f + 0.9f - 1.0f},  // 0.9 takes 0.1 away
        {BonusTypeEnum::BossTime, {5.0f}, {10.0f}, 15.0f},
    };
    // Values takes an initializer list, so the vectors of a case become streams here. Two empty
    // vectors leave the bare origin.
    for (const Case& c : cases) {
        std::vector<Observable<float>> first;
        std::vector<Observable<float>> second;
        for (float v : c.first) first.push_back(Observable<float>::Return(v));
        for (float v : c.second) second.push_back(Observable<float>::Return(v));
        EXPECT_EQ(Latest(BonusTypeHelper::CreateCombineStacking(c.kind, first, second)),
                  c.expected);
    }
}

TEST(BonusTypeHelperTest, ACombinationWaitsForEveryInputThenFollowsEachOfThem) {
    rx::Subject<float> late;
    rx::ReactiveProperty<float> early(2.0f);
    std::vector<float> seen;
    rx::CompositeDisposable subscriptions;
    // The subject has no value to give on subscription, so nothing is published although the other
    // input already holds 2. Then 3 arrives and gives 2 x 3 = 6, the change to 4 gives 12, and the
    // repeated 3 gives 12 again.
    BonusTypeHelper::CreateCombine(BonusTypeEnum::AllDamage, {early, late})
        .Subscribe([&](float v) { seen.push_back(v); })
        .AddTo(subscriptions);
    EXPECT_TRUE(seen.empty());
    late.OnNext(3.0f);
    early.Value(4.0f);
    late.OnNext(3.0f);  // a repeat is combined again
    EXPECT_EQ(seen, (std::vector<float>{6.0f, 12.0f, 12.0f}));
}

// The texts of bonuses, over a small texts table.
class BonusTextTest : public testing::EconomyTest {
protected:
    // The table must be in the cache before the parse that loads it. TapDamage has no row, which
    // the test of a missing text depends on.
    BonusTextTest() {
        StringCache::Instance().Cache("texts",
                                      "Key\tEnglish\n"
                                      "Attribute.AllDamage\t+{0}% damage\n"
                                      "Attribute.BossTime\t+{0}s boss time\n"
                                      "Attribute.StepMultiplier\t{0}% per level\n"
                                      "Attribute.StepDuration\t{0}s per level\n");
        Data().Language = "English";
        LocalizationService::Instance().ParseLocalization();
    }
    // The localization service outlives a test, so the small table is removed and parsed away
    // here. The capture is declared first to be alive during that parse.
    ~BonusTextTest() override {
        io::LogCapture log;  // no texts table left: every text is missing again
        StringCache::Instance().Clear();
        LocalizationService::Instance().ParseLocalization();
    }
};

TEST_F(BonusTextTest, ValuesAreWrittenAsPercentagesOrSeconds) {
    struct Case {
        BonusTypeEnum kind;
        float value;
        const char* text;
    };
    // A multiplier is written as its distance from 1 in percent, without a sign: 1.25 and 0.75
    // both read 25. A time value is written as it is, with no trailing zeros.
    const Case cases[] = {
        {BonusTypeEnum::AllDamage, 1.255f, "25.5"},
        {BonusTypeEnum::BossTime, 30.0f, "30"},
        {BonusTypeEnum::HeroUpgradeCost, 0.9f, "10"},
        {BonusTypeEnum::TapDamage, 1.25f, "25"},
        {BonusTypeEnum::TapDamage, 0.75f, "25"},
        {BonusTypeEnum::SkillTNTDamage, 1.0f, "0"},
        {BonusTypeEnum::SkillAutoMineDuration, 2.5f, "2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BonusTypeHelper::FormatToBonus(c.kind, c.value), c.text)
            << static_cast<int>(c.kind) << " " << c.value;
    }
}

// An attribute line takes the whole bonus, so 1.5 reads 50%, while a step line takes the change
// itself, so 0.05 reads 5%. The plus of an attribute line stands in its text; the step texts have
// none, so GetStepText adds it, for positive steps only.
TEST_F(BonusTextTest, AttributeAndStepLinesComeFromTheTexts) {
    EXPECT_EQ(BonusTypeHelper::AttributeKey(BonusTypeEnum::TapDamage), "Attribute.TapDamage");
    EXPECT_EQ(BonusTypeHelper::GetAttributeText(BonusTypeEnum::AllDamage, 1.5f), "+50% damage");
    EXPECT_EQ(BonusTypeHelper::GetAttributeText(BonusTypeEnum::BossTime, 12.0f), "+12s boss time");
    EXPECT_EQ(BonusTypeHelper::GetAttributeText(BonusTypeEnum::TapDamage, 2.0f), "");  // no text
    EXPECT_EQ(BonusTypeHelper::GetStepText(BonusTypeEnum::AllDamage, 0.05f), "+5% per level");
    EXPECT_EQ(BonusTypeHelper::GetStepText(BonusTypeEnum::BossTime, 2.5f), "+2.5s per level");
    EXPECT_EQ(BonusTypeHelper::GetStepText(BonusTypeEnum::BossTime, 0.0f), "0s per level");
    EXPECT_EQ(BonusTypeHelper::GetStepText(BonusTypeEnum::BossTime, -1.0f), "-1s per level");
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

// The keys of the shipped texts table with their English texts.
std::map<std::string, std::string> ShippedEnglishTexts() {
    // If the file cannot be opened the map stays empty, and the test below stops at its first
    // kind.
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/config/texts.tsv");
    std::map<std::string, std::string> texts;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const auto next = line.find('\t', tab + 1);
        // Takes the second column. On a line with no second tab, next is npos and the length is a
        // huge unsigned number, which substr cuts to the end of the line.
        texts[line.substr(0, tab)] = line.substr(tab + 1, next - tab - 1);
    }
    return texts;
}

TEST(BonusTypeHelperTest, TheShippedTextsDescribeEveryKindAndItsPerk) {
    const auto texts = ShippedEnglishTexts();
    for (const auto& member : Members<BonusTypeEnum>()) {
        const int value = static_cast<int>(member.value);
        // Negative members and the count marker are not bonuses and need no texts.
        if (value < 0 || member.value == BonusTypeEnum::NumGenericBonuses) continue;
        const std::string name(member.name);
        const auto attribute = texts.find(BonusTypeHelper::AttributeKey(member.value));
        // This must be an ASSERT, because the next check dereferences the iterator.
        ASSERT_NE(attribute, texts.end()) << name;
        EXPECT_NE(attribute->second.find("{0}"), std::string::npos) << name;
        EXPECT_EQ(texts.count("Perk." + name + ".Title"), 1u) << name;
    }
    EXPECT_EQ(texts.count("Attribute.StepMultiplier"), 1u);
    EXPECT_EQ(texts.count("Attribute.StepDuration"), 1u);
}

}  // namespace
}  // namespace delve
