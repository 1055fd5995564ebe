#pragma once
// A TCP listener on 127.0.0.1 and a free port that accepts every connection, reads what comes
// and never answers: a server that has taken the request and stalls. It counts the connections
// it accepted. Its thread wakes at least every 50 ms and stops when the object goes.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace delve::testing {

class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    [[nodiscard]] int Port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] int Connections() const { return m_connections; }
    // True once at least `count` connections were accepted within `limit`.
    bool WaitForConnections(int count, std::chrono::milliseconds limit) const;

private:
    void Serve();

    int m_listener = -1;
    int m_port = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::vector<int> m_clients;  // the serving thread's own
    std::thread m_thread;
};

}  // namespace delve::testing
