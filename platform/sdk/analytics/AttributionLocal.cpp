/*
 * Appends each call to one ordered list, so that settings, starts and events can be checked in
 * sequence, and keeps the latest settings and the start count beside it. Events() is filtered out
 * of that list each time it is asked.
 */
#include "platform/sdk/analytics/AttributionLocal.h"

namespace delve::sdk {

void AttributionLocal::SetDeveloperKey(const std::string& key) {
    m_developerKey = key;
    m_calls.push_back({CallKind::DeveloperKey, key, {}});
}

void AttributionLocal::SetAppId(const std::string& appId) {
    m_appId = appId;
    m_calls.push_back({CallKind::AppId, appId, {}});
}

void AttributionLocal::SetCustomerUserId(const std::string& id) {
    m_customerUserId = id;
    m_calls.push_back({CallKind::CustomerUserId, id, {}});
}

void AttributionLocal::Start(const std::string& developerKey) {
    ++m_starts;
    // The key given here is recorded with the call only; DeveloperKey() still returns what
    // SetDeveloperKey last stored.
    m_calls.push_back({CallKind::Start, developerKey, {}});
}

void AttributionLocal::SendEvent(const std::string& name, const Values& values) {
    m_calls.push_back({CallKind::Event, name, values});
}

std::vector<AttributionLocal::Event> AttributionLocal::Events() const {
    std::vector<Event> out;
    for (const Call& call : m_calls) {
        if (call.kind == CallKind::Event) out.push_back({call.text, call.values});
    }
    return out;
}

void AttributionLocal::Clear() {
    m_calls.clear();
    m_developerKey.clear();
    m_appId.clear();
    m_customerUserId.clear();
    m_starts = 0;
}

}  // namespace delve::sdk
