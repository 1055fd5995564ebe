#pragma once
// The attribution stand-in for tests and headless runs: it sends nothing and keeps every call it
// is given, in order, with the settings it was told and the number of starts.

#include <string>
#include <vector>

#include "platform/sdk/analytics/Attribution.h"

namespace delve::sdk {

class AttributionLocal final : public Attribution {
public:
    enum class CallKind { DeveloperKey, AppId, CustomerUserId, Start, Event };
    struct Call {
        CallKind kind;
        std::string text;  // the key, id or event name
        Values values;     // an event's values
    };
    struct Event {
        std::string name;
        Values values;
    };

    void SetDeveloperKey(const std::string& key) override;
    void SetAppId(const std::string& appId) override;
    void SetCustomerUserId(const std::string& id) override;
    void Start(const std::string& developerKey) override;
    void SendEvent(const std::string& name, const Values& values) override;

    // Every call, oldest first.
    [[nodiscard]] const std::vector<Call>& Calls() const { return m_calls; }
    [[nodiscard]] const std::string& DeveloperKey() const { return m_developerKey; }
    [[nodiscard]] const std::string& AppId() const { return m_appId; }
    [[nodiscard]] const std::string& CustomerUserId() const { return m_customerUserId; }
    [[nodiscard]] int Starts() const { return m_starts; }
    // The events sent, oldest first.
    [[nodiscard]] std::vector<Event> Events() const;
    // Forgets everything it was given.
    void Clear();

private:
    std::vector<Call> m_calls;
    std::string m_developerKey;
    std::string m_appId;
    std::string m_customerUserId;
    int m_starts = 0;
};

}  // namespace delve::sdk
