#pragma once
// The short number text the player sees on every counter, price and reward: a rounded mantissa
// of at most three integer digits and a group suffix ("1.23K", "12.3aa", "1.50Ab+"). Groups of
// three decades have the names below up to 10^90; beyond them the suffix counts on in letters,
// followed by "+".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/BigDouble.h"

namespace delve {

class BigString {
public:
    // The suffix of each group of three decades, index = exponent / 3.
    static constexpr std::array<std::string_view, 31> names = {
        "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
        "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
        "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
    // Brings a mantissa to the number of integer digits of its place in the group.
    static constexpr std::array<double, 3> multiplier_exponents = {1.0, 10.0, 100.0};
    // The first exponent beyond the named groups.
    static constexpr std::int64_t maxExponent = static_cast<std::int64_t>(names.size()) * 3;

    // "0" for ZERO, "INF" and "-INF" for the infinities, "0.0" for any value of magnitude below
    // one; otherwise the mantissa of the group rounded to precision - (exponent mod 3) decimals
    // (midpoints to even) and the suffix. Below 1000 the mantissa drops trailing zeros ("1.5"),
    // from 1000 on it keeps them ("1.50K"). Callers pass 2 unless a screen sets its own;
    // decimals below 0 count as 0 and above 300 as 300.
    [[nodiscard]] static std::string ToString(const BigDouble& d, int precision);

    // The suffix of a group exponent from maxExponent on (a multiple of 3): "Aa" to "Zz", then
    // "AAa" and on, the capitals counting in bijective base 26. Exponents below maxExponent are
    // treated as maxExponent.
    [[nodiscard]] static std::string doubleLetterCurrency(std::int64_t exp);
};

}  // namespace delve
