/*
 * Accepts TCP connections on a loopback port that the system picks and hands them one at a time to
 * a callback. The constructor binds, listens and learns the port before it starts the thread, so
 * `port` is valid once it returns. The loop ends on a stop request, after `kMostRequests`
 * connections or after `kMostTime`.
 */
#include "services/web/loopback.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {
namespace {

// Bounds how long an idle server takes to notice a stop request.
constexpr int kPollMilliseconds = 50;

bool readable(int socket, int milliseconds) {
    pollfd wanted{.fd = socket, .events = POLLIN, .revents = 0};
    return ::poll(&wanted, 1, milliseconds) > 0;
}

}  // namespace

std::string SocketServer::readRequest(int connection) {
    if (!readable(connection, 1000)) return {};
    char bytes[4096];
    const ssize_t count = ::recv(connection, bytes, sizeof bytes, 0);
    return count > 0 ? std::string(bytes, count) : std::string();
}

std::string SocketServer::frame(std::string_view payload, int length) {
    std::string bytes(1, '\x07');
    // Lowest byte first: a length of 258 gives 02 01 00 00. The length is a separate argument, so
    // it can differ from the payload's size.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((static_cast<unsigned>(length) >> shift) & 0xff);
    return bytes + std::string(payload);
}

void SocketServer::send(int connection, std::string_view bytes) {
    ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

SocketServer::SocketServer(std::function<void(int)> serve) : m_serve(std::move(serve)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_listener, 8) != 0)
        throw std::runtime_error("cannot listen on the loopback");
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    m_thread = std::jthread([this](std::stop_token stop) {
        const auto deadline = std::chrono::steady_clock::now() + kMostTime;
        while (!stop.stop_requested() && m_connections < kMostRequests &&
               std::chrono::steady_clock::now() < deadline) {
            if (!readable(m_listener, kPollMilliseconds)) continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            ++m_connections;
            // Runs on the accepting thread, so the next client waits until it returns, and so does
            // the destructor.
            m_serve(connection);
            ::close(connection);
        }
    });
}

SocketServer::~SocketServer() {
    // The thread must have ended before the listener is closed, because it still polls that
    // descriptor.
    m_thread.request_stop();
    m_thread.join();
    ::close(m_listener);
}

}  // namespace loopback
