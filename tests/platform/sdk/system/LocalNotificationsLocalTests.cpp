#include "platform/sdk/system/LocalNotificationsLocal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/engine/time/ClockScope.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/io/Log.h"
#include "tests/support/TempFolder.h"

namespace delve::sdk {
namespace {

// Delays and fire times count in ticks, ten million to a second, so a delay of 60 seconds is
// 600,000,000 ticks.
constexpr std::int64_t kSecond = 10'000'000;

// Takes the delay in seconds and converts it to ticks. The channel is left at its default, which
// the reload test expects to read back as "default".
LocalNotification Note(int id, std::int64_t delaySeconds, std::string body = "body") {
    LocalNotification n;
    n.id = id;
    n.delayTicks = delaySeconds * kSecond;
    n.title = "Title";
    n.body = std::move(body);
    return n;
}

// Keeps the order of the entries, so comparing the result checks the order of the schedule as well
// as its content.
std::vector<int> Ids(const std::vector<LocalNotificationsLocal::Entry>& entries) {
    std::vector<int> ids;
    for (const auto& e : entries) ids.push_back(e.id);
    return ids;
}

// The stand-in on a manual device clock, over a schedule file in a fresh folder.
class LocalNotificationsLocalTest : public ::testing::Test {
protected:
    [[nodiscard]] std::string StorePath() const { return folder / "notifications.json"; }
    [[nodiscard]] std::int64_t Now() const { return clock.UtcNowTicks(); }

