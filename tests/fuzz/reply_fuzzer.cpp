// Takes any bytes as what a server sends back: once as the frame that the socket client reads from a real
// connection on this machine, and once as the reply envelope, also as it comes out of that frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/tasks.h"
#include "services/web/envelope.h"
#include "services/web/loopback.h"
#include "services/web/socket_client.h"

namespace {

constexpr float kTimeoutSeconds = 5;

std::optional<std::string> fetchFrame(std::string_view bytes) {
    const loopback::SocketServer server([bytes](int connection) {
        loopback::SocketServer::readRequest(connection);
        loopback::SocketServer::send(connection, bytes);
    });
    std::optional<std::string> reply;
    tasks::run([&] {
        SocketAsyncObject client;
        client.StartSocket("127.0.0.1", server.port, kTimeoutSeconds);
        reply = client.Fetch("request");
    });
    return reply;
}

void readAsEnvelope(std::string_view text) {
    if (const auto envelope = readEnvelope(text)) (void)envelope->ToString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setConsoleLevel(Log::Level::Error);
    tasks::setVirtualTime(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAsEnvelope(bytes);
    if (const auto payload = fetchFrame(bytes)) readAsEnvelope(*payload);
    tasks::closeAll();
    return 0;
}
