/*
 * Replaces a non-positive divisor by 1 and logs it, remembering the logged names in one
 * process-wide set behind a mutex.
 */
#include "core/settings/SettingDivisor.h"

#include <mutex>
#include <set>

#include "platform/io/Log.h"

namespace delve {

namespace {

struct Warned {
    std::mutex lock;
    std::set<std::string, std::less<>> settings;
};

Warned& WarnedSettings() {
    static Warned warned;
    return warned;
}

}  // namespace

int SettingDivisor::Of(int value, std::string_view setting) {
    if (value > 0) return value;
    Warned& warned = WarnedSettings();
    {
        // Test and insert share one hold, so two threads cannot both log the same setting; the
        // lock is released before the log call.
        const std::lock_guard<std::mutex> hold(warned.lock);
        if (warned.settings.contains(setting)) return 1;
        warned.settings.emplace(setting);
    }
    io::Log::Warning(std::string(setting) + " is " + std::to_string(value) +
                     ": taken as 1, never divided by");
    return 1;
}

void SettingDivisor::ForgetWarnings() {
    Warned& warned = WarnedSettings();
    const std::lock_guard<std::mutex> hold(warned.lock);
    warned.settings.clear();
}

}  // namespace delve
