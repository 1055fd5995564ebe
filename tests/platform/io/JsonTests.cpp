/*
 * Checks the JSON tree, its parser and its writer mostly by comparing text: a tree is built by
 * hand or parsed, perhaps edited or merged, and the result of Write is held against an exact
 * string. ParseJson reports through its result (ok, error, errorPosition, duplicates, value), so
 * the tests for refused texts read those fields directly, while tests that need a valid tree go
 * through MustParse. Exact output matters here because member order, repeated names and number
 * forms are part of what is pinned. The tests share no state and can run in any order; the last
 * one feeds the parser generated texts from a fixed seed.
 */
#include "platform/io/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/io/Log.h"

namespace delve::io {
namespace {

// Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
// After a failed parse the test therefore goes on with the null value the result holds, so a
// caller that dereferences Find should first assert what it got.
Json MustParse(std::string_view text, const JsonParseOptions& options = {}) {
    auto result = ParseJson(text, options);
    EXPECT_TRUE(result.ok) << result.error << " in " << text;
    return result.value;
}

// Depth counts brackets, not elements: 2 gives "[[]]", whose innermost array is empty.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonTests, KindsAndTheirNames) {
    struct Case {
        std::string text;
        JsonKind kind;
        std::string_view name;
    };
    // The row order matters: the loop compares each kind's numeric value with its row index, so
    // Null is 0, String 1 and so on up to Bool at 5. Moving a row breaks the test even if the
    // names stay right.
    const std::vector<Case> cases = {
        {"null", JsonKind::Null, "NULL"},     {"\"x\"", JsonKind::String, "STRING"},
        {"-2.5", JsonKind::Number, "NUMBER"}, {"{}", JsonKind::Object, "OBJECT"},
        {"[]", JsonKind::Array, "ARRAY"},     {"true", JsonKind::Bool, "BOOL"},
    };
    // Iterates by reference because the index is computed from the address of c; a copy would not
    // lie inside the vector.
    for (const auto& c : cases) {
        const Json value = MustParse(c.text);
        EXPECT_EQ(value.Kind(), c.kind) << c.text;
        EXPECT_EQ(KindName(value.Kind()), c.name);
        EXPECT_EQ(static_cast<int>(c.kind), static_cast<int>(&c - cases.data()));
    }
    EXPECT_EQ(KindName(JsonKind::Baked), "BAKED");
    EXPECT_EQ(static_cast<int>(JsonKind::Baked), 6);
}

TEST(JsonTests, ObjectsKeepInsertionOrderWhenWrittenAndParsed) {
    Json object = Json::Object();
    object.Add("zeta", Json::Integer(1));
    object.Add("alpha", Json::String("a"));
    object.Add("mid", Json::Bool(false));
    EXPECT_EQ(object.Write(), R"({"zeta":1,"alpha":"a","mid":false})");

    const Json parsed = MustParse(R"({"b":1,"a":2,"c":{"y":1,"x":2}})");
    std::vector<std::string> keys;
    for (const auto& m : parsed.Members()) keys.push_back(m.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(parsed.Write(), R"({"b":1,"a":2,"c":{"y":1,"x":2}})");
}

TEST(JsonTests, RepeatedMembersAreKeptWrittenAndReported) {
    Json object = Json::Object();
    object.Add("k", Json::Integer(1));
    object.Add("k", Json::Integer(2));
    EXPECT_EQ(object.Write(), R"({"k":1,"k":2})");

    // The path names the object that holds the repeat and the key stands apart; the root's path is
    // the empty string. The repeats inside "b" and the list are expected before the root's "a",
    // although the second "a" comes before the list in the text.
    const auto result =
        ParseJson(R"({"a":1,"b":{"x":1,"y":2,"x":3},"a":4,"list":[{"q":0,"q":0}]})");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.duplicates.size(), 3u);
    EXPECT_EQ(result.duplicates[0].path, "/b");
    EXPECT_EQ(result.duplicates[0].key, "x");
    EXPECT_EQ(result.duplicates[1].path, "/list/0");
    EXPECT_EQ(result.duplicates[1].key, "q");
    EXPECT_EQ(result.duplicates[2].path, "");
    EXPECT_EQ(result.duplicates[2].key, "a");
    // Lookups find the first member; both stay in the tree.
    EXPECT_EQ(result.value.Find("a")->IntegerValue(), 1);
    // The four members are a, b, the second a and list; a repeat counts towards the size.
    EXPECT_EQ(result.value.Size(), 4u);
}

TEST(JsonTests, DuplicatesInLargeObjectsAreFound) {
    std::string text = "{";
    // Each member leaves a trailing comma, which the closing "k150" member needs. The object ends
    // with 201 members, and the repeat lies far from both ends of the first 200.
    for (int i = 0; i < 200; ++i) text += "\"k" + std::to_string(i) + "\":0,";
    text += "\"k150\":1}";
    const auto result = ParseJson(text);
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.duplicates.size(), 1u);
    EXPECT_EQ(result.duplicates[0].key, "k150");
}

