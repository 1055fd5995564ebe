/*
 * Runs a table of strings through PlainText, which removes known tags in upper or lower case and
 * leaves other text in angle brackets as it was.
 */
#include "platform/io/RichText.h"

#include <gtest/gtest.h>

namespace delve::io {
namespace {

TEST(RichTextTests, PlainTextTakesOutTheMarkupAndKeepsOtherAngleBrackets) {
    // A tag needs its whole name and a closing bracket: b is removed while bold stays, and a color
    // tag that is never closed stays too.
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"<color=yellow>[AUDIO] - </color>No EventListeners: Music", "[AUDIO] - No EventListeners: Music"},
        {"<color=#FF0000ff>red</color> and <b>bold</b> <i>it</i>", "red and bold it"},
        {"<size=20>big</size><material=1>m</material><quad material=1 size=20>", "bigm"},
        {"<COLOR=red>upper</Color>", "upper"},
        // Not markup: comparisons, placeholders, unknown or unfinished tags.
        {"a < b and c > d", "a < b and c > d"},
        {"<none>", "<none>"},
        {"<bold>", "<bold>"},
        {"</b x>", "</b x>"},
        {"<color=red unfinished", "<color=red unfinished"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainText(c.text), c.plain) << c.text;
}

}  // namespace
}  // namespace delve::io
