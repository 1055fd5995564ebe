#pragma once
// Typed readers of one field of a JSON object, as settings, saves and backend answers are read.
// Each takes the object, the field name and a default callback; a missing field gives the
// callback's value silently, a field of the wrong kind or one that does not convert is logged
// as an error and gives the callback's value too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/JSONConverter.h"
#include "core/numbers/BigDouble.h"
#include "platform/io/Json.h"

namespace delve {

class JSONExtracting {
public:
    template <typename T>
    using OrDefault = JSONConverter::OrDefault<T>;

    static bool asBool(const io::Json& json, std::string_view name,
                       const OrDefault<bool>& orDefault);
    // The number's integer value: exact for integers, truncated toward zero for other numbers;
    // a value outside the type's range is a conversion error.
    static int asInt(const io::Json& json, std::string_view name, const OrDefault<int>& orDefault);
    static std::int64_t asLong(const io::Json& json, std::string_view name,
                               const OrDefault<std::int64_t>& orDefault);
    // The number rounded to single precision; a finite number that rounds past the largest
    // float is a conversion error (infinities and NaN stay what they are).
    static float asFloat(const io::Json& json, std::string_view name,
                         const OrDefault<float>& orDefault);
    static std::string asString(const io::Json& json, std::string_view name,
                                const OrDefault<std::string>& orDefault);
    // Amounts are stored as scientific text, so this expects a STRING.
    static BigDouble asBigDouble(const io::Json& json, std::string_view name,
                                 const OrDefault<BigDouble>& orDefault);

    template <typename T>
    static T asCustom(const io::Json& json, std::string_view name,
                      const JSONConverter::Convert<T>& convert, const OrDefault<T>& orDefault) {
        return JSONConverter::Get<T>(json, name, convert, orDefault, io::JsonKind::Null);
    }

    // The field's value itself, or a new empty value of the expected kind (never nothing).
    static io::Json asJsonTree(const io::Json& json, std::string_view name,
                               io::JsonKind expectedType);

    // The integer value of a number (see asInt); raises std::out_of_range outside the bounds.
    static std::int64_t IntegerOf(const io::Json& number, std::int64_t low, std::int64_t high);
    // The finite float nearest to a finite double, or nothing when the double rounds to an
    // infinity (or is not finite). A float's shortest text reads back as a double that may lie
    // just beyond the float's value ("3.4028235e+38" is above the largest float): every double
    // below the midpoint between the largest float and 2^128 still rounds to a finite float.
    [[nodiscard]] static std::optional<float> FiniteFloatOf(double value);
};

}  // namespace delve
