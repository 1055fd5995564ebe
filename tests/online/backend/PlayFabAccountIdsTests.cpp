// The account ids of a login answer, each "" where the answer lacks it or holds something else.
#include "online/backend/PlayFabAccountIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve {
namespace {

// Each text is parsed, read by FromLoginData and compared id by id, so a failure shows both the
// field and the input that broke it.
TEST(PlayFabAccountIdsTests, EachIdComesFromItsBlockOfTheAccountInfoOrIsEmpty) {
    struct Case {
        std::string data;
        PlayFabAccountIds ids;
    };
    // The five values differ, so an id read from the wrong block shows up as a mismatch.
    const std::string full = R"({"InfoResultPayload":{"AccountInfo":{"PlayFabId":"P1",
        "FacebookInfo":{"FacebookId":"F1"},"AndroidDeviceInfo":{"AndroidDeviceId":"QM_d"},
        "IosDeviceInfo":{"IosDeviceId":"I1"},"CustomIdInfo":{"CustomId":"C1"}}}})";
    // A value of the wrong kind counts as missing: the number 7, the text "F1" where a block
    // belongs and the array around "C1" each give "". An array around the account block is not
    // searched, and an id at the top level is not picked up.
    const std::vector<Case> cases = {
        {full, {"P1", "F1", "QM_d", "I1", "C1"}},
        {R"({"InfoResultPayload":{"AccountInfo":{"PlayFabId":"P1"}}})", {"P1", "", "", "", ""}},
        {R"({"InfoResultPayload":{"AccountInfo":{"PlayFabId":7,"FacebookInfo":"F1",
            "CustomIdInfo":{"CustomId":["C1"]}}}})",
         {"", "", "", "", ""}},
        {R"({"InfoResultPayload":{"AccountInfo":[{"PlayFabId":"P1"}]}})", {"", "", "", "", ""}},
        {R"({"InfoResultPayload":null})", {"", "", "", "", ""}},
        {R"({"PlayFabId":"top level only"})", {"", "", "", "", ""}},
        {"[]", {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const PlayFabAccountIds ids = PlayFabAccountIds::FromLoginData(io::ParseJson(c.data).value);
        EXPECT_EQ(ids.PlayFabId, c.ids.PlayFabId) << c.data;
        EXPECT_EQ(ids.FacebookId, c.ids.FacebookId) << c.data;
        EXPECT_EQ(ids.AndroidDeviceId, c.ids.AndroidDeviceId) << c.data;
        EXPECT_EQ(ids.IosDeviceId, c.ids.IosDeviceId) << c.data;
        EXPECT_EQ(ids.CustomId, c.ids.CustomId) << c.data;
    }
}

}  // namespace
}  // namespace delve
