#pragma once
// The thread of its own on which a network library calls back. Call hands a callback to that
// thread and waits until it has run there, so what the callback hands on (to the main thread's
// queue) is in place when Call returns: the thread is the library's, the order and the frame
// in which things arrive stay those of the caller. A callback that throws is logged; Call from
// the thread itself runs the callback at once. The thread starts with the first Call and ends
// with the object.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace delve::sdk {

class CallbackThread {
public:
    explicit CallbackThread(std::string name);
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Call(const std::function<void()>& callback);

    // The thread's id once it has started; a default id before.
    [[nodiscard]] std::thread::id Id() const;

private:
    void Run();

    std::string m_name;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::function<void()>* m_work = nullptr;
    std::uint64_t m_done = 0;
    bool m_stop = false;
    std::thread m_thread;
    std::thread::id m_id;
};

}  // namespace delve::sdk
