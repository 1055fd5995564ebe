#pragma once
// Schedules the reminders of one trip to the background through the phone's local notifications
// and cancels them again. What it scheduled is remembered in the device preferences ("NTS_" + the
// identifier, holding the device-clock tick at which it fires), so a later process can still
// cancel it. Nothing is scheduled while the player has not allowed notifications.

#include <cstdint>
#include <string>
#include <vector>

#include "core/lifetimes/PersistentSingleton.h"

namespace delve {

// One reminder. In the list handed to NotificationService, Delay is the time left until it shows;
// in the bundle offers kept by NotificationRunner it is the absolute server time (100-ns ticks).
struct NotificationMessage {
    std::int64_t Delay = 0;
    std::string Text;
    friend bool operator==(const NotificationMessage&, const NotificationMessage&) = default;
};

class NotificationService : public PersistentSingleton<NotificationService> {
public:
    // Cancelling reaches the identifiers 0 to MaxNotifications - 1.
    static constexpr int MaxNotifications = 30;
    static constexpr const char* kTitle = "Idle Quillmere Empire";
    static constexpr const char* kKeyPrefix = "NTS_";

    // The preference key of an identifier.
    [[nodiscard]] static std::string Key(int id);

    // Schedules the messages, the one at position i with identifier i, when the player allows
    // notifications; messages past MaxNotifications are dropped with a warning, since cancelling
    // could never reach them.
    void SetLocalNotifications(const std::vector<NotificationMessage>& messages);
    // Cancels every remembered notification still to fire, forgets every remembered one and
    // clears the notifications already shown.
    void CancelLocalNotifications();
    // The permission screen's button: the player allows notifications.
    void RequestPermissionForNotifications();

private:
    friend class PersistentSingleton<NotificationService>;
    NotificationService() = default;
};

}  // namespace delve
