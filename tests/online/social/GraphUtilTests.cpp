// The graph answer readers over answers of every shape, the picture decoding's bounds, and the
// picture download against the loopback graph (refused addresses, failures, size and time bounds).
#include "online/social/GraphUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "tests/online/social/SocialHarness.h"

namespace delve {
namespace {

using namespace std::chrono_literals;
using testing::GraphServer;

// Takes the value without looking at whether parsing succeeded, so it suits well-formed literals
// only.
io::Json Parse(const std::string& text) {
    return io::ParseJson(text).value;
}

// The whole map is compared, so an extra key fails as well as a missing one. Row one leaves
// last_name out although it is text, and row two shows that a number or null is dropped, not
// turned into text.
TEST(GraphUtilReaders, TheProfileGivesItsTextMembersOnly) {
    using Profile = std::map<std::string, std::string>;
    const std::vector<std::pair<std::string, Profile>> cases = {
        {R"({"id":"100","first_name":"Ann","last_name":"X"})",
         {{"first_name", "Ann"}, {"id", "100"}}},
        {R"({"id":100,"first_name":null})", {}},
        {R"({"first_name":"Bo \"the digger\""})", {{"first_name", "Bo \"the digger\""}}},
        {R"([{"id":"1"}])", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const auto& [text, profile] : cases) {
        EXPECT_EQ(GraphUtil::DeserializeJSONProfile(text), profile) << text;
    }
}

