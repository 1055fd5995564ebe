#pragma once
// The local-notification stand-in for tests, headless runs and the desktop. It keeps what was
// scheduled, with the moment each one fires on the device clock (engine::Clock), and records
// every call it gets. A notification whose moment has come counts as shown until it is cancelled
// or the shown ones are cleared; nothing is put on a screen.
//
// Like the phone, it keeps its schedule when the app ends: given a file, it hands the schedule to
// the file writer after every change that alters the file's text (nothing when a change leaves it
// as it was) and reads it back when made, so a new instance over the same file still knows, and
// can cancel, what an earlier one scheduled. A file that cannot be
// read as a schedule is set aside as "<file>.damaged" with a warning and the schedule starts
// empty; an entry that cannot be read is skipped with a warning; a failed write is a warning and
// the schedule in memory stays as it is.
//
// The file is one JSON object {"Notifications": [{"Id", "Title", "Body", "FireTicks",
// "Channel"}, ...]}, in identifier order, "FireTicks" as an integer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/system/LocalNotifications.h"

namespace delve::sdk {

class LocalNotificationsLocal final : public LocalNotifications {
public:
    // "local_notifications.json": the file of the process-wide stand-in in the data folder.
    static constexpr const char* kDataFolderFile = "local_notifications.json";

    // One notification the stand-in holds.
    struct Entry {
        int id = 0;
        std::string title;
        std::string body;
        std::int64_t fireTicks = 0;  // device clock, 100-ns ticks since 0001-01-01
        std::string channel;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    enum class CallKind { Send, Cancel, ClearShown };
    // One call as it was made; for Send the notification with its fire time, for Cancel the id.
    struct Call {
        CallKind kind = CallKind::Send;
        int id = 0;
        std::string title;
        std::string body;
        std::int64_t fireTicks = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // A stand-in that keeps its schedule in memory only.
    LocalNotificationsLocal() = default;
    // A stand-in that keeps its schedule in this file, reading what it holds now.
    explicit LocalNotificationsLocal(std::string storePath);

    // --- LocalNotifications -----------------------------------------------------------------
    void Send(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void ClearShown() override;

    // --- what it holds ----------------------------------------------------------------------
    // Notifications still to fire (fire time after the clock's now), in identifier order.
    [[nodiscard]] std::vector<Entry> Pending() const;
    // Notifications that have fired and were not cleared, in identifier order.
    [[nodiscard]] std::vector<Entry> Shown() const;
    // The notification of this id, scheduled or shown.
    [[nodiscard]] std::optional<Entry> Find(int id) const;
    // Every call made on this instance, oldest first.
    [[nodiscard]] const std::vector<Call>& Calls() const { return m_calls; }
    [[nodiscard]] const std::string& StorePath() const { return m_path; }

    // The file text of a schedule, and back; Parse returns the entries it could read and adds a
    // description of each problem to `problems`. Nothing when the text is no schedule at all.
    [[nodiscard]] static std::string Serialise(const std::vector<Entry>& entries);
    [[nodiscard]] static std::optional<std::vector<Entry>> Parse(
        std::string_view text, std::vector<std::string>& problems);

private:
    void Load();
    void Store();
    void Remove(int id);

    std::string m_path;            // empty: memory only
    // The text last handed to the file writer (or read); nothing once a write of it failed.
    std::shared_ptr<std::optional<std::string>> m_stored =
        std::make_shared<std::optional<std::string>>();
    std::vector<Entry> m_entries;  // by id
    std::vector<Call> m_calls;
};

}  // namespace delve::sdk
