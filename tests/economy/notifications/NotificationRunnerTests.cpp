// The list of reminders built for one trip to the background, and the pause and resume hooks.

#include "economy/notifications/NotificationRunner.h"

#include <gtest/gtest.h>

#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "platform/io/Log.h"
#include "state/time/ServerTimeService.h"
#include "tests/economy/notifications/NotificationTestSupport.h"

namespace delve {
namespace {

constexpr std::int64_t kSecond = NotificationRunner::kTicksPerSecond;
// Delays are counted in ticks, so a day is 86,400 seconds times the ticks per second. The 64-bit
// type is needed for values of this size.
constexpr std::int64_t kDay = 86'400 * kSecond;

class NotificationRunnerTest : public testing::NotificationTest {
protected:
    NotificationRunnerTest() {
        // Only 1, 2, 3 and 20 of the retention texts are given. A pick of any other number falls
        // back to the built-in line, which some tests rely on.
        StringCache::Instance().Cache("texts",
                                      "Key\tEnglish\n"
                                      "LocalNotification.Drill.Notif1\tDrill one\n"
                                      "LocalNotification.Drill.Notif2\tDrill two\n"
                                      "LocalNotification.Drill.Notif3\tDrill three\n"
                                      "LocalNotification.Drill.Notif4\tDrill four\n"
                                      "TimeMachine.Notif.1\tPod one\n"
                                      "TimeMachine.Notif.2\tPod two\n"
                                      "TimeMachine.Notif.3\tPod three\n"
                                      "LocalNotification.bundle2.Notif1\tBundle a\n"
                                      "LocalNotification.bundle2.Notif2\tBundle b\n"
                                      "LocalNotification.Tournaments.Starting\tStarting\n"
                                      "LocalNotification.Tournaments.Ending\tEnding\n"
                                      "LocalNotification.Tournaments.Finished\tFinished\n"
                                      "LocalNotification.Retention.Notif1\tR1\n"
                                      "LocalNotification.Retention.Notif2\tR2\n"
                                      "LocalNotification.Retention.Notif3\tR3\n"
                                      "LocalNotification.Retention.Notif20\tR20\n");
        // The language is set before parsing so that the English column is the one in force.
        Data().Language = "English";
        LocalizationService::Instance().ParseLocalization();
    }
    // The string cache and the localisation service are shared by the process. Parsing again after
    // the clear drops these texts, so that later tests do not see them.
    ~NotificationRunnerTest() override {
        io::LogCapture log;
        StringCache::Instance().Clear();
        LocalizationService::Instance().ParseLocalization();
    }

    // The four retention picks, each the first of the pool left.
    void RetentionPicks() {
        // Index 0 is valid whatever is left in the pool, so these picks suit tests that do not
        // look at the retention texts.
        for (int i = 0; i < 4; ++i) random.PushInt(0);
    }

