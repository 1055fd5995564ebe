/*
 * Runs an httplib server on a thread of its own and keeps a copy of each request it has answered.
 * Start binds the port before the thread begins, so Port and BaseUrl are valid once it returns.
 * The server's threads append to the record while the test reads it, so m_mutex guards both sides.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace delve::testing {

LoopbackServer::LoopbackServer() {
    // Runs after the handler and before the answer goes out, so a client sees its request recorded.
    m_server.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        Recorded r;
        r.method = req.method;
        r.path = req.path;
        // The target still carries the query: "/me?fields=id" is recorded with the query
        // "fields=id", and a target without "?" leaves it empty.
        const std::size_t q = req.target.find('?');
        if (q != std::string::npos) r.query = req.target.substr(q + 1);
        r.headers = req.headers;
        r.body = req.body;
        std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(r));
    });
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined first.
LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("LoopbackServer: cannot bind a port");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // The wait is bounded, so a server that never comes up cannot hang the test here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LoopbackServer::Stop() {
    // After the join the thread is no longer joinable, so a second Stop, or one without a Start,
    // does nothing.
    if (m_thread.joinable()) {
        m_server.stop();
        m_thread.join();
    }
}

std::string LoopbackServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::vector<LoopbackServer::Recorded> LoopbackServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int LoopbackServer::UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("LoopbackServer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    // Checked after the close, so the socket is not leaked when this throws.
    if (port <= 0) throw std::runtime_error("LoopbackServer: cannot find a free port");
    return port;
}

}  // namespace delve::testing
