/*
 * Small JSON levels are parsed and handed to CustomLevelCheck::Check, whose answer is a string:
 * empty for a level it accepts, a reason for one it refuses. One test holds the accepted shapes,
 * one the refused shapes, and the last the limit on the number of blocks.
 */
#include "world/chunks/CustomLevelCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace delve {
namespace {

// Text that does not parse fails the test here, so a typo in a refusal case cannot pass for a
// refusal by the check.
io::Json Level(const std::string& text) {
    const auto parsed = io::ParseJson(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.value;
}

TEST(CustomLevelCheckTests, AcceptsLevelsTheEditorWrites) {
    for (
        const char* text : {
            R"({"Amount": 0, "Blocks": []})",
            R"({"Amount": 2, "Blocks": [{"Type": "Dirt", "Size": 2, "X": 0.1, "Y": 0.1, "Z": -0.3},
                                         {"Type": "Gold", "Size": 1, "X": -0.45, "Y": 0.05, "Z": 0.85}]})",
            R"({"Amount": 2, "Blocks": [{"Type": "", "Size": 2}, {"Type": "Anything", "Size": 0}]})",
            R"({"Amount": 1, "Blocks": [{"Type": "Stone", "Size": 4, "Y": 0.2}]})",
            // No reader compares "Amount" with the entries, nor needs it to check them; a level
            // without "Blocks" is for its reader to take or leave.
            R"({"Amount": 3, "Blocks": [{"Type": "Dirt", "Size": 1}]})",
            R"({"Amount": 40, "Blocks": []})",
            R"({"Blocks": [{"Type": "Dirt", "Size": 1}]})",
            R"({"Amount": "many", "Blocks": [{"Type": "Dirt", "Size": 1}]})",
            R"({"Amount": 0})",
        }) {
        EXPECT_EQ(CustomLevelCheck::Check(Level(text)), "") << text;
    }
}

TEST(CustomLevelCheckTests, RefusesLevelsThatCannotBeLaidOutSafely) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Each level has one thing wrong and is otherwise of an accepted shape. Positions may be left
    // out, as the accepted levels show, so a case gives only the coordinate it is about.
    const Case cases[] = {
        {"blocks not an array", R"({"Amount": 1, "Blocks": {"Type": "Dirt", "Size": 1}})"},
        {"type as path", R"({"Amount": 1, "Blocks": [{"Type": "../../Scenes/Main", "Size": 1}]})"},
        {"type not a block", R"({"Amount": 1, "Blocks": [{"Type": "Boss", "Size": 1}]})"},
        {"type not text", R"({"Amount": 1, "Blocks": [{"Type": 3, "Size": 1}]})"},
        {"size 3", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 3}]})"},
        {"size negative", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": -2}]})"},
        {"size fraction", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 1.5}]})"},
        {"far away", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 1, "X": 1e30}]})"},
        {"off the side", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 4, "X": 0.6}]})"},
        {"past the far row", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 1, "Z": 1.0}]})"},
        {"too high", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 1, "Y": 1.7}]})"},
        {"under the floor", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 1, "Y": -0.2}]})"},
        {"position text", R"({"Amount": 1, "Blocks": [{"Type": "Dirt", "Size": 1, "Z": "0"}]})"},
        {"entry not object", R"({"Amount": 1, "Blocks": [5]})"},
    };
    // Only the presence of a reason is compared, so its wording may change freely.
    for (const Case& c : cases) EXPECT_NE(CustomLevelCheck::Check(Level(c.text)), "") << c.name;
}

// The entries have the empty type and size 0 that the first test accepts, which leaves their
// number, one above 500, as the thing to refuse.
TEST(CustomLevelCheckTests, RefusesMoreBlocksThanAnEditorLevelHolds) {
    std::string text = R"({"Amount": 501, "Blocks": [)";
    // The comma goes before each entry except the first, where i is 0, so the array has no
    // trailing comma.
    for (int i = 0; i < 501; ++i) text += std::string(i ? "," : "") + R"({"Type": "", "Size": 0})";
    text += "]}";
    EXPECT_NE(CustomLevelCheck::Check(Level(text)).find("more than 500"), std::string::npos);
}

}  // namespace
}  // namespace delve
