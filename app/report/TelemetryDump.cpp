/*
 * Builds one JSON tree from the bottom up and writes it out in one go. The helpers turn recorded
 * lists into arrays and objects, TelemetryJson moves each finished branch into its parent, and
 * WriteTelemetry hands the resulting text to the file writer. No state is kept between calls, and
 * the sources are read through const references.
 */
#include "app/report/TelemetryDump.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/app/Files.h"
#include "platform/io/Json.h"

namespace delve::app::report {
namespace {

using io::Json;

Json Texts(const std::vector<std::pair<std::string, std::string>>& pairs) {
    Json object = Json::Object();
    for (const auto& [key, value] : pairs) object.Add(key, Json::String(value));
    return object;
}

// Serves the service's events and the engine's events alike, which keeps both lists in the same
// form.
Json Events(const std::vector<sdk::AnalyticsLocal::Event>& events) {
    Json list = Json::Array();
    for (const auto& event : events) {
        Json one = Json::Object();
        one.Add("name", Json::String(event.name));
        one.Add("parameters", Texts(event.parameters));
        list.Append(std::move(one));
    }
    return list;
}

Json StringList(const std::vector<std::string>& texts) {
    Json list = Json::Array();
    for (const std::string& text : texts) list.Append(Json::String(text));
    return list;
}

}  // namespace

std::string TelemetryJson(const TelemetrySources& sources) {
    Json analytics = Json::Object();
    Json collection = Json::Array();
    for (bool on : sources.analytics.CollectionSwitches()) collection.Append(Json::Bool(on));
    analytics.Add("collection", std::move(collection));
    analytics.Add("userId", Json::String(sources.analytics.UserId()));
    analytics.Add("events", Events(sources.analytics.Events()));
    analytics.Add("engineEvents", Events(sources.analytics.EngineEvents()));
    Json properties = Json::Array();
    // Each set becomes a two-element array instead of an object key, so a property set twice keeps
    // both entries: A=1 then A=2 gives [["A","1"],["A","2"]].
    for (const auto& [name, value] : sources.analytics.UserPropertySets()) {
        Json pair = Json::Array();
        pair.Append(Json::String(name));
        pair.Append(Json::String(value));
        properties.Append(std::move(pair));
    }
    analytics.Add("userProperties", std::move(properties));

    Json attribution = Json::Object();
    attribution.Add("starts", Json::Integer(sources.attribution.Starts()));
    attribution.Add("developerKeySet", Json::Bool(!sources.attribution.DeveloperKey().empty()));
    attribution.Add("appId", Json::String(sources.attribution.AppId()));
    attribution.Add("customerUserId", Json::String(sources.attribution.CustomerUserId()));
    Json events = Json::Array();
    for (const auto& event : sources.attribution.Events()) {
        Json one = Json::Object();
        one.Add("name", Json::String(event.name));
        one.Add("values", Texts(event.values));
        events.Append(std::move(one));
    }
    attribution.Add("events", std::move(events));

    std::vector<std::string> intents;
    for (const auto& intent : sources.bridge.StartedActivities()) {
        // The three parts are joined by single spaces, so an empty package shows as two spaces
        // between action and data.
        intents.push_back(intent.action + " " + intent.package + " " + intent.data);
    }
    Json document = Json::Object();
    document.Add("analytics", std::move(analytics));
    document.Add("attribution", std::move(attribution));
    document.Add("openedUrls", StringList(sources.urls.Opened()));
    document.Add("bridgeUris", StringList(sources.bridge.OpenedUris()));
    document.Add("startedIntents", StringList(intents));
    return document.Write();
}

// The text is built inside the try as well, so an exception while building is reported like a
// failed write. `error` is assigned only on failure; after a success it still holds what the
// caller had in it.
bool WriteTelemetry(const std::string& path, const TelemetrySources& sources, std::string& error) {
    try {
        Files::WriteAtomic(path, TelemetryJson(sources));
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace delve::app::report
