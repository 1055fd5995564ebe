/*
 * Runs a FileWriter against real files in a temporary folder and checks what reaches the disk, in
 * what order, and what each hand-over is told. A content handed over waits until a frame drains
 * the queue; then the writer's own thread opens, writes and renames, and posts the outcome back to
 * the queue for a later drain. Flush covers this whole path by itself. A probe hooked into the
 * steps of Files stops, fails or records writes, so the tests depend on known states instead of
 * sleeps.
 */
#include "platform/app/FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Files.h"
#include "platform/io/MainThreadQueue.h"
#include "tests/support/TempFolder.h"

namespace delve::app {
namespace {

using namespace std::chrono_literals;

// Stops the writer at the first step of its next write until the test lets it go, so that a
// test knows a write is in flight; records the files renamed, in order; fails chosen writes.
class DiskProbe {
public:
    // The hook is static in Files and captures this probe, so only one probe can be in use at a
    // time.
    DiskProbe() {
        Files::SetFailureHook([this](Files::WriteStep step, const std::string& path) {
            return OnStep(step, path);
        });
    }
    // A write stopped in the hook is let go first, as its thread would otherwise wait on members
    // that are about to be destroyed.
    ~DiskProbe() {
        Unblock();
        Files::SetFailureHook({});
    }

    // Clears the blocked flag as well, so that WaitUntilBlocked cannot be satisfied by an earlier
    // stop.
    void BlockNextWrite() {
        std::lock_guard lock(m_mutex);
        m_armed = true;
        m_blocked = false;
    }
    // Waits until the blocked write has begun.
    bool WaitUntilBlocked() {
        std::unique_lock lock(m_mutex);
        // The limit turns a write that never begins into a failed test instead of a hang.
        return m_changed.wait_for(lock, 20s, [this] { return m_blocked; });
    }
    void Unblock() {
        std::lock_guard lock(m_mutex);
        m_armed = false;
        m_blocked = false;
        // The test thread and the writer thread wait on the same condition variable for different
        // things, so both are woken and check their own predicate.
        m_changed.notify_all();
    }
    // Failures are keyed by the bare file name and used up by one write, so the next write of that
    // file succeeds.
    void FailNextWriteOf(const std::string& name, int error) {
        std::lock_guard lock(m_mutex);
        m_failures[name] = error;
    }
    // Returns a copy taken under the lock, since the writer's thread may be appending.
    std::vector<std::string> Renamed() {
        std::lock_guard lock(m_mutex);
        return m_renamed;
    }

private:
    // Called on the thread that does the write. Returning 0 lets the step go on; any other value
    // is the errno it fails with.
    int OnStep(Files::WriteStep step, const std::string& path) {
        const std::string name = std::filesystem::path(path).filename().string();
        std::unique_lock lock(m_mutex);
        if (step == Files::WriteStep::Open && m_armed) {
            m_blocked = true;
            m_changed.notify_all();
            // Waiting releases the mutex, so the test can still call the probe while a write is
            // stopped. Stopping at Open, ahead of the failure lookup at Write, means that a
            // failure set during the stop can still hit this very write.
            m_changed.wait(lock, [this] { return !m_armed; });
        }
        if (step == Files::WriteStep::Write) {
            if (const auto it = m_failures.find(name); it != m_failures.end()) {
                const int error = it->second;
                m_failures.erase(it);
                return error;
            }
        }
        // A write that failed at an earlier step does not get here, so the list names only
        // contents that were ready to replace their file.
        if (step == Files::WriteStep::Rename) m_renamed.push_back(name);
        return 0;
    }

    // Guards all the fields below, which the test thread and the writer's thread share.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_armed = false;
    bool m_blocked = false;
    std::map<std::string, int> m_failures;
    std::vector<std::string> m_renamed;
};

// A writer whose frames the test makes: its releases and completions go through a queue of the
// test's own, drained by Frame.
class FileWriterTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder / name; }
    // Hands over a content; its outcome is recorded under its number (0, 1, ...).
    void Hand(FileWriter& writer, const std::string& name, const std::string& content) {
        const std::size_t index = outcomes.size();
        // Stays in place if no completion arrives, so a lost one shows up in the comparison.
        outcomes.emplace_back("not told");
        // The index is captured and not a reference to the element, because later hand-overs can
        // make the vector move its elements.
        writer.Write(PathOf(name), content, [this, index](const FileWriter::Outcome& o) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            // A superseded content whose replacement failed reads as a plain failure, since its
            // own bytes or newer ones never reached the file.
            outcomes[index] = o.written ? (o.superseded ? "superseded, written" : "written")
                                        : "failed: " + o.error;
        });
    }
    // One drain runs whatever is queued, be it the release of waiting contents or completions of
    // finished writes.
    void Frame() { queue.Drain(); }
    std::string Content(const std::string& name) const {
        // Tells a missing file from an empty one.
        return Files::ReadIfExists(PathOf(name)).value_or("<none>");
    }

    // Writers are locals of the test bodies, so they end before the queue, the probe and the
    // folder they work with.
    testing::TempFolder folder;
    DiskProbe disk;
    io::MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> outcomes;
};

