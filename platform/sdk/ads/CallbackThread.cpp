/*
 * Runs callbacks one at a time on a thread started on demand, while the caller blocks. Call and
 * Run share one mutex and one condition variable: Call publishes a pointer to its callback, Run
 * executes it unlocked, then clears the pointer and raises the done count that Call waits for.
 */
#include "platform/sdk/ads/CallbackThread.h"

#include <exception>
#include <utility>

#include "platform/io/Log.h"

namespace delve::sdk {

CallbackThread::CallbackThread(std::string name) : m_name(std::move(name)) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

std::thread::id CallbackThread::Id() const {
    std::lock_guard lock(m_mutex);
    return m_id;
}

void CallbackThread::Call(const std::function<void()>& callback) {
    if (!callback) return;
    std::unique_lock lock(m_mutex);
    // The thread would wait forever for itself to take the work, so a nested call runs directly,
    // unlocked.
    if (m_thread.joinable() && std::this_thread::get_id() == m_id) {
        lock.unlock();
        callback();
        return;
    }
    if (!m_thread.joinable()) {
        // Run needs the mutex held here, so m_id is set before the first callback runs.
        m_thread = std::thread([this] { Run(); });
        m_id = m_thread.get_id();
    }
    // One callback at a time: a second caller waits for the first to be taken.
    m_changed.wait(lock, [this] { return m_work == nullptr || m_stop; });
    if (m_stop) return;
    m_work = &callback;
    // With m_done at 4 this waits for 5; later callers may raise it further before this one wakes,
    // hence >=.
    const std::uint64_t ticket = m_done + 1;
    m_changed.notify_all();
    m_changed.wait(lock, [this, ticket] { return m_done >= ticket; });
}

void CallbackThread::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_work != nullptr || m_stop; });
        if (m_work == nullptr) return;  // stopping with nothing to run
        const std::function<void()>* work = m_work;
        lock.unlock();
        try {
            (*work)();
        } catch (const std::exception& e) {
            io::Log::Error(m_name + ": a callback threw: " + e.what());
        } catch (...) {
            io::Log::Error(m_name + ": a callback threw");
        }
        lock.lock();
        m_work = nullptr;
        ++m_done;
        m_changed.notify_all();
    }
}

}  // namespace delve::sdk
