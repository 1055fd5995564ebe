/*
 * Records what it is told in memory, in lists and counters that the accessors read back. Only
 * LogEvent obeys the collection switch: while it is off, events are counted instead of kept, but
 * user ids, properties and engine events are still recorded. The over-limit handler is shared by
 * every instance in the process, so Clear leaves it in place.
 */
#include "platform/sdk/analytics/AnalyticsLocal.h"

#include <utility>

#include "platform/io/Log.h"

namespace delve::sdk {
namespace {

AnalyticsLocal::OverLimitHandler& Handler() {
    static AnalyticsLocal::OverLimitHandler handler;
    return handler;
}

void ReportOverLimit(const std::string& name, std::size_t count) {
    if (const auto& handler = Handler()) {
        handler(name, count);
        return;
    }
    io::Log::Error("Analytics event \"" + name + "\" carries " + std::to_string(count) +
                   " parameters; the service takes " + std::to_string(Analytics::kMaxParameters));
}

}  // namespace

std::optional<std::string> AnalyticsLocal::Event::Parameter(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
        if (name == key) return value;
    }
    return std::nullopt;
}

void AnalyticsLocal::SetAnalyticsCollectionEnabled(bool enabled) {
    m_collectionEnabled = enabled;
    m_switches.push_back(enabled);
}

void AnalyticsLocal::LogEvent(const std::string& name, const Parameters& parameters) {
    // Checked before the switch, so an event with 26 parameters is reported even when collection
    // is off and the event is then dropped.
    if (parameters.size() > kMaxParameters) ReportOverLimit(name, parameters.size());
    if (!m_collectionEnabled) {
        ++m_dropped;
        return;
    }
    m_events.push_back({name, parameters});
}

void AnalyticsLocal::SetUserId(const std::string& id) {
    m_userId = id;
    ++m_userIdSets;
}

void AnalyticsLocal::SetUserProperty(const std::string& name, const std::string& value) {
    // A new name starts with sets at 0. Setting one name twice leaves the later value here with
    // sets at 2, while m_propertySets holds both pairs.
    UserProperty& property = m_userProperties[name];
    property.value = value;
    ++property.sets;
    m_propertySets.emplace_back(name, value);
}

void AnalyticsLocal::EngineCustomEvent(const std::string& name, const Parameters& parameters) {
    m_engineEvents.push_back({name, parameters});
}

std::vector<AnalyticsLocal::Event> AnalyticsLocal::EventsNamed(const std::string& name) const {
    std::vector<Event> out;
    for (const Event& event : m_events) {
        if (event.name == name) out.push_back(event);
    }
    return out;
}

void AnalyticsLocal::Clear() {
    m_collectionEnabled = true;
    m_switches.clear();
    m_events.clear();
    m_dropped = 0;
    m_userId.clear();
    m_userIdSets = 0;
    m_userProperties.clear();
    m_propertySets.clear();
    m_engineEvents.clear();
}

AnalyticsLocal::OverLimitHandler AnalyticsLocal::SetOverLimitHandler(OverLimitHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

}  // namespace delve::sdk