TEST_F(FileWriterTest, TheWritersRules) {
    enum class Do { Hand, Frame, BlockNextWrite, InFlight, Unblock, FailNextWrite, Flush };
    struct Action {
        Do what;
        std::string file = {};
        std::string content = {};
    };
    struct Case {
        const char* rule;
        std::vector<Action> actions;
        std::vector<std::string> renamed;          // files renamed into place, in order
        std::map<std::string, std::string> files;  // what the files hold at the end
        std::vector<std::string> outcomes;         // of each content handed over, in order
        // How many waiting contents gave way to a newer one for the same file.
        std::uint64_t replaced;
    };
    // The message names the failed step, the full path and the system's text for ENOSPC.
    const std::string enospc = "failed: write " + PathOf("save") + ": No space left on device";
    // In the first case A is stopped in flight, B waits and C takes B's place: two renames, one
    // replacement, and B is told it was written because C stands in for it. In the second, handing
    // over save again moves it behind prefs, so prefs is renamed first. In the last, "other"
    // occupies the writer while A and then B wait for save; the one write that follows fails, and
    // both are told so.
    const Case cases[] = {
        {"one write in flight and one waiting; a newer content replaces the waiting one",
         {{Do::BlockNextWrite},
          {Do::Hand, "save", "A"},
          {Do::Frame},
          {Do::InFlight},
          {Do::Hand, "save", "B"},
          {Do::Hand, "save", "C"},
          {Do::Frame},
          {Do::Unblock},
          {Do::Flush}},
         {"save", "save"},
         {{"save", "C"}},
         {"written", "superseded, written", "written"},
         1},
        {"what one frame hands over is written at once, each file once, in the order of the "
         "latest hand-over",
         {{Do::Hand, "save", "A"},
          {Do::Hand, "prefs", "P"},
          {Do::Hand, "save", "B"},
          {Do::Frame},
          {Do::Flush}},
         {"prefs", "save"},
         {{"save", "B"}, {"prefs", "P"}},
         {"superseded, written", "written", "written"},
         1},
        {"the save before its backup",
         {{Do::Hand, "save", "S"}, {Do::Hand, "backup", "K"}, {Do::Flush}},
         {"save", "backup"},
         {{"save", "S"}, {"backup", "K"}},
         {"written", "written"},
         0},
        {"a failed write is reported, never as written, and the next content is the retry",
         {{Do::FailNextWrite, "save"},
          {Do::Hand, "save", "A"},
          {Do::Flush},
          {Do::Hand, "save", "B"},
          {Do::Flush}},
         {"save"},
         {{"save", "B"}},
         {enospc, "written"},
         0},
        {"a failed write leaves the file as it was and fails only its own file",
         {{Do::Hand, "save", "A"},
          {Do::Flush},
          {Do::FailNextWrite, "save"},
          {Do::Hand, "save", "B"},
          {Do::Hand, "prefs", "P"},
          {Do::Flush}},
         {"save", "prefs"},
         {{"save", "A"}, {"prefs", "P"}},
         {"written", enospc, "written"},
         0},
        {"a content replaced while waiting shares the failure of the one that replaced it",
         {{Do::BlockNextWrite},
          {Do::Hand, "other", "X"},
          {Do::Frame},
          {Do::InFlight},
          {Do::Hand, "save", "A"},
          {Do::FailNextWrite, "save"},
          {Do::Hand, "save", "B"},
          {Do::Unblock},
          {Do::Flush}},
         {"other"},
         {{"other", "X"}, {"save", "<none>"}},
         {"written", enospc, enospc},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        outcomes.clear();
        // All cases share one fixture, so files left by the case before would distort the checks.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove(entry.path());
        }
        // The probe's list keeps growing across the cases, so each case compares only what was
        // added after this point.
        const std::vector<std::string> renamedBefore = disk.Renamed();
        // A new writer for each case starts its counts at zero.
        FileWriter writer(queue);
        for (const Action& a : c.actions) {
            switch (a.what) {
                case Do::Hand:
                    Hand(writer, a.file, a.content);
                    break;
                case Do::Frame:
                    Frame();
                    break;
                case Do::BlockNextWrite:
                    disk.BlockNextWrite();
                    break;
                case Do::InFlight:
                    // Makes sure that the first content has left the waiting place. Otherwise the
                    // next hand-over for the same file could replace it instead of queuing behind
                    // it.
                    ASSERT_TRUE(disk.WaitUntilBlocked());
                    break;
                case Do::Unblock:
                    disk.Unblock();
                    break;
                case Do::FailNextWrite:
                    disk.FailNextWriteOf(a.file, ENOSPC);
                    break;
                case Do::Flush:
                    // Also delivers the completions, which is why the outcomes can be compared
                    // below without another frame.
                    ASSERT_TRUE(writer.Flush(20s));
                    break;
            }
        }
        const std::vector<std::string> renamedNow = disk.Renamed();
        EXPECT_EQ(std::vector<std::string>(renamedNow.begin() + renamedBefore.size(),
                                           renamedNow.end()),
                  c.renamed);
        for (const auto& [name, content] : c.files) EXPECT_EQ(Content(name), content) << name;
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(writer.Counts().replaced, c.replaced);
        EXPECT_TRUE(writer.Idle());
        // No temporary file is left, whatever failed.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            EXPECT_FALSE(Files::IsTemporaryName(entry.path().filename().string()));
        }
    }
}