TEST(JsonTests, DepthLimitAcceptsSixtyFourAndRefusesSixtyFive) {
    EXPECT_TRUE(ParseJson(Nested(64)).ok);
    const auto refused = ParseJson(Nested(65));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.errorPosition, 64u);  // the bracket that opens level 65
    EXPECT_NE(refused.error.find("nesting"), std::string::npos);

    // Objects count towards the same limit as arrays: this text is valid JSON and is refused only
    // for its 65 levels.
    std::string objects;
    for (int i = 0; i < 65; ++i) objects += R"({"a":)";
    objects += "1" + std::string(65, '}');
    EXPECT_FALSE(ParseJson(objects).ok);

    JsonParseOptions shallow;
    // With a limit of 2, "[[1]]" passes because the number inside is not a level of its own; the
    // third bracket is what exceeds the limit.
    shallow.maxDepth = 2;
    EXPECT_TRUE(ParseJson("[[1]]", shallow).ok);
    EXPECT_FALSE(ParseJson("[[[1]]]", shallow).ok);
}

TEST(JsonTests, VeryDeepNestingFailsWithoutExhaustingTheStack) {
    // The text is also unclosed, so failure alone would prove little. Position 64 shows that the
    // parser stopped at the 65th bracket and not at the end of the input.
    const auto result = ParseJson(std::string(1'000'000, '['));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorPosition, 64u);
}

TEST(JsonTests, ErrorsGiveTheByteWhereTheTextWentWrong) {
    struct Case {
        std::string text;
        std::size_t position;
    };
    // Positions count from zero. Text that ends too early reports its own length, as "[1," does
    // with 3. In "[01]" the 0 at byte 1 is a complete number, so the fault is the 1 at byte 2; in
    // an unknown escape it is the letter after the backslash.
    const std::vector<Case> cases = {
        {"", 0},    {"[1,]", 3},      {"[1,", 3},  {R"({"a" 1})", 5}, {R"({"a":1}x)", 7},
        {"tru", 3}, {"\"a\xff\"", 2}, {"[01]", 2}, {R"(["\q"])", 3},  {"\"tab\there\"", 4},
    };
    for (const auto& c : cases) {
        const auto result = ParseJson(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.errorPosition, c.position) << c.text << ": " << result.error;
        EXPECT_NE(result.error.find("at byte " + std::to_string(c.position)), std::string::npos)
            << result.error;
        // A failed parse hands back a null value, not the part of the tree read so far.
        EXPECT_TRUE(result.value.IsNull());
    }
}

TEST(JsonTests, ErrorMessagesDoNotQuoteTheText) {
    // The invalid byte stands last, so the parser has read all the text before it when it fails
    // and a message built from that text would show it.
    const std::string secret = "\"secret-save-contents-" + std::string(50, 'x') + "\xff\"";
    const auto result = ParseJson(secret);
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error.find("secret"), std::string::npos) << result.error;
}

