#include "platform/io/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/io/Log.h"

namespace delve::io {
namespace {

// Set while the program starts, before any thread of its own exists.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    m_posted.notify_all();
}

std::size_t MainThreadQueue::Drain() {
    {
        // Most frames find nothing queued; a new queue (whose storage is allocated as it is
        // made) is taken only when there is work to take.
        std::lock_guard lock(m_mutex);
        if (m_work.empty()) return 0;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_work);
    }
    const std::thread::id outer = m_drainingThread.exchange(std::this_thread::get_id());
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThreadQueue: queued work threw: ") + e.what());
        } catch (...) {
            Log::Error("MainThreadQueue: queued work threw");
        }
    }
    m_drainingThread.store(outer);
    return batch.size();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_posted.wait_for(lock, timeout, [this] { return !m_work.empty(); });
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_work.size();
}

bool MainThreadQueue::Draining() const {
    return m_drainingThread.load() == std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread() {
    return std::this_thread::get_id() == kMainThread;
}

}  // namespace delve::io
