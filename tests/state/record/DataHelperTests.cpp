// The JSON forms of the records inside the player record, the ad history window, the friend
// cache and the 16-bit runs.
#include "state/record/DataHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/GameSettings.h"
#include "platform/io/CryptoError.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "state/record/BaseData.h"
#include "tests/state/record/PlayerDataTesting.h"

namespace delve {
namespace {

// Returns a value, so it cannot use ASSERT_TRUE, which needs a void function. A text that fails to
// parse marks the test as failed, and the caller still goes on with the result's value.
io::Json Parse(std::string_view text) {
    auto result = io::ParseJson(text);
    EXPECT_TRUE(result.ok) << result.error;
    return result.value;
}

TEST(DataHelperLists, EmptyListsAreWrittenAsEmptyObjectsAndFilledOnesAsArrays) {
    const DataHelper::RecordList<HeroState> none;
    EXPECT_EQ(DataHelper::ListToJSON<HeroState>(none, &DataHelper::HeroStateToJSON).Write(), "{}");
    EXPECT_EQ(DataHelper::CollectionToJSON(rx::ReactiveCollection<std::string>()).Write(), "{}");

    DataHelper::RecordList<GearState> gears{std::make_shared<GearState>(),
                                            std::make_shared<GearState>()};
    gears[1]->Level.SetValue(7);
    EXPECT_EQ(DataHelper::ListToJSON<GearState>(gears, &DataHelper::GearStateToJSON).Write(),
              R"([{"Level":0},{"Level":7}])");
    EXPECT_EQ(DataHelper::CollectionToJSON(rx::ReactiveCollection<std::string>({"a\"b"})).Write(),
              R"(["a\"b"])");
}

// The reader takes a pointer, and null gives an empty list just as the text, the number and the
// JSON null below do. From an object the values are taken in order and the keys dropped, so x and
// y with levels 5 and 6 give 5, 6.
TEST(DataHelperLists, ReadersTakeArraysAndObjectValuesAndNothingElse) {
    struct Case {
        const char* json;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {"{}", {}},
        {"[]", {}},
        {"\"text\"", {}},
        {"12", {}},
        {"null", {}},
        {R"([{"Level":3},{"Level":4}])", {3, 4}},
        {R"({"x":{"Level":5},"y":{"Level":6}})", {5, 6}},
        // An element that is no object is a record with every key missing.
        {R"([7,{"Level":8}])", {0, 8}},
    };
    for (const Case& c : cases) {
        const io::Json json = Parse(c.json);
        const auto list = DataHelper::JSONToList<GearState>(&json, &DataHelper::JSONToGearState);
        std::vector<int> levels;
        for (const auto& gear : list) levels.push_back(gear->Level.Value());
        EXPECT_EQ(levels, c.levels) << c.json;
    }
    EXPECT_TRUE(DataHelper::JSONToList<GearState>(nullptr, &DataHelper::JSONToGearState).empty());

    const io::Json texts = Parse(R"(["a",{"b":1},2,true,"c"])");
    // Each element keeps its place: the object has no text and becomes an empty string, while 2
    // and true become their written forms. Five elements go in and five come out.
    EXPECT_EQ(DataHelper::JSONToStringList(&texts),
              (std::vector<std::string>{"a", "", "2", "true", "c"}));
    EXPECT_TRUE(DataHelper::JSONToStringList(nullptr).empty());
}

TEST(DataHelperRecords, ReadersUseTheirOwnDefaultsNotTheNewRecordValues) {
    const io::Json empty = io::Json::Object();

    // With every key missing the reader gives 0 for the amount and the elapsed time, where a newly
    // built SkillState starts with 3 and 85'536'000'000'000. The two sets of defaults are
    // separate, so a change to one must leave the other alone.
    const auto skill = DataHelper::JSONToSkillState(empty);
    const SkillState fresh;
    EXPECT_EQ(fresh.Amount.Value(), 3);
    EXPECT_EQ(fresh.ElapsedTime.Value(), 85'536'000'000'000);
    EXPECT_EQ(skill->Amount.Value(), 0);
    EXPECT_EQ(skill->ElapsedTime.Value(), 0);
    EXPECT_EQ(skill->CooldownTimeStamp.Value(), 0);
    EXPECT_EQ(skill->LifetimeUsed.Value(), 0);

    const auto goal = DataHelper::JSONToPlayerGoalState(empty);
    EXPECT_EQ(goal->ID, "Invalid");
    EXPECT_EQ(goal->CompletedStars.Value(), 0);

    // A new gamble's first fail costs the setting; a stored gamble without a price pays 25
    // whatever the setting says.
    int& setting = GameSettings::Instance().InitialGamblingFailCost;
    const int previous = setting;
    // Both gambles are made while the setting is 40, so a price of 25 cannot come from it. The
    // setting is shared by the process and has to be put back afterwards.
    setting = 40;
    EXPECT_EQ(GamblingState().FailCost.Value(), 40);
    const auto gamble = DataHelper::JSONToGamlingState(empty);
    setting = previous;
    EXPECT_EQ(gamble->FailCost.Value(), 25);
    EXPECT_TRUE(gamble->FailPaid.Value());
    EXPECT_EQ(gamble->CurrentGamblingLevel.Value(), -1);
    for (const BigDouble& amount : gamble->Rewards.Value()) EXPECT_EQ(amount, BigDouble::ZERO);
    for (const RewardData& card : gamble->RewardCards.Value()) {
        EXPECT_EQ(card.Type, RewardEnum::Invalid);
        EXPECT_EQ(card.Amount, BigDouble(-1));
    }
}

TEST(DataHelperRecords, GambleKeysNameTheRewardKindsAndCardIndexes) {
    GamblingState gamble(30);
    auto pot = gamble.Rewards.Value();
    pot[static_cast<int>(RewardEnum::AddToRelics)] = BigDouble::create(1.5, 40);
    gamble.Rewards.SetValue(pot);
    auto cards = gamble.RewardCards.Value();
    cards[3] = RewardData{RewardEnum::AddToMedals, BigDouble(12)};
    gamble.RewardCards.SetValue(cards);

    const io::Json json = DataHelper::GamblingStateToJSON(gamble);
    std::vector<std::string> keys;
    for (const auto& member : json.Members()) keys.push_back(member.key);
    // Reward kinds 0 to 30 give 31 keys, then come 8 keys of state, then a type and an amount for
    // each of 4 cards. The amount of card 3 is at 31 + 8 + 2 * 3 + 1 = 46, the last index. The
    // check is an ASSERT because the lines below index into the list.
    ASSERT_EQ(keys.size(), 31u + 8u + 8u);
    EXPECT_EQ(keys[0], "Rewards_Invalid");
    EXPECT_EQ(keys[7], "Rewards_AddToRelics");
    EXPECT_EQ(keys[30], "Rewards_AddToMedals");
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 31, keys.begin() + 39),
              (std::vector<std::string>{"FailCost", "FailPaid", "FailAmount", "ButtonOneState",
                                        "ButtonTwoState", "ButtonThreeState", "ButtonFourState",
                                        "CurrentGamblingLevel"}));
    EXPECT_EQ(keys[39], "RewardCardType_0");
    EXPECT_EQ(keys[40], "RewardCardAmount_0");
    EXPECT_EQ(keys[46], "RewardCardAmount_3");
    EXPECT_EQ(json.Find("Rewards_AddToRelics")->Text(), "1.5E+40");
    // The card's kind is stored as the enum's number, so renumbering RewardEnum would change the
    // meaning of stored gambles. The pot keys above use the names instead.
    EXPECT_EQ(json.Find("RewardCardType_3")->IntegerValue(), 30);

    const auto back = DataHelper::JSONToGamlingState(json);
    EXPECT_EQ(back->FailCost.Value(), 30);
    EXPECT_EQ(back->Rewards.Value(), gamble.Rewards.Value());
    EXPECT_EQ(testing::CardTexts(back->RewardCards.Value()),
              testing::CardTexts(gamble.RewardCards.Value()));
}

