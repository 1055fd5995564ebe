/*
 * Moves whole-file writes off the calling thread: contents queue up under one mutex, a single
 * background thread takes them in batches, and the results travel back through a main-thread
 * queue. Sequence numbers gate the hand-over: Write stamps each content, Release raises the
 * released mark, and Run takes just what lies at or below it. Both threads work on one Shared
 * state, which posted calls reach through a weak pointer. Results gather in `ended` until Deliver
 * runs their completions with the mutex free.
 */
#include "platform/app/FileWriter.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"

namespace delve::app {
namespace {

// One content handed over, with the completions it answers: its own, and those of the contents
// it replaced (superseded).
struct Job {
    // Write counts up before stamping, so the first content gets 1 and a released mark of 0 lets
    // nothing through.
    std::uint64_t sequence = 0;
    std::string path;
    std::string content;
    // The bool is true for a completion inherited from a replaced content; Run copies it into
    // Outcome::superseded.
    std::vector<std::pair<FileWriter::Completion, bool>> completions;
};

// A null pointer means success. IoError has to be caught before std::exception, its base, or the
// errno would be lost.
FileWriter::Outcome OutcomeOf(const std::exception_ptr& error) {
    FileWriter::Outcome outcome;
    if (!error) {
        outcome.written = true;
        return outcome;
    }
    try {
        std::rethrow_exception(error);
    } catch (const IoError& e) {
        outcome.error = e.what();
        outcome.inputOutput = true;
        outcome.errorNumber = e.ErrorNumber();
    } catch (const std::exception& e) {
        outcome.error = e.what();
    } catch (...) {
        outcome.error = "an unknown error";
    }
    return outcome;
}

}  // namespace

struct FileWriter::Shared {
    explicit Shared(io::MainThreadQueue& q) : queue(q) {}

    io::MainThreadQueue& queue;
    // Weak, because a shared pointer to itself would keep the state alive for ever. PostToMain
    // copies it into each posted call.
    std::weak_ptr<Shared> self;

    mutable std::mutex mutex;
    std::condition_variable work;  // the thread waits for released contents or the end
    std::condition_variable idle;  // Flush waits for the writes to end
    std::deque<Job> waiting;       // in the order of hand-over, at most one per file
    std::vector<std::string> inFlight;  // the files being written
    std::uint64_t nextSequence = 0;
    std::uint64_t released = 0;  // contents up to this sequence may be taken
    int holds = 0;
    bool releasePosted = false;
    bool deliveryPosted = false;
    bool stopping = false;
    std::vector<std::pair<Completion, Outcome>> ended;
    Totals totals;
    std::thread thread;

    // The caller holds the mutex. Sequences rise from front to back, so testing the front is
    // enough: with 3 and 5 waiting and released at 4, content 3 may go and 5 stays.
    [[nodiscard]] bool Takeable() const {
        return !waiting.empty() && waiting.front().sequence <= released;
    }
    [[nodiscard]] bool NothingLeft() const { return waiting.empty() && inFlight.empty(); }

    // The frame's release takes nothing while held; a forced one (Flush, the end of the last
    // hold) always does.
    void Release(bool forced) {
        std::lock_guard lock(mutex);
        releasePosted = false;
        if (holds > 0 && !forced) return;
        released = nextSequence;
        work.notify_one();
    }

    // Posts a call of `what` on this state to the main thread; nothing when the writer is gone.
    void PostToMain(void (*what)(Shared&)) {
        queue.Post([weak = self, what] {
            if (const std::shared_ptr<Shared> alive = weak.lock()) what(*alive);
        });
    }

    std::size_t Deliver() {
        // The entries are swapped out so that completions run without the mutex and may call Write
        // themselves. Clearing deliveryPosted under the same lock makes a result that ends after
        // the swap post a new delivery.
        std::vector<std::pair<Completion, Outcome>> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(ended);
            deliveryPosted = false;
        }
        for (auto& [done, outcome] : batch) {
            try {
                done(outcome);
            } catch (const std::exception& e) {
                io::Log::Error(std::string("A file write's completion threw: ") + e.what());
            } catch (...) {
                io::Log::Error("A file write's completion threw");
            }
        }
        return batch.size();
    }

