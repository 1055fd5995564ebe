/*
 * Holds the process-wide pointer behind Current() and SetCurrent(); the local fallback is built
 * when first needed and stays alive while another service is installed.
 */
#include "platform/sdk/analytics/Attribution.h"

#include <utility>

#include "platform/sdk/analytics/AttributionLocal.h"

namespace delve::sdk {
namespace {

Attribution*& Installed() {
    static Attribution* installed = nullptr;
    return installed;
}

}  // namespace

Attribution& Attribution::Current() {
    if (Attribution* installed = Installed()) return *installed;
    static AttributionLocal builtIn;
    return builtIn;
}

Attribution* Attribution::SetCurrent(Attribution* service) {
    return std::exchange(Installed(), service);
}

}  // namespace delve::sdk