// Kinds run from 0 to 30, so 31 is one too high and -1 one too low, and 5e12 fits no 32-bit
// integer. 13 is a real kind and shows that a bad card leaves its neighbours alone.
TEST(DataHelperRecords, ACardKindThatNamesNoRewardFallsBackToInvalid) {
    io::LogCapture log;
    const auto gamble = DataHelper::JSONToGamlingState(Parse(
        R"({"RewardCardType_0":31,"RewardCardType_1":-1,"RewardCardType_2":5e12,"RewardCardType_3":13})"));
    const auto& cards = gamble->RewardCards.Value();
    EXPECT_EQ(cards[0].Type, RewardEnum::Invalid);
    EXPECT_EQ(cards[1].Type, RewardEnum::Invalid);
    EXPECT_EQ(cards[2].Type, RewardEnum::Invalid);
    EXPECT_EQ(cards[3].Type, RewardEnum::AddToGems);
    std::size_t cardErrors = 0;
    for (const std::string& message : log.Messages(io::LogLevel::Error)) {
        if (message.find("RewardCardType_") != std::string::npos) ++cardErrors;
    }
    EXPECT_EQ(cardErrors, 3u);
}

TEST(DataHelperAdHistory, KeepsEntriesExactlyOneDayOldAndDropsOlderOnes) {
    // The window is measured from the environment's clock, which must stand still here: an entry
    // exactly one day old would drop out a tick later.
    testing::FixedEnvironment environment;
    const std::int64_t now = environment.Now();
    BaseData data;
    data.AdsWatched.Add(AdHistory(now - AdHistory::kWindowTicks - 1, AdPlacement::Drill));
    data.AdsWatched.Add(AdHistory(now - AdHistory::kWindowTicks, AdPlacement::TNT));
    data.AdsWatched.Add(AdHistory(now, AdPlacement::DailyDouble));

    const std::string expected = R"([{"Time":")" + std::to_string(now - AdHistory::kWindowTicks) +
                                 R"(","Placement":"TNT"},{"Time":")" + std::to_string(now) +
                                 R"(","Placement":"DailyDouble"}])";
    EXPECT_EQ(DataHelper::AdHistoryToJSON(data).Write(), expected);
    EXPECT_EQ(data.GetAdsWatched24H(),
              (std::vector<AdHistory>{{now - AdHistory::kWindowTicks, AdPlacement::TNT},
                                      {now, AdPlacement::DailyDouble}}));
    EXPECT_EQ(data.AdsWatched.Count(), 3u);  // the window is read, the collection is not changed

    BaseData empty;
    // An empty history is written as [], while the empty lists tested above are written as {}.
    EXPECT_EQ(DataHelper::AdHistoryToJSON(empty).Write(), "[]");
}

