/*
 * Runs a SocketAsyncObject against small servers on the local machine and checks what Fetch
 * returns, what progress it reports and when its connection is kept or replaced. A test gives its
 * SocketServer a handler that plays the server's side of one connection, then fetches inside
 * tasks::run, often through fetchFrom. Results leave the task through variables captured by
 * reference and are checked once the run has ended.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/tasks.h"
#include "services/web/loopback.h"
#include "services/web/socket_client.h"

namespace {

using namespace std::chrono_literals;
using loopback::SocketServer;

/// Answers each request on a connection with the replies given, one a request.
std::function<void(int)> answering(std::vector<std::string> replies) {
    // The list is not used up: a new connection starts again at the first reply, and a connection
    // that asks more often than there are replies gets no further one.
    return [replies = std::move(replies)](int connection) {
        for (const std::string& reply : replies) {
            if (SocketServer::readRequest(connection).empty()) return;
            SocketServer::send(connection, reply);
        }
    };
}

struct Exchange {
    std::optional<std::string> reply;
    std::vector<int> progress;
};

Exchange fetchFrom(const SocketServer& server, std::string request = "ping") {
    Exchange exchange;
    tasks::run([&] {
        SocketAsyncObject client;
        client.OnRecvProgress = [&](int bytes) { exchange.progress.push_back(bytes); };
        client.StartSocket("127.0.0.1", server.port, 10);
        exchange.reply = client.Fetch(request);
        // The client lives on for five more frames after Fetch returns, so progress that it
        // reports late is still recorded.
        for (int frame = 0; frame < 5; ++frame) tasks::nextFrame();
    });
    return exchange;
}

TEST(SocketClient, ReadsAFrameThatComesWholeOrInPieces) {
    const SocketServer whole(answering({SocketServer::frame("hello")}));
    const Exchange once = fetchFrom(whole);
    EXPECT_EQ(once.reply, "hello");
    EXPECT_EQ(once.progress, std::vector<int>({5}));

    const SocketServer pieces([](int connection) {
        SocketServer::readRequest(connection);
        const std::string bytes = SocketServer::frame("abcdefghij");
        // The frame has 15 bytes, 5 of header and 10 of payload. The first piece is header alone,
        // the second ends the header and brings 2 bytes of payload, the third makes it 5 and the
        // last 10.
        for (const auto& [from, size] : {std::pair{0, 3}, {3, 4}, {7, 3}, {10, 5}}) {  // the header is split
            SocketServer::send(connection, bytes.substr(from, size));
            std::this_thread::sleep_for(100ms);
        }
    });
    const Exchange split = fetchFrom(pieces);
    EXPECT_EQ(split.reply, "abcdefghij");
    // {2, 5, 10} as the pieces come; a loaded machine may read two pieces at once, and report fewer.
    ASSERT_FALSE(split.progress.empty());
    EXPECT_TRUE(std::ranges::is_sorted(split.progress));
    EXPECT_EQ(split.progress.back(), 10);
}

TEST(SocketClient, ABadReplyIsNoReply) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The second argument of frame sets the length that the header claims, whatever the payload:
    // "abc" with 10 announces seven bytes that do not come.
    for (const Case& bad : {Case{"empty payload", SocketServer::frame("")},
                            {"cut short", SocketServer::frame("abc", 10)},
                            {"negative length", SocketServer::frame("abc", -3)},
                            {"absurd length", SocketServer::frame("abc", 0x7fffffff)},
                            {"nothing at all", ""}}) {
        const SocketServer server([&](int connection) {
            SocketServer::readRequest(connection);
            SocketServer::send(connection, bad.bytes);
        });
        EXPECT_EQ(fetchFrom(server).reply, std::nullopt) << bad.what;
    }
}

TEST(SocketClient, ASilentServerIsLeftAfterTheIdleTime) {
    const SocketServer server([](int connection) {
        SocketServer::readRequest(connection);
        SocketServer::send(connection, SocketServer::frame("abc", 10));
        // Waiting for a second request keeps the connection open, so no close tells the client
        // that seven bytes are missing, and it must run into its time limit.
        SocketServer::readRequest(connection);  // and then nothing more, for a second
    });
    const Log::Capture log;
    EXPECT_EQ(fetchFrom(server).reply, std::nullopt);
    EXPECT_TRUE(log.contains("timeout,disconnect..."));
}

TEST(SocketClient, NobodyListeningGivesNoReply) {
    int port = 0;
    {
        // Lives just long enough to be given a free port; once it is destroyed, nobody listens on
        // that number.
        const SocketServer gone(answering({}));
        port = gone.port;
    }
    const Log::Capture log;
    std::optional<std::string> reply = "unset";
    tasks::run([&] {
        SocketAsyncObject client;
        client.StartSocket("127.0.0.1", port, 10);
        reply = client.Fetch("ping");
    });
    EXPECT_EQ(reply, std::nullopt);
    EXPECT_TRUE(log.contains("reconnect faild"));
}

TEST(SocketClient, KeepsItsConnectionUntilIdleOrPointedElsewhere) {
    const SocketServer first(answering({SocketServer::frame("a"), SocketServer::frame("b")}));
    const SocketServer second(answering({SocketServer::frame("c"), SocketServer::frame("d")}));
    std::vector<std::optional<std::string>> replies;
    tasks::run([&] {
        SocketAsyncObject client;
        client.StartSocket("127.0.0.1", first.port, 10);
        replies.push_back(client.Fetch("1"));
        // A wait of 5 is under the limit of 10 given to StartSocket, so the connection is kept and
        // the next reply is "b". The wait of 15 further down exceeds it, or "d" would come.
        tasks::delay(5);
        replies.push_back(client.Fetch("2"));  // the same connection
        client.StartSocket("127.0.0.1", second.port, 10);
        replies.push_back(client.Fetch("3"));
        tasks::delay(15);
        replies.push_back(client.Fetch("4"));  // a new connection, which answers "c" again
    });
    EXPECT_EQ(replies, (std::vector<std::optional<std::string>>{"a", "b", "c", "c"}));
    EXPECT_EQ(first.connections(), 1);
    EXPECT_EQ(second.connections(), 2);
}

}  // namespace
