#pragma once
// The 14 global parameters appended to every analytics event, each read from the player record
// and the session clock at the moment of the event: "Ads_Lifetime", "Ads_Session",
// "Current_Gems", "Session_Number", "Prestiges", "Lifetime_Gems", "Max_Chunk",
// "Lifetime_Money_Exponent" (the decimal exponent of the lifetime coins), "Max_Companions_Unlocked",
// "Minutes_In_Lifetime", "Minutes_In_Session" (whole minutes, truncated), "Max_Hero_Level" (the
// main hero's highest level), "Lifetime_Gears" and "Lifetime_Gear_Levels".
//
// A process service; its start-up only marks it started.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/lifetimes/PersistentSingleton.h"
#include "services/analytics/IGameAnalyticsParameters.h"

namespace delve {

class GlobalAnalyticsParameters : public PersistentSingleton<GlobalAnalyticsParameters>,
                                  public IGameAnalyticsParameters {
public:
    static constexpr std::array<std::string_view, 14> kNames = {
        "Ads_Lifetime",       "Ads_Session",         "Current_Gems",
        "Session_Number",     "Prestiges",           "Lifetime_Gems",
        "Max_Chunk",          "Lifetime_Money_Exponent", "Max_Companions_Unlocked",
        "Minutes_In_Lifetime", "Minutes_In_Session", "Max_Hero_Level",
        "Lifetime_Gears",     "Lifetime_Gear_Levels",
    };

    // Once per process: marks the service started.
    void InitializeGlobalAnalyticsParameters();

    [[nodiscard]] std::optional<std::string> AddFirebaseParameters(
        sdk::Analytics::Parameters& parameters) const override;

private:
    friend class PersistentSingleton<GlobalAnalyticsParameters>;
    GlobalAnalyticsParameters() = default;
};

}  // namespace delve
