#pragma once
// The app-analytics service: named events with text parameters, and the user id and user
// properties they are reported under. Calls return at once; nothing is answered. The game reaches
// the service through Analytics::Current(), so tests and headless runs read what was sent from
// the local stand-in (AnalyticsLocal), and a real service may be installed instead.

#include <string>
#include <utility>
#include <vector>

namespace delve::sdk {

class Analytics {
public:
    // An event's parameters, in the order they were given.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // The service in use: the installed one, else a process-wide AnalyticsLocal.
    static Analytics& Current();
    // Installs a service (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static Analytics* SetCurrent(Analytics* service);
};

}  // namespace delve::sdk
