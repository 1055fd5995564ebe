#pragma once
// The app-analytics service: a data-collection switch, the user id and user properties events
// are reported under, named events with at most 25 text parameters; and, beside it, the engine's
// own analytics with its custom events. Calls return at once; nothing is answered. The game
// reaches the service through Analytics::Current(), so tests and headless runs read what was sent
// from the local stand-in (AnalyticsLocal), and a real service may be installed instead.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace delve::sdk {

class Analytics {
public:
    // An event's parameters, in the order they were given.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The most parameters one event may carry.
    static constexpr std::size_t kMaxParameters = 25;

    virtual ~Analytics() = default;

    // Whether the service collects and sends data at all.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // A custom event of the engine's own analytics, a service apart from this one.
    virtual void EngineCustomEvent(const std::string& name, const Parameters& parameters) = 0;

    // The service in use: the installed one, else a process-wide AnalyticsLocal.
    static Analytics& Current();
    // Installs a service (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static Analytics* SetCurrent(Analytics* service);
};

}  // namespace delve::sdk
