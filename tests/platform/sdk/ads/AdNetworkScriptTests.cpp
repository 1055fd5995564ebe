#include "platform/sdk/ads/AdNetworkScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace delve::sdk {
namespace {

// Loads one zone repeatedly and keeps the fills alone. The draws depend on how many loads came
// before, so two scripts compare equal only if both start fresh.
std::vector<bool> Fills(AdNetworkScript& script, int loads) {
    std::vector<bool> fills;
    for (int i = 0; i < loads; ++i) fills.push_back(script.Load("zone").filled);
    return fills;
}

TEST(AdNetworkScriptTests, AZonesOwnScriptWinsOverTheDefaultAndTheFillRate) {
    AdNetworkScript script;
    script.SetFillRate(0.0, 1);
    // An unset fill leaves the decision to the rate, while the latency and expiry given here still
    // apply to "other".
    script.SetDefaultZone({std::nullopt, 2.0, 30.0});
    script.SetZone("always", {true, 5.0, 0.0});
    script.SetZone("never", {false, -1.0, -3.0});

    const AdNetworkScript::LoadAnswer byRate = script.Load("other");
    EXPECT_FALSE(byRate.filled) << "no fill set: the rate of 0 decides";
    EXPECT_EQ(byRate.latencySeconds, 2.0);
    EXPECT_EQ(byRate.expirySeconds, 30.0);
    const AdNetworkScript::LoadAnswer always = script.Load("always");
    EXPECT_TRUE(always.filled);
    EXPECT_EQ(always.latencySeconds, 5.0);
    const AdNetworkScript::LoadAnswer never = script.Load("never");
    EXPECT_FALSE(never.filled);
    EXPECT_EQ(never.latencySeconds, 0.0) << "a negative time counts as none";
    EXPECT_EQ(never.expirySeconds, 0.0);
    EXPECT_EQ(script.Requests(), (std::vector<std::string>{"other", "always", "never"}));
}

TEST(AdNetworkScriptTests, APartialFillRateRepeatsDrawForDrawUnderItsSeed) {
    AdNetworkScript first;
    AdNetworkScript second;
    AdNetworkScript other;
    for (AdNetworkScript* s : {&first, &second, &other}) s->SetDefaultZone({std::nullopt, 0, 0});
    first.SetFillRate(0.5, 42);
    second.SetFillRate(0.5, 42);
    other.SetFillRate(0.5, 43);
    const std::vector<bool> a = Fills(first, 400);
    EXPECT_EQ(a, Fills(second, 400));
    EXPECT_NE(a, Fills(other, 400));
    // At a rate of 0.5, 400 loads average 200 fills with a standard deviation of 10, so the bounds
    // lie five deviations out. The seed is fixed, so the count does not vary between runs.
    const auto filled = std::count(a.begin(), a.end(), true);
    EXPECT_GT(filled, 150);
    EXPECT_LT(filled, 250);

    AdNetworkScript full;
    full.SetDefaultZone({std::nullopt, 0, 0});
    full.SetFillRate(7.0, 1);  // clamped to 1
    EXPECT_EQ(Fills(full, 20), std::vector<bool>(20, true));
}

TEST(AdNetworkScriptTests, AnIdThatIsNoPrintableKeyNeverFills) {
    AdNetworkScript script;
    const std::string longest(AdNetworkScript::kMaxIdLength, 'a');
    struct Case {
        std::string id;
        bool valid;
    };
    // The valid rows reach exactly kMaxIdLength; one character more fails. The explicit length of
    // 10 keeps the zero byte inside the string, where a plain literal would end at "nul". The last
    // row fails for its two bytes above ASCII.
    const Case cases[] = {
        {"dev-admob-rewarded-high", true},
        {"with space ~ and symbols {}%s", true},
        {longest, true},
        {longest + "a", false},
        {"", false},
        {"line\nbreak", false},
        {std::string("nul\0inside", 10), false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AdNetworkScript::IsValidId(c.id), c.valid);
        // A valid id fills here with no zone or rate set, so a missing fill can come only from the
        // id.
        EXPECT_EQ(script.Load(c.id).filled, c.valid);
    }
}

TEST(AdNetworkScriptTests, AShowTakesTheZonesQueueThenTheGeneralOneThenTheDefault) {
    AdNetworkScript script;
    script.SetDefaultShow(AdShowScript::NeverEnds);
    script.QueueShow(AdShowScript::CloseWithoutReward);
    script.QueueShow("z", AdShowScript::RewardAfterClose);
    // Two shows of "z" empty first its own queue and then the general one, which leaves the
    // default for "y".
    EXPECT_EQ(script.Show("z"), AdShowScript::RewardAfterClose);
    EXPECT_EQ(script.Show("z"), AdShowScript::CloseWithoutReward);
    EXPECT_EQ(script.Show("y"), AdShowScript::NeverEnds);
    ASSERT_EQ(script.Shows().size(), 3u);
    EXPECT_EQ(script.Shows()[2].id, "y");
    script.ClearRecords();
    EXPECT_TRUE(script.Shows().empty());
}

}  // namespace
}  // namespace delve::sdk
