#pragma once
// The attribution service: told the developer key, the app id and the customer user id, started
// (once per play session the game counts), and sent named events with a dictionary of text
// values. Calls return at once and report no errors. The game reaches it through
// Attribution::Current(); tests and headless runs read what it was given from the local stand-in
// (AttributionLocal), and a real service may be installed instead.

#include <string>
#include <utility>
#include <vector>

namespace delve::sdk {

class Attribution {
public:
    // An event's values, in the order they were given.
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~Attribution() = default;

    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    // Starts (or starts again) the service's tracking with the developer key.
    virtual void Start(const std::string& developerKey) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;

    // The service in use: the installed one, else a process-wide AttributionLocal.
    static Attribution& Current();
    // Installs a service (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static Attribution* SetCurrent(Attribution* service);
};

}  // namespace delve::sdk
