#pragma once
// The main scene's leaderboards: the friend leaderboard of the "Highscore" statistic, kept
// current while the account is linked to the social network and the device is online, and the
// tournament standings that the tournament runner publishes for the screens.
//
// The friend leaderboard is fetched when the runner starts with a signed-in player, when a login
// publishes a player id, on every LeaderboardUpdateTrigger, and every 300 s of game time; never
// twice within 30 s of real time since start-up. Each new friend leaderboard writes its
// high scores into the friends of FacebookAPIService.FBPlayers (through PlayerData.PlayFabToFBIds).
// A failing fetch leaves the leaderboard as it was.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "online/backend/LeaderboardEntry.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace delve {

class LeaderboardRunner : public Singleton<LeaderboardRunner> {
public:
    using Rows = std::shared_ptr<const std::vector<LeaderboardEntry>>;

    static constexpr std::int32_t RefreshInterval = 300;
    static constexpr float ThrottleSeconds = 30.0f;
    static constexpr std::string_view LeaderboardName = "Highscore";
    static constexpr std::int32_t NumEntries = 100;

    LeaderboardRunner();

    // The merged friend leaderboard; null until the first answer.
    rx::ReactiveProperty<Rows> FriendLeaderboard{nullptr};
    // A request to refresh, sent by the leaderboard screens.
    rx::Subject<bool> LeaderboardUpdateTrigger;
    // The tournament standings; null until the tournament publishes them.
    rx::ReactiveProperty<Rows> TournamentLeaderboard{nullptr};

    void TryUpdateLeaderboards();
    // Real time since start-up of the last fetch (-30 at creation).
    [[nodiscard]] double LastFetch() const { return m_lastFetch; }

private:
    static void WriteHighscores(const Rows& rows);

    double m_lastFetch = -static_cast<double>(ThrottleSeconds);
    SceneSubscriptions m_subscriptions;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace delve
