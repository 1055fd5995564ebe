/*
 * Puts the C++ global locale and the C library on the same classic conventions.
 */
#include "game/startup/DefaultCulture.h"

#include <clocale>

namespace delve {

const std::locale& DefaultCulture::CultureInfoEN() {
    static const std::locale culture = std::locale::classic();
    return culture;
}

void DefaultCulture::SetCultureInfoInCurrentThreadToEnglish() {
    // Streams constructed earlier keep the locale they have; only later ones pick this up.
    std::locale::global(CultureInfoEN());
    std::setlocale(LC_ALL, "C");
}

}  // namespace delve