TEST(JsonTests, StringsWithQuotesBackslashesAndControlsRoundTrip) {
    // Starts at 0, so the text holds a NUL byte. It is appended character by character because a
    // plain literal would end there when turned into a std::string.
    std::string allControls;
    for (int c = 0; c < 0x20; ++c) allControls += static_cast<char>(c);
    const std::vector<std::string> texts = {
        R"(Bob "The" Miner)",
        R"(back\slash)",
        "line\nfeed\r\ttab",
        allControls,
        "\x7f delete",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
        "",
        "/slash/",
        R"(\")",
    };
    for (const auto& text : texts) {
        Json object = Json::Object();
        object.Add("DisplayName", Json::String(text));
        // A member after the text shows that the string ended where it should: an unescaped quote
        // or backslash would swallow or break what follows it.
        object.Add("After", Json::Integer(7));
        const std::string written = object.Write();
        const Json back = MustParse(written);
        // Stops the test here, since the lines below dereference what Find returns and that is
        // null when the parse gave no object.
        ASSERT_TRUE(back.IsObject()) << written;
        EXPECT_EQ(back.Find("DisplayName")->Text(), text) << written;
        EXPECT_EQ(back.Find("After")->IntegerValue(), 7) << written;
    }
    // Newline has a short escape, while byte 1 has none and takes the four-digit form.
    EXPECT_EQ(Json::String("a\"b\\c\n\x01").Write(), R"("a\"b\\c\n\u0001")");
}

// Every byte value at every place of a longer text, so that each position of the writer's
// runs of plain characters meets each character that must be escaped or replaced.
TEST(JsonTests, EachByteIsEscapedWhereverItStandsInALongText) {
    const auto expected = [](unsigned char c) -> std::string {
        static constexpr char kHex[] = "0123456789abcdef";
        switch (c) {
            case '"':
                return "\\\"";
            case '\\':
                return "\\\\";
            case '\b':
                return "\\b";
            case '\f':
                return "\\f";
            case '\n':
                return "\\n";
            case '\r':
                return "\\r";
            case '\t':
                return "\\t";
            default:
                break;
        }
        if (c < 0x20) return std::string("\\u00") + kHex[c >> 4] + kHex[c & 0xF];
        if (c >= 0x80) return "\xEF\xBF\xBD";  // alone, no byte of this range is UTF-8
        return std::string(1, static_cast<char>(c));
    };
    const std::string plain = "abcdefghijklmnopqrstuvwxyz";
    for (int c = 0; c < 256; ++c) {
        // The bound is inclusive so that the byte is also tried after the last letter, which makes
        // 27 places for 26 letters.
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, 1, static_cast<char>(c));
            const std::string want = '"' + plain.substr(0, at) +
                                     expected(static_cast<unsigned char>(c)) + plain.substr(at) +
                                     '"';
            ASSERT_EQ(Json::String(text).Write(), want) << "byte " << c << " at " << at;
            // Keys are written by the same rules, first member or not.
            Json object = Json::Object();
            // Add never replaces, so the same key is written twice: once after the opening brace
            // and once after a comma.
            object.Add(text, Json::Integer(1));
            object.Add(text, Json::Integer(2));
            ASSERT_EQ(object.Write(), '{' + want + ":1," + want + ":2}")
                << "byte " << c << " at " << at;
        }
    }
}

TEST(JsonTests, InvalidUtf8IsReplacedSoThatTheOutputParses) {
    // In order: a byte that never occurs in UTF-8, a two-byte sequence cut short, an encoded
    // surrogate (U+D800), an overlong form of '/', a code point above U+10FFFF, and a three-byte
    // sequence cut short.
    const std::vector<std::string> texts = {
        "\xff", "a\xc3", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80", "ok\xe2\x82"};
    for (const auto& text : texts) {
        const std::string written = Json::String(text).Write();
        const auto back = ParseJson(written);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_NE(back.value.Text().find("\xEF\xBF\xBD"), std::string::npos);
    }
    // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
    // \xff escape. The letter after the bad byte must survive the replacement.
    EXPECT_EQ(Json::String("a\xff"
                           "b")
                  .Write(),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JsonTests, EscapesAreDecodedOnParse) {
    const Json value = MustParse(R"(["\t\n\\\"\/\u00e9\ud83d\ude00"])");
    EXPECT_EQ(value.Elements()[0].Text(), "\t\n\\\"/\xc3\xa9\xf0\x9f\x98\x80");

    JsonParseOptions keep;
    // The option affects only escaped quotes: the backslash before the quote stays in the text,
    // while \t in the same string is still decoded to a tab.
    keep.keepEscapedQuotes = true;
    EXPECT_EQ(MustParse(R"(["a\"b\tc"])", keep).Elements()[0].Text(), "a\\\"b\tc");
}