// A bad field costs itself, not its entry, so four entries go in and four come out. "x1" is no
// number and 99999999999999999999 exceeds the 64-bit range, so both times become 0. "hammertime"
// has the wrong case and 7 is no text, so both placements become None. A text in place of the
// whole list throws, and a caller has to be ready for that.
TEST(DataHelperAdHistory, EntriesReadTolerantlyAndOnlyFromLists) {
    const auto entries = AdHistory::JSONToAdHistories(Parse(
        R"([{"Time":"123","Placement":"HammerTime"},{"Time":"x1","Placement":"hammertime"},{},)"
        R"({"Time":"99999999999999999999","Placement":7}])"));
    EXPECT_EQ(entries, (std::vector<AdHistory>{{123, AdPlacement::HammerTime},
                                               {0, AdPlacement::None},
                                               {0, AdPlacement::None},
                                               {0, AdPlacement::None}}));
    EXPECT_THROW((void)AdHistory::JSONToAdHistories(Parse("\"x\"")), std::invalid_argument);
}

TEST(DataHelperFriends, FriendCacheRoundTripsInInsertionOrder) {
    DataHelper::FBPlayers players;
    // Added out of key order: the dictionary's order is the order of adding.
    players["11"] = FBPlayer("11", "Bo\\b", false, true, -3, -1);
    players["10"] = FBPlayer("10", "Ann \"the miner\"", true, false, 512, 638'000'000'000'000'000);
    const io::Json json = DataHelper::FBPlayersToJSON(players);
    EXPECT_EQ(
        json.Find("10")->Write(),
        R"({"Id":"10","Name":"Ann \"the miner\"","Playing":true,"Invited":false,"Highscore":512,)"
        R"("GiftTimeStamp":638000000000000000})");
    ASSERT_EQ(json.Members().size(), 2u);
    EXPECT_EQ(json.Members()[0].key, "11");
    // Goes through text, so the order has to survive both the writer and the parser. A container
    // sorted by key would put "10" first.
    const DataHelper::FBPlayers back = DataHelper::JSONToFBPlayers(Parse(json.Write()));
    EXPECT_EQ(back, players);
    EXPECT_EQ(back.begin()->first, "11");

    EXPECT_EQ(DataHelper::JSONToFBPlayer(io::Json::Object()), FBPlayer("", "", false, false, 0, 0));
}