// A list counts only as an array named data inside its object. In the mixed row six entries shrink
// to two: the text, the number, the null and the array are skipped, while the object without an id
// stays.
TEST(GraphUtilReaders, FriendsAreTheObjectEntriesOfBothListsUpToTheFirstPage) {
    struct Case {
        std::string text;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {R"({"friends":{"data":[{"id":"1"},{"id":"2"}],"paging":{"next":"x"}}})", {"1", "2"}},
        {R"({"invitable_friends":{"data":[{"id":"9"}]},"friends":{"data":[{"id":"1"}]}})",
         {"9", "1"}},
        {R"({"friends":{"data":[{"id":"1"},"2",3,null,[],{"name":"no id"}]}})", {"1", ""}},
        {R"({"friends":{"data":{"id":"1"}}})", {}},
        {R"({"friends":[{"id":"1"}]})", {}},
        {R"({"id":"100"})", {}},
        {"{", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ids;
        for (const io::Json& entry : GraphUtil::DeserializeJSONFriends(c.text)) {
            // An entry without an id is recorded as empty text, so it still takes its place in the
            // comparison instead of vanishing.
            const io::Json* id = entry.Find("id");
            ids.push_back(id != nullptr ? id->Text() : std::string());
        }
        EXPECT_EQ(ids, c.ids) << c.text;
    }
    // Builds ids 0 to 999, with a comma before each but the first; the closing brackets are added
    // in the call below. The check can hold only while kMaxFriends is at most 1,000, so a larger
    // limit needs a longer list here.
    std::string thousand = R"({"friends":{"data":[)";
    for (int i = 0; i < 1000; ++i)
        thousand += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(i) + "\"}";
    EXPECT_EQ(GraphUtil::DeserializeJSONFriends(thousand + "]}}").size(), GraphUtil::kMaxFriends);
}

// The text must sit at picture, then data, then url. A missing level or a url that is a number
// gives nullopt.
TEST(GraphUtilReaders, ThePictureAddressIsTheNestedText) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {R"({"picture":{"data":{"url":"https://cdn/1.png","width":120}}})", "https://cdn/1.png"},
        {R"({"picture":{"data":{"url":5}}})", std::nullopt},
        {R"({"picture":{"url":"https://cdn/1.png"}})", std::nullopt},
        {R"({"picture":"https://cdn/1.png"})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& [text, url] : cases) {
        EXPECT_EQ(GraphUtil::DeserializePictureURL(Parse(text)), url) << text;
    }
}

// The limit is on a side, not on the area: 1,024 by 1,024 passes, while 1,025 by 1 fails with far
// fewer pixels. A refusal must also carry a message.
TEST(GraphUtilReaders, PicturesDecodeOnlyWithinTheirBounds) {
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    const std::vector<Case> cases = {
        {"120 by 120", GraphServer::PngBytes(120, 120), true},
        {"1,024 by 1,024", GraphServer::PngBytes(1024, 1024), true},
        {"1,025 wide", GraphServer::PngBytes(1025, 1), false},
        {"a header claiming 30,000 by 30,000", GraphServer::HugeHeaderPng(), false},
        {"truncated", GraphServer::TruncatedPng(), false},
        {"not a PNG", "<html>no</html>", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = GraphUtil::DecodePicture(c.bytes);
        EXPECT_EQ(decoded.IsOk(), c.decodes);
        if (!decoded) {
            EXPECT_FALSE(decoded.Error().empty());
        }
    }
}

class GraphUtilDownloadTest : public testing::SocialHarness {
protected:
    // Counting calls apart from the picture tells a callback that never ran (0 calls) from one
    // that ran with a null picture (1 call).
    struct Outcome {
        int calls = 0;
        std::shared_ptr<ui::Texture2D> picture;
    };
    // Starts a download; the outcome is filled when the callback runs.
    std::shared_ptr<Outcome> Load(const std::string& url, bool loopback = true) {
        // The callback holds its own share of the outcome, so it may run after this function has
        // returned.
        auto outcome = std::make_shared<Outcome>();
        GraphUtil::LoadImgFromURL(
            url,
            [outcome](std::shared_ptr<ui::Texture2D> picture) {
                ++outcome->calls;
                outcome->picture = std::move(picture);
            },
            http, 1500ms, loopback, alive);
        return outcome;
    }
    io::Http http;
    // Stands for the owner of the download; its number is never read, only whether it still
    // exists.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

// Two kinds of trouble are kept apart. When the transfer fails (404, too large, timed out) an
// error is logged and the callback stays silent; when bytes arrive but do not decode, the callback
// runs once with null and no error is logged.
TEST_F(GraphUtilDownloadTest, ADownloadThatFailsLogsAnErrorAndNeverCallsBack) {
    struct Case {
        const char* name;
        std::optional<GraphServer::Fault> fault;
        int calls;
        bool picture;
        bool error;
    };
    const std::vector<Case> cases = {
        {"a picture", std::nullopt, 1, true, false},
        {"HTTP error", GraphServer::Fault{GraphServer::FaultKind::HttpError, 404}, 0, false, true},
        {"over 1 MiB", GraphServer::Fault{GraphServer::FaultKind::Oversized}, 0, false, true},
        {"held past the time-out", GraphServer::Fault{GraphServer::FaultKind::Hold}, 0, false,
         true},
        {"not a PNG", GraphServer::Fault{GraphServer::FaultKind::NotPng}, 1, false, false},
        {"a huge header", GraphServer::Fault{GraphServer::FaultKind::HugePng}, 1, false, false},
        {"truncated", GraphServer::Fault{GraphServer::FaultKind::TruncatedPng}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all rows; an error left from the row before would end the wait
        // below at once and spoil the error check.
        log.Clear();
        if (c.fault) graph.Script(GraphServer::Route::Picture, *c.fault, 1);
        // The query is a marker that the last loop looks for in the logged errors, which must not
        // repeat it.
        auto outcome = Load(graph.PictureUrlOf("201") + "?oh=query-part");
        ASSERT_TRUE(StepUntil(
            [&] { return outcome->calls > 0 || !log.Messages(io::LogLevel::Error).empty(); }));
        // Letting the held answer go after the time-out, then stepping on, gives a late or second
        // callback the chance to show up in the exact count below.
        graph.ReleaseHeld();
        Advance(0.2);
        EXPECT_EQ(outcome->calls, c.calls);
        EXPECT_EQ(outcome->picture != nullptr, c.picture);
        EXPECT_EQ(!log.Messages(io::LogLevel::Error).empty(), c.error);
        for (const std::string& line : log.Messages(io::LogLevel::Error)) {
            EXPECT_EQ(line.find("query-part"), std::string::npos) << line;
        }
    }
}

// The third address is one the other tests download from; here the loopback flag is off, so it
// must be refused too. It is also the row where the server's request count could reveal a
// download, since the other two do not point at this server.
TEST_F(GraphUtilDownloadTest, AnAddressThatIsNotHttpsIsNeverAsked) {
    for (const std::string& url : {std::string("http://cdn.example/1.png"),
                                   std::string("file:///etc/passwd"), graph.PictureUrlOf("201")}) {
        const std::size_t before = graph.Requests().size();
        log.Clear();
        auto outcome = Load(url, false);
        Advance(0.5);
        EXPECT_EQ(outcome->calls, 0) << url;
        EXPECT_EQ(graph.Requests().size(), before) << url;
        EXPECT_TRUE(log.Contains("is refused")) << url;
    }
}

// The owner has to go before the held answer is released, or the callback could run while it still
// exists. The steps add up to 1.2 seconds, below the 1,500 ms time-out, so the silence is not owed
// to a time-out.
TEST_F(GraphUtilDownloadTest, ADownloadWhoseOwnerWentCallsNothing) {
    graph.Script(GraphServer::Route::Picture, {GraphServer::FaultKind::Late}, 1);
    auto outcome = Load(graph.PictureUrlOf("201"));
    Advance(0.2);
    alive.reset();
    graph.ReleaseHeld();
    Advance(1.0);
    EXPECT_EQ(outcome->calls, 0);
}

}  // namespace
}  // namespace delve
