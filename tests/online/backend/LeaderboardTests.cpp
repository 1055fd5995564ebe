// Leaderboard answers as other players' rows: defaults for what is missing, positions moved to
// count from 1 and saturated, tags in order, display names made safe to show, and the merge of
// two answers that keeps each player's first row.
#include "online/backend/Leaderboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/io/Json.h"

namespace delve {
namespace {

// EXPECT and not ASSERT, because the function returns a value. A text that does not parse still
// fails the test and is printed.
io::Json Parse(const std::string& text) {
    io::JsonParseResult parsed = io::ParseJson(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.value;
}

// Sets just what the merge test looks at: the id that decides on duplicates and a value that tells
// which of two rows with the same id was kept.
LeaderboardEntry Row(const std::string& id, std::int32_t value) {
    LeaderboardEntry row;
    row.PlayerId.Value(id);
    row.StatValue.Value(value);
    return row;
}

std::vector<std::string> Ids(const Leaderboard& board) {
    std::vector<std::string> ids;
    for (const LeaderboardEntry& row : board.Entries) ids.push_back(row.PlayerId.Value());
    return ids;
}

// The backend counts positions from 0, so 4 becomes 5. A tag without TagValue stays in the list as
// an empty string, which keeps the others at their index.
TEST(LeaderboardTest, AFullRowIsReadMemberByMember) {
    const Leaderboard board = Leaderboard::LeaderboardFromJSON(Parse(R"({
        "Version": 7,
        "Leaderboard": [{"PlayFabId": "A1", "DisplayName": "Ann", "StatValue": 120, "Position": 4,
                         "Profile": {"Tags": [{"TagValue": "title.T3S.CCFI"}, {"Other": 1},
                                              {"TagValue": "title.T3S.T1AAA="}]}}]})"));
    EXPECT_EQ(board.Version, 7);
    ASSERT_EQ(board.Entries.size(), 1u);
    const LeaderboardEntry& row = board.Entries[0];
    EXPECT_EQ(row.PlayerId.Value(), "A1");
    EXPECT_EQ(row.DisplayName.Value(), "Ann");
    EXPECT_EQ(row.StatValue.Value(), 120);
    EXPECT_EQ(row.Position.Value(), 5);
    EXPECT_EQ(row.Tags.Value(), (std::vector<std::string>{"title.T3S.CCFI", "", "title.T3S.T1AAA="}));
    EXPECT_FALSE(row.PicturePath.Value().has_value());
}

// A Leaderboard that is not an array gives no rows, but inside an array each element gives one,
// even the bare number 5. Hence four rows of defaults.
TEST(LeaderboardTest, MissingMembersGiveTheirDefaults) {
    EXPECT_TRUE(Leaderboard::LeaderboardFromJSON(Parse("{}")).Entries.empty());
    EXPECT_EQ(Leaderboard::LeaderboardFromJSON(Parse("{}")).Version, 0);
    EXPECT_TRUE(Leaderboard::LeaderboardFromJSON(Parse(R"({"Leaderboard": 3})")).Entries.empty());
    const Leaderboard board = Leaderboard::LeaderboardFromJSON(
        Parse(R"({"Leaderboard": [{}, {"Profile": {}}, {"Profile": {"Tags": "x"}}, 5]})"));
    ASSERT_EQ(board.Entries.size(), 4u);
    for (const LeaderboardEntry& row : board.Entries) {
        EXPECT_EQ(row.PlayerId.Value(), "");
        EXPECT_EQ(row.DisplayName.Value(), "");
        EXPECT_EQ(row.StatValue.Value(), 0);
        EXPECT_EQ(row.Position.Value(), 1);  // a missing position reads as 0
        EXPECT_TRUE(row.Tags.Value().empty());
    }
}

// A position is first brought to at least 0 and then raised by 1 without passing the maximum. So
// -1 gives 1 and not 0, 2147483646 reaches the maximum, and 2147483647 stays there instead of
// wrapping to a negative number.
TEST(LeaderboardTest, PositionsCountFromOneAndSaturate) {
    struct Case {
        const char* position;
        std::int32_t expected;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {"0", 1},           {"98", 99},       {"-1", 1},        {"-9000000000", 1},
        {"2147483646", kMax}, {"2147483647", kMax}, {"9000000000", kMax}, {"1e30", kMax},
        {"\"3\"", 1},
    };
    for (const Case& c : cases) {
        // The position is pasted in as raw JSON, which allows forms such as 1e30 or the quoted
        // "3"; the latter is text and reads as 0, so it shows as 1.
        const Leaderboard board = Leaderboard::LeaderboardFromJSON(
            Parse(std::string(R"({"Leaderboard": [{"Position": )") + c.position + "}]}"));
        ASSERT_EQ(board.Entries.size(), 1u);
        EXPECT_EQ(board.Entries[0].Position.Value(), c.expected) << c.position;
    }
    // Scores saturate at both ends and are not raised to 0 as positions are.
    const Leaderboard big = Leaderboard::LeaderboardFromJSON(
        Parse(R"({"Leaderboard": [{"StatValue": 9000000000}, {"StatValue": -9000000000}]})"));
    EXPECT_EQ(big.Entries[0].StatValue.Value(), kMax);
    EXPECT_EQ(big.Entries[1].StatValue.Value(), std::numeric_limits<std::int32_t>::min());
}

// Duplicates are dropped within the board, within the new rows and between the two. Of a1 b2 a3
// followed by c4 b5 d6 c7, the rows a1 b2 c4 d6 remain.
TEST(LeaderboardTest, WithEntriesKeepsTheFirstRowOfEachPlayerInFirstSeenOrder) {
    Leaderboard board(3, {Row("a", 1), Row("b", 2), Row("a", 3)});
    Leaderboard& same = board.WithEntries({Row("c", 4), Row("b", 5), Row("d", 6), Row("c", 7)});
    // The merge works in place and returns the board itself, so calls can be chained.
    EXPECT_EQ(&same, &board);
    EXPECT_EQ(Ids(board), (std::vector<std::string>{"a", "b", "c", "d"}));
    std::vector<std::int32_t> values;
    for (const LeaderboardEntry& row : board.Entries) values.push_back(row.StatValue.Value());
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2, 4, 6}));
    EXPECT_EQ(board.Version, 3);
}

