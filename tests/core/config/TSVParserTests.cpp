/*
 * Checks how text is cut into rows of cells at tabs and line feeds, with quoted cells that may
 * contain both, and how white space is trimmed from the ends of a cell. Fixed cases pin down the
 * exact result, and a long pseudo-random text then checks only general limits.
 */
#include "core/config/TSVParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve {
namespace {

using Table = std::vector<TSVRow>;

TEST(TSVParserTests, CutsTextIntoRowsOfTrimmedCells) {
    struct Case {
        std::string name;
        std::string text;
        Table rows;
    };
    // A quote has a meaning only at the start of a cell. After the closing quote one more
    // character is taken as the separator, whatever it is, so "ab"cd loses the c and goes on with
    // d. Before CR LF the CR is the one taken, which leaves an empty cell before the line feed,
    // while a bare line feed ends the row at once.
    const std::vector<Case> cases = {
        {"empty text", "", {}},
        {"one cell", "a", {{"a"}}},
        {"cells and rows", "a\tb\r\nc", {{"a", "b"}, {"c"}}},
        {"final line feed adds no row", "a\tb\n", {{"a", "b"}}},
        {"final CR LF adds no row", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"empty line is one empty cell", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"lone line feed", "\n", {{""}}},
        {"cells are trimmed", "  a \t\tb  \n", {{"a", "", "b"}}},
        {"trailing tab loses the empty cell", "a\t", {{"a"}}},
        {"unicode spaces trimmed", "\xc2\xa0x\xe3\x80\x80\t\xe2\x80\x89y", {{"x", "y"}}},
        {"other multibyte text kept",
         "caf\xc3\xa9\t\xe2\x82\xac",
         {{"caf\xc3\xa9", "\xe2\x82\xac"}}},
        {"quoted cell keeps tab", "a\t\"x\ty\"\tb\n", {{"a", "x\ty", "b"}}},
        {"quoted cell keeps line feed", "\"x\ny\"\tz", {{"x\ny", "z"}}},
        {"character after closing quote is consumed", "\"ab\"cd", {{"ab", "d"}}},
        {"quoted last cell then CR LF", "\"ab\"\r\nc", {{"ab", ""}, {"c"}}},
        {"quoted last cell then LF", "\"ab\"\nc", {{"ab"}, {"c"}}},
        {"unterminated quote runs to the end", "a\t\"xy\tz", {{"a", "xy\tz"}}},
        {"quote inside a cell is plain", "a\"b\tc", {{"a\"b", "c"}}},
        {"empty quoted cell", "\"\"\tx", {{"", "x"}}},
        {"quoted cell is trimmed", "\" x \"\ty", {{"x", "y"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSVParser::Parse(c.text), c.rows) << c.name;
    }
}

TEST(TSVParserTests, TrimHandlesWhiteSpaceOnly) {
    EXPECT_EQ(TSVParser::Trim(" \t\r\n\v\f"), "");
    EXPECT_EQ(TSVParser::Trim("\xe2\x80\xa8 a b \xc2\x85"), "a b");
    // A lone byte of a multibyte space is not white space.
    EXPECT_EQ(TSVParser::Trim("\xa0x\xc2"), "\xa0x\xc2");
    // The first two bytes of a three-byte space are kept, so the match needs the full sequence and
    // must not read past the end.
    EXPECT_EQ(TSVParser::Trim("\xe2\x80"), "\xe2\x80");
}

TEST(TSVParserTests, ArbitraryBytesGiveRowsWithoutCrashing) {
    std::string text;
    // The fixed seed gives the same text on each run, so a failure can be repeated.
    unsigned state = 7;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        const char pool[] = {'a', '\t', '\n', '"', '\r', ' ', '\xc2', '\xa0', '\xe2', '\x80'};
        // The higher bits are used because the low ones of such a generator repeat quickly. With a
        // 32-bit unsigned, the first state is 3429651764, shifted 52332, and 52332 % 10 picks the
        // line feed.
        text += pool[(state >> 16) % sizeof pool];
    }
    // Prefixes of 0, 997, 1994 and so on up to 19940 bytes end at arbitrary places, possibly
    // inside a quoted cell or a multibyte space.
    for (std::size_t length = 0; length < text.size(); length += 997) {
        const auto rows = TSVParser::Parse(std::string_view(text).substr(0, length));
        std::size_t cells = 0;
        for (const auto& row : rows) {
            EXPECT_FALSE(row.empty());
            cells += row.size();
        }
        // Each cell after the first needs at least one separator byte, so a text of 3 bytes such
        // as two tabs and a letter can never give more than 4.
        EXPECT_LE(cells, length + 1);
    }
}

}  // namespace
}  // namespace delve
