#pragma once
// An HTTP server on 127.0.0.1 and a free port, for tests of the clients that speak HTTP. Register
// handlers on Server() before Start(); every request it answers is recorded.

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace delve::testing {

class LoopbackServer {
public:
    struct Recorded {
        std::string method;
        std::string path;
        std::string query;  // the raw query text, without "?"
        httplib::Headers headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] httplib::Server& Server() { return m_server; }
    // Binds and starts serving on a thread of its own; returns once the server accepts.
    void Start();
    void Stop();

    [[nodiscard]] int Port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] std::vector<Recorded> Requests() const;

    // A port on which nothing listens (bound and released again), for refused connections.
    static int UnusedPort();

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = -1;
    mutable std::mutex m_mutex;
    std::vector<Recorded> m_requests;
};

}  // namespace delve::testing
