/*
 * Binds a loopback listener and runs one thread that accepts clients and discards what they send,
 * without writing anything back. The constructor binds and listens before it starts the thread, so
 * the port is known and open to connections once the object exists. The serving thread alone uses
 * the client list; it shares the stop flag and the connection count with other threads as atomics.
 */
#include "tests/support/SilentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace delve::testing {

SilentServer::SilentServer() {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0) throw std::runtime_error("SilentServer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it took.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 64) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listener);
        throw std::runtime_error("SilentServer: cannot listen on the loopback interface");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

SilentServer::~SilentServer() {
    // The thread sees the flag after its current poll, and is joined before the listener it polls
    // is closed.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    ::close(m_listener);
}

std::string SilentServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

bool SilentServer::WaitForConnections(int count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (m_connections < count) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void SilentServer::Serve() {
    char sink[4096];
    while (!m_stop) {
        std::vector<pollfd> fds;
        fds.push_back(pollfd{m_listener, POLLIN, 0});
        for (int client : m_clients) fds.push_back(pollfd{client, POLLIN, 0});
        // A timeout (0) and an error (-1) both lead back to the stop check.
        if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                m_clients.push_back(client);
                ++m_connections;
            }
        }
        // A client accepted just above has no entry in fds until the next round, and erasing from
        // m_clients does not disturb this loop.
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            // Whatever the client sends is read and dropped; a closed connection is let go.
            if (::read(fds[i].fd, sink, sizeof(sink)) <= 0) {
                ::close(fds[i].fd);
                std::erase(m_clients, fds[i].fd);
            }
        }
    }
    for (int client : m_clients) ::close(client);
    m_clients.clear();
}

}  // namespace delve::testing