// The parser hands over both members called "1"; the reader keeps the first one and its place. The
// single warning states the number of repeats.
TEST(DataHelperFriends, ARepeatedIdKeepsItsFirstRecordAndTheRestIsLogged) {
    io::LogCapture log;
    const DataHelper::FBPlayers players = DataHelper::JSONToFBPlayers(
        Parse(R"({"1":{"Name":"first"},"2":{"Name":"other"},"1":{"Name":"second"}})"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players.Find("1")->Name, "first");
    EXPECT_EQ(players.begin()->first, "1");
    EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("1 repeated friend id"));
}

TEST(DataHelperRuns, SixteenBitValuesAreLittleEndianPairsInStandardBase64) {
    const std::vector<std::int16_t> values{1, -1};
    // 1 is the bytes 01 00 and -1 is FF FF. Of the four bytes 01 00 FF FF the first three encode
    // to AQD/ and the last to /w==.
    EXPECT_EQ(DataHelper::ConvertInt16ArrayToString(values), "AQD//w==");

    const std::vector<std::int16_t> zeros(90, 0);
    // 90 values are 180 bytes, and 180 / 3 * 4 = 240 characters without padding.
    EXPECT_EQ(DataHelper::ConvertInt16ArrayToString(zeros), std::string(240, 'A'));

    // Three bytes: the odd last byte is ignored.
    const std::vector<std::pair<std::string, std::vector<std::int16_t>>> readable = {
        {"AQD//w==", values},
        {"AQD/", {1}},
        {"", {}},
    };
    for (const auto& [text, expected] : readable) {
        const auto read = DataHelper::ConvertStringToInt16Array(text);
        ASSERT_TRUE(read) << text << ": " << read.Error();
        EXPECT_EQ(read.Value(), expected) << text;
    }
    // The first text has 7 characters where padded base64 needs a multiple of four, and the second
    // contains characters outside the alphabet. Both give an error text instead of a partial
    // result.
    for (const char* text : {"AQD//w=", "not base64!"}) {
        const auto read = DataHelper::ConvertStringToInt16Array(text);
        EXPECT_FALSE(read) << text;
        EXPECT_FALSE(read.Error().empty()) << text;
    }
    // The low byte comes first: 0x34 + 0x92 * 256 = 0x9234, which is 37428 unsigned and -28108 as
    // a signed value.
    EXPECT_EQ(DataHelper::ByteArrayToInt16(0x34, 0x92), static_cast<std::int16_t>(0x9234));
}

}  // namespace
}  // namespace delve
