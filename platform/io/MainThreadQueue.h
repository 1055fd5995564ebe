#pragma once
// Hands work from other threads to the main thread. Any thread may Post; the engine calls Drain
// once per frame on the main thread, which runs what was queued, in the order it was posted.
// Work posted while a Drain runs waits for the next Drain, so a Drain always ends. Work that
// throws is logged and does not stop the rest.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace delve::io {

class MainThreadQueue {
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // The queue the engine drains every frame.
    static MainThreadQueue& Instance();

    // Thread-safe. Empty functions are ignored.
    void Post(std::function<void()> work);
    // Main thread: runs the work queued so far; returns how many ran.
    std::size_t Drain();
    // Blocks until work is queued or the time is up; true when work is waiting. For tools and
    // tests that have no frame loop.
    bool WaitForWork(std::chrono::milliseconds timeout);
    [[nodiscard]] std::size_t Pending() const;
    // True on the thread running this queue's Drain, while the queued work runs.
    [[nodiscard]] bool Draining() const;

    // True on the program's main thread: the one that started the process, which runs the
    // frames and drains the queue.
    [[nodiscard]] static bool IsMainThread();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_work;
    std::atomic<std::thread::id> m_drainingThread{};
};

}  // namespace delve::io