TEST_F(FileWriterTest, NothingIsTakenBeforeTheFrameEndsAndCompletionsWaitForTheMainThread) {
    FileWriter writer(queue);
    Hand(writer, "save", "A");
    // Only the frame's release lets the writer take it.
    EXPECT_TRUE(writer.Pending(PathOf("save")));
    EXPECT_FALSE(Files::Exists(PathOf("save")));
    Frame();
    // The completion is posted to the main thread once the write is done.
    while (queue.Pending() == 0) ASSERT_TRUE(queue.WaitForWork(20s));
    // The file is complete while its outcome is still untold: the write ran on the other thread,
    // but the completion waits for the next drain.
    EXPECT_EQ(Content("save"), "A");
    EXPECT_EQ(outcomes, std::vector<std::string>{"not told"});
    Frame();
    EXPECT_EQ(outcomes, std::vector<std::string>{"written"});
    EXPECT_FALSE(writer.Pending(PathOf("save")));
}

TEST_F(FileWriterTest, AHoldKeepsTheFramesFromTakingAnythingButFlushAndItsEndDo) {
    FileWriter writer(queue);
    {
        FileWriter::Hold hold(writer);
        Hand(writer, "save", "A");
        Frame();
        Hand(writer, "save", "B");
        Frame();
        EXPECT_FALSE(Files::Exists(PathOf("save")));
        // A frame ended between A and B, yet A was still waiting because of the hold, so B
        // replaced it.
        EXPECT_EQ(writer.Counts().replaced, 1u);
    }
    ASSERT_TRUE(writer.Flush(20s));
    EXPECT_EQ(Content("save"), "B");
    // A single rename shows that A never reached the disk.
    EXPECT_EQ(disk.Renamed(), std::vector<std::string>{"save"});

    FileWriter::Hold again(writer);
    Hand(writer, "save", "C");
    ASSERT_TRUE(writer.Flush(20s));  // a pause or quit does not wait for the hold's end
    EXPECT_EQ(Content("save"), "C");
}

TEST_F(FileWriterTest, AFlushThatRunsOutOfTimeSaysSoAndTheWriteGoesOn) {
    FileWriter writer(queue);
    disk.BlockNextWrite();
    Hand(writer, "save", "A");
    // No frame has run here, so the flush itself releases the content; the stop seen below proves
    // that the write began. With the write unable to finish, the flush gives up after a
    // millisecond.
    EXPECT_FALSE(writer.Flush(1ms));
    ASSERT_TRUE(disk.WaitUntilBlocked());
    EXPECT_EQ(outcomes, std::vector<std::string>{"not told"});
    disk.Unblock();
    // A second flush picks up the same write, so nothing has to be handed over again.
    EXPECT_TRUE(writer.Flush(20s));
    EXPECT_EQ(outcomes, std::vector<std::string>{"written"});
}

TEST_F(FileWriterTest, NothingHandedOverIsDroppedWhenTheWriterEnds) {
    {
        FileWriter writer(queue);
        disk.BlockNextWrite();
        Hand(writer, "save", "A");
        Frame();
        ASSERT_TRUE(disk.WaitUntilBlocked());
        Hand(writer, "prefs", "P");  // waiting, never released by a frame
        // The writer's destructor, run at the end of this block, waits for the write in flight, so
        // that must be let go before. It then also writes the content that no frame released.
        disk.Unblock();
    }
    EXPECT_EQ(Content("save"), "A");
    EXPECT_EQ(Content("prefs"), "P");
}

}  // namespace
}  // namespace delve::app
