#pragma once
// The analytics stand-in for tests and headless runs: it sends nothing and keeps what it is
// given, in the order it came, for tests to read: the collection switch, the user id, every user
// property set (each name's last value and how often it was set), the events logged while
// collection is on, and the engine's custom events apart from them.
//
// The real service takes at most 25 parameters per event. An event with more is kept, and also
// reported to the process's over-limit handler, which the test programs turn into a failure of
// the running test; elsewhere the handler logs an error.

#include <cstddef>
#include <functional>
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
    struct UserProperty {
        std::string value;  // the last value set
        int sets = 0;       // how often it was set
    };
    // Hears of an event with more parameters than the service takes: its name and count.
    using OverLimitHandler = std::function<void(const std::string& name, std::size_t count)>;

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void EngineCustomEvent(const std::string& name, const Parameters& parameters) override;

    // Collection is on until switched off, as the service's own default.
    [[nodiscard]] bool CollectionEnabled() const { return m_collectionEnabled; }
    // Every switch, in order.
    [[nodiscard]] const std::vector<bool>& CollectionSwitches() const { return m_switches; }
    // Every event logged while collection was on, oldest first.
    [[nodiscard]] const std::vector<Event>& Events() const { return m_events; }
    // The events of one name, oldest first.
    [[nodiscard]] std::vector<Event> EventsNamed(const std::string& name) const;
    // Events logged while collection was off: not kept, only counted.
    [[nodiscard]] std::size_t DroppedEvents() const { return m_dropped; }
    [[nodiscard]] const std::string& UserId() const { return m_userId; }
    [[nodiscard]] int UserIdSets() const { return m_userIdSets; }
    // Each property's last value and how often it was set, by name.
    [[nodiscard]] const std::map<std::string, UserProperty>& UserProperties() const {
        return m_userProperties;
    }
    // Every property set, in order, as name and value.
    [[nodiscard]] const Parameters& UserPropertySets() const { return m_propertySets; }
    // The engine's custom events, oldest first.
    [[nodiscard]] const std::vector<Event>& EngineEvents() const { return m_engineEvents; }
    // Forgets everything it was given; collection is on again.
    void Clear();

    // The handler for every stand-in of the process; empty: log an error. Returns the one before.
    static OverLimitHandler SetOverLimitHandler(OverLimitHandler handler);

private:
    bool m_collectionEnabled = true;
    std::vector<bool> m_switches;
    std::vector<Event> m_events;
    std::size_t m_dropped = 0;
    std::string m_userId;
    int m_userIdSets = 0;
    std::map<std::string, UserProperty> m_userProperties;
    Parameters m_propertySets;
    std::vector<Event> m_engineEvents;
};

}  // namespace delve::sdk
