/*
 * Turns members of a JSON object into typed values, with the caller's fallback standing in for
 * what cannot be used. The integer, flag and plain text readers hand the work to JSONExtracting,
 * while the others give JSONConverter::Get their own conversion and the JSON kind they expect.
 * Those conversions reject a value by throwing, which leads to the fallback instead of reaching
 * the caller. No state is kept between calls.
 */
#include "state/record/SaveFieldReaders.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/config/JSONConverter.h"
#include "core/config/JSONExtracting.h"

namespace delve {

namespace {

// Taking and capturing the value by copy lets the closure own its default, even where the caller's
// fallback arrived by reference.
template <typename T>
JSONConverter::OrDefault<T> Fixed(T value) {
    return [value] { return value; };
}

}  // namespace

// 3000000000 exceeds the 32-bit maximum of 2147483647, so it yields the fallback here, while Long
// can return it.
std::int32_t SaveFieldReaders::Int(const io::Json& json, std::string_view key,
                                   std::int32_t fallback) {
    return JSONExtracting::asInt(json, key, Fixed(fallback));
}

std::int64_t SaveFieldReaders::Long(const io::Json& json, std::string_view key,
                                    std::int64_t fallback) {
    return JSONExtracting::asLong(json, key, Fixed(fallback));
}

float SaveFieldReaders::Float(const io::Json& json, std::string_view key, float fallback) {
    return JSONConverter::Get<float>(
        json, key,
        [](const io::Json& value) {
            // No rule has a use for a NaN or an infinite multiplier, and a double that rounds
            // past the largest float has no float to become.
            const std::optional<float> number = JSONExtracting::FiniteFloatOf(value.NumberValue());
            // For example, 1e39 is a valid double but lies above the largest float, about 3.4e38,
            // so it ends in the fallback.
            if (!number) {
                throw std::out_of_range("Value " + value.Write() +
                                        " does not fit a single-precision float");
            }
            return *number;
        },
        Fixed(fallback), io::JsonKind::Number);
}

bool SaveFieldReaders::Flag(const io::Json& json, std::string_view key, bool fallback) {
    return JSONExtracting::asBool(json, key, Fixed(fallback));
}

std::string SaveFieldReaders::Text(const io::Json& json, std::string_view key,
                                   const std::string& fallback) {
    return JSONExtracting::asString(json, key, Fixed(fallback));
}

// With an empty optional as fallback, a caller can tell a missing key from a stored "", which
// comes back as an engaged optional.
std::optional<std::string> SaveFieldReaders::Text(const io::Json& json, std::string_view key,
                                                  const std::optional<std::string>& fallback) {
    return JSONConverter::Get<std::optional<std::string>>(
        json, key, [](const io::Json& value) { return std::optional<std::string>(value.Text()); },
        Fixed(fallback), io::JsonKind::String);
}

// Amounts are stored as JSON strings, so a bare JSON number under the key counts as the wrong
// kind.
BigDouble SaveFieldReaders::Big(const io::Json& json, std::string_view key,
                                const BigDouble& fallback) {
    return JSONConverter::Get<BigDouble>(
        json, key,
        [](const io::Json& value) {
            const BigDouble number = BigDouble::Parse(value.Text());
            // An amount that is not a number has no meaning for any rule (the infinities do).
            if (std::isnan(number.Numerator())) {
                throw std::invalid_argument("The amount is not a number");
            }
            return number;
        },
        Fixed(fallback), io::JsonKind::String);
}

const io::Json* SaveFieldReaders::List(const io::Json& json, std::string_view key) {
    const io::Json* field = json.Find(key);
    if (field == nullptr) return nullptr;
    // Both container kinds pass, so the caller must check which one it holds before walking it.
    if (!field->IsArray() && !field->IsObject()) {
        JSONConverter::LogIncompatible(key, io::JsonKind::Array, field->Kind());
        return nullptr;
    }
    // This is the pointer Find gave, not a copy; treat it as borrowed from json.
    return field;
}

// An engaged but empty text is written as "" and not as null, which keeps the two states distinct.
io::Json SaveFieldReaders::OptionalText(const std::optional<std::string>& text) {
    return text ? io::Json::String(*text) : io::Json::Null();
}

}  // namespace delve