    static std::vector<NotificationMessage> Generate() {
        io::LogCapture log;  // the retention keys the table lacks
        return NotificationRunner::Instance().GenerateLocalNotifications();
    }
};

TEST_F(NotificationRunnerTest, NothingRunningGivesOnlyTheFourRetentionReminders) {
    Data().DrillTimeStamp.Value(0);
    Data().GamblingTimeStamp.Value(0);
    // The pool starts with 20 entries, so index 19 is the last one. It is then removed, and each
    // following 0 takes the lowest number still left.
    random.PushInt(19);  // "Notif20"
    random.PushInt(0);   // "Notif1"
    random.PushInt(0);   // "Notif2"
    random.PushInt(0);   // "Notif3"
    const auto list = Generate();
    ASSERT_EQ(list.size(), 4u);
    // The delays are fixed by position, at 1, 3, 7 and 30 days. Only the text is random.
    EXPECT_EQ(list[0], (NotificationMessage{1 * kDay, "R20"}));
    EXPECT_EQ(list[1], (NotificationMessage{3 * kDay, "R1"}));
    EXPECT_EQ(list[2], (NotificationMessage{7 * kDay, "R2"}));
    EXPECT_EQ(list[3], (NotificationMessage{30 * kDay, "R3"}));
    // Each pick draws from the pool left after the earlier ones.
    ASSERT_EQ(random.IntRanges().size(), 4u);
    // The upper bound drops by one with each pick, 20, 19, 18 and 17, so no text can come up twice
    // in one list.
    EXPECT_EQ(random.IntRanges()[0].maxExclusive, 20);
    EXPECT_EQ(random.IntRanges()[3].maxExclusive, 17);
}

TEST_F(NotificationRunnerTest, MissingRetentionTextsFallBackToTheBuiltInLine) {
    // Index 5 taken four times from the shrinking pool gives numbers 6, 7, 8 and 9, none of which
    // has a text in the table.
    random.PushInt(5);
    random.PushInt(5);
    random.PushInt(5);
    random.PushInt(5);
    for (const auto& message : Generate()) {
        EXPECT_EQ(message.Text, "Your miners are waiting for you.");
    }
}

TEST_F(NotificationRunnerTest, DrillAndPodFollowTheirTimeStamps) {
    // The expected delays are exact, so the cases hold only if the clock stands still between this
    // reading and the one made while the list is built.
    const std::int64_t now = ServerTimeService::NowTicks();
    struct Case {
        std::int64_t drillEnd;
        std::int64_t podPlayed;
        std::vector<std::int64_t> delays;  // before the retention reminders
    };
    const int cooldown = GameSettings::Instance().GamblingCooldown;
    // The drill stamp is an end time, while the pod stamp is the time of the last play, to which
    // the cooldown is added. A pod played 3600 s ago is therefore due in cooldown - 3600 s. A
    // reminder needs more than one second to go: 1 s gives none and 2 s gives one.
    const std::vector<Case> cases = {
        {now + 3600 * kSecond, now - 3600 * kSecond, {3600 * kSecond, (cooldown - 3600) * kSecond}},
        {now + kSecond, now - cooldown * kSecond + kSecond, {}},  // both exactly 1 s: none
        {now + 2 * kSecond, now - cooldown * kSecond - 60 * kSecond, {2 * kSecond}},
        {now - 10 * kSecond, now, {cooldown * kSecond}},  // a drill already done
    };
    for (const Case& c : cases) {
        Data().DrillTimeStamp.Value(c.drillEnd);
        Data().GamblingTimeStamp.Value(c.podPlayed);
        // Two picks are queued for every case, though some need one or none. Leftovers shift the
        // later picks, which does no harm because only delays and the list size are compared.
        random.PushInt(1);  // drill or pod text
        random.PushInt(2);
        RetentionPicks();
        const auto list = Generate();
        ASSERT_EQ(list.size(), c.delays.size() + 4) << c.drillEnd - now;
        // Drill comes before pod, and both come before the four retention reminders, so the
        // leading entries line up with the expected delays.
        for (std::size_t i = 0; i < c.delays.size(); ++i) {
            EXPECT_EQ(list[i].Delay, c.delays[i]) << i;
        }
        while (!random.Exhausted()) random.Range(0, 2);  // drop unused picks
    }
}

TEST_F(NotificationRunnerTest, DrillAndPodTextsArePickedFromTheirFamilies) {
    const std::int64_t now = ServerTimeService::NowTicks();
    Data().DrillTimeStamp.Value(now + 100 * kSecond);
    Data().GamblingTimeStamp.Value(now);
    // The picks are counted from zero and drawn in list order, drill first: 3 gives the fourth
    // drill text and 1 the second pod text.
    random.PushInt(3);
    random.PushInt(1);
    RetentionPicks();
    const auto list = Generate();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].Text, "Drill four");
    EXPECT_EQ(list[1].Text, "Pod two");
    // The bounds equal the number of texts in each family, four for the drill and three for the
    // pod.
    EXPECT_EQ(random.IntRanges()[0].maxExclusive, 4);
    EXPECT_EQ(random.IntRanges()[1].maxExclusive, 3);
}

TEST_F(NotificationRunnerTest, BundleOffersKeepOnlyThoseMoreThanTenMinutesAway) {
    const std::int64_t now = ServerTimeService::NowTicks();
    auto& runner = NotificationRunner::Instance();
    random.PushInt(1);
    // The offer's time is passed as an absolute tick count and kept that way. It becomes a delay
    // only when the list is generated, since the trip to the background may come much later.
    runner.CreateBundleNotification(true, now + 3600 * kSecond, IAPProductEnum::bundle2);
    random.PushInt(0);
    // With false the earlier offer stays and this one is added. At exactly 600 s it is still
    // stored, but the list leaves it out, because the limit is more than ten minutes.
    runner.CreateBundleNotification(false, now + 600 * kSecond, IAPProductEnum::bundle2);
    ASSERT_EQ(runner.BundleNotifications().size(), 2u);
    EXPECT_EQ(runner.BundleNotifications()[0],
              (NotificationMessage{now + 3600 * kSecond, "Bundle b"}));
    RetentionPicks();
    auto list = Generate();
    // One bundle offer has survived, followed by the four retention reminders.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], (NotificationMessage{3600 * kSecond, "Bundle b"}));

    // deleteOld drops the kept offers first; a product without texts gets the fallback.
    random.PushInt(0);
    io::LogCapture log;
    runner.CreateBundleNotification(true, now + 7200 * kSecond, IAPProductEnum::bundle5);
    ASSERT_EQ(runner.BundleNotifications().size(), 1u);
    EXPECT_EQ(runner.BundleNotifications()[0].Text, "A new offer is waiting in the shop.");
}

