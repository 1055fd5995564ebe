#include "platform/io/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/io/Log.h"

namespace delve::io {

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
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThreadQueue: queued work threw: ") + e.what());
        } catch (...) {
            Log::Error("MainThreadQueue: queued work threw");
        }
    }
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

}  // namespace delve::io
