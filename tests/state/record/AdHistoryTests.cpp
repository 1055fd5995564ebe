/*
 * Checks that text becomes an ad placement on an exact match of the name, and that a wrong case, a
 * leading blank, a digit, an empty text or an unknown name gives None instead of an error.
 */
#include "state/record/AdHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace delve {
namespace {

TEST(AdHistoryTests, APlacementIsParsedByItsExactMemberNameAndAnythingElseIsNone) {
    struct Case {
        std::string text;
        AdPlacement expected;
    };
    const Case cases[] = {
        {"Drill", AdPlacement::Drill},
        {"TNT", AdPlacement::TNT},
        {"Goldfinger", AdPlacement::Goldfinger},
        {"None", AdPlacement::None},
        {"drill", AdPlacement::None},
        {" Drill", AdPlacement::None},
        {"4", AdPlacement::None},
        {"", AdPlacement::None},
        {"NoSuchPlacement", AdPlacement::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AdHistory::ParsePlacement(c.text), c.expected);
    }
}

}  // namespace
}  // namespace delve
