// The designer's table of the interface's pictures: rows read into drawn sprites, bad rows told
// with their line and left out, and the shipped table complete for every picture the scenes name.
#include "scenes/ui/PictureTable.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "tests/support/ShippedPictures.h"

namespace delve::scenes {
namespace {

using engine::Color;
using engine::Sprite;

// Follows the picture table from single colours through rows of text to sprites registered by
// path. ParseColour and ParsePictures are tested on literals, and RegisterPictures on an engine's
// resources with and without a table. Bad input is expected back as an empty optional, a problem
// text or a false result with a log line.
TEST(PictureTableTest, ColoursAreWrittenInHexWithOrWithoutAlpha) {
    const struct {
        const char* text;
        // An empty optional marks text that must be refused. Eight digits carry alpha last: 80 in
        // hex is 128, so "#00ff0080" has alpha 128/255.
        std::optional<Color> colour;
    } cases[] = {
        {"#FF0000", Color(1, 0, 0, 1)},
        {"#00ff0080", Color(0, 1, 0, 128.0f / 255.0f)},
        {"#102030", Color(16.0f / 255, 32.0f / 255, 48.0f / 255, 1)},
        {"FF0000", std::nullopt},
        {"#FF00", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF0000FF00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = ParseColour(c.text);
        // Stops on a mismatch, so that neither optional is dereferenced empty below.
        ASSERT_EQ(read.has_value(), c.colour.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(*read, *c.colour) << c.text;
        }
    }
}

TEST(PictureTableTest, RowsBecomeSpritesAndBadRowsAreToldWithTheirLine) {
    const PictureRows rows = ParsePictures(
        "Path\tShape\tFill\tEdge\tGlyph\tInk\tNote\n"
        "UI/Icons/Coin\tEllipse\t#F2C72E\t#A8801A\t\t\tcoins\n"
        "UI/Icons/Key\tRounded\t#B8BCC8\t\t\xe2\x9a\xb7\t#2A2E38\r\n"
        "\n"
        "UI/Bad/Shape\tStar\t#FFFFFF\n"
        "UI/Bad/Fill\tRectangle\tred\n"
        "UI/Bad/Empty\tRectangle\t\n"
        "UI/Plain\tDiamond\t#000000\n"
        "UI/Short\tRectangle\n");
    // Coin, Key and Plain. Plain stands after three bad rows, so a bad row must not end the
    // reading.
    ASSERT_EQ(rows.pictures.size(), 3u);
    const auto& [coinPath, coin] = rows.pictures[0];
    EXPECT_EQ(coinPath, "UI/Icons/Coin");
    EXPECT_EQ(coin.shape, Sprite::Shape::Ellipse);
    EXPECT_EQ(coin.edge, *ParseColour("#A8801A"));
    EXPECT_TRUE(coin.glyph.empty());
    const auto& key = rows.pictures[1].second;
    EXPECT_EQ(key.glyph, "\xe2\x9a\xb7") << "the line's carriage return is not the glyph's";
    // The carriage return follows the ink directly in this row, so the line's end must not spoil
    // its last cell.
    EXPECT_EQ(key.ink, *ParseColour("#2A2E38"));
    EXPECT_EQ(key.edge.a, 0.0f) << "no edge";
    EXPECT_EQ(rows.pictures[2].second.ink, Color::white()) << "white glyphs by default";
    ASSERT_EQ(rows.problems.size(), 4u);
    EXPECT_NE(rows.problems[0].find("line 5"), std::string::npos) << rows.problems[0];
    EXPECT_NE(rows.problems[0].find("Star"), std::string::npos);
    EXPECT_NE(rows.problems[1].find("line 6"), std::string::npos) << rows.problems[1];
    EXPECT_NE(rows.problems[2].find("line 7"), std::string::npos) << rows.problems[2];
    EXPECT_NE(rows.problems[3].find("line 9"), std::string::npos) << rows.problems[3];
}

TEST(PictureTableTest, TheShippedTableReadsWholeAndIsRegisteredByPath) {
    engine::Engine engine;
    // Has to come before RegisterPictures, which finds no table otherwise, as the next test shows.
    testing::RegisterShippedPictures(engine.Resources());
    io::LogCapture log;
    ASSERT_TRUE(RegisterPictures(engine.Resources()));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Records().empty()) << log.Records().front().message;
    const Sprite* coin = engine.Resources().FindSprite("UI/Icons/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(coin->fill.r, coin->fill.b) << "a golden coin";
}

TEST(PictureTableTest, WithoutATableNothingIsRegisteredAndThatIsSaid) {
    engine::Engine engine;
    io::LogCapture log;
    EXPECT_FALSE(RegisterPictures(engine.Resources()));
    EXPECT_TRUE(log.Contains("No picture table"));
    EXPECT_TRUE(engine.Resources().SpritePaths().empty());
}

}  // namespace
}  // namespace delve::scenes
