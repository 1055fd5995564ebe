#pragma once
// The one culture every decimal text of the game is written and read in: British English ('.'
// as the decimal point, ',' between groups). NumberFormat formats and parses in it whatever the
// process's locale; the start-up also makes it the locale of the C and C++ libraries, so that no
// library call that consults the locale reads or writes numbers another way.

#include <locale>
#include <string_view>

namespace delve {

class DefaultCulture {
public:
    static constexpr std::string_view kCultureName = "en-GB";

    DefaultCulture() = delete;

    // The culture's number conventions as a C++ locale (the classic locale has exactly these:
    // '.' decimal point, no locale-specific digits or signs).
    [[nodiscard]] static const std::locale& CultureInfoEN();
    // Makes CultureInfoEN the locale of the calling thread's streams and of the C library
    // (number conversions, character classes). The game runs on one thread, so this is the
    // process's locale.
    static void SetCultureInfoInCurrentThreadToEnglish();
};

}  // namespace delve
