#pragma once
// The writer of the data folder's files: the main thread hands over a file's whole new content and
// goes on, and one thread of the writer's own writes it with Files::WriteAtomic's steps (a
// temporary file, synced, renamed over the old one, the folder synced), so the main thread never
// waits on the disk.
//
// - What the main thread hands over in one frame is taken by the writer at the start of the next
//   (Release, through the main-thread queue), or at once by Flush. While a Hold lives, the
//   frames' releases take nothing (Flush still does), so that a file handed over several times
//   meanwhile is written once.
// - Per file the disk sees at most one write in flight and one waiting: a newer content for a
//   file replaces the one still waiting, which is then never written.
// - Files are written in the order their latest contents were handed over; what the writer takes
//   at once is written file after file, and each folder is synced once for all of them.
// - Each content's completion runs on the main thread (Deliver, through the main-thread queue, or
//   Flush) once the content is on disk or its write failed. A content that was replaced hears
//   the outcome of the one that replaced it. A failure is reported once and not tried again:
//   the next content handed over for that file is the retry.
// - Nothing handed over is dropped: the destructor writes what is still waiting before it ends
//   the thread (its completions no longer run).
//
// Write, Release, Flush and Deliver are called on the main thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace delve::io {
class MainThreadQueue;
}

namespace delve::app {

class FileWriter {
public:
    struct Shared;

    // What became of a content handed over.
    struct Outcome {
        // The content, or the newer one that replaced it, is on disk.
        bool written = false;
        // The content was replaced by a newer one for the same file while it waited; the rest of
        // the outcome is the newer one's.
        bool superseded = false;
        // Why it is not on disk, one line (empty when written).
        std::string error;
        // The error is the system's (an IoError: a full disk, no permission...), with its errno.
        bool inputOutput = false;
        int errorNumber = 0;
    };
    using Completion = std::function<void(const Outcome&)>;

    // Counts since the writer was made.
    struct Totals {
        std::uint64_t handedOver = 0;  // contents handed over
        std::uint64_t replaced = 0;    // contents replaced while they waited (never written)
        std::uint64_t written = 0;     // contents written
        std::uint64_t failed = 0;      // contents whose write failed
        std::uint64_t turns = 0;       // times the writer took contents (one folder sync each)
    };

    // How long quitting, pausing and a scene switch wait for the writer before they go on.
    static constexpr std::chrono::milliseconds kBoundedWait{2000};

    // Releases and completions go through `queue`, which the frame loop drains.
    explicit FileWriter(io::MainThreadQueue& queue);
    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The writer of the process.
    static FileWriter& Instance();

    // Hands over the whole new content of the file at `path` (its folder must exist).
    void Write(std::string path, std::string content, Completion done = {});
    // Lets the writer take everything handed over so far (nothing while held).
    void Release();

    // While it lives, what is handed over waits until the hold ends (or a Flush); holds nest.
    class Hold {
    public:
        explicit Hold(FileWriter& writer);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::shared_ptr<Shared> m_shared;
    };
    // Releases, waits until everything handed over so far is written or has failed, at most
    // `timeout`, and delivers the completions. False when the time ran out first.
    bool Flush(std::chrono::milliseconds timeout = kBoundedWait);
    // Runs the completions of the writes that ended since the last call, in the order they
    // ended; returns how many ran. A completion that throws is logged.
    std::size_t Deliver();

    // Nothing waits, nothing is in flight.
    [[nodiscard]] bool Idle() const;
    // A content for the file at `path` waits or is in flight.
    [[nodiscard]] bool Pending(const std::string& path) const;
    [[nodiscard]] Totals Counts() const;

private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace delve::app
