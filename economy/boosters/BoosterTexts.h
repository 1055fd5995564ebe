#pragma once
// The duration text of boosters and of the golden hammer: hours, minutes and seconds, each only
// when above zero ("5m", "1h 2m 5s", "1h ", " 45s"; 0 gives the empty text).

#include <string>

namespace delve {

std::string FormatBoosterSeconds(int seconds);

}  // namespace delve