    // The order of these members matters: scope refers to clock, so clock is built before it and
    // destroyed after it. log captures from the start of each test, which lets a test assert that
    // nothing at all was logged.
    engine::ManualClock clock{engine::ManualClock::kDefaultStartTicks, false};
    engine::ClockScope scope{clock};
    testing::TempFolder folder;
    io::LogCapture log;
};

TEST_F(LocalNotificationsLocalTest, RecordsWhatIsScheduledAndCancelledWithFireTimes) {
    LocalNotificationsLocal notes;
    // The clock stands still until a test advances it, so this one reading is the base for both
    // expected fire times.
    const std::int64_t start = Now();
    notes.Send(Note(0, 60, "drill"));
    notes.Send(Note(3, 86'400, "retention"));
    notes.Cancel(0);
    notes.Cancel(7);  // nothing under that id: recorded all the same
    notes.ClearShown();

    using Kind = LocalNotificationsLocal::CallKind;
    // A Send carries its text and the absolute fire time, here start plus the delay. A Cancel
    // carries just the id, and ClearShown leaves every field at zero or empty.
    const std::vector<LocalNotificationsLocal::Call> expected = {
        {Kind::Send, 0, "Title", "drill", start + 60 * kSecond},
        {Kind::Send, 3, "Title", "retention", start + 86'400 * kSecond},
        {Kind::Cancel, 0, "", "", 0},
        {Kind::Cancel, 7, "", "", 0},
        {Kind::ClearShown, 0, "", "", 0},
    };
    EXPECT_EQ(notes.Calls(), expected);
    EXPECT_EQ(Ids(notes.Pending()), std::vector<int>{3});
    EXPECT_FALSE(notes.Find(0).has_value());
}

TEST_F(LocalNotificationsLocalTest, ANotificationShowsAtItsTimeUntilClearedOrCancelled) {
    LocalNotificationsLocal notes;
    notes.Send(Note(1, 10));
    notes.Send(Note(2, 20));
    notes.Send(Note(4, 30));
    clock.Advance(10.0);  // exactly its time: shown
    EXPECT_EQ(Ids(notes.Shown()), std::vector<int>{1});
    EXPECT_EQ(Ids(notes.Pending()), (std::vector<int>{2, 4}));
    // The clock is now at 20 seconds, so id 2 has just become shown and the cancel below hits a
    // shown notification. Id 4 is due at 30 and stays pending throughout.
    clock.Advance(10.0);
    notes.Cancel(2);  // a shown one goes too
    EXPECT_EQ(Ids(notes.Shown()), std::vector<int>{1});
    notes.ClearShown();
    EXPECT_TRUE(notes.Shown().empty());
    EXPECT_EQ(Ids(notes.Pending()), std::vector<int>{4}) << "clearing keeps the scheduled ones";
}

TEST_F(LocalNotificationsLocalTest, SchedulingAnIdAgainReplacesIt) {
    LocalNotificationsLocal notes;
    notes.Send(Note(5, 10, "old"));
    notes.Send(Note(5, 90, "new"));
    // One entry per id: the second Send takes over both the text and the fire time, so nothing is
    // left to show at 10 seconds.
    ASSERT_EQ(notes.Pending().size(), 1u);
    EXPECT_EQ(notes.Pending()[0].body, "new");
    EXPECT_EQ(notes.Pending()[0].fireTicks, Now() + 90 * kSecond);
}

TEST_F(LocalNotificationsLocalTest, FireTimesHoldAtTheEndsOfTheTickRange) {
    LocalNotificationsLocal notes;
    LocalNotification far = Note(0, 0);
    far.delayTicks = std::numeric_limits<std::int64_t>::max();
    LocalNotification past = Note(1, 0);
    past.delayTicks = std::numeric_limits<std::int64_t>::min();
    notes.Send(far);
    notes.Send(past);
    // Now plus the largest delay would overflow a signed 64-bit value, so the fire time is held at
    // the maximum instead of wrapping round into the past.
    EXPECT_EQ(notes.Find(0)->fireTicks, std::numeric_limits<std::int64_t>::max());
    // Adding the smallest delay to a positive now stays in range, so the exact sum is expected
    // here. It lies far before now, which makes the notification shown at once.
    EXPECT_EQ(notes.Find(1)->fireTicks, Now() + std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Ids(notes.Shown()), std::vector<int>{1});
}

TEST_F(LocalNotificationsLocalTest, ANewInstanceOverTheSameFileKnowsAndCancelsTheSchedule) {
    {
        LocalNotificationsLocal first(StorePath());
        // The quotes and the line break have to survive being escaped in the JSON file and parsed
        // back.
        first.Send(Note(2, 600, "tournament \"ends\"\n soon"));
        first.Send(Note(0, 3'600, "drill"));
        first.Send(Note(1, 7'200, "pod"));
        first.Cancel(1);
    }
    LocalNotificationsLocal second(StorePath());
    EXPECT_TRUE(second.Calls().empty()) << "calls are of one instance";
    // The entries come back ordered by id, not in the order they were sent, which was 2, 0, 1. Id
    // 1 is gone because its cancel reached the file too.
    ASSERT_EQ(Ids(second.Pending()), (std::vector<int>{0, 2}));
    EXPECT_EQ(second.Find(2)->body, "tournament \"ends\"\n soon");
    EXPECT_EQ(second.Find(0)->fireTicks, Now() + 3'600 * kSecond);
    EXPECT_EQ(second.Find(0)->channel, "default");
    // The second instance never sent these two; it can cancel them because it loaded them from the
    // file, and the third instance proves that the cancels were stored.
    second.Cancel(0);
    second.Cancel(2);

    LocalNotificationsLocal third(StorePath());
    EXPECT_TRUE(third.Pending().empty());
    // Covers every start above, including the first one without a file and the last one over an
    // emptied schedule: neither counts as a problem worth logging.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(LocalNotificationsLocalTest, ADamagedScheduleIsSetAsideAndTheScheduleStartsEmpty) {
    // In turn: no text at all, broken JSON, a root that is not an object, a list member of the
    // wrong type and an object without the list member.
    const std::vector<std::string> damaged = {"", "{not json", "[]", R"({"Notifications": 3})",
                                              R"({"Other": []})"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // The capture and the folder are shared by all rounds, so both the messages and the
        // set-aside copy of the previous round are removed first. Otherwise the count of one
        // warning and the copy compared below could come from an earlier text.
        log.Clear();
        app::Files::Delete(StorePath() + ".damaged");
        app::Files::WriteAtomic(StorePath(), text);
        LocalNotificationsLocal notes(StorePath());
        EXPECT_TRUE(notes.Pending().empty());
        EXPECT_EQ(app::Files::Read(StorePath() + ".damaged"), text) << "nothing is lost";
        EXPECT_FALSE(app::Files::Exists(StorePath()));
        EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 1u);
        // After the damaged file is set aside, the same instance can store again under the
        // original path, as the fresh instance on the next line confirms.
        notes.Send(Note(0, 10));
        EXPECT_EQ(Ids(LocalNotificationsLocal(StorePath()).Pending()), std::vector<int>{0});
    }
}

TEST_F(LocalNotificationsLocalTest, UnreadableEntriesAreSkippedAndTheOthersKept) {
    // Two of the eight entries are usable. The six problems are a negative id, a fractional id, a
    // fire time given as a string, a title given as a number, a second entry for id 4 and an
    // element that is not an object.
    const std::string text = R"({"Notifications": [
        {"Id": 4, "Title": "t", "Body": "kept", "FireTicks": 700000000000000000, "Channel": "c"},
        {"Id": -1, "Title": "t", "Body": "b", "FireTicks": 1, "Channel": "c"},
        {"Id": 1.5, "Title": "t", "Body": "b", "FireTicks": 1, "Channel": "c"},
        {"Id": 2, "Title": "t", "Body": "b", "FireTicks": "1", "Channel": "c"},
        {"Id": 3, "Title": 7, "Body": "b", "FireTicks": 1, "Channel": "c"},
        {"Id": 4, "Title": "t", "Body": "again", "FireTicks": 1, "Channel": "c"},
        "entry",
        {"Id": 0, "Title": "t", "Body": "also kept", "FireTicks": 1, "Channel": "c"}]})";
    std::vector<std::string> problems;
    const auto entries = LocalNotificationsLocal::Parse(text, problems);
    ASSERT_TRUE(entries.has_value());
    // The result is sorted by id although 4 comes first in the text, so index 1 is id 4. Its body
    // "kept" shows that the first entry of a repeated id wins.
    EXPECT_EQ(Ids(*entries), (std::vector<int>{0, 4}));
    EXPECT_EQ((*entries)[1].body, "kept");
    EXPECT_EQ((*entries)[1].fireTicks, 700'000'000'000'000'000);
    EXPECT_EQ(problems.size(), 6u);
}

TEST_F(LocalNotificationsLocalTest, AFailedWriteIsAWarningAndTheNextChangeWritesAgain) {
    LocalNotificationsLocal notes(StorePath());
    // The hook answers each step of a file write with an error number, and 0 lets the step go on.
    // Just the Write step fails here.
    auto previous = app::Files::SetFailureHook([](app::Files::WriteStep step, const std::string&) {
        return step == app::Files::WriteStep::Write ? 28 /* ENOSPC */ : 0;
    });
    notes.Send(Note(0, 10));
    // The write is done by the FileWriter, so it has to be flushed while the hook is still
    // installed; if the hook were removed first, the write might succeed.
    ASSERT_TRUE(app::FileWriter::Instance().Flush());
    app::Files::SetFailureHook(previous);
    // The failed write costs the file but not the schedule in memory.
    EXPECT_EQ(Ids(notes.Pending()), std::vector<int>{0});
    EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(app::Files::Exists(StorePath()));
    // The same schedule again: the file does not hold it, so it is written.
    notes.Send(Note(0, 10));
    EXPECT_EQ(Ids(LocalNotificationsLocal(StorePath()).Pending()), std::vector<int>{0});
}

TEST_F(LocalNotificationsLocalTest, TheFileIsWrittenOnlyWhenItsTextChanges) {
    // One change applied to a schedule that holds id 0 at 60 seconds, with whether it should cause
    // a write. The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* change;
        void (*apply)(LocalNotificationsLocal&);
        bool writes;
    };
    // Sending the same notification again gives the same text because the clock has not moved: the
    // fire time is again now plus 60 seconds.
    const Case cases[] = {
        {"the same notification again", [](LocalNotificationsLocal& n) { n.Send(Note(0, 60)); },
         false},
        {"a cancel of an unknown id", [](LocalNotificationsLocal& n) { n.Cancel(5); }, false},
        {"a clear with nothing shown", [](LocalNotificationsLocal& n) { n.ClearShown(); }, false},
        {"another notification", [](LocalNotificationsLocal& n) { n.Send(Note(1, 60)); }, true},
        {"a new text for a notification",
         [](LocalNotificationsLocal& n) { n.Send(Note(0, 60, "other")); }, true},
        {"a cancel of a scheduled one", [](LocalNotificationsLocal& n) { n.Cancel(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Every case starts without a file, so that what the previous case stored is not loaded by
        // first.
        app::Files::Delete(StorePath());
        {
            LocalNotificationsLocal first(StorePath());
            first.Send(Note(0, 60));
        }
        // A new instance knows what the file holds, as the next start of the app does.
        LocalNotificationsLocal notes(StorePath());
        // The writer and its counters are shared by the whole process, so the difference is
        // checked. It is read after notes is built, which keeps the write made by first out of it.
        const auto before = app::FileWriter::Instance().Counts().handedOver;
        c.apply(notes);
        EXPECT_EQ(app::FileWriter::Instance().Counts().handedOver - before, c.writes ? 1u : 0u);
        // Whether or not a write was made, the file has to match the schedule in memory; a change
        // skipped by mistake would show up here.
        EXPECT_EQ(LocalNotificationsLocal(StorePath()).Pending(), notes.Pending());
    }
}

}  // namespace
}  // namespace delve::sdk
