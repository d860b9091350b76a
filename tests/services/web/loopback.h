// Small real servers on this machine, for the clients to talk to. They listen on 127.0.0.1 only, answer a
// bounded number of requests for a bounded time, and stop by themselves.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace loopback {

inline constexpr int kMostRequests = 200;
inline constexpr auto kMostTime = std::chrono::seconds(60);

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
        server.set_logger([this](const httplib::Request& request, const httplib::Response&) {
            const std::scoped_lock lock(m_mutex);
            m_requests.push_back(request);  // with its body, which has been read by now
        });
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer() { stop(); }

    void start() {
        port = server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { server.listen_after_bind(); });
        m_watchdog = std::jthread([this](std::stop_token stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, kMostTime, [] { return false; });
            server.stop();
        });
    }

    void stop() {
        if (m_watchdog.joinable()) m_watchdog.request_stop();
        server.stop();
        if (m_thread.joinable()) m_thread.join();
        if (m_watchdog.joinable()) m_watchdog.join();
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
    std::thread m_thread;
    std::jthread m_watchdog;
};

/// A plain TCP server. Each connection is handed to `serve`, which reads and writes as it likes.
class SocketServer {
public:
    /// Reads what has come of a request, waiting at most a second; empty when the peer has gone.
    static std::string readRequest(int connection);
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

}  // namespace loopback
