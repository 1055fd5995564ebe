#pragma once
// The phone's local notifications: the app schedules a message by identifier to show after a
// delay, even while it is in the background or not running; it can cancel one by identifier and
// clear the notifications already shown. Scheduling an identifier again replaces what it held.
// The game reaches them through LocalNotifications::Current(), so tests and headless runs install
// a stand-in (LocalNotificationsLocal).

#include <cstdint>
#include <string>
#include <vector>

namespace delve::sdk {

struct NotificationColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const NotificationColour&, const NotificationColour&) = default;
};

// A button on a notification.
struct NotificationAction {
    std::string identifier;
    std::string title;
    friend bool operator==(const NotificationAction&, const NotificationAction&) = default;
};

struct LocalNotification {
    int id = 0;
    // Time until it shows, in 100-ns ticks.
    std::int64_t delayTicks = 0;
    std::string title;
    std::string body;
    NotificationColour background;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;    // empty: the app's icon
    std::string soundName;  // empty: the default sound
    std::string channel = "default";
    std::vector<NotificationAction> actions;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Schedules the notification (replacing a scheduled or shown one of the same id).
    virtual void Send(const LocalNotification& notification) = 0;
    // Cancels the notification of this id, scheduled or shown; nothing when there is none.
    virtual void Cancel(int id) = 0;
    // Removes every notification that has already shown; scheduled ones stay.
    virtual void ClearShown() = 0;

    // The notifications in use: the installed ones, else a process-wide LocalNotificationsLocal
    // that keeps its schedule in the application's data folder.
    static LocalNotifications& Current();
    // Installs notifications (not owned; they must outlive their use); nullptr restores the
    // built-in ones. Returns what was installed before (nullptr for the built-in ones).
    static LocalNotifications* SetCurrent(LocalNotifications* notifications);
};

}  // namespace delve::sdk
