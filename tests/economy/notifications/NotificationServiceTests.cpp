// Scheduling through the phone's notifications and cancelling what the preferences remember.

#include "economy/notifications/NotificationService.h"

#include <gtest/gtest.h>

#include "platform/io/Log.h"
#include "tests/economy/notifications/NotificationTestSupport.h"

namespace delve {
namespace {

// Ticks are 100 ns long here, 10,000,000 to the second, so 60 * kSecond is a minute, or
// 600,000,000 ticks.
constexpr std::int64_t kSecond = 10'000'000;

using NotificationServiceTest = testing::NotificationTest;

TEST_F(NotificationServiceTest, SchedulesEachMessageUnderItsPosition) {
    Data().NotificationDecision.Value(true);
    NotificationService::Instance().SetLocalNotifications(
        {{60 * kSecond, "first"}, {3600 * kSecond, "second"}});
    const auto& calls = phone.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].id, 0);
    EXPECT_EQ(calls[0].title, "Idle Quillmere Empire");
    EXPECT_EQ(calls[0].body, "first");
    // The message carries a delay and the phone gets an absolute time. The equality is exact, so
    // the test relies on the headless clock standing still between scheduling and this check.
    EXPECT_EQ(calls[0].fireTicks, Now() + 60 * kSecond);
    EXPECT_EQ(calls[1].id, 1);
    // The preference stores the absolute fire time as decimal text, not the delay, which lets a
    // later cancel tell pending messages from past ones.
    EXPECT_EQ(Prefs().GetString("NTS_0"), std::to_string(Now() + 60 * kSecond));
    EXPECT_EQ(Prefs().GetString("NTS_1"), std::to_string(Now() + 3600 * kSecond));
    EXPECT_EQ(phone.Find(1)->channel, "default");
}

TEST_F(NotificationServiceTest, NothingIsScheduledWithoutThePlayersDecision) {
    // The decision gates both the phone call and the stored key.
    // RequestPermissionForNotifications, called further down, turns it to true.
    Data().NotificationDecision.Value(false);
    NotificationService::Instance().SetLocalNotifications({{60 * kSecond, "first"}});
    EXPECT_TRUE(phone.Calls().empty());
    EXPECT_FALSE(Prefs().HasKey("NTS_0"));
    NotificationService::Instance().RequestPermissionForNotifications();
    EXPECT_TRUE(Data().NotificationDecision.Value());
}

TEST_F(NotificationServiceTest, MessagesPastTheLastIdentifierAreNotScheduled) {
    Data().NotificationDecision.Value(true);
    // Positions run from 0 to 31 but identifiers end at 29, so the last two messages are dropped
    // with a log entry and the first 30 are still scheduled.
    std::vector<NotificationMessage> messages(32, NotificationMessage{kSecond * 100, "x"});
    io::LogCapture log;
    NotificationService::Instance().SetLocalNotifications(messages);
    EXPECT_EQ(phone.Pending().size(), 30u);
    EXPECT_FALSE(Prefs().HasKey("NTS_30"));
    EXPECT_FALSE(log.Records().empty());
}

TEST_F(NotificationServiceTest, CancelReachesOnlyFutureOnesAndForgetsEveryKey) {
    // Read once, so that the one-second margins in the rows are measured from the same moment.
    const std::int64_t now = Now();
    struct Case {
        int id;
        std::string stored;
        bool cancelled;
    };
    // Each row stores a value under its identifier. "0" is a tick count long past and the
    // unreadable text gives no time, so neither leads to a cancel, yet both keys must go. 29 is
    // the highest identifier in use.
    const std::vector<Case> cases = {
        {0, std::to_string(now + kSecond), true},
        {1, std::to_string(now - kSecond), false},  // already shown
        {2, "0", false},
        {3, "not a number", false},
        {29, std::to_string(now + 100 * kSecond), true},
    };
    for (const Case& c : cases) Prefs().SetString(NotificationService::Key(c.id), c.stored);
    Prefs().SetString("NTS_30", std::to_string(now + kSecond));  // beyond the identifiers
    NotificationService::Instance().CancelLocalNotifications();

    std::vector<int> cancelled;
    // Calls() records several kinds of call, so the cancels are picked out here; their order
    // matters in the comparison below.
    for (const auto& call : phone.Calls()) {
        if (call.kind == sdk::LocalNotificationsLocal::CallKind::Cancel)
            cancelled.push_back(call.id);
    }
    EXPECT_EQ(cancelled, (std::vector<int>{0, 29}));
    EXPECT_EQ(phone.Calls().back().kind, sdk::LocalNotificationsLocal::CallKind::ClearShown);
    for (const Case& c : cases)
        EXPECT_FALSE(Prefs().HasKey(NotificationService::Key(c.id))) << c.id;
    // This key held a future time and still survives, which shows that the sweep stops after
    // identifier 29.
    EXPECT_TRUE(Prefs().HasKey("NTS_30"));
}

TEST_F(NotificationServiceTest, ANewProcessCancelsWhatAnEarlierOneScheduled) {
    Data().NotificationDecision.Value(true);
    NotificationService::Instance().SetLocalNotifications({{600 * kSecond, "later"}});
    // Dropping the singleton loses what it held in memory, while the phone object keeps its
    // pending message as a real phone would. The new instance can find the message only through
    // the stored NTS_0 key.
    NotificationService::DestroyInstanceForTests();
    app::Application::Instance().SetPersistentDataPath(folder.Path().string());  // reopen
    EXPECT_TRUE(Prefs().HasKey("NTS_0"));
    NotificationService::Instance().CancelLocalNotifications();
    EXPECT_TRUE(phone.Pending().empty());
    EXPECT_FALSE(Prefs().HasKey("NTS_0"));
}

}  // namespace
}  // namespace delve
