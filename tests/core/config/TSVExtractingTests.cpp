/*
 * Checks the readers that turn one cell of a row into a typed value. Each takes the row, a column
 * and a callback, and when the cell is missing or does not convert, the callback gets a message
 * and decides what happens: it returns a default or throws. Recorder stands for the first kind and
 * toError for the second. A callback that throws while supplying a default is called a second
 * time, and several of the expected messages depend on that.
 */
#include "core/config/TSVExtracting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "state/enums/BlockType.h"

namespace delve {
namespace {

// A default callback that records every message it is given and returns a marker value.
template <typename T>
struct Recorder {
    T marker;
    std::vector<std::string> messages;

    TSVExtracting::OrDefault<T> Callback() {
        // The callback holds a pointer to this recorder, so the recorder must outlive it and must
        // not be moved in between.
        return [this](const std::string& message) {
            messages.push_back(message);
            return marker;
        };
    }
};

// Valid columns are 0 to 2, so column 3 is the first one past the end.
const TSVRow kRow = {"a", "b", "c"};

TEST(TSVExtractingTests, MissingColumnGivesTheNotFoundMessage) {
    Recorder<std::string> recorder{"default", {}};
    EXPECT_EQ(TSVExtracting::asString(kRow, 3, recorder.Callback()), "default");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(
        recorder.messages[0],
        "Tried to get col 3 from a,b,c, it was not found, row length: 3. Returning default value.");

    // Messages pile up over calls and are cleared so that the check below sees only the next read.
    recorder.messages.clear();
    EXPECT_EQ(TSVExtracting::asString(kRow, 2, recorder.Callback()), "c");
    EXPECT_TRUE(recorder.messages.empty());

    // A negative column counts as missing, the same as one past the end.
    EXPECT_EQ(TSVExtracting::asString(kRow, -1, recorder.Callback()), "default");
    EXPECT_EQ(TSVExtracting::asString({}, 0, recorder.Callback()), "default");
    // Two messages have been recorded since the clear, so the last one belongs to the empty row,
    // whose cells join to an empty string.
    EXPECT_EQ(
        recorder.messages.back(),
        "Tried to get col 0 from , it was not found, row length: 0. Returning default value.");
}

TEST(TSVExtractingTests, BadCellGivesTheConversionMessage) {
    // A marker that no cell of the row could give, so getting -99 means the callback supplied it.
    Recorder<int> recorder{-99, {}};
    const TSVRow row = {"x", "12.5"};
    EXPECT_EQ(TSVExtracting::asInt(row, 1, recorder.Callback()), -99);
    ASSERT_EQ(recorder.messages.size(), 1u);
    const std::string prefix =
        "Exception during converting col 1:\"12.5\" from x,12.5, row length: 2. Returning default "
        "value, "
        "Exception: ";
    // Only the part up to the exception text is compared, as the rest is worded by the conversion.
    EXPECT_EQ(recorder.messages[0].substr(0, prefix.size()), prefix);
    EXPECT_GT(recorder.messages[0].size(), prefix.size());  // the conversion's own message follows
}

TEST(TSVExtractingTests, ToErrorStopsTheLoadWithTheMessage) {
    const TSVRow row = {"7", "oops"};
    EXPECT_EQ(TSVExtracting::asInt(row, 0, TSVExtracting::toError<int>(row)), 7);
    try {
        (void)TSVExtracting::asInt(row, 1, TSVExtracting::toError<int>(row));
        FAIL() << "no error";
    } catch (const TSVExtracting::Error& e) {
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with this prefix.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Exception during converting col 1:\"oops\" from 7,oops", 0),
                  0u)
            << e.what();
    }
    // A missing column: the conversion message wraps the not-found message.
    try {
        (void)TSVExtracting::asInt(row, 5, TSVExtracting::toError<int>(row));
        FAIL() << "no error";
    } catch (const TSVExtracting::Error& e) {
        // Two calls of the callback make up this text. The first gets the not-found message and
        // throws; the reader catches that and calls again with the conversion message, which
        // quotes an empty cell and carries the first text at its end. The second throw is the one
        // that leaves the reader.
        EXPECT_EQ(std::string(e.what()),
                  "Exception during converting col 5:\"\" from 7,oops, row length: 2. Returning "
                  "default value, "
                  "Exception: Tried to get col 5 from 7,oops, it was not found, row length: 2. "
                  "Returning default "
                  "value.");
    }
    // One shared callback per type.
    EXPECT_EQ(&TSVExtracting::toError<int>(row), &TSVExtracting::toError<int>(kRow));
}

TEST(TSVExtractingTests, ADefaultThatRaisesOnceIsAskedAgain) {
    int calls = 0;
    // Throws on the first call only. Column 9 is missing, so call 1 throws "first", the reader
    // treats it as a failed conversion, and call 2 returns 42.
    const auto flaky = [&](const std::string&) -> int {
        if (++calls == 1) throw std::runtime_error("first");
        return 42;
    };
    EXPECT_EQ(TSVExtracting::asInt(kRow, 9, flaky), 42);
    EXPECT_EQ(calls, 2);
}

// The value a reader gives for one cell, or none when it fell back to the default.
template <typename T, typename Reader>
std::optional<T> Read(Reader reader, const std::string& cell) {
    // A flag is needed because the default T{} is also a valid result: a cell "false" must not
    // look like a fallback.
    bool defaulted = false;
    const T value = reader(TSVRow{cell}, 0, [&defaulted](const std::string&) {
        defaulted = true;
        return T{};
    });
    return defaulted ? std::nullopt : std::optional<T>(value);
}