// Direction overrides could make a name disturb the text around it, and controls could break its
// line, so both are removed before the length limit applies.
TEST(LeaderboardTest, DisplayNamesLoseControlsAndDirectionOverridesAndKeep25CodePoints) {
    struct Case {
        std::string name;
        std::string shown;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: "\x7fD"
    // would be one escape. The limit counts code points, not bytes: 24 n and two ä make 26, of
    // which 25 remain in 26 bytes. In the invalid case \xC3 is dropped but the bracket after it
    // stays, as it is no continuation byte.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"A\nB\tC\x7f" "D", "ABCD"},
        {"\xE2\x80\xAE" "evil" "\xE2\x80\xAC", "evil"},                 // RLO ... PDF
        {"x\xE2\x81\xA6y\xE2\x81\xA9z", "xyz"},                          // isolates
        {"\xC2\x85" "a\xC2\x9F", "a"},                                   // C1 controls
        {std::string(30, 'n'), std::string(25, 'n')},
        {std::string(24, 'n') + "\xC3\xA4\xC3\xA4", std::string(24, 'n') + "\xC3\xA4"},
        {"bad\xFF\xC3(", "bad("},                                        // invalid UTF-8
        {"\xF0\x9F\x98\x80 ok", "\xF0\x9F\x98\x80 ok"},
        {"\xE2\x80", ""},                                                // cut sequence
    };
    for (const Case& c : cases) EXPECT_EQ(Leaderboard::DisplayNameForShow(c.name), c.shown) << c.name;
    // Goes through the whole reader to show that names are made fit to show on reading, so code
    // that uses the rows gets them already filtered.
    const Leaderboard board = Leaderboard::LeaderboardFromJSON(
        Parse(R"({"Leaderboard": [{"DisplayName": "\u202eabc\u0007"}]})"));
    EXPECT_EQ(board.Entries[0].DisplayName.Value(), "abc");
}

}  // namespace
}  // namespace delve
