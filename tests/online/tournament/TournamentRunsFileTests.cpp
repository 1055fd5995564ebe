// The tournament runs file: rows written with a drawn delay and the values of their region and run
// tags in tag order, read back enciphered, and every broken file counted as none; what is read of
// other players is made safe to show.
#include "online/tournament/TournamentRunsFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/files/Encryptor.h"
#include "platform/app/Files.h"
#include "platform/engine/random/Random.h"
#include "state/record/DataHelper.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

// Puts a scripted random in place of the current one, so that a test chooses the delays that are
// drawn. The constructor body runs after the members exist and the destructor body before they go,
// so the current random never points at a dead object, and the one found at the start is put back.
class TournamentRunsFileTest : public ::testing::Test {
protected:
    TournamentRunsFileTest() { previous = engine::Random::SetCurrent(&random); }
    ~TournamentRunsFileTest() override { engine::Random::SetCurrent(previous); }

    static LeaderboardEntry Row(const std::string& id, const std::string& name,
                                std::vector<std::string> tags) {
        LeaderboardEntry row;
        row.PlayerId.Value(id);
        row.DisplayName.Value(name);
        row.Tags.Value(std::move(tags));
        return row;
    }
    // Keeps only the value of the parse result; a mistyped literal would show up only in the
    // checks that follow.
    static io::Json Parse(const std::string& text) { return io::ParseJson(text).value; }
    std::string Path() const { return (folder.Path() / "saveHelp.idl").string(); }

    testing::ScopedProduct product;
    testing::TempFolder folder;
    testing::ScriptedRandom random;
    engine::Random* previous = nullptr;
};

TEST_F(TournamentRunsFileTest, RowsAreWrittenWithTheirTagsInTagOrderAndReadBack) {
    const std::vector<std::int16_t> run{3, 5, 8};
    // The expected JSON is built with the same encoder, so the test does not depend on the text
    // form of a run.
    const std::string runText = DataHelper::ConvertInt16ArrayToString(run);
    // A tag is a prefix, a two-letter kind and a value: title.T3S.CCFI gives the Region FI, and
    // the T1 tag gives the Run. Bo's tags come the other way round, so his Run is written before
    // his Region. XXjunk and T2other must add no member.
    const std::vector<LeaderboardEntry> rows{
        Row("A", "Ann", {"title.T3S.CCFI", "title.T3S.T1" + runText}),
        Row("B", "Bo", {"title.T3S.T1" + runText, "title.T3S.XXjunk", "title.T3S.CCSE"}),
        Row("C", "Cy", {"title.T3S.T2other"}),
    };
    // A draw times 300, cut to a whole number, becomes the row's Variation: 0.0 gives 0, 0.5 gives
    // 150, and 0.999 gives 299 (from 299.7).
    random.Then({0.0f, 0.5f, 0.999f});
    const io::Json tree = TournamentRunsFile::ToJSON(rows, 1, 739'000, 300, "T3S");
    EXPECT_EQ(tree.Write(),
              Parse(R"([{"Date":739000},)"
                    R"({"PlayerId":"A","DisplayName":"Ann","Variation":0,"Region":"FI","Run":")" +
                    runText +
                    R"("},{"PlayerId":"B","DisplayName":"Bo","Variation":150,"Run":")" + runText +
                    R"(","Region":"SE"},{"PlayerId":"C","DisplayName":"Cy","Variation":299}])")
                  .Write());

    ASSERT_TRUE(TournamentRunsFile::Write(Path(), tree));
    // Enciphered on disk.
    EXPECT_EQ(app::Files::Read(Path()).find("Ann"), std::string::npos);
    const auto read = TournamentRunsFile::Read(Path());
    ASSERT_TRUE(read.has_value());
    // With 5 points asked for, the run 3, 5, 8 is filled up with its last value to 3, 5, 8, 8, 8,
    // and Cy, who has no Run, gets five zeros. The leading Date element is not a run, so four
    // elements give three rows.
    const auto runs = TournamentRunsFile::FromJSON(*read, 5);
    ASSERT_TRUE(runs.has_value());
    EXPECT_EQ(runs->Date, 739'000);
    ASSERT_EQ(runs->List.size(), 3u);
    EXPECT_EQ(runs->List[0].PlayerId, "A");
    EXPECT_EQ(runs->List[0].RegionTag, "FI");
    EXPECT_EQ(runs->List[0].Run, (std::vector<std::int16_t>{3, 5, 8, 8, 8}));
    EXPECT_EQ(runs->List[1].Variation, 150);
    EXPECT_EQ(runs->List[1].RegionTag, "SE");
    EXPECT_EQ(runs->List[2].RegionTag, "");
    EXPECT_EQ(runs->List[2].Run, (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
    for (const TournamentRunStruct& r : runs->List) EXPECT_EQ(r.CurrentScore, 0);
}

TEST_F(TournamentRunsFileTest, ABrokenFileCountsAsNone) {
    EXPECT_FALSE(TournamentRunsFile::Read(Path()).has_value());  // missing
    const std::string texts[] = {"", "not a cipher text", Encryptor::Encrypt(""),
                                 Encryptor::Encrypt("[{\"Date\": 1}, "),
                                 Encryptor::Encrypt("{\"Date\": 1}").substr(0, 10)};
    for (const std::string& text : texts) {
        app::Files::WriteAtomic(Path(), text);
        EXPECT_FALSE(TournamentRunsFile::Read(Path()).has_value()) << text;
    }
    // These parse as JSON but have no leading element to carry the date.
    for (const std::string json : {"{}", "[]", "3", "null"}) {
        EXPECT_FALSE(TournamentRunsFile::FromJSON(Parse(json), 90).has_value()) << json;
    }
}

TEST_F(TournamentRunsFileTest, HostileMembersGiveDefaultsOrSafeValues) {
    // A bad member costs only itself, not the file. The 7 is no object, yet it keeps its place as
    // a run of defaults, hence three runs.
    const auto runs = TournamentRunsFile::FromJSON(
        Parse(R"([{"Date": "today"}, 7, {"PlayerId": 5, "Variation": 1e40, "Region": "../../x",
                   "Run": "%%%", "DisplayName": "\u202e\u0000Mallory the very long named player"},
                  {"Variation": -99999999999, "Region": "de"}])"),
        3);
    ASSERT_TRUE(runs.has_value());
    EXPECT_EQ(runs->Date, 0);
    ASSERT_EQ(runs->List.size(), 3u);
    EXPECT_EQ(runs->List[0].PlayerId, "");
    EXPECT_EQ(runs->List[0].Run, (std::vector<std::int16_t>{0, 0, 0}));
    EXPECT_EQ(runs->List[1].PlayerId, "");
    EXPECT_EQ(runs->List[1].Variation, 0);
    EXPECT_EQ(runs->List[1].RegionTag, "");
    // The JSON escapes for the direction override and the NUL are dropped, and the rest is cut to
    // 25 characters.
    EXPECT_EQ(runs->List[1].DisplayName, "Mallory the very long nam");
    // -99999999999 lies below the 32-bit range and is clamped to its lowest value, whereas the
    // 1e40 above falls back to 0.
    EXPECT_EQ(runs->List[2].Variation, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(runs->List[2].RegionTag, "de");
}

}  // namespace
}  // namespace delve
