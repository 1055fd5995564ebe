// Run tags as other players' text: the key and value at their places after the title id, region
// codes used only as two ASCII letters, and run texts decoded strictly and brought to the run
// length.
#include "online/tournament/TournamentRunTags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/record/DataHelper.h"

namespace delve {
namespace {

TEST(TournamentRunTagsTest, KeyAndValueFollowTheTitleId) {
    struct Case {
        std::string tag;
        std::string titleId;
        bool parsed;
        std::string key;
        std::string value;
    };
    const Case cases[] = {
        {"title.T3S.CCFI", "T3S", true, "CC", "FI"},
        {"title.T3S.T1AAEA", "T3S", true, "T1", "AAEA"},
        {"title.ABCDE.T1", "ABCDE", true, "T1", ""},
        {"title.T3S.C", "T3S", false, "", ""},
        {"", "T3S", false, "", ""},
        {"title.T3S.CCFI", "T3", true, ".C", "CFI"},  // another title's tag reads as another key
    };
    for (const Case& c : cases) {
        const auto tag = TournamentRunTags::Parse(c.tag, c.titleId);
        ASSERT_EQ(tag.has_value(), c.parsed) << c.tag;
        if (!tag) continue;
        EXPECT_EQ(tag->Key, c.key) << c.tag;
        EXPECT_EQ(tag->Value, c.value) << c.tag;
    }
    EXPECT_EQ(TournamentRunTags::Make("T3S", "T1", "xyz"), "title.T3S.T1xyz");
    EXPECT_EQ(TournamentRunTags::RunKey(1), "T1");
}

TEST(TournamentRunTagsTest, OnlyTwoAsciiLettersMakeARegion) {
    const std::pair<std::string, std::string> cases[] = {
        {"FI", "FI"}, {"fr", "fr"}, {"", ""},     {"F", ""},     {"FIN", ""},
        {"..", ""},   {"/x", ""},   {"F1", ""},   {"\xC3\x84", ""}, {std::string("F\0", 2), ""},
    };
    for (const auto& [value, region] : cases) {
        EXPECT_EQ(TournamentRunTags::RegionCode(value), region) << value;
    }
}

TEST(TournamentRunTagsTest, RunTextsAreDecodedStrictlyAndBroughtToTheRunLength) {
    std::vector<std::int16_t> full(90);
    for (int i = 0; i < 90; ++i) full[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i * 3);
    const std::string text = DataHelper::ConvertInt16ArrayToString(full);
    EXPECT_EQ(TournamentRunTags::DecodeRun(text, 90), full);

    struct Case {
        std::vector<std::int16_t> run;
        int points;
        std::vector<std::int16_t> expected;
    };
    const Case cases[] = {
        {{1, 2, 3}, 5, {1, 2, 3, 3, 3}},  // padded with its last value
        {{1, 2, 3, 4}, 2, {1, 2}},        // cut
        {{}, 3, {0, 0, 0}},               // nothing to pad with
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentRunTags::DecodeRun(DataHelper::ConvertInt16ArrayToString(c.run), c.points),
                  c.expected);
    }
    // An odd byte count: the last byte is dropped, then the run is padded.
    EXPECT_EQ(TournamentRunTags::DecodeRun("AQACAAM=", 4), (std::vector<std::int16_t>{1, 2, 2, 2}));
    // Not strict Base64: no run at all.
    for (const std::string bad : {"AQA", "A@AA", "AQAC AA=", "AQ==AA=="}) {
        EXPECT_EQ(TournamentRunTags::DecodeRun(bad, 3), (std::vector<std::int16_t>{0, 0, 0})) << bad;
    }
}

}  // namespace
}  // namespace delve
