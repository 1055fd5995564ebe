/*
 * Keeps one process-wide pointer to the installed service and falls back to a local one, built at
 * the first Current() call that finds none installed.
 */
#include "platform/sdk/analytics/Analytics.h"

#include "platform/sdk/analytics/AnalyticsLocal.h"

namespace delve::sdk {
namespace {

Analytics*& Installed() {
    static Analytics* installed = nullptr;
    return installed;
}

}  // namespace

Analytics& Analytics::Current() {
    if (Analytics* installed = Installed()) return *installed;
    static AnalyticsLocal builtIn;
    return builtIn;
}

Analytics* Analytics::SetCurrent(Analytics* service) {
    Analytics* previous = Installed();
    Installed() = service;
    return previous;
}

}  // namespace delve::sdk
