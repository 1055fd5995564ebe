/*
 * Copies the tournament values out of GameSettings and replaces unusable ones. Points are settled
 * before the duration, because the duration check compares against them. The two process-wide
 * flags silence only repeated warnings; the replacement itself happens at each call.
 */
#include "online/tournament/TournamentSettings.h"

#include "core/settings/GameSettings.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

bool g_pointsLogged = false;
bool g_durationLogged = false;

}  // namespace

TournamentSettings TournamentSettings::Current() {
    const GameSettings& settings = GameSettings::Instance();
    TournamentSettings s;
    s.Days = settings.TournamentDays;
    s.VariationSeconds = settings.TournamentVariationSeconds;
    s.BiggestLegitValue = settings.TournamentBiggestLegitValue;
    s.Points = settings.SavePointsPerTournament;
    if (s.Points < 1 || s.Points > kMaxPoints) {
        if (!g_pointsLogged) {
            // Logged before the replacement below, so the text shows the configured value.
            io::Log::Warning("SavePointsPerTournament " + std::to_string(s.Points) +
                             " is outside 1 to 90; the tournament records 90 points");
            g_pointsLogged = true;
        }
        s.Points = kDefaultPoints;
    }
    s.DurationSeconds = settings.TournamentDurationSeconds;
    // Points is 1 to 90 here, so a duration that passes keeps Interval() at 1 or more: 90 s for 90
    // points gives 1, while 89 s is replaced by 86400 and gives 960.
    if (s.DurationSeconds < s.Points) {
        if (!g_durationLogged) {
            io::Log::Warning("TournamentDurationSeconds " + std::to_string(s.DurationSeconds) +
                             " is shorter than one second per point; a tournament lasts " +
                             std::to_string(kDefaultDuration) + " s");
            g_durationLogged = true;
        }
        s.DurationSeconds = kDefaultDuration;
        if (s.DurationSeconds < s.Points) s.Points = kDefaultPoints;
    }
    return s;
}

void TournamentSettings::ResetLogForTests() {
    g_pointsLogged = false;
    g_durationLogged = false;
}

}  // namespace delve
