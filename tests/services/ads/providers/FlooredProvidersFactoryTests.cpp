/*
 * Checks how the factory turns the floor table and the zone tables into one ordered list of
 * providers. A test sets the tables first, then calls Init, then reads the list, either as trace
 * strings or by casting its entries. AdMob and Corvane each join as a single entry that covers
 * their zones, Facebook joins with one delegate per zone, and AdColony with its first row alone.
 * Init builds the list once, so new tables take effect only after the factory instance has been
 * destroyed.
 */
#include "services/ads/providers/FlooredProvidersFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/AdProviderDelegate.h"
#include "services/ads/FlooredExt.h"
#include "services/ads/providers/AdMobFlooredProvider.h"
#include "services/ads/providers/FacebookProvider.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

class FlooredProvidersFactoryTest : public testing::ProviderTest {
protected:
    // Each entry of the list: network, zone and the floor it was given (a delegate's) or the
    // first zone's (AdMob's, Corvane's), as a trace names it.
    static std::vector<std::string> Entries() {
        // Before any load the current floor is 0, so a delegate given floor 50 reads
        // "Facebook/high: 0/50". Corvane has no zone until one is ready, hence the blank in
        // "Corvane/: 0".
        std::vector<std::string> out;
        for (const auto& provider : *FlooredProvidersFactory::Instance().FlooredAdProviders()) {
            out.push_back(FlooredExt::ProviderInfo(*provider));
        }
        return out;
    }
};

TEST_F(FlooredProvidersFactoryTest, TheListTakesEachNetworkInItsPlaceFromTheFloorAndZoneRows) {
    struct Case {
        const char* name;
        std::string floors;
        std::string admob, facebook, corvane;
        std::vector<std::string> entries;
    };
    // In the second case z2 has a mapping but floor 0, and z3 has floor 25 but no mapping, which
    // leaves z1 alone. In the third, AdColony's first row has floor 0, so it is left out and the
    // 50 of the second row is not used instead.
    const std::vector<Case> cases = {
        {"every network, in the list's order",
         "Zone\tAdColony\tFacebook\tCorvane\tAdMob\nhigh\t40\t50\t45\t60\nlow\t5\t8\t5\t10\n",
         "high\tam-h\nlow\tam-l\n",
         "high\tfan-h\nlow\tfan-l\n",
         "low\tcv-l\n",
         {"AdMob/high: 0", "Corvane/: 0", "Facebook/high: 0/50", "Facebook/low: 0/8",
          "AdColony/high: 0/40"}},
        {"a Facebook zone needs a floor above 0 and a mapping",
         "Zone\tFacebook\nz1\t40\nz2\t0\nz3\t25\n",
         "",
         "z1\tf1\nz2\tf2\n",
         "",
         {"Facebook/z1: 0/40"}},
        {"AdColony takes only its first row, and only above 0",
         "Zone\tAdColony\na\t0\nb\t50\n",
         "",
         "",
         "",
         {}},
        {"no floors: no list", "Zone\tAdMob\n", "z\tid\n", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the factory would keep the list of the case before, since Init does not
        // rebuild it.
        ForgetServices();
        Tables(c.floors, c.admob, c.facebook, c.corvane);
        FlooredProvidersFactory::Instance().Init();
        EXPECT_EQ(Entries(), c.entries);
    }
}

TEST_F(FlooredProvidersFactoryTest, EveryProviderIsStartedAsItJoinsAndTheListOnce) {
    Tables("Zone\tAdMob\tFacebook\nhigh\t60\t50\n", "high\tam-h\n", "high\tfan-h\n");
    FlooredProvidersFactory& factory = FlooredProvidersFactory::Instance();
    factory.Init();
    EXPECT_EQ(admob.AppId(), "a") << "AdMob's library started";
    const auto& list = *factory.FlooredAdProviders();
    ASSERT_EQ(list.size(), 2u);
    // The pointer casts give null for another type, so each is asserted before use.
    auto* admobEntry = dynamic_cast<AdMobFlooredProvider*>(list[0].get());
    ASSERT_NE(admobEntry, nullptr);
    EXPECT_EQ(admobEntry->Zones().size(), 1u);
    auto* delegate = dynamic_cast<AdProviderDelegate*>(list[1].get());
    ASSERT_NE(delegate, nullptr);
    auto* facebook = dynamic_cast<FacebookProvider*>(delegate->Provider().get());
    ASSERT_NE(facebook, nullptr);
    EXPECT_EQ(facebook->Zone(), "fan-h");
    // A table without rows would give an empty list if Init built again, so the size of two proves
    // that it did not.
    Tables("Zone\tAdMob\n");
    factory.Init();
    EXPECT_EQ(factory.FlooredAdProviders()->size(), 2u) << "built once per process";
}

TEST_F(FlooredProvidersFactoryTest, ARowWhoseLabelOrIdIsNoShortPrintableKeyIsLeftOut) {
    // One character over the limit, the shortest id that is too long.
    const std::string longId(FlooredProvidersFactory::kMaxKeyLength + 1, 'x');
    // The Facebook id is split after \x01 because a hex escape takes in every hex digit that
    // follows, and b, a and d are all hex digits.
    Tables("Zone\tAdMob\tFacebook\tCorvane\nok\t60\t50\t45\nbad\t30\t25\t20\n",
           "ok\tam-ok\nbad\t" + longId + "\n",
           "ok\tfan-ok\nbad\tfan\x01"
           "bad\n",
           "ok\tcv ok\nbad\t%s%n\n");
    FlooredProvidersFactory::Instance().Init();
    const auto& list = *FlooredProvidersFactory::Instance().FlooredAdProviders();
    // AdMob, Corvane and Facebook, in that order; the floor table has no AdColony column. A bad
    // row costs only itself, and its network keeps the good one.
    ASSERT_EQ(list.size(), 3u);
    auto* admobEntry = dynamic_cast<AdMobFlooredProvider*>(list[0].get());
    ASSERT_NE(admobEntry, nullptr);
    ASSERT_EQ(admobEntry->Zones().size(), 1u);
    EXPECT_EQ(admobEntry->Zones()[0].Zone, "ok");
    EXPECT_EQ(Entries()[2], "Facebook/ok: 0/50");
    EXPECT_TRUE(log.Contains("Ads/admob_zones_android"));
    EXPECT_TRUE(log.Contains("Ads/facebook_zones_android"));
    // The warnings may name the table but must not repeat the rejected id.
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.message.find(longId), std::string::npos) << "no id in the log";
    }
    // A space and a percent sign are both printable, so neither makes a key unusable.
    EXPECT_TRUE(FlooredProvidersFactory::IsUsableKey("cv ok"));
    EXPECT_TRUE(FlooredProvidersFactory::IsUsableKey("%s%n")) << "an opaque key, never a format";
}

}  // namespace
}  // namespace delve
