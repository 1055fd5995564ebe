/*
 * Pins how the typed field readers behave when a field is good, missing, of the wrong kind or
 * impossible to convert. The fixture parses one object with a field for each situation and
 * captures the log, so a test can check both the value returned and what was reported. A missing
 * field gives the default silently, while a wrong kind or a failed conversion gives it with one
 * logged error. Defaults are passed as functions and are mostly values the field could not yield,
 * so that a fallback cannot pass for a successful read. The float tests take their numbers from
 * FloatEdges.h and run them through written and parsed JSON, then through FiniteFloatOf directly.
 */
#include "core/config/JSONExtracting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/io/Log.h"
#include "tests/core/config/FloatEdges.h"

namespace delve {
namespace {

using io::Json;
using io::JsonKind;
using io::LogCapture;
using io::LogLevel;

// A new fixture is built for each test, so errors captured in one test never count in another.
class JSONExtractingTests : public ::testing::Test {
protected:
    JSONExtractingTests() {
        auto parsed = io::ParseJson(
            R"({"Level":12,"Half":12.7,"NegHalf":-12.7,"Huge":3000000000,"Max":9223372036854775807,)"
            R"("TooBig":1e19,"FloatTooBig":1e39,"Rate":1.5,"Flag":true,"Name":"Bob","Five":"5","Coins":"1.5E+42",)"
            R"("CoinsNumber":42,"Bad":"not a number","Obj":{"a":1},"List":[1,2]})");
        // A fatal ASSERT cannot be used in a constructor, so a parse failure is recorded here and
        // the test goes on.
        EXPECT_TRUE(parsed.ok) << parsed.error;
        json = parsed.value;
    }

    // Returns errors only. Tests that demand complete silence look at capture.Records() instead,
    // which would also show lower levels.
    std::vector<std::string> Errors() const { return capture.Messages(LogLevel::Error); }