TEST(JsonTests, NumbersKeepExactIntegersAndShortestDoubles) {
    struct Case {
        Json value;
        std::string text;
    };
    // 2^53 + 1 has no exact double, so its digits survive only if the integer is stored as one.
    // Floats must be shortened as floats: 0.1f widened to double would print as
    // 0.10000000149011612. Infinity has no JSON form and becomes null, and negative zero keeps a
    // fraction where 5.0 drops it.
    const std::vector<Case> cases = {
        {Json::Integer(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
        {Json::Integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Json::Integer((std::int64_t{1} << 53) + 1), "9007199254740993"},
        {Json::Number(0.1), "0.1"},
        {Json::Number(5.0), "5"},
        {Json::Number(1.5e300), "1.5e+300"},
        {Json::Float(0.1f), "0.1"},
        {Json::Float(1.1f), "1.1"},
        {Json::Number(std::numeric_limits<double>::infinity()), "null"},
        {Json::Number(-0.0), "-0.0"},
        {Json::Float(-0.0f), "-0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Write(), c.text);
    }
    for (const std::string text : {"9223372036854775807", "-9223372036854775808",
                                   "9007199254740993", "636000000000000000"}) {
        const Json parsed = MustParse(text);
        ASSERT_TRUE(parsed.HasInteger()) << text;
        EXPECT_EQ(parsed.Write(), text);
    }
    EXPECT_EQ(MustParse("0.1").NumberValue(), 0.1);
    // Checks the sign bit because -0.0 == 0.0 holds, so a plain comparison would not notice a lost
    // sign.
    EXPECT_TRUE(std::signbit(MustParse(Json::Number(-0.0).Write()).NumberValue()));
    EXPECT_TRUE(std::signbit(MustParse(Json::Float(-0.0f).Write()).NumberValue()));
    EXPECT_EQ(static_cast<float>(MustParse(Json::Float(1.1f).Write()).NumberValue()), 1.1f);
    // Beyond 64 bits an integer text is kept as a double.
    const Json huge = MustParse("18446744073709551616");
    EXPECT_FALSE(huge.HasInteger());
    // The text is 2^64, a power of two that a double holds exactly, so the comparison needs no
    // tolerance.
    EXPECT_EQ(huge.NumberValue(), 18446744073709551616.0);
    // A number too large for a double is refused; it does not turn into infinity.
    EXPECT_FALSE(ParseJson("1e400").ok);
}

TEST(JsonTests, BakedTextIsWrittenAsItStands) {
    Json object = Json::Object();
    // Baked text goes out without quotes or escaping, so the caller must supply valid JSON for the
    // whole output to be valid.
    object.Add("pre", Json::Baked(R"({"already":[1,2]})"));
    object.Add("n", Json::Integer(1));
    EXPECT_EQ(object.Write(), R"({"pre":{"already":[1,2]},"n":1})");
}

TEST(JsonTests, EditingContainers) {
    Json value;
    value.Append(Json::Integer(1));  // a NULL becomes an array
    EXPECT_TRUE(value.IsArray());
    Json object = Json::Object();
    object.Append(Json::Integer(1));  // an (empty) object too
    EXPECT_EQ(object.Write(), "[1]");

    Json record = Json::Object();
    // Set on a name that is absent adds it, which is why "a" comes first in the output below.
    record.Set("a", Json::Integer(1));
    record.Add("b", Json::Integer(2));
    record.Add("a", Json::Integer(3));
    record.Set("a", Json::Integer(9));  // replaces the first
    EXPECT_EQ(record.Write(), R"({"a":9,"b":2,"a":3})");
    // Remove takes out every member of that name and returns how many there were, unlike Set and
    // Find, which deal with the first.
    EXPECT_EQ(record.Remove("a"), 2u);
    EXPECT_EQ(record.Write(), R"({"b":2})");
    EXPECT_EQ(record.Find("missing"), nullptr);
    // Lookups on a value that is no object are allowed: Find gives null and Members an empty list.
    EXPECT_EQ(Json::Integer(1).Find("a"), nullptr);
    EXPECT_TRUE(Json::String("x").Members().empty());
}

TEST(JsonTests, MergeLayersObjects) {
    struct Case {
        std::string left, right, merged;
    };
    // The right side wins between values of the same kind. A null on the left takes whatever
    // comes, and a null on the right overwrites. Otherwise differing kinds leave the left as it
    // is, so 1 stays when an object arrives. Arrays merge by index under the same rules: "s" stays
    // against 3, and elements past the end of a shorter right array are kept.
    const std::vector<Case> cases = {
        {R"({"a":1,"b":2})", R"({"b":3,"c":4})", R"({"a":1,"b":3,"c":4})"},
        {R"({"o":{"x":1,"y":2}})", R"({"o":{"y":5,"z":6}})", R"({"o":{"x":1,"y":5,"z":6}})"},
        {R"({"a":null})", R"({"a":{"x":1}})", R"({"a":{"x":1}})"},
        {R"({"a":1})", R"({"a":{"x":1}})", R"({"a":1})"},
        {R"({"a":"t"})", R"({"a":null})", R"({"a":null})"},
        {R"({"l":[1,"s",{"k":1}]})", R"({"l":[2,3,{"k":2,"n":0}]})",
         R"({"l":[2,"s",{"k":2,"n":0}]})"},
        {R"({"l":[1,2]})", R"({"l":[7]})", R"({"l":[7,2]})"},
        {R"({})", R"([1])", R"({})"},
        // A name twice on the left: the first one is merged into, as Find finds it.
        {R"({"a":1,"a":2})", R"({"a":3})", R"({"a":3,"a":2})"},
        {R"({"o":{"x":1},"o":{"x":2}})", R"({"o":{"y":3}})", R"({"o":{"x":1,"y":3},"o":{"x":2}})"},
        // A name twice on the right: the first is added, the second merged over it.
        {R"({})", R"({"b":1,"b":2})", R"({"b":2})"},
        {R"({"a":0})", R"({"b":{"x":1},"a":5,"b":{"y":2}})", R"({"a":5,"b":{"x":1,"y":2}})"},
        // Added members and many of them keep their order.
        {R"({"k0":0,"k2":0})", R"({"k1":1,"k2":2,"k3":3,"k0":9})",
         R"({"k0":9,"k2":2,"k1":1,"k3":3})"},
    };
    for (const auto& c : cases) {
        Json left = MustParse(c.left);
        left.Merge(MustParse(c.right));
        EXPECT_EQ(left.Write(), c.merged) << c.left << " <- " << c.right;
    }
    // A default value is null, so it takes over the right side whole.
    Json empty;
    empty.Merge(MustParse(R"({"a":1})"));
    EXPECT_EQ(empty.Write(), R"({"a":1})");
    Json self = MustParse(R"({"a":1,"o":{"b":[1,2]}})");
    // Here the source and the target are the same tree, which must come out unchanged, with no
    // member doubled or lost.
    self.Merge(self);
    EXPECT_EQ(self.Write(), R"({"a":1,"o":{"b":[1,2]}})");
}

// Large objects merge member by member as small ones do: every name of both, the right's
// values over the left's where both have the name, the left's order first.
TEST(JsonTests, MergeOfManyMembersKeepsEveryNameAndTheRightsValues) {
    constexpr int kMembers = 20000;
    Json left = Json::Object();
    Json right = Json::Object();
    for (int i = 0; i < kMembers; ++i) left.Add("k" + std::to_string(i), Json::Integer(i));
    // The halves overlap: left holds k0 to k19999 and right k10000 to k29999, so 10000 names are
    // shared and the union has 30000. The negated values tell which side a member came from.
    for (int i = kMembers / 2; i < kMembers + kMembers / 2; ++i)
        right.Add("k" + std::to_string(i), Json::Integer(-i));
    left.Merge(right);
    ASSERT_EQ(left.Size(), static_cast<std::size_t>(kMembers + kMembers / 2));
    // These are the first and last index of each range: left only, shared, and right only.
    for (const int i : {0, kMembers / 2 - 1, kMembers / 2, kMembers - 1, kMembers,
                        kMembers + kMembers / 2 - 1}) {
        const Json* value = left.Find("k" + std::to_string(i));
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(value->IntegerValue(), i < kMembers / 2 ? i : -i) << i;
    }
    // Index 20000 is the first place after the left's own members, so the first name found only on
    // the right must stand there.
    EXPECT_EQ(left.Members()[kMembers].key, "k" + std::to_string(kMembers));
}

TEST(JsonTests, MergeOfALongerArrayIsRefusedWithAnError) {
    // Must exist before the merge, so that the error logged during it is captured.
    LogCapture capture;
    Json left = MustParse(R"({"l":[1]})");
    left.Merge(MustParse(R"({"l":[5,6]})"));
    // The refusal covers the whole array: even the first element, which has a counterpart, keeps
    // its 1 and does not become 5.
    EXPECT_EQ(left.Write(), R"({"l":[1]})");
    EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 1u);
}

TEST(JsonTests, OfKindGivesEmptyValues) {
    EXPECT_EQ(Json::OfKind(JsonKind::Object).Write(), "{}");
    EXPECT_EQ(Json::OfKind(JsonKind::Array).Write(), "[]");
    EXPECT_EQ(Json::OfKind(JsonKind::String).Write(), R"("")");
    EXPECT_EQ(Json::OfKind(JsonKind::Number).Write(), "0");
    EXPECT_EQ(Json::OfKind(JsonKind::Bool).Write(), "false");
    EXPECT_EQ(Json::OfKind(JsonKind::Null).Write(), "null");
}

// Random and mutated texts must never crash the parser; whatever it accepts must write back to
// a text that parses to the same tree.
TEST(JsonTests, ArbitraryBytesNeverCrashAndAcceptedTextsRoundTrip) {
    // Covers what mutations should touch: nesting, escapes, a surrogate pair, exponents, the
    // largest 64-bit integer and the literals.
    const std::string seed =
        R"({"PlayerId":"0f8fad5b-d9cb-469f-a165-70867728950e","Coins":"1.5E+42","Level":12,)"
        R"("Flags":[true,false,null],"Name":"Bob \"The\" Miner\n","Nested":{"a":[1,2.5,-3e-7,{"b":{}}]},)"
        R"("Time":"636000000000000000","Big":9223372036854775807,"U":"\u00e9\ud83d\ude00"})";
    // Mostly grammar characters, so that random texts get past the first byte more often. The
    // bytes at the end can form a valid two-byte character (c3 a9) or invalid UTF-8.
    const std::string alphabet = "{}[]:,\"\\ntrufalse0123456789.eE+-u \t\r\n\x80\xc3\xa9\xff";
    // The fixed seed makes a failure repeatable with the same standard library; the distribution's
    // mapping may differ between libraries.
    std::mt19937 random(12345);
    // Gives an index from 0 to n - 1. n must be at least 1, since n - 1 would wrap around for 0.
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    int accepted = 0;
    for (int iteration = 0; iteration < 20000; ++iteration) {
        std::string text;
        switch (iteration % 4) {
            case 0: {  // random bytes
                const std::size_t length = pick(64);
                for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(pick(256));
                break;
            }
            case 1: {  // random grammar characters
                const std::size_t length = pick(64);
                for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(alphabet.size())];
                break;
            }
            case 2: {  // a valid document with a few bytes changed, inserted or removed
                text = seed;
                const std::size_t edits = 1 + pick(4);
                // Removals can shorten the text, and an empty one must end the loop because pick
                // cannot take a size of 0.
                for (std::size_t e = 0; e < edits && !text.empty(); ++e) {
                    const std::size_t at = pick(text.size());
                    switch (pick(3)) {
                        case 0:
                            text[at] = alphabet[pick(alphabet.size())];
                            break;
                        case 1:
                            text.insert(at, 1, alphabet[pick(alphabet.size())]);
                            break;
                        default:
                            text.erase(at, 1);
                            break;
                    }
                }
                break;
            }
            default:  // a truncated document
                // The + 1 lets the cut fall after the last byte, so the range runs from the empty
                // text to the whole seed.
                text = seed.substr(0, pick(seed.size() + 1));
                break;
        }
        const auto result = ParseJson(text);
        if (!result.ok) {
            // Equality is allowed because a text that ends too early reports its length as the
            // position.
            EXPECT_LE(result.errorPosition, text.size());
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++accepted;
        const std::string written = result.value.Write();
        const auto again = ParseJson(written);
        ASSERT_TRUE(again.ok) << again.error << " for " << written;
        // Compares the trees first, then the text: writing the reparsed tree must give the same
        // bytes, so the output is stable after one pass.
        EXPECT_TRUE(again.value == result.value) << written;
        EXPECT_EQ(again.value.Write(), written);
    }
    EXPECT_GT(accepted, 100);  // the mutations must also exercise the accepting path
}

}  // namespace
}  // namespace delve::io
