// A new game: the values of every field, a new identity, and what a reset keeps.
#include "state/record/NewGame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "state/record/PlayerData.h"
#include "tests/state/record/PlayerDataTesting.h"

namespace delve {
namespace {

// 8-4-4-4-12 lower-case hexadecimal digits, version 4.
bool IsGuidText(const std::string& text) {
    if (text.size() != 36 || text[14] != '4') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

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
    EXPECT_TRUE(IsGuidText(*data.PlayerId)) << *data.PlayerId;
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
