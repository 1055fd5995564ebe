// A new game: the values of every field, a new identity, and what a reset keeps.
#include "state/NewGame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>

#include "state/PlayerData.h"
#include "tests/state/PlayerDataTesting.h"

namespace delve {
namespace {

TEST(NewGame, ANewGameOnAUsedRecordGivesTheStartingValues) {
    testing::FixedEnvironment environment(638'100'000'000'000'000, "5.6.7");
    PlayerData data;
    testing::RandomRecord(3).Fill(data, environment.Now(), true);
    data.LastSavedToCloud.SetValue(123);
    auto friends = std::make_shared<std::map<std::string, std::string>>();
    (*friends)["pf"] = "fb";
    data.PlayFabToFBIds.SetValue(friends);

    NewGame::Fill(data, environment.Now());

    testing::ExpectEmptyDocumentValues(data, "5.6.7", GamblingState().FailCost.Value());
    EXPECT_EQ(data.AppVersion, std::optional<std::string>("5.6.7"));
    EXPECT_EQ(data.LastSessionStart.Value(), environment.Now());
    EXPECT_EQ(data.InstallTime, environment.Now());
    ASSERT_TRUE(data.PlayerId);
    EXPECT_TRUE(std::regex_match(*data.PlayerId,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << *data.PlayerId;
    // Kept through a reset: the last cloud upload and the friend map, which no save holds.
    EXPECT_EQ(data.LastSavedToCloud.Value(), 123);
    EXPECT_EQ(data.PlayFabToFBIds.Value(), friends);
}

TEST(NewGame, EveryNewGameHasItsOwnIdentity) {
    testing::FixedEnvironment environment;
    PlayerData data;
    NewGame::Fill(data);
    const auto first = data.PlayerId;
    EXPECT_EQ(data.InstallTime, environment.Now());
    NewGame::Fill(data);
    EXPECT_NE(data.PlayerId, first);
}

}  // namespace
}  // namespace delve
