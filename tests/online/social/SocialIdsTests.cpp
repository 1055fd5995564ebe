// The plain forms of social ids and request ids, over a table of hostile ones.
#include "online/social/SocialIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve {
namespace {

// Puts every string through both predicates, so one row states what it is as a user id and as a
// request id. "me" passes only as a user id, and two digit runs joined by one underscore only as a
// request id.
TEST(SocialIds, OnlyRunsOfDigitsAndTheOwnFallbackAreIds) {
    struct Case {
        std::string id;
        bool user;
        bool request;
    };
    // Lengths 32 and 33 pin the limit from both sides. The explicit length in the "1\0" row keeps
    // the NUL; without it the string would be "1", a valid id.
    const std::vector<Case> cases = {
        {"100", true, true},
        {"1", true, true},
        {std::string(32, '9'), true, true},
        {std::string(33, '9'), false, false},
        {"me", true, false},
        {"123_456", false, true},
        {std::string(32, '1') + "_" + std::string(32, '2'), false, true},
        {"1_2_3", false, false},
        {"_1", false, false},
        {"1_", false, false},
        {"", false, false},
        {"me2", false, false},
        {"ME", false, false},
        {"../1", false, false},
        {"1/2", false, false},
        {"1.png", false, false},
        {" 1", false, false},
        {"1\n", false, false},
        {std::string("1\0", 2), false, false},
        {"-1", false, false},
        {"+1", false, false},
        {"\xef\xbc\x91", false, false},  // a full-width digit
        {"\xe2\x80\xae"
         "1",
         false, false},
        {"1%2F", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SocialIds::IsUserId(c.id), c.user) << c.id;
        EXPECT_EQ(SocialIds::IsRequestId(c.id), c.request) << c.id;
    }
}

}  // namespace
}  // namespace delve
