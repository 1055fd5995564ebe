#pragma once
// What every fuzz target shares: the input as text, a check that stops the run with a message,
// a silent log (parsers log every fault they find, which would drown the fuzzer's own output),
// and the shipped content read from the checkout.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/config/ProductSettings.h"
#include "core/numbers/BigDouble.h"
#include "platform/io/Log.h"

namespace delve::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property that must hold for every input: its failure is a finding, like a crash.
[[noreturn]] inline void Fail(const char* condition, const char* file, int line,
                              std::string_view detail) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    if (!detail.empty()) {
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    }
    std::abort();
}

#define DELVE_FUZZ_CHECK(condition, detail)                                              \
    do {                                                                                 \
        if (!(condition)) ::delve::fuzz::Fail(#condition, __FILE__, __LINE__, (detail)); \
    } while (false)

// Two big numbers within a relative distance (a numerator carried over the next decade counts).
inline bool Close(const BigDouble& a, const BigDouble& b, double relative) {
    if (a == b) return true;
    if (std::isnan(a.Numerator()) || std::isnan(b.Numerator())) {
        return std::isnan(a.Numerator()) && std::isnan(b.Numerator());
    }
    if (!std::isfinite(a.Numerator()) || !std::isfinite(b.Numerator())) return false;
    if (a == BigDouble::ZERO || b == BigDouble::ZERO) return false;
    double x = a.Numerator();
    double y = b.Numerator();
    // Written so that exponents at the ends of the range do not overflow.
    const auto nextAfter = [](std::int64_t high, std::int64_t low) {
        return low < BigDouble::kMaxExponent && high == low + 1;
    };
    if (nextAfter(a.Exponent(), b.Exponent())) {
        x *= 10.0;
    } else if (nextAfter(b.Exponent(), a.Exponent())) {
        y *= 10.0;
    } else if (a.Exponent() != b.Exponent()) {
        return false;
    }
    return std::fabs(x - y) <= relative * std::fmax(std::fabs(x), std::fabs(y));
}

inline void SilenceLog() {
    io::Log::SetSink([](io::LogLevel, std::string_view) {});
}

// A file of the checkout, e.g. "content/product.json"; stops the run when it is missing.
inline std::string SourceFile(const std::string& relative) {
    const std::string path = std::string(DELVE_SOURCE_DIR) + "/" + relative;
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("the file can be read", __FILE__, __LINE__, path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped product settings (its cipher key reads the saves the game writes).
inline void UseShippedProduct() {
    ProductSettings::SetInstance(ProductSettings::FromText(SourceFile("content/product.json")));
}

}  // namespace delve::fuzz
