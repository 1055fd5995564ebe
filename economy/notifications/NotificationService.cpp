/*
 * Passes a reminder list to the phone and keeps a matching record in the preferences.
 * SetLocalNotifications uses the list position as identifier and stores the fire time under its
 * key; CancelLocalNotifications walks the identifiers, reads those times back and removes them.
 * Both sides must use the same clock and the same keys, or a pending reminder would be taken for
 * one already fired.
 */
#include "economy/notifications/NotificationService.h"

#include <charconv>

#include "platform/app/Application.h"
#include "platform/engine/time/Clock.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/LocalNotifications.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

// The fire time stored under a key; 0 for a missing key or a value that is no whole number.
std::int64_t StoredFireTicks(const app::Prefs& prefs, const std::string& key) {
    // The default "0" makes a missing key parse like a stored 0. Digits followed by other
    // characters also give 0, since the whole text has to be consumed.
    const std::string text = prefs.GetString(key, "0");
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

// A delay may arrive already clamped to INT64_MAX, and adding the present time to it would
// overflow.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

}  // namespace

std::string NotificationService::Key(int id) {
    return kKeyPrefix + std::to_string(id);
}

void NotificationService::SetLocalNotifications(const std::vector<NotificationMessage>& messages) {
    if (!PlayerData::Instance().NotificationDecision.Value()) return;
    auto& prefs = app::Application::Instance().PlayerPrefs();
    // Device time, not server time, because the stored tick is later compared with this same
    // clock.
    const std::int64_t now = engine::Clock::Current().UtcNowTicks();
    auto& notifications = sdk::LocalNotifications::Current();
    const int count = static_cast<int>(messages.size());
    if (count > MaxNotifications) {
        io::Log::Warning("Local notifications: " + std::to_string(count - MaxNotifications) +
                         " message(s) past the last identifier were not scheduled");
    }
    // Stops at MaxNotifications, so each identifier sent stays within the range that cancelling
    // walks.
    for (int id = 0; id < count && id < MaxNotifications; ++id) {
        const NotificationMessage& message = messages[static_cast<std::size_t>(id)];
        prefs.SetString(Key(id), std::to_string(SaturatingAdd(now, message.Delay)));
        sdk::LocalNotification notification;
        notification.id = id;
        notification.delayTicks = message.Delay;
        notification.title = kTitle;
        notification.body = message.Text;
        notification.background = {0, 0, 0, 255};
        notification.sound = true;
        notification.vibrate = true;
        notification.lights = true;
        notification.bigIcon = "";
        notification.soundName = "";
        notification.channel = "default";
        notifications.Send(notification);
    }
    // One save for the whole list rather than one per message.
    prefs.TrySave();
}

void NotificationService::CancelLocalNotifications() {
    auto& prefs = app::Application::Instance().PlayerPrefs();
    const std::int64_t now = engine::Clock::Current().UtcNowTicks();
    auto& notifications = sdk::LocalNotifications::Current();
    bool changed = false;
    // Walks the full range and not the length of the last list, which a new process does not know.
    for (int id = 0; id < MaxNotifications; ++id) {
        const std::string key = Key(id);
        const std::int64_t fireTicks = StoredFireTicks(prefs, key);
        // A reminder whose time has passed needs no cancelling; ClearShown below deals with those
        // on display.
        if (fireTicks > now) notifications.Cancel(id);
        if (fireTicks > 0 || prefs.HasKey(key)) {
            // A value that is no fire time is forgotten as well: it could never be cancelled.
            prefs.DeleteKey(key);
            changed = true;
        }
    }
    notifications.ClearShown();
    // With nothing removed, a resume writes nothing to storage.
    if (changed) prefs.TrySave();
}

void NotificationService::RequestPermissionForNotifications() {
    PlayerData::Instance().NotificationDecision.Value(true);
}

}  // namespace delve