TEST(TSVExtractingTests, TypedCells) {
    // An empty optional means that the reader is expected to refuse the cell and ask for the
    // default.
    struct Case {
        std::string cell;
        std::optional<bool> boolean;
        std::optional<int> integer;
        std::optional<std::int64_t> longInteger;
        std::optional<float> single;
        std::optional<double> dbl;
    };
    // Integers and floating-point values have different rules. "1,5" is 15 as a float or double
    // but no integer, and "1e3" is refused as an integer although its value is whole. 2147483648
    // is one past the int range and still fits 64 bits, while 9223372036854775808 is one past
    // those too and is left to the floating-point readers. Spaces around a value and a leading
    // plus are accepted, and 1 is not a boolean.
    const std::vector<Case> cases = {
        {"true", true, {}, {}, {}, {}},
        {" FaLsE ", false, {}, {}, {}, {}},
        {"yes", {}, {}, {}, {}, {}},
        {"1", {}, 1, 1, 1.0f, 1.0},
        {"12", {}, 12, 12, 12.0f, 12.0},
        {" -7 ", {}, -7, -7, -7.0f, -7.0},
        {"+3", {}, 3, 3, 3.0f, 3.0},
        {"12.5", {}, {}, {}, 12.5f, 12.5},
        {"1,5", {}, {}, {}, 15.0f, 15.0},  // ',' groups digits
        {"0.1", {}, {}, {}, 0.1f, 0.1},
        {"2147483647", {}, 2147483647, 2147483647, 2147483647.0f, 2147483647.0},
        {"2147483648", {}, {}, 2147483648LL, 2147483648.0f, 2147483648.0},
        {"9223372036854775807",
         {},
         {},
         9223372036854775807LL,
         9223372036854775807.0f,
         9223372036854775807.0},
        {"9223372036854775808", {}, {}, {}, 9223372036854775808.0f, 9223372036854775808.0},
        {"1e3", {}, {}, {}, 1000.0f, 1000.0},
        {"abc", {}, {}, {}, {}, {}},
        {"", {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read<bool>(TSVExtracting::asBool, c.cell), c.boolean) << c.cell;
        EXPECT_EQ(Read<int>(TSVExtracting::asInt, c.cell), c.integer) << c.cell;
        EXPECT_EQ(Read<std::int64_t>(TSVExtracting::asLong, c.cell), c.longInteger) << c.cell;
        // Compared exactly, without a tolerance, so the reader has to round as the compiler does:
        // 2147483647 becomes 2147483648 as a float on both sides.
        EXPECT_EQ(Read<float>(TSVExtracting::asFloat, c.cell), c.single) << c.cell;
        EXPECT_EQ(Read<double>(TSVExtracting::asDouble, c.cell), c.dbl) << c.cell;
    }
}

TEST(TSVExtractingTests, TextBigNumberEnumAndCustomCells) {
    const TSVRow row = {" kept as is ", "1.5E+42", "Gold", "gold", "AddToGemsX50"};
    // Its result would contain the message, so a needless call of the default would show in the
    // comparison.
    const auto fail = [](const std::string& message) -> std::string {
        return "default: " + message;
    };
    // Text cells are not trimmed, unlike the numbers and booleans above.
    EXPECT_EQ(TSVExtracting::asString(row, 0, fail), " kept as is ");

    const BigDouble amount =
        TSVExtracting::asBigDouble(row, 1, TSVExtracting::toError<BigDouble>(row));
    // "1.5E+42" is split at the exponent sign and kept as 1.5 and 42.
    EXPECT_EQ(amount.Numerator(), 1.5);
    EXPECT_EQ(amount.Exponent(), 42);
    EXPECT_THROW((void)TSVExtracting::asBigDouble(row, 2, TSVExtracting::toError<BigDouble>(row)),
                 TSVExtracting::Error);

    EXPECT_EQ(TSVExtracting::asEnum<BlockType>(row, 2, TSVExtracting::toError<BlockType>(row)),
              BlockType::Gold);
    Recorder<BlockType> recorder{BlockType::Invalid, {}};
    // Names are matched with case, so "gold" is not Gold and gives the marker. The message has to
    // quote the refused name.
    EXPECT_EQ(TSVExtracting::asEnum<BlockType>(row, 3, recorder.Callback()), BlockType::Invalid);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_NE(recorder.messages[0].find("'gold'"), std::string::npos) << recorder.messages[0];

    // Takes the number after the first X: in "AddToGemsX50" that is index 9, so the text from
    // index 10, "50", is converted.
    const auto amountAfterX = [](const std::string& cell) {
        const auto x = cell.find('X');
        if (x == std::string::npos) throw std::invalid_argument("no X");
        return std::stoi(cell.substr(x + 1));
    };
    EXPECT_EQ(TSVExtracting::asCustom<int>(row, 4, amountAfterX, TSVExtracting::toError<int>(row)),
              50);
    // "Gold" has no X, so the converter throws its own exception type, which the reader turns into
    // the message for the callback. Callers therefore only see Error.
    EXPECT_THROW(
        (void)TSVExtracting::asCustom<int>(row, 2, amountAfterX, TSVExtracting::toError<int>(row)),
        TSVExtracting::Error);
}

TEST(TSVExtractingTests, NonEmpty) {
    const TSVRow row = {"x", "   ", ""};
    EXPECT_TRUE(TSVExtracting::nonEmpty(row, 0));
    // White space alone counts as empty.
    EXPECT_FALSE(TSVExtracting::nonEmpty(row, 1));
    EXPECT_FALSE(TSVExtracting::nonEmpty(row, 2));
    // A missing column is simply not filled: there is no callback and no exception, so this can be
    // asked before reading an optional column.
    EXPECT_FALSE(TSVExtracting::nonEmpty(row, 3));
    EXPECT_FALSE(TSVExtracting::nonEmpty(row, -1));
}

}  // namespace
}  // namespace delve
