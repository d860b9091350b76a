// Small real servers on this machine, for the clients to talk to. They listen on 127.0.0.1 only, answer a
// bounded number of requests for a bounded time, and stop by themselves.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace loopback {

/// A certificate for 127.0.0.1 that no authority has signed, made with the openssl program when it is there.
class SelfSignedCertificate {
public:
    SelfSignedCertificate()
        : key((m_folder.path() / "key.pem").string()), cert((m_folder.path() / "cert.pem").string()) {
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
            " -out " + cert + " >/dev/null 2>&1";
        made = std::system(make.c_str()) == 0;
    }

private:
    const TempDir m_folder;

public:
    const std::string key, cert;
    bool made = false;
};

inline constexpr int kMostRequests = 200;
inline constexpr auto kMostTime = std::chrono::seconds(300);  // a slow build takes long
/// How long a server waits for a client that is slowed by a loaded machine. A client that goes ends it at
/// once.
inline constexpr int kPatientMilliseconds = 20000;

/// Serves `server` on a thread of its own until the end of the block, however the block is left. Construct it
/// after the routes are set and the port is bound. It returns once the server listens, since a server that is
/// stopped before it listens would never stop.
class Serving {
public:
    explicit Serving(httplib::Server& server) : m_server(server) {
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
    ~Serving() {
        m_server.stop();
        m_thread.join();
    }

private:
    httplib::Server& m_server;
    std::thread m_thread;
};

/// An HTTP server. Routes are set before `start`.
class HttpServer {
public:
    HttpServer() {
        server.set_read_timeout(5, 0);
        server.set_write_timeout(5, 0);
        server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            if (++m_count <= kMostRequests) return httplib::Server::HandlerResponse::Unhandled;
            response.status = 503;
            return httplib::Server::HandlerResponse::Handled;
        });
        server.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            const std::scoped_lock lock(m_mutex);
            m_requests.push_back(request);  // with its body, and before the client has its answer
        });
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer() { stop(); }

    void start() {
        port = server.bind_to_any_port("127.0.0.1");
        m_serving.emplace(server);
        m_watchdog = std::jthread([this](const std::stop_token& stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, kMostTime, [] { return false; });
            server.stop();
        });
    }

    void stop() {
        if (m_watchdog.joinable()) m_watchdog.request_stop();
        if (m_watchdog.joinable()) m_watchdog.join();
        m_serving.reset();
    }

    std::string root() const { return "http://127.0.0.1:" + std::to_string(port); }

    std::vector<httplib::Request> requests() {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

    httplib::Server server;
    int port = 0;

private:
    std::atomic<int> m_count = 0;
    std::mutex m_mutex;
    std::vector<httplib::Request> m_requests;
    std::optional<Serving> m_serving;
    std::jthread m_watchdog;
};

/// A plain TCP server. Each connection is handed to `serve`, which reads and writes as it likes.
class SocketServer {
public:
    /// Reads what has come of a request, waiting at most `milliseconds`; empty when the peer has gone.
    static std::string readRequest(int connection, int milliseconds = kPatientMilliseconds);
    /// The reply frame: a byte that is ignored, the little-endian length, the payload.
    static std::string frame(std::string_view payload, int length);
    static std::string frame(std::string_view payload) {
        return frame(payload, static_cast<int>(payload.size()));
    }
    static void send(int connection, std::string_view bytes);

    explicit SocketServer(std::function<void(int connection)> serve);
    SocketServer(const SocketServer&) = delete;
    SocketServer& operator=(const SocketServer&) = delete;
    ~SocketServer();

    std::string entry() const { return "sock:127.0.0.1:" + std::to_string(port); }
    int connections() const { return m_connections; }

    int port = 0;

private:
    std::function<void(int)> m_serve;
    int m_listener = -1;
    std::atomic<int> m_connections = 0;
    std::jthread m_thread;
};

namespace detail {

inline constexpr int kPollMilliseconds = 50;

inline bool readable(int socket, int milliseconds) {
    pollfd wanted{.fd = socket, .events = POLLIN, .revents = 0};
    return ::poll(&wanted, 1, milliseconds) > 0;
}

}  // namespace detail

inline std::string SocketServer::readRequest(int connection, int milliseconds) {
    if (!detail::readable(connection, milliseconds)) return {};
    char bytes[4096];
    const ssize_t count = ::recv(connection, bytes, sizeof bytes, 0);
    return count > 0 ? std::string(bytes, count) : std::string();
}

inline std::string SocketServer::frame(std::string_view payload, int length) {
    std::string bytes(1, '\x07');
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((static_cast<unsigned>(length) >> shift) & 0xff);
    return bytes + std::string(payload);
}

inline void SocketServer::send(int connection, std::string_view bytes) {
    ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

inline SocketServer::SocketServer(std::function<void(int)> serve) : m_serve(std::move(serve)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_listener, 8) != 0)
        throw std::runtime_error("cannot listen on the loopback");
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    m_thread = std::jthread([this](const std::stop_token& stop) {
        const auto deadline = std::chrono::steady_clock::now() + kMostTime;
        while (!stop.stop_requested() && m_connections < kMostRequests &&
               std::chrono::steady_clock::now() < deadline) {
            if (!detail::readable(m_listener, detail::kPollMilliseconds)) continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            ++m_connections;
            m_serve(connection);
            ::close(connection);
        }
    });
}

inline SocketServer::~SocketServer() {
    m_thread.request_stop();
    m_thread.join();
    ::close(m_listener);
}

}  // namespace loopback
