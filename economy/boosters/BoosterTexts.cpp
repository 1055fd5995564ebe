/*
 * Splits a count of seconds into hours, minutes and seconds by integer division and joins the
 * parts above zero.
 */
#include "economy/boosters/BoosterTexts.h"

namespace delve {

std::string FormatBoosterSeconds(int seconds) {
    const int hours = seconds / 3600;
    // 3725 seconds hold 62 full minutes; less 60 for the one hour leaves 2.
    const int minutes = seconds / 60 - 60 * hours;
    const int rest = seconds % 60;
    std::string text;
    if (hours > 0) text += std::to_string(hours) + "h ";
    if (minutes > 0) text += std::to_string(minutes) + "m";
    if (rest > 0) text += " " + std::to_string(rest) + "s";
    return text;
}

}  // namespace delve
