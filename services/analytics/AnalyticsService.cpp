/*
 * Passes an event through checks in a fixed order before it reaches sdk::Analytics: repeated own
 * names, a clash with the global parameters, the settings switch and the size limit. A failed name
 * check or a switch that is off ends the call without sending. Too many parameters only shorten
 * the list. InitializeAnalytics is separate and sets up collection and the user id once.
 */
#include "services/analytics/AnalyticsService.h"

#include <cstddef>
#include <utility>

#include "core/settings/GameSettings.h"
#include "platform/io/Log.h"
#include "services/analytics/GlobalAnalyticsParameters.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

// The first name the event's own parameters hold twice, or nothing.
const std::string* RepeatedName(const AnalyticsService::Parameters& parameters) {
    // Compares each pair once; for the names a, b, a it returns a pointer to the first a, valid
    // while the list is unchanged.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        for (std::size_t j = i + 1; j < parameters.size(); ++j) {
            if (parameters[i].first == parameters[j].first) return &parameters[i].first;
        }
    }
    return nullptr;
}

std::string JoinedKeys(const AnalyticsService::Parameters& parameters) {
    std::string keys;
    for (const auto& [name, value] : parameters) {
        if (!keys.empty()) keys += ',';
        keys += name;
    }
    return keys;
}

}  // namespace

void AnalyticsService::InitializeAnalytics() {
    if (Inited()) return;
    SetInited(true);
    sdk::Analytics& analytics = sdk::Analytics::Current();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserId(PlayerData::Instance().PlayerId.value_or(std::string()));
}

void AnalyticsService::TrackEvent(const std::string& name) {
    TrackEvent(name, Parameters());
}

void AnalyticsService::TrackEvent(const std::string& name, Parameters parameters) {
    if (const std::string* repeated = RepeatedName(parameters)) {
        io::Log::Error("Analytics event \"" + name + "\" names its parameter \"" + *repeated +
                       "\" twice; the event is not sent");
        return;
    }
    const IGameAnalyticsParameters& globals =
        m_globals != nullptr ? *m_globals
                             : static_cast<const IGameAnalyticsParameters&>(
                                   GlobalAnalyticsParameters::Instance());
    // Without a clash, the list now holds the global parameters behind the event's own.
    if (const auto clash = globals.AddFirebaseParameters(parameters)) {
        io::Log::Error("Analytics event \"" + name + "\" has its own parameter \"" + *clash +
                       "\", a name of the global parameters; the event is not sent");
        return;
    }
    // Tested after the name checks, so a bad event is logged even while analytics is off.
    if (!GameSettings::Instance().AnalyticsEnabled) return;
    if (parameters.size() > sdk::Analytics::kMaxParameters) {
        // The message is built before resize, so its keys include those about to be dropped.
        io::Log::Error("Analytics event \"" + name + "\" has " + std::to_string(parameters.size()) +
                       " parameters, more than " + std::to_string(sdk::Analytics::kMaxParameters) +
                       "; the last are dropped: " + JoinedKeys(parameters));
        parameters.resize(sdk::Analytics::kMaxParameters);
    }
    sdk::Analytics::Current().LogEvent(name, parameters);
}

}  // namespace delve
