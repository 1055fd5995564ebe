#pragma once
// The reminders shown while the app is in the background: on every pause the list is rebuilt
// (bundle offers, the drill, the fortune pod, the tournament, four retention reminders) and
// handed to NotificationService; on every resume it is cancelled. Its texts come from the texts
// table only, each with a built-in English fallback; a table text is cleaned of control
// characters and bounded in length before it reaches the phone.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifetimes/PersistentSingleton.h"
#include "economy/notifications/NotificationService.h"
#include "state/enums/IAPProductEnum.h"

namespace delve {

// What the tournament runner of the scene tells about the tournaments, in seconds.
struct TournamentTimes {
    bool CurrentlyInTournament = false;
    double TimeTillTournament = 0.0;
    double TimeTillTournamentEnd = 0.0;
};

class NotificationRunner : public PersistentSingleton<NotificationRunner> {
public:
    using TournamentSource = std::function<std::optional<TournamentTimes>()>;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Longest text handed to the phone, in bytes.
    static constexpr std::size_t kMaxTextBytes = 240;

    // Once per process: every pause schedules, every resume cancels; pending notifications are
    // cancelled now and the player allows notifications from then on.
    void InitializeNotifications();
    void SetLocalNotifications();
    void CancelLocalNotifications();
    // The list of one trip to the background, with the time left of each message.
    [[nodiscard]] std::vector<NotificationMessage> GenerateLocalNotifications();
    // Keeps a bundle-offer message for `notificationTimestamp` (absolute server ticks), after
    // dropping the kept ones when `deleteOld`.
    void CreateBundleNotification(bool deleteOld, std::int64_t notificationTimestamp,
                                  IAPProductEnum bundle);
    void RequestPermissionForNotifications();

    [[nodiscard]] const std::vector<NotificationMessage>& BundleNotifications() const {
        return m_bundleNotifications;
    }

    // The tournament runner of the scene sets this while it exists, and clears it (empty) when
    // it goes; without it no tournament message is made.
    void SetTournamentSource(TournamentSource source) { m_tournament = std::move(source); }

    // The table text of the key, cleaned; `fallback` when the table has none or nothing is left.
    [[nodiscard]] static std::string SafeText(std::string_view key, std::string_view fallback);
    // Control characters become spaces, invalid UTF-8 is dropped, and the text is cut to
    // kMaxTextBytes at a character boundary.
    [[nodiscard]] static std::string Clean(std::string_view text);

    ~NotificationRunner() override;

private:
    friend class PersistentSingleton<NotificationRunner>;
    NotificationRunner() = default;

    // One text of the family picked uniformly.
    [[nodiscard]] static std::string PickText(const std::vector<std::string>& texts);

    std::vector<NotificationMessage> m_bundleNotifications;
    TournamentSource m_tournament;
    std::uint64_t m_pauseListener = 0;
};

}  // namespace delve
