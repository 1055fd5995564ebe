#include "platform/sdk/analytics/AnalyticsLocal.h"

namespace delve::sdk {

std::optional<std::string> AnalyticsLocal::Event::Parameter(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
        if (name == key) return value;
    }
    return std::nullopt;
}

void AnalyticsLocal::LogEvent(const std::string& name, const Parameters& parameters) {
    m_events.push_back({name, parameters});
}

std::vector<AnalyticsLocal::Event> AnalyticsLocal::EventsNamed(const std::string& name) const {
    std::vector<Event> out;
    for (const Event& event : m_events) {
        if (event.name == name) out.push_back(event);
    }
    return out;
}

void AnalyticsLocal::Clear() {
    m_events.clear();
    m_userId.clear();
    m_userProperties.clear();
}

}  // namespace delve::sdk
