// Number texts and big numbers: a text that parses prints back to a text that parses to the same
// machine number, or to a big number within the precision of its text; the short counter text
// of any big number at any precision shows its mantissa within the decimals it promises.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/numbers/BigDouble.h"
#include "core/numbers/BigString.h"
#include "core/numbers/NumberFormat.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

namespace {

template <typename T>
bool Same(T a, T b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void CheckMachineNumbers(std::string_view text) {
    if (const auto value = NumberFormat::ParseDouble(text)) {
        const std::string printed = NumberFormat::FormatRoundTrip(*value);
        const auto again = NumberFormat::ParseDouble(printed);
        DELVE_FUZZ_CHECK(again && Same(*again, *value), printed);
    }
    if (const auto value = NumberFormat::ParseFloat(text)) {
        const std::string printed = NumberFormat::FormatRoundTrip(*value);
        const auto again = NumberFormat::ParseFloat(printed);
        DELVE_FUZZ_CHECK(again && Same(*again, *value), printed);
    }
    if (const auto value = NumberFormat::ParseInt(text)) {
        const auto again = NumberFormat::ParseInt(std::to_string(*value));
        DELVE_FUZZ_CHECK(again && *again == *value, std::to_string(*value));
        const auto wide = NumberFormat::ParseLong(text);
        DELVE_FUZZ_CHECK(wide && *wide == *value, "an int text that is no long text");
    }
    if (const auto value = NumberFormat::ParseLong(text)) {
        const auto again = NumberFormat::ParseLong(std::to_string(*value));
        DELVE_FUZZ_CHECK(again && *again == *value, std::to_string(*value));
    }
}

void CheckBigNumbers(std::string_view text) {
    if (const auto value = BigDouble::TryParse(text)) {
        // The save text keeps 15 significant digits.
        const std::string printed = value->ToString();
        const auto again = BigDouble::TryParse(printed);
        DELVE_FUZZ_CHECK(again && fuzz::Close(*again, *value, 1e-13), printed);
    }
    if (const auto value = BigDouble::TryParseOrderable(text)) {
        // The orderable text keeps three decimals of the numerator.
        const std::string printed = value->ToStringOrderable();
        const auto again = BigDouble::TryParseOrderable(printed);
        // A numerator rounding up to 10 at the largest exponent has no next decade: it saturates.
        const bool saturated = value->Exponent() == BigDouble::kMaxExponent && again &&
                               !std::isfinite(again->Numerator());
        DELVE_FUZZ_CHECK(again && (saturated || fuzz::Close(*again, *value, 5.1e-4)), printed);
    }
}

// The counter text of a big number taken from raw bytes.
void CheckShortText(const std::uint8_t* data, std::size_t size) {
    double numerator = 0.0;
    std::int64_t exponent = 0;
    std::int32_t precision = 0;
    if (size < sizeof numerator + sizeof exponent + sizeof precision) return;
    std::memcpy(&numerator, data, sizeof numerator);
    std::memcpy(&exponent, data + sizeof numerator, sizeof exponent);
    std::memcpy(&precision, data + sizeof numerator + sizeof exponent, sizeof precision);
    if (std::isnan(numerator)) return;

    const BigDouble value = BigDouble::create(numerator, exponent);
    const std::string text = BigString::ToString(value, precision);
    if (value == BigDouble::ZERO || !std::isfinite(value.Numerator())) return;
    if (value.Exponent() < 0) {
        DELVE_FUZZ_CHECK(text == "0.0", text);
        return;
    }
    const auto r = static_cast<int>(value.Exponent() % 3);
    const auto decimals =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{precision} - r, 0, 300));
    const double mantissa =
        value.Numerator() * BigString::multiplier_exponents[static_cast<std::size_t>(r)];

    const std::size_t digitsEnd = text.find_first_not_of("-0123456789.");
    const std::string shown = text.substr(0, digitsEnd);
    const auto read = NumberFormat::ParseDouble(shown);
    DELVE_FUZZ_CHECK(read.has_value(), text);
    const double allowed = 0.5 * std::pow(10.0, -decimals) + std::fabs(mantissa) * 1e-14;
    DELVE_FUZZ_CHECK(std::fabs(*read - mantissa) <= allowed, text);
    if (value.Exponent() >= 3) {
        const std::size_t point = shown.find('.');
        const std::size_t shownDecimals = point == std::string::npos ? 0 : shown.size() - point - 1;
        DELVE_FUZZ_CHECK(shownDecimals == static_cast<std::size_t>(decimals), text);
    }
    const std::string suffix = digitsEnd == std::string::npos ? "" : text.substr(digitsEnd);
    DELVE_FUZZ_CHECK((value.Exponent() < 3) == suffix.empty(), text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    CheckMachineNumbers(text);
    CheckBigNumbers(text);
    CheckShortText(data, size);
    return 0;
}