TEST_F(NotificationRunnerTest, TournamentMessagesFollowTheTournamentTimes) {
    struct Case {
        std::optional<TournamentTimes> times;
        std::vector<NotificationMessage> messages;
    };
    // Before the start, only a wait above 300 s gives a message: 301 does, 300 does not. While it
    // runs, "Ending" comes 900 s before the end, so 5000 gives 4100, while 1000 would leave only
    // 100 and gives none. "Finished" comes at the end but no sooner than 300 s, so 100 is raised
    // to 300.
    const std::vector<Case> cases = {
        {std::nullopt, {}},
        {TournamentTimes{false, 301.0, 0.0}, {{301 * kSecond, "Starting"}}},
        {TournamentTimes{false, 300.0, 0.0}, {}},
        {TournamentTimes{true, 0.0, 5000.0},
         {{4100 * kSecond, "Ending"}, {5000 * kSecond, "Finished"}}},
        {TournamentTimes{true, 0.0, 1000.0}, {{1000 * kSecond, "Finished"}}},
        {TournamentTimes{true, 0.0, 100.0}, {{300 * kSecond, "Finished"}}},
    };
    for (const Case& c : cases) {
        // The source refers to the loop's current case, while the runner lives on. It must be
        // replaced on each pass and cleared after the loop, or it would read a case that is gone.
        NotificationRunner::Instance().SetTournamentSource([&c] { return c.times; });
        RetentionPicks();
        auto list = Generate();
        ASSERT_EQ(list.size(), c.messages.size() + 4);
        // Tournament messages stand ahead of the retention reminders, so cutting the list to the
        // expected length drops just those four.
        list.resize(c.messages.size());
        EXPECT_EQ(list, c.messages);
    }
    // No tournament runner in the scene: no tournament message.
    NotificationRunner::Instance().SetTournamentSource({});
    RetentionPicks();
    EXPECT_EQ(Generate().size(), 4u);
}

TEST_F(NotificationRunnerTest, TableTextsAreCleanedBeforeTheyReachThePhone) {
    // A line break turns into a space, control characters and outer spaces go, and bytes that are
    // not valid UTF-8 are dropped while the text around them stays. The last case is 241 bytes
    // long. Its final character takes two bytes and is removed whole, leaving 239.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"Dig\ndeeper", "Dig deeper"},
        {"\x01\x02  ", ""},
        {"ok\xff\xfe!", "ok!"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"\xed\xa0\x80x", "x"},  // a surrogate half
        {std::string(300, 'a'), std::string(NotificationRunner::kMaxTextBytes, 'a')},
        {std::string(239, 'a') + "\xc3\xa9", std::string(239, 'a')},  // never half a character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotificationRunner::Clean(c.text), c.expected) << c.text;
    }
    // A key that the table lacks gives the caller's fallback, so a reminder does not go out with a
    // bare key as its text.
    EXPECT_EQ(NotificationRunner::SafeText("No.Such.Key", "Fallback"), "Fallback");
}

TEST_F(NotificationRunnerTest, PauseSchedulesAndResumeCancels) {
    // The decision starts as false so that the check below shows the initialisation setting it.
    Data().NotificationDecision.Value(false);
    auto& application = app::Application::Instance();
    // Starts from a known state, with the application not paused, so that the later
    // NotifyPause(true) is a real change.
    application.NotifyPause(false);
    NotificationRunner::Instance().InitializeNotifications();
    EXPECT_TRUE(Data().NotificationDecision.Value());
    NotificationRunner::Instance().InitializeNotifications();  // once per process

    // The picks must be queued before the pause, because the listener builds the list inside
    // NotifyPause.
    RetentionPicks();
    {
        io::LogCapture log;
        application.NotifyPause(true);
    }
    ASSERT_EQ(phone.Pending().size(), 4u);
    // The ids are the positions in the list, 0 to 3, and each scheduled one has its own "NTS_" key
    // in the preferences.
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(phone.Pending()[static_cast<std::size_t>(id)].id, id);
        EXPECT_TRUE(Prefs().HasKey("NTS_" + std::to_string(id)));
    }
    // Resuming takes back both halves, the pending reminders on the phone and their keys. A key
    // left behind would stand for a reminder that no longer exists.
    application.NotifyPause(false);
    EXPECT_TRUE(phone.Pending().empty());
    for (int id = 0; id < 4; ++id) EXPECT_FALSE(Prefs().HasKey("NTS_" + std::to_string(id)));
    // One listener only: a single pause schedules one list.
    std::size_t sends = 0;
    // Pending() is empty by now, so the sends are counted from the call history. Had the second
    // initialisation added another listener, its sends would push the count above four.
    for (const auto& call : phone.Calls()) {
        sends += call.kind == sdk::LocalNotificationsLocal::CallKind::Send ? 1 : 0;
    }
    EXPECT_EQ(sends, 4u);
}

}  // namespace
}  // namespace delve
