/*
 * Checks the Corvane provider, which learns of ads by polling rather than by loading them. The
 * tests change which placements the scripted client has, send a tick by hand and read the zone,
 * the floor and the readiness that result. Between ticks these values stay as they were, so a show
 * has to cope with an ad that has gone since.
 */
#include "services/ads/providers/CorvaneZoneProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/clock/TickerService.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using sdk::AdOutcome;

// Zones A (floor 30) and B (floor 10), in that order, polled by the slow clock's ticks.
class CorvaneZoneProviderTest : public testing::ProviderTest {
protected:
    CorvaneZoneProviderTest() {
        provider->Init();
        // Both placements start out unavailable, so a test sees an ad only after it makes one
        // available and ticks.
        corvane.SetAvailable("id-a", false);
        corvane.SetAvailable("id-b", false);
    }
    // Sent by hand, so that a test decides exactly when the provider looks again.
    static void Tick() { TickerService::MasterTicksSlow().OnNext(TickerService::kTicksPerSecond); }

    std::shared_ptr<CorvaneZoneProvider> provider = std::make_shared<CorvaneZoneProvider>(
        std::vector<ZoneData>{{"A", "id-a", 30}, {"B", "id-b", 10}});
};

TEST_F(CorvaneZoneProviderTest, TheFirstReadyZoneInTableOrderIsOfferedAtTheNextTick) {
    Tick();
    EXPECT_FALSE(provider->AdsReady().Value());
    EXPECT_EQ(provider->FloorValue().Value(), 0);
    EXPECT_EQ(provider->Zone().Value(), std::nullopt);

    corvane.SetAvailable("id-b", true);
    Tick();
    EXPECT_TRUE(provider->AdsReady().Value());
    EXPECT_EQ(provider->Zone().Value(), "B");
    EXPECT_EQ(provider->FloorValue().Value(), 10);

    // Both zones are ready now, and A wins because it stands first in the table, moving the floor
    // from 10 to 30.
    corvane.SetAvailable("id-a", true);
    EXPECT_EQ(provider->FloorValue().Value(), 10) << "until the next tick";
    Tick();
    EXPECT_EQ(provider->Zone().Value(), "A");
    EXPECT_EQ(provider->FloorValue().Value(), 30);
}

TEST_F(CorvaneZoneProviderTest, AShowPassesTheLibrarysResultAndFailsForAZoneNoLongerReady) {
    corvane.SetAvailable("id-a", true);
    Tick();
    corvane.QueueOutcome(AdOutcome::Skipped);
    Collect(provider->Show());
    Frames();
    EXPECT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Skipped});
    EXPECT_EQ(corvane.Shows().back().placement, "id-a");

    corvane.SetAvailable("id-a", false);  // gone before the next tick
    // Readiness still stands from the last tick, but the show finds id-a unavailable and fails
    // without reaching the library, so the count of shows stays at one.
    Collect(provider->Show());
    EXPECT_EQ(results.back(), V2PShowResult::Failed) << "at once";
    EXPECT_EQ(corvane.Shows().size(), 1u) << "not asked to show";
    Tick();
    EXPECT_FALSE(provider->AdsReady().Value());
}

}  // namespace
}  // namespace delve