    Json json;
    LogCapture capture;
};

TEST_F(JSONExtractingTests, ReadsFieldsOfTheirKind) {
    EXPECT_EQ(JSONExtracting::asInt(json, "Level", [] { return -1; }), 12);
    EXPECT_EQ(JSONExtracting::asInt(json, "Half", [] { return -1; }), 12);
    // The fraction is cut towards zero: -12.7 gives -12, where rounding down would give -13.
    EXPECT_EQ(JSONExtracting::asInt(json, "NegHalf", [] { return -1; }), -12);
    EXPECT_EQ(JSONExtracting::asLong(json, "Huge", [] { return std::int64_t{-1}; }), 3000000000);
    // This value, 2^63 - 1, has no exact double; the nearest is 2^63. Reading it back exactly
    // shows that integers do not pass through a double on the way.
    EXPECT_EQ(JSONExtracting::asLong(json, "Max", [] { return std::int64_t{-1}; }),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(JSONExtracting::asFloat(json, "Rate", [] { return -1.0f; }), 1.5f);
    EXPECT_EQ(JSONExtracting::asFloat(json, "Level", [] { return -1.0f; }), 12.0f);
    EXPECT_TRUE(JSONExtracting::asBool(json, "Flag", [] { return false; }));
    EXPECT_EQ(JSONExtracting::asString(json, "Name", [] { return std::string("?"); }), "Bob");
    // Big numbers are stored as text, and "1.5E+42" is split into the numerator 1.5 and the
    // exponent 42.
    const BigDouble coins = JSONExtracting::asBigDouble(json, "Coins", [] { return BigDouble(); });
    EXPECT_EQ(coins.Numerator(), 1.5);
    EXPECT_EQ(coins.Exponent(), 42);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(JSONExtractingTests, MissingFieldGivesTheDefaultSilently) {
    // Three ways of having no such field: an object without the member, an array in place of the
    // object, and a default-built Json.
    EXPECT_EQ(JSONExtracting::asInt(json, "Nope", [] { return 7; }), 7);
    EXPECT_EQ(JSONExtracting::asString(Json::Array(), "Name", [] { return std::string("d"); }),
              "d");
    EXPECT_EQ(JSONExtracting::asInt(Json(), "Level", [] { return 8; }), 8);
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(JSONExtractingTests, WrongKindIsLoggedAndGivesTheDefault) {
    struct Case {
        std::function<bool()> read;  // true when the default came back
        std::string message;
    };
    // Numbers and strings are not converted into each other: "5" is no int, and the plain number
    // 42 is no BigDouble, which is read from a string.
    const std::vector<Case> cases = {
        {[&] { return JSONExtracting::asInt(json, "Five", [] { return -1; }) == -1; },
         "Tried to get field 'Five' as NUMBER, but it is incompatible (STRING). Returning default "
         "value."},
        {[&] {
             return JSONExtracting::asBigDouble(json, "CoinsNumber", [] { return BigDouble(3); }) ==
                    BigDouble(3);
         },
         "Tried to get field 'CoinsNumber' as STRING, but it is incompatible (NUMBER). Returning "
         "default value."},
        {[&] { return !JSONExtracting::asBool(json, "Level", [] { return false; }); },
         "Tried to get field 'Level' as BOOL, but it is incompatible (NUMBER). Returning default "
         "value."},
        {[&] {
             return JSONExtracting::asString(json, "Obj", [] { return std::string("d"); }) == "d";
         },
         "Tried to get field 'Obj' as STRING, but it is incompatible (OBJECT). Returning default "
         "value."},
    };
    for (const auto& c : cases) {
        // Clearing before each read lets the comparison below demand exactly one error, the one
        // belonging to this case.
        capture.Clear();
        EXPECT_TRUE(c.read()) << c.message;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.message});
    }
}

TEST_F(JSONExtractingTests, ConversionErrorsAreLoggedAndGiveTheDefault) {
    // These fields have the right kind but a value that cannot be converted: 3,000,000,000 is
    // above the 32-bit limit of 2,147,483,647, and 1e19 is above the 64-bit limit of about
    // 9.22e18.
    EXPECT_EQ(JSONExtracting::asInt(json, "Huge", [] { return -1; }), -1);  // beyond 32 bits
    EXPECT_EQ(JSONExtracting::asLong(json, "TooBig", [] { return std::int64_t{-1}; }), -1);
    EXPECT_EQ(JSONExtracting::asBigDouble(json, "Bad", [] { return BigDouble(2); }), BigDouble(2));
    EXPECT_EQ(JSONExtracting::asFloat(json, "FloatTooBig", [] { return -1.0f; }), -1.0f);
    const auto errors = Errors();
    // Fatal because the loop indexes four entries. The errors are matched to the fields by
    // position, so the reads above and the names below must keep the same order.
    ASSERT_EQ(errors.size(), 4u);
    for (const auto& [error, name] : {std::pair{errors[0], "Huge"},
                                      {errors[1], "TooBig"},
                                      {errors[2], "Bad"},
                                      {errors[3], "FloatTooBig"}}) {
        const std::string prefix = "Exception during converting '" + std::string(name) + "' e:  ";
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix.
        EXPECT_EQ(error.rfind(prefix, 0), 0u) << error;
        // The size must exceed prefix and ending together, so some reason has to stand between
        // them; its wording is left open.
        EXPECT_GT(error.size(), prefix.size() + std::string(". Returning default value.").size())
            << error;
        // 26 is the length of the ending, so a change to that text needs a change to this number.
        EXPECT_EQ(error.substr(error.size() - 26), ". Returning default value.") << error;
    }
}

TEST_F(JSONExtractingTests, FloatsAtTheEdgesOfTheRangeReadBackAndOnlyNumbersPastItAreRefused) {
    // 42 is none of the edge values, so getting it back can only mean that the default was used.
    constexpr float kDefault = 42.0f;
    for (const auto& edge : testing::FiniteFloatEdges()) {
        const Json read = testing::WrittenAndRead("F", Json::Float(edge.value));
        const float value = JSONExtracting::asFloat(read, "F", [] { return kDefault; });
        EXPECT_TRUE(testing::SameFloat(value, edge.value))
            << edge.name << ": written " << read.Write() << ", read " << value;
    }
    for (const auto& inside : testing::DoublesInsideFloatRange()) {
        // The number goes in as a double and is rounded only by the reader. Values too small for a
        // float are not refused: 1e-46 becomes 0 without an error.
        const Json read = testing::WrittenAndRead("F", Json::Number(inside.number));
        const float value = JSONExtracting::asFloat(read, "F", [] { return kDefault; });
        EXPECT_TRUE(testing::SameFloat(value, inside.expected)) << inside.name << ": " << value;
    }
    // Must stay ahead of the next loop, which clears the capture and logs errors on purpose.
    EXPECT_TRUE(Errors().empty());
    for (const auto& past : testing::DoublesPastFloatRange()) {
        capture.Clear();
        const Json read = testing::WrittenAndRead("F", Json::Number(past.number));
        EXPECT_EQ(JSONExtracting::asFloat(read, "F", [] { return kDefault; }), kDefault)
            << past.name;
        EXPECT_EQ(Errors().size(), 1u) << past.name;
    }
}

TEST(JSONExtractingFiniteFloat, GivesTheNearestFloatOrNothingWhenItWouldBeInfinite) {
    // The midpoint decides which list a number belongs to: the double just below it still rounds
    // to the largest float, while the midpoint itself is a tie that rounds to an infinity and
    // gives nothing.
    for (const auto& inside : testing::DoublesInsideFloatRange()) {
        const auto value = JSONExtracting::FiniteFloatOf(inside.number);
        ASSERT_TRUE(value.has_value()) << inside.name;
        EXPECT_TRUE(testing::SameFloat(*value, inside.expected)) << inside.name;
    }
    for (const auto& past : testing::DoublesPastFloatRange()) {
        EXPECT_FALSE(JSONExtracting::FiniteFloatOf(past.number).has_value()) << past.name;
    }
    // JSON has no notation for these values, so they are tried on the function directly.
    for (const double notFinite :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(JSONExtracting::FiniteFloatOf(notFinite).has_value()) << notFinite;
    }
}

TEST_F(JSONExtractingTests, CustomReadsAnyKind) {
    // Size works for arrays and objects alike, so the same converter gives 2 for [1,2] and 1 for
    // {"a":1}; asCustom leaves the question of kind to the converter.
    const auto size = [](const Json& v) { return static_cast<int>(v.Size()); };
    EXPECT_EQ(JSONExtracting::asCustom<int>(json, "List", size, [] { return -1; }), 2);
    EXPECT_EQ(JSONExtracting::asCustom<int>(json, "Obj", size, [] { return -1; }), 1);
    // The return type must be spelled out, since a body that only throws would be deduced as void.
    const auto throwing = [](const Json&) -> int { throw std::runtime_error("boom"); };
    EXPECT_EQ(JSONExtracting::asCustom<int>(json, "List", throwing, [] { return -1; }), -1);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "Exception during converting 'List' e:  boom. Returning default value."});
}

// The first call of the default runs under the reader's error handling and is logged as "no
// default 1". The fallback then calls it a second time outside that handling, so "no default 2"
// reaches the caller. A default that throws is therefore not contained, and one with side effects
// may run twice.
TEST_F(JSONExtractingTests, ADefaultThatRaisesIsLoggedThenAskedAgainUncaught) {
    int calls = 0;
    const auto raising = [&]() -> int {
        ++calls;
        throw std::runtime_error("no default " + std::to_string(calls));
    };
    try {
        (void)JSONExtracting::asInt(json, "Nope", raising);
        // Reached only if the second error was swallowed; FAIL returns from the test and does not
        // throw, so the catch below does not see it.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no default 2");
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "Exception during converting 'Nope' e:  no default 1. Returning default value."});
}

TEST_F(JSONExtractingTests, JsonTreeIsNeverNothing) {
    // The last argument is both the kind required and the kind of the empty value given in its
    // place; JsonKind::Null accepts whatever is there.
    EXPECT_EQ(JSONExtracting::asJsonTree(json, "Obj", JsonKind::Object).Write(), R"({"a":1})");
    EXPECT_EQ(JSONExtracting::asJsonTree(json, "List", JsonKind::Null).Write(),
              "[1,2]");  // any kind
    const Json missing = JSONExtracting::asJsonTree(json, "Nope", JsonKind::Array);
    EXPECT_TRUE(missing.IsArray());
    EXPECT_EQ(missing.Size(), 0u);
    // The log is still empty at this point, so the single error counted at the end belongs to the
    // mismatched read alone.
    EXPECT_TRUE(capture.Records().empty());
    const Json mismatched = JSONExtracting::asJsonTree(json, "List", JsonKind::Object);
    // An array where an object was asked for comes back as an empty object, so a caller can go on
    // using the kind it requested.
    EXPECT_TRUE(mismatched.IsObject());
    EXPECT_EQ(mismatched.Size(), 0u);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace delve
