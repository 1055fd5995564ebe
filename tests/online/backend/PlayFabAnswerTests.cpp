// What the backend client takes from an answer: the "data" object or an empty one, the failure
// text of a failed exchange, and the member readers with their defaults.
#include "online/backend/PlayFabAnswer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve {
namespace {

// Each answer goes through DataOf, which returns an object in each case and reports through the
// second argument why the data is empty. An answer whose "data" is really {} differs from a bad
// one only by its empty reason.
TEST(PlayFabAnswerTests, TheDataObjectOrAnEmptyOneWithTheReasonThatNeverQuotesTheAnswer) {
    struct Case {
        std::string answer;
        std::string data;     // the data handed on, written
        std::string problem;  // the start of the reason; "" for an answer with data
    };
    // The text is well formed, with 64 opening and 64 closing brackets inside one object, so depth
    // alone is what gets it refused.
    std::string deep = R"({"data":)";
    for (int i = 0; i < 64; ++i) deep += "[";
    deep += std::string(64, ']') + "}";
    const std::vector<Case> cases = {
        {R"({"code":200,"status":"OK","data":{"A":"secret-ish"}})", R"({"A":"secret-ish"})", ""},
        {R"({"code":200,"data":{}})", "{}", ""},
        {R"({"code":200,"status":"OK"})", "{}", "the answer has no \"data\""},
        {R"({"data":[1,2]})", "{}", "the answer's \"data\" is not an object"},
        {R"({"data":"text"})", "{}", "the answer's \"data\" is not an object"},
        {R"([{"data":{}}])", "{}", "the answer is not an object"},
        {"", "{}", "the answer is not JSON"},
        {R"({"data":{"SessionTicket":"secret-ish)", "{}", "the answer is not JSON"},
        {"<html>busy</html>", "{}", "the answer is not JSON"},
        {deep, "{}", "the answer is not JSON"},  // 65 levels: past the parser's limit
        {"{\"data\":{\"A\":\"\xFF\"}}", "{}", "the answer is not JSON"},
    };
    for (const Case& c : cases) {
        // The start value is neither empty nor a prefix of an expected reason, so a call that
        // leaves the text untouched fails the case.
        std::string problem = "unchanged";
        const io::Json data = PlayFabAnswer::DataOf(c.answer, &problem);
        EXPECT_EQ(data.Write(), c.data) << c.answer;
        EXPECT_TRUE(problem.starts_with(c.problem)) << c.answer << ": " << problem;
        // Every string starts with "", so the prefix check above proves nothing for good answers;
        // their reason has to be checked for emptiness separately.
        if (c.problem.empty()) {
            EXPECT_TRUE(problem.empty()) << c.answer;
        }
        // The marker stands in a good answer and in one cut off in the middle of a ticket; neither
        // may leak into a text that could end up in a log.
        EXPECT_EQ(problem.find("secret-ish"), std::string::npos);
    }
}

// FailureText picks by outcome, not by status: TooLarge has status 200 and still gives the
// transport's text.
TEST(PlayFabAnswerTests, AFailureIsTheStatusWithItsReasonPhraseElseTheTransportsText) {
    struct Case {
        io::HttpOutcome outcome;
        long status;
        std::string error;
        std::string text;
    };
    // For ErrorStatus the phrase is looked up from the number and the error text is ignored, so
    // 599, which has no standard phrase, becomes "599 Unknown". The last case has neither a status
    // nor an error text and gets a fixed sentence, so a caller is not handed an empty failure.
    const std::vector<Case> cases = {
        {io::HttpOutcome::ErrorStatus, 400, "HTTP 400", "400 Bad Request"},
        {io::HttpOutcome::ErrorStatus, 401, "HTTP 401", "401 Unauthorized"},
        {io::HttpOutcome::ErrorStatus, 429, "HTTP 429", "429 Too Many Requests"},
        {io::HttpOutcome::ErrorStatus, 500, "HTTP 500", "500 Internal Server Error"},
        {io::HttpOutcome::ErrorStatus, 302, "HTTP 302", "302 Found"},
        {io::HttpOutcome::ErrorStatus, 599, "HTTP 599", "599 Unknown"},
        {io::HttpOutcome::TimedOut, 0, "HTTP: timed out after 10000 ms",
         "HTTP: timed out after 10000 ms"},
        {io::HttpOutcome::TooLarge, 200, "HTTP: the answer is longer than 4194304 bytes",
         "HTTP: the answer is longer than 4194304 bytes"},
        {io::HttpOutcome::NetworkError, 0, "HTTP: Could not resolve host: x.invalid",
         "HTTP: Could not resolve host: x.invalid"},
        {io::HttpOutcome::NetworkError, 0, "", "HTTP: the request failed"},
    };
    for (const Case& c : cases) {
        io::HttpResponse response;
        response.outcome = c.outcome;
        response.status = c.status;
        response.error = c.error;
        response.text = R"({"error":"NameNotAvailable"})";  // the body of a failure is not read
        EXPECT_EQ(PlayFabAnswer::FailureText(response), c.text) << c.status << " " << c.error;
    }
}

// Text falls back to "", Flag to false and Member to nullptr. The readers accept nullptr as the
// object, which lets callers chain them without checking each step.
TEST(PlayFabAnswerTests, MemberReadersFallBackForMissingMembersOtherKindsAndNonObjects) {
    const io::Json data =
        io::ParseJson(
            R"({"Text":"t","Number":3,"Flag":true,"False":false,"Null":null,"Object":{"Text":"inner"}})")
            .value;
    EXPECT_EQ(PlayFabAnswer::Text(&data, "Text"), "t");
    EXPECT_EQ(PlayFabAnswer::Text(&data, "Number"), "");
    EXPECT_EQ(PlayFabAnswer::Text(&data, "Null"), "");
    EXPECT_EQ(PlayFabAnswer::Text(&data, "Missing"), "");
    EXPECT_EQ(PlayFabAnswer::Text(nullptr, "Text"), "");
    EXPECT_TRUE(PlayFabAnswer::Flag(&data, "Flag"));
    EXPECT_FALSE(PlayFabAnswer::Flag(&data, "False"));
    // Nothing is converted: neither a non-empty text nor the number 3 counts as true.
    EXPECT_FALSE(PlayFabAnswer::Flag(&data, "Text"));
    EXPECT_FALSE(PlayFabAnswer::Flag(&data, "Number"));
    EXPECT_EQ(PlayFabAnswer::Text(PlayFabAnswer::Member(&data, "Object"), "Text"), "inner");
    const io::Json array = io::ParseJson(R"([{"Text":"no"}])").value;
    // Arrays and texts have no named members, so a lookup in them gives nullptr, even where an
    // array's element holds the name.
    EXPECT_EQ(PlayFabAnswer::Member(&array, "Text"), nullptr);
    EXPECT_EQ(PlayFabAnswer::Member(PlayFabAnswer::Member(&data, "Text"), "Text"), nullptr);
}

}  // namespace
}  // namespace delve
