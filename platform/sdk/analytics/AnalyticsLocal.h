#pragma once
// The analytics stand-in for tests and headless runs: it sends nothing and keeps every event,
// the user id and the user properties it is given, in the order they came, for tests to read.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/analytics/Analytics.h"

namespace delve::sdk {

class AnalyticsLocal final : public Analytics {
public:
    struct Event {
        std::string name;
        Parameters parameters;
        // The value of a parameter, or none when the event has no parameter of that name.
        [[nodiscard]] std::optional<std::string> Parameter(const std::string& key) const;
    };

    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserId(const std::string& id) override { m_userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        m_userProperties[name] = value;
    }

    // Every event logged so far, oldest first.
    [[nodiscard]] const std::vector<Event>& Events() const { return m_events; }
    // The events of one name, oldest first.
    [[nodiscard]] std::vector<Event> EventsNamed(const std::string& name) const;
    [[nodiscard]] const std::string& UserId() const { return m_userId; }
    [[nodiscard]] const std::map<std::string, std::string>& UserProperties() const {
        return m_userProperties;
    }
    // Forgets everything it was given.
    void Clear();

private:
    std::vector<Event> m_events;
    std::string m_userId;
    std::map<std::string, std::string> m_userProperties;
};

}  // namespace delve::sdk
