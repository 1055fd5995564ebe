#pragma once
// A divisor read from the settings or the tables: a value of 0 or below is taken as 1, so that
// nothing is divided by it, and the first such value of each setting is logged once. Each
// setting keeps its own memory: a bad value of one setting never silences another, and a
// setting whose bad values alternate is logged once, not at every call.

#include <string>
#include <string_view>

namespace delve {

class SettingDivisor {
public:
    // `value` when it is above 0, else 1 (logged the first time for `setting`, which names the
    // setting or table value as the log shows it).
    static int Of(int value, std::string_view setting);

    // Forgets which settings were logged: a new configuration is logged afresh.
    static void ForgetWarnings();
};

}  // namespace delve
