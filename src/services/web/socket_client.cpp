/*
 * Lets a task wait on asio's asynchronous calls: each call leaves its outcome in a `Pending`, and
 * `await` runs the due handlers until that is done. `Fetch` connects if it must, writes the
 * request and has `receiveReply` collect the reply through `readSome`. Sending and reading have no
 * deadline of their own: traffic refills `timer`, `step` runs it down, and the `Close` that
 * follows makes the waiting call finish with an error. Byte counts go through a locked queue, from
 * which `step` passes them to `OnRecvProgress`.
 */
#include "services/web/socket_client.h"

#include <asio.hpp>

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"

namespace {

using namespace std::chrono_literals;

constexpr int kConnectBudgetSeconds = 10;
constexpr float kPauseAfterRead = 0.1f;

/// What an operation left for the task that waits on it. Shared, so that a handler that runs after its task
/// was cancelled writes into something that still lives.
struct Pending {
    bool done = false;
    asio::error_code error;
    std::size_t bytes = 0;
};

auto completes(const std::shared_ptr<Pending>& pending) {
    return [pending](const asio::error_code& error, std::size_t bytes) {
        pending->error = error;
        pending->bytes = bytes;
        pending->done = true;
    };
}

int littleEndian32(const std::uint8_t* bytes) {
    // The top byte is widened first, as 128 or more shifted by 24 does not fit an `int`. A length
    // of 2^31 or more comes out negative, which `receiveReply` refuses.
    const std::uint32_t value =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<int>(value);
}

}  // namespace

struct SocketAsyncObject::Io {
    // Declared first and so destroyed last: the resolver and the socket refer to it.
    asio::io_context context;
    asio::ip::tcp::resolver resolver{context};
    std::optional<asio::ip::tcp::socket> ss;
    bool connected = false;
    tasks::Task stepper;

    /// Runs the handlers that are due, on this thread. In virtual time it also gives them a moment.
    void poll() {
        // A context that has run out of work stops, and runs no more handlers until it is
        // restarted.
        if (context.stopped()) context.restart();
        if (tasks::virtualTime()) context.run_for(1ms);
        else context.poll();
    }

    /// Waits for the operation, or until the task's clock reaches `deadline`.
    bool await(const Pending& pending, double deadline = 1e300) {
        tasks::until([&] {
            poll();
            return pending.done || tasks::now() >= deadline;
        });
        // False leaves the operation under way, so the caller must wait again or cancel it.
        return pending.done;
    }
};

void BufferList::AddBuffer(const std::uint8_t* buffer, int start, int size) {
    if (size < 1) return;
    // Copies the bytes, because the next read fills the same buffer anew.
    m_bufferlist.emplace_back(buffer + start, buffer + start + size);
    m_size += size;
}

std::string BufferList::GetString() const {
    std::string text;
    text.reserve(m_size);
    for (const auto& chunk : m_bufferlist) text.append(chunk.begin(), chunk.end());
    return text;
}

void BufferList::Clear() {
    m_bufferlist.clear();
    m_size = 0;
}

SocketAsyncObject::SocketAsyncObject() : m_io(std::make_unique<Io>()) {
    m_io->stepper = tasks::application().start([this] {
        for (;; tasks::nextFrame()) step(tasks::deltaTime());
    });
}

SocketAsyncObject::~SocketAsyncObject() {
    // Stopped first, so that no step runs on an object that is being taken apart.
    m_io->stepper.cancel();
    OnRecvProgress = nullptr;
    Close();
}

void SocketAsyncObject::StartSocket(std::string host, int newPort, float seconds) {
    if (isConnected() && (host != ip || newPort != port)) Close();
    ip = std::move(host);
    port = newPort;
    timeout_sec = seconds;
    // `Fetch` needs this buffer: before the first call it is empty, and a read into it would bring
    // nothing. It must not change while a read is under way.
    buffer.assign(buffer_length, 0);
}

bool SocketAsyncObject::Connect() {
    ResetTimer();
    Close();
    m_io->ss.emplace(m_io->context);
    const auto pending = std::make_shared<Pending>();
    m_io->resolver.async_resolve(
        asio::ip::tcp::v4(), ip, std::to_string(port),
        [this, pending](const asio::error_code& error, const asio::ip::tcp::resolver::results_type& found) {
            // `Close` may have dropped the socket while the name was being looked up.
            if (error || !m_io->ss) return completes(pending)(error ? error : asio::error::not_found, 0);
            asio::async_connect(*m_io->ss, found, [pending](const asio::error_code& failed, const auto&) {
                completes(pending)(failed, 0);
            });
        });
    for (int budget = kConnectBudgetSeconds; budget > 0; Log::info("{0}", --budget)) {
        if (m_io->await(*pending, tasks::now() + 1)) break;
    }
    m_io->connected = pending->done && !pending->error;
    if (!m_io->connected) {
        // The handler of an abandoned lookup then gets an error and starts no connection on the
        // socket of a later attempt.
        m_io->resolver.cancel();
        Close();
        return false;
    }
    ResetTimer();
    return true;
}

