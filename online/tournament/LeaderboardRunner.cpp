/*
 * Fetches the friend leaderboard and copies its scores into the friend records. Logins, screen
 * requests and a timer all lead to TryUpdateLeaderboards, which decides whether a fetch is due;
 * its answer is published in FriendLeaderboard, and that in turn runs WriteHighscores.
 */
#include "online/tournament/LeaderboardRunner.h"

#include <optional>
#include <string>

#include "online/backend/PlayFabService.h"
#include "online/social/FacebookAPIService.h"
#include "platform/engine/time/Time.h"
#include "platform/rx/Observable.h"
#include "state/record/PlayerData.h"
#include "state/time/ConnectivityService.h"

namespace delve {

LeaderboardRunner::LeaderboardRunner() {
    // 2. Later friend leaderboards give the friends their high scores.
    m_subscriptions.Add(FriendLeaderboard.AsObservable().Skip(1).Subscribe(&WriteHighscores));
    // 3. Each signed-in player and each trigger.
    m_subscriptions.Add(PlayFabService::Instance().LoggedOnPlayerId.Subscribe(
        [this](const std::optional<std::string>& id) {
            if (id && !id->empty()) TryUpdateLeaderboards();
        }));
    m_subscriptions.Add(LeaderboardUpdateTrigger.Subscribe([this](bool) { TryUpdateLeaderboards(); }));
    // 4. And every period of game time.
    m_subscriptions.Add(rx::Interval(static_cast<double>(RefreshInterval))
                            .Subscribe([this](std::int64_t) { TryUpdateLeaderboards(); }));
}

void LeaderboardRunner::TryUpdateLeaderboards() {
    if (PlayFabService::Instance().LinkedFacebookId.empty()) return;
    if (!ConnectivityService::InternetConnectionAvailable().Value()) return;
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // With the last fetch at 100 s, a call at 120 s is refused and one at 130 s passes. The start
    // value of -30 lets a fetch at 0 s through. Calls refused above do not move m_lastFetch, so
    // they do not delay the next one.
    if (m_lastFetch + static_cast<double>(ThrottleSeconds) > now) return;
    m_lastFetch = now;
    std::weak_ptr<int> alive = m_alive;
    PlayFabService::Instance().GetFriendLeaderboard(
        std::string(LeaderboardName),
        [this, alive](const Leaderboard& board) {
            // The token has to be tested before any member is touched, as the answer may come
            // after the runner is gone.
            if (alive.expired()) return;
            FriendLeaderboard.Value(std::make_shared<const std::vector<LeaderboardEntry>>(board.Entries));
        },
        [](const std::string&) {}, NumEntries, false, 0);
}

void LeaderboardRunner::WriteHighscores(const Rows& rows) {
    if (!rows) return;
    const auto& mapping = PlayerData::Instance().PlayFabToFBIds.Value();
    if (!mapping) return;
    FacebookAPIService& social = FacebookAPIService::Instance();
    for (const LeaderboardEntry& row : *rows) {
        // Two lookups join a row to a friend: backend player id to social id, then social id to
        // record. Rows that fail either one are skipped.
        const auto it = mapping->find(row.PlayerId.Value());
        if (it == mapping->end()) continue;
        if (FBPlayer* player = social.FBPlayers.Find(it->second)) {
            player->Highscore = row.StatValue.Value();
        }
    }
}

}  // namespace delve
