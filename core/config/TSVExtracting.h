#pragma once
// Typed readers of one cell of a table row. Every reader takes the row, the 0-based column and
// a default callback; the callback receives a message saying what went wrong (a missing column
// or a cell that does not convert) and returns the value to use, or raises to stop the load
// (toError, used by nearly every table column). The readers log nothing themselves.

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/config/EnumNames.h"
#include "core/config/TSVParser.h"
#include "core/helpers/RXExt.h"
#include "core/numbers/BigDouble.h"

namespace delve {

class TSVExtracting {
public:
    template <typename T>
    using OrDefault = std::function<T(const std::string& message)>;
    template <typename T>
    using Convert = std::function<T(const std::string& cell)>;

    // What toError raises: a table cell that is missing or does not convert.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // "true"/"false" in any letter case, white space allowed around it.
    static bool asBool(const TSVRow& row, int index, const OrDefault<bool>& orDefault);
    // Optional sign and decimal digits, white space allowed around them.
    static int asInt(const TSVRow& row, int index, const OrDefault<int>& orDefault);
    static std::int64_t asLong(const TSVRow& row, int index,
                               const OrDefault<std::int64_t>& orDefault);
    // Decimal texts of the game's culture ('.' decimal point, ',' group separator).
    static float asFloat(const TSVRow& row, int index, const OrDefault<float>& orDefault);
    static double asDouble(const TSVRow& row, int index, const OrDefault<double>& orDefault);
    static std::string asString(const TSVRow& row, int index,
                                const OrDefault<std::string>& orDefault);
    static BigDouble asBigDouble(const TSVRow& row, int index,
                                 const OrDefault<BigDouble>& orDefault);

    // The member named by the cell (RXExt::ToEnum).
    template <NamedEnum T>
    static T asEnum(const TSVRow& row, int index, const OrDefault<T>& orDefault) {
        return Get<T>(
            row, index, [](const std::string& cell) { return RXExt::ToEnum<T>(cell); }, orDefault);
    }

    template <typename T>
    static T asCustom(const TSVRow& row, int index, const Convert<T>& convert,
                      const OrDefault<T>& orDefault) {
        return Get<T>(row, index, convert, orDefault);
    }

    // True when the row has a cell at index and the cell, trimmed, is not empty.
    static bool nonEmpty(const TSVRow& row, int index);

    // A default callback that raises Error with the message it is given. One shared callback
    // per type; the row is not used.
    template <typename T>
    static const OrDefault<T>& toError(const TSVRow& row);

    // The common core of the readers:
    // 1. a cell at index: convert(cell);
    // 2. no cell: orDefault("Tried to get col ...");
    // 3. when 1 or 2 raised: orDefault("Exception during converting col ...") once more,
    //    whose own error is not caught.
    template <typename T>
    static T Get(const TSVRow& row, int index, const Convert<T>& convert,
                 const OrDefault<T>& orDefault);

    static std::string NotFoundMessage(const TSVRow& row, int index);
    static std::string ConversionMessage(const TSVRow& row, int index, std::string_view cell,
                                         std::string_view error);
};

template <typename T>
const TSVExtracting::OrDefault<T>& TSVExtracting::toError(const TSVRow&) {
    static const OrDefault<T> raise = [](const std::string& message) -> T { throw Error(message); };
    return raise;
}

template <typename T>
T TSVExtracting::Get(const TSVRow& row, int index, const Convert<T>& convert,
                     const OrDefault<T>& orDefault) {
    const bool present = index >= 0 && static_cast<std::size_t>(index) < row.size();
    std::string error;
    try {
        if (present) {
            return convert(row[static_cast<std::size_t>(index)]);
        }
        return orDefault(NotFoundMessage(row, index));
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    const std::string_view cell =
        present ? std::string_view(row[static_cast<std::size_t>(index)]) : std::string_view();
    return orDefault(ConversionMessage(row, index, cell, error));
}

}  // namespace delve