std::optional<std::string> SocketAsyncObject::Fetch(std::string_view s) {
    Log::info("fetch:{0} bytes", s.size());  // the request may hold a secret code
    if (!isConnected()) {
        Log::info("is disconnected,reconnect");
        if (!Connect()) {
            Log::info("reconnect faild");
            return std::nullopt;
        }
    }
    Log::info("send data");
    const auto sent = std::make_shared<Pending>();
    asio::async_write(*m_io->ss, asio::buffer(s.data(), s.size()), completes(sent));
    // asio does not copy the text, so `s` has to live until the write is over.
    m_io->await(*sent);
    if (sent->error) {
        if (Platform::inEditor()) Log::warning("send:{0}", sent->error.message());
        return std::nullopt;
    }
    if (sent->bytes > 0) ResetTimer();
    // A reply that broke off leaves its chunks behind.
    bufferlist.Clear();
    Log::info("recv data");
    return receiveReply();
}

std::optional<int> SocketAsyncObject::readSome() {
    if (!isConnected()) return std::nullopt;
    const auto read = std::make_shared<Pending>();
    m_io->ss->async_read_some(asio::buffer(buffer), completes(read));
    m_io->await(*read);
    if (read->error) {
        if (Platform::inEditor()) Log::warning("recv:{0}", read->error.message());
        return std::nullopt;  // the end of the stream too: a reply cut short is no reply
    }
    if (read->bytes > 0) ResetTimer();
    return static_cast<int>(read->bytes);
}

std::optional<std::string> SocketAsyncObject::receiveReply() {
    std::vector<std::uint8_t> head;
    while (std::ssize(head) < kHeaderBytes) {  // a header may come in pieces
        const std::optional<int> n = readSome();
        if (!n) return std::nullopt;
        Log::info("recv1:{0}", *n);
        head.insert(head.end(), buffer.begin(), buffer.begin() + *n);
    }
    const int length = littleEndian32(head.data() + 1);
    if (length < 0 || length > kMostPayloadBytes) {
        Log::info("recv bad length:{0}", length);
        return std::nullopt;
    }
    // The reads for the header can bring payload too: 105 bytes with a length of 300 give 100 for
    // `first` and leave 200 to read.
    const int first = std::min<int>(length, static_cast<int>(head.size()) - kHeaderBytes);
    bufferlist.AddBuffer(head.data(), kHeaderBytes, first);
    report(first);
    for (int remaining = length - first; remaining > 0;) {
        const std::optional<int> m = readSome();
        if (!m) return std::nullopt;
        Log::info("recv2:{0}", *m);
        tasks::delay(kPauseAfterRead);
        // Bytes past the payload are dropped; `remaining` then falls below zero and ends the loop.
        bufferlist.AddBuffer(buffer.data(), std::min(*m, remaining));
        remaining -= *m;
        report(bufferlist.Size());
    }
    Log::info("recv completed");
    if (bufferlist.Size() == 0) return std::nullopt;
    std::string reply = bufferlist.GetString();
    bufferlist.Clear();
    return reply;
}

void SocketAsyncObject::report(int bytes) {
    const std::scoped_lock lock(m_queueLock);
    que_readbytes.push_back(bytes);
}

void SocketAsyncObject::Close() {
    m_io->connected = false;
    if (!m_io->ss) return;
    // Each reports into `ignored` what it also returns: a socket that fails to close is gone all the same.
    asio::error_code ignored;
    // NOLINTBEGIN(bugprone-unused-return-value)
    m_io->ss->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_io->ss->close(ignored);
    // NOLINTEND(bugprone-unused-return-value)
    m_io->ss.reset();
}

bool SocketAsyncObject::isConnected() const { return m_io->ss && m_io->connected; }

void SocketAsyncObject::step(float seconds) {
    std::optional<int> count;
    {
        const std::scoped_lock lock(m_queueLock);
        if (!que_readbytes.empty()) {
            count = que_readbytes.front();
            que_readbytes.pop_front();
        }
    }
    // The comparison is false for an empty `count` as well as for zero.
    if (count > 0 && OnRecvProgress) OnRecvProgress(*count);
    if (timer > 0) {
        timer -= seconds;
    } else if (isConnected()) {
        Log::info("timeout,disconnect...");
        Close();
    }
}

namespace SocketHelper {

std::unique_ptr<SocketAsyncObject> Take() { return std::make_unique<SocketAsyncObject>(); }

void Give(SocketAsyncObject& so) {
    // The client stays the caller's, and a later `Fetch` connects it again.
    if (so.isConnected()) so.Close();
}

}  // namespace SocketHelper
