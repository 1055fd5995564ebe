/*
 * Reads one table cell as a typed value. Each reader hands Get a small converter and the caller's
 * default callback, and Get checks the column, runs the converter and turns a raised error into a
 * message for the callback. Converters therefore report a bad cell only by raising and never
 * choose a default themselves. The two message builders supply the texts that the callbacks
 * receive.
 */
#include "core/config/TSVExtracting.h"

#include "core/numbers/NumberFormat.h"

namespace delve {
namespace {

// The cells are joined for messages only and cannot be split again: the row {"a", "b,c"} reads as
// a,b,c, and the row length in the message shows that it has two cells.
std::string JoinedRow(const TSVRow& row) {
    std::string joined;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) joined += ',';
        joined += row[i];
    }
    return joined;
}

// Only the first text is folded, and only A to Z, so the second must already be in lower case; a
// capital in it would never match.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// Being noreturn, it can end a converter without a return value. Get catches the exception, so
// callers of the readers see its text only inside the conversion message.
[[noreturn]] void NotA(std::string_view what, const std::string& cell) {
    throw std::invalid_argument("'" + cell + "' is not a valid " + std::string(what) + ".");
}

}  // namespace

// Column 5 of the row {"a", "b"} gives "Tried to get col 5 from a,b, it was not found, row length:
// 2." and the closing sentence. If the callback raises this text, as toError does, Get catches it
// and asks again, so it ends up after "Exception: " in the final message.
std::string TSVExtracting::NotFoundMessage(const TSVRow& row, int index) {
    return "Tried to get col " + std::to_string(index) + " from " + JoinedRow(row) +
           ", it was not found, row length: " + std::to_string(row.size()) +
           ". Returning default value.";
}

std::string TSVExtracting::ConversionMessage(const TSVRow& row, int index, std::string_view cell,
                                             std::string_view error) {
    return "Exception during converting col " + std::to_string(index) + ":\"" + std::string(cell) +
           "\" from " + JoinedRow(row) + ", row length: " + std::to_string(row.size()) +
           ". Returning default value, Exception: " + std::string(error);
}

bool TSVExtracting::asBool(const TSVRow& row, int index, const OrDefault<bool>& orDefault) {
    return Get<bool>(
        row, index,
        [](const std::string& cell) {
            // The trimmed view is only compared; the error quotes the cell as it stands. An empty
            // cell matches neither word and so counts as a failed conversion.
            const std::string_view text = TSVParser::Trim(cell);
            if (EqualsIgnoringCase(text, "true")) return true;
            if (EqualsIgnoringCase(text, "false")) return false;
            NotA("boolean", cell);
        },
        orDefault);
}

int TSVExtracting::asInt(const TSVRow& row, int index, const OrDefault<int>& orDefault) {
    return Get<int>(
        row, index,
        [](const std::string& cell) {
            // The condition tests whether a number was parsed, not its value, so a cell of 0 is a
            // valid result.
            if (auto value = NumberFormat::ParseInt(cell)) return static_cast<int>(*value);
            NotA("32-bit integer", cell);
        },
        orDefault);
}

std::int64_t TSVExtracting::asLong(const TSVRow& row, int index,
                                   const OrDefault<std::int64_t>& orDefault) {
    return Get<std::int64_t>(
        row, index,
        [](const std::string& cell) {
            if (auto value = NumberFormat::ParseLong(cell))
                return static_cast<std::int64_t>(*value);
            NotA("64-bit integer", cell);
        },
        orDefault);
}

float TSVExtracting::asFloat(const TSVRow& row, int index, const OrDefault<float>& orDefault) {
    return Get<float>(
        row, index,
        [](const std::string& cell) {
            if (auto value = NumberFormat::ParseFloat(cell)) return *value;
            NotA("number", cell);
        },
        orDefault);
}

double TSVExtracting::asDouble(const TSVRow& row, int index, const OrDefault<double>& orDefault) {
    return Get<double>(
        row, index,
        [](const std::string& cell) {
            if (auto value = NumberFormat::ParseDouble(cell)) return *value;
            NotA("number", cell);
        },
        orDefault);
}

std::string TSVExtracting::asString(const TSVRow& row, int index,
                                    const OrDefault<std::string>& orDefault) {
    // The converter accepts any text, so an empty cell comes back as an empty text and not as the
    // default.
    return Get<std::string>(
        row, index, [](const std::string& cell) { return cell; }, orDefault);
}

BigDouble TSVExtracting::asBigDouble(const TSVRow& row, int index,
                                     const OrDefault<BigDouble>& orDefault) {
    return Get<BigDouble>(
        row, index, [](const std::string& cell) { return BigDouble::Parse(cell); }, orDefault);
}

bool TSVExtracting::nonEmpty(const TSVRow& row, int index) {
    // The bounds come first, so a short row or a negative index gives false and the row is not
    // read outside its cells.
    return index >= 0 && static_cast<std::size_t>(index) < row.size() &&
           !TSVParser::Trim(row[static_cast<std::size_t>(index)]).empty();
}

}  // namespace delve
