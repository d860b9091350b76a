// A TCP client that sends one request text and reads one framed reply: a byte that is not read, the
// payload's length as a little-endian 32-bit number, and the payload in UTF-8. It keeps its connection
// between requests and closes it after a time without traffic.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The payload of a reply, as it arrives.
class BufferList {
public:
    void AddBuffer(const std::uint8_t* buffer, int start, int size);
    void AddBuffer(const std::uint8_t* buffer, int size) { AddBuffer(buffer, 0, size); }
    int Size() const { return m_size; }
    std::string GetString() const;
    void Clear();

private:
    std::vector<std::vector<std::uint8_t>> m_bufferlist;
    int m_size = 0;
};

/// Its fetches wait, and are resumed on the main thread. One exchange at a time.
class SocketAsyncObject {
public:
    static constexpr int kHeaderBytes = 5;
    static constexpr int kMostPayloadBytes = 64 << 20;

    SocketAsyncObject();
    SocketAsyncObject(const SocketAsyncObject&) = delete;
    SocketAsyncObject& operator=(const SocketAsyncObject&) = delete;
    ~SocketAsyncObject();

    /// Takes effect at the next connect. Another host or port closes the connection that there is.
    void StartSocket(std::string ip, int port, float timeout_sec);
    /// Waits at most ten seconds.
    bool Connect();
    /// Waits. The payload, or nothing when the exchange fails in any way.
    std::optional<std::string> Fetch(std::string_view s);
    void Close();
    bool isConnected() const;
    void ResetTimer() { timer = timeout_sec; }

    /// Hands at most one count of received bytes a frame to `OnRecvProgress`, and closes an idle
    /// connection. Its owner calls it once a frame.
    void step(float seconds);

    std::function<void(int)> OnRecvProgress;
    std::string ip;
    int port = 0;
    float timeout_sec = 30;
    float timer = 0;
    int buffer_length = 1 << 20;

private:
    struct Io;

    std::optional<int> readSome();
    std::optional<std::string> receiveReply();
    void report(int bytes);

    std::unique_ptr<Io> m_io;
    std::vector<std::uint8_t> buffer;
    BufferList bufferlist;
    std::mutex m_queueLock;
    std::deque<int> que_readbytes;
};

namespace SocketHelper {

/// A new client. It steps itself every frame while the application's tasks run.
std::unique_ptr<SocketAsyncObject> Take();
void Give(SocketAsyncObject& so);

}  // namespace SocketHelper
