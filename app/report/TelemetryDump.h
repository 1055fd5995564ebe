#pragma once
// What a headless run handed to the analytics and attribution stand-ins and the addresses it
// opened, as one JSON document written at the end of the run, for tests and for a look at the
// catalogue in use:
//
//   {"analytics": {"collection": [true], "userId": "...",
//                  "events": [{"name": "...", "parameters": {"Key": "text", ...}}, ...],
//                  "engineEvents": [...same form...],
//                  "userProperties": [["Name", "text"], ...]},      (every set, in order)
//    "attribution": {"starts": 1, "developerKeySet": true, "appId": "...",
//                    "customerUserId": "...", "events": [...same form, "values"...]},
//    "openedUrls": ["..."], "bridgeUris": ["..."], "startedIntents": ["action package data"]}
//
// The attribution's developer key is a secret of the product: the document says only whether it
// was set.

#include <string>

#include "platform/sdk/analytics/AnalyticsLocal.h"
#include "platform/sdk/analytics/AttributionLocal.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"
#include "platform/sdk/system/UrlOpenerLocal.h"

namespace delve::app::report {

struct TelemetrySources {
    const sdk::AnalyticsLocal& analytics;
    const sdk::AttributionLocal& attribution;
    const sdk::UrlOpenerLocal& urls;
    const sdk::AndroidBridgeLocal& bridge;
};

// The document's text.
[[nodiscard]] std::string TelemetryJson(const TelemetrySources& sources);
// Writes it to `path` atomically; false with the reason in `error`.
bool WriteTelemetry(const std::string& path, const TelemetrySources& sources, std::string& error);

}  // namespace delve::app::report