    void Run() {
        pthread_setname_np(pthread_self(), "delve-writer");
        std::unique_lock lock(mutex);
        for (;;) {
            // The destructor raises `released` along with `stopping`, so the thread drains the
            // queue before the second condition can end it.
            work.wait(lock, [this] { return Takeable() || (stopping && waiting.empty()); });
            if (!Takeable()) return;
            std::vector<Job> batch;
            while (Takeable()) {
                batch.push_back(std::move(waiting.front()));
                waiting.pop_front();
            }
            // Filled under the same lock that emptied `waiting`, so Pending and Idle never see a
            // taken content in neither list.
            for (const Job& job : batch) inFlight.push_back(job.path);
            ++totals.turns;
            // The disk work runs unlocked; otherwise Write on the main thread would block until
            // the syncs finished.
            lock.unlock();

            std::vector<Files::Replacement> replacements;
            replacements.reserve(batch.size());
            // Replacement holds a view of the content, so `batch` must stay alive and unchanged
            // until the write returns.
            for (const Job& job : batch) replacements.push_back({job.path, job.content});
            const std::vector<std::exception_ptr> errors =
                Files::WriteAtomicTogether(replacements);
            std::vector<std::pair<Completion, Outcome>> outcomes;
            std::uint64_t failures = 0;
            for (std::size_t i = 0; i < batch.size(); ++i) {
                // The errors come back in the order of the replacements, so index i belongs to the
                // same job in both lists.
                const Outcome outcome = OutcomeOf(errors[i]);
                if (!outcome.written) ++failures;
                for (auto& [done, superseded] : batch[i].completions) {
                    Outcome own = outcome;
                    own.superseded = superseded;
                    outcomes.emplace_back(std::move(done), std::move(own));
                }
            }

            lock.lock();
            totals.written += batch.size() - failures;
            totals.failed += failures;
            inFlight.clear();
            // One posted delivery serves everything in `ended`, so a second is not posted while
            // the first is still due.
            const bool post = !outcomes.empty() && !deliveryPosted;
            for (auto& entry : outcomes) ended.push_back(std::move(entry));
            if (post) {
                deliveryPosted = true;
                PostToMain([](Shared& s) { s.Deliver(); });
            }
            // The results are already in `ended` when Flush wakes, so its own Deliver finds them.
            idle.notify_all();
        }
    }
};

FileWriter::FileWriter(io::MainThreadQueue& queue) : m_shared(std::make_shared<Shared>(queue)) {
    m_shared->self = m_shared;
}

FileWriter::FileWriter() : FileWriter(io::MainThreadQueue::Instance()) {}

// Ends any hold's effect by releasing everything, then joins. The lock is given up first because
// Run needs it to finish, and the join comes before m_shared goes because the thread uses a plain
// reference to the state.
FileWriter::~FileWriter() {
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->released = m_shared->nextSequence;
        m_shared->work.notify_all();
    }
    if (m_shared->thread.joinable()) m_shared->thread.join();
}

FileWriter& FileWriter::Instance() {
    // The queue is made first so that it outlives the writer at exit.
    static FileWriter writer(io::MainThreadQueue::Instance());
    return writer;
}

void FileWriter::Write(std::string path, std::string content, Completion done) {
    Shared& s = *m_shared;
    std::lock_guard lock(s.mutex);
    // The thread starts with the first Write. It blocks on the mutex in Run until this call has
    // queued its content.
    if (!s.thread.joinable()) s.thread = std::thread([&s] { s.Run(); });
    Job job{++s.nextSequence, std::move(path), std::move(content), {}};
    // Three writes of one path before the thread takes any leave one job with completions marked
    // true, true, false, and count 3 handed over and 2 replaced. Paths are compared as text, so
    // two spellings of one file count as two files. The new job goes to the back with its new
    // sequence, which keeps the queue sorted.
    for (auto it = s.waiting.begin(); it != s.waiting.end(); ++it) {
        if (it->path != job.path) continue;
        for (auto& entry : it->completions) job.completions.emplace_back(std::move(entry.first), true);
        s.waiting.erase(it);
        ++s.totals.replaced;
        break;
    }
    if (done) job.completions.emplace_back(std::move(done), false);
    s.waiting.push_back(std::move(job));
    ++s.totals.handedOver;
    if (!s.releasePosted) {
        s.releasePosted = true;
        // The mutex is held here, so the queue must run the call later: Release locks the same
        // mutex.
        s.PostToMain([](Shared& shared) { shared.Release(false); });
    }
}

void FileWriter::Release() {
    m_shared->Release(false);
}

FileWriter::Hold::Hold(FileWriter& writer) : m_shared(writer.m_shared) {
    std::lock_guard lock(m_shared->mutex);
    ++m_shared->holds;
}

FileWriter::Hold::~Hold() {
    // Remembered past the lock's scope, since Release takes the mutex itself.
    bool last = false;
    {
        std::lock_guard lock(m_shared->mutex);
        last = --m_shared->holds == 0;
    }
    if (last) m_shared->Release(true);
}

// After a timeout the remaining writes go on in the background, and their completions come with a
// later delivery. Those that ended in time run here, on the caller's thread.
bool FileWriter::Flush(std::chrono::milliseconds timeout) {
    Shared& s = *m_shared;
    s.Release(true);
    bool done = false;
    {
        std::unique_lock lock(s.mutex);
        done = s.idle.wait_for(lock, timeout, [&s] { return s.NothingLeft(); });
    }
    s.Deliver();
    return done;
}

std::size_t FileWriter::Deliver() {
    return m_shared->Deliver();
}

// True as soon as the disk work is over, even if completions still wait for Deliver.
bool FileWriter::Idle() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->NothingLeft();
}

bool FileWriter::Pending(const std::string& path) const {
    std::lock_guard lock(m_shared->mutex);
    const auto same = [&path](const auto& p) { return p == path; };
    return std::any_of(m_shared->inFlight.begin(), m_shared->inFlight.end(), same) ||
           std::any_of(m_shared->waiting.begin(), m_shared->waiting.end(),
                       [&path](const Job& job) { return job.path == path; });
}

FileWriter::Totals FileWriter::Counts() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->totals;
}

}  // namespace delve::app
