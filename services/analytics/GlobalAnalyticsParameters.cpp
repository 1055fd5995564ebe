/*
 * Appends a snapshot of the player record and the session clock to an event's parameters, all as
 * text. The event's own names are compared with the global ones first, and a clash ends the call
 * with the list untouched. Only then are the values read and added. Nothing is kept between calls,
 * and the started mark is not consulted here.
 */
#include "services/analytics/GlobalAnalyticsParameters.h"

#include <cstdint>

#include "services/analytics/AnalyticsText.h"
#include "state/record/PlayerData.h"
#include "state/time/SessionService.h"

namespace delve {
namespace {

std::int64_t WholeMinutes(std::int64_t ticks) {
    // Integer division drops the remainder: 1 minute 59 seconds counts as 1.
    return ticks / SessionService::kTicksPerMinute;
}

std::int32_t MainHeroLifetimeLevel(const PlayerData& data) {
    // The first record stands for the main hero; with no record yet, the level reported is 0.
    if (data.HeroStates.empty() || data.HeroStates.front() == nullptr) return 0;
    return data.HeroStates.front()->LifetimeLevel.Value();
}

}  // namespace

void GlobalAnalyticsParameters::InitializeGlobalAnalyticsParameters() {
    if (Inited()) return;
    SetInited(true);
}

std::optional<std::string> GlobalAnalyticsParameters::AddFirebaseParameters(
    sdk::Analytics::Parameters& parameters) const {
    // This check must finish before the first append, or a clash would leave the event with part
    // of the globals.
    for (const auto& [name, value] : parameters) {
        for (std::string_view global : kNames) {
            if (name == global) return name;
        }
    }
    const PlayerData& data = PlayerData::Instance();
    const SessionService& sessions = SessionService::Instance();
    // Values pair with kNames by index alone, so both lists must change together and in the same
    // order.
    const std::array<std::string, kNames.size()> values = {
        AnalyticsText::Of(data.AdsInLifetime),
        AnalyticsText::Of(data.AdsInSession),
        AnalyticsText::Of(data.Gems.Value()),
        AnalyticsText::Of(data.SessionNumber.Value()),
        AnalyticsText::Of(data.LifetimePrestiges.Value()),
        AnalyticsText::Of(data.LifetimeGems.Value()),
        AnalyticsText::Of(data.LifetimeChunk.Value()),
        AnalyticsText::Of(data.LifetimeCoins.Value().Exponent()),
        AnalyticsText::Of(data.LifetimeCreatures.Value()),
        AnalyticsText::Of(WholeMinutes(sessions.TicksPlayedInLifetime())),
        AnalyticsText::Of(WholeMinutes(sessions.TicksInCurrentSession())),
        AnalyticsText::Of(MainHeroLifetimeLevel(data)),
        AnalyticsText::Of(data.LifetimeGears.Value()),
        AnalyticsText::Of(data.LifetimeGearLevels.Value()),
    };
    parameters.reserve(parameters.size() + kNames.size());
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        parameters.emplace_back(std::string(kNames[i]), values[i]);
    }
    return std::nullopt;
}

}  // namespace delve
