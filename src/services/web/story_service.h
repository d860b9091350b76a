// The story service: the server of downloadable scenarios and resource packs. A command is a few named
// values, sent as the query of an HTTP GET or as JSON over a socket; the reply is the server's envelope.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/table.h"

struct RspCommonJson;

/// One command. Its parameters keep the order in which they are first set.
class RuvaCmd {
public:
    using Value = std::variant<std::monostate, int, std::string>;

    void AddParam(std::string_view name, Value value) { m_param.set(name, std::move(value)); }

    /// name=value&..., percent-encoded.
    std::string AsHttpCmd() const;
    /// One JSON object.
    std::string AsSocketCmd() const;
    /// The JSON form with the values of secret parameters masked.
    std::string AsLogText() const;

private:
    Table<std::string, Value> m_param;
};

namespace RuvaCmdHelper {

inline constexpr char app[] = "meridox2";
inline constexpr char channel[] = "store_b";

RuvaCmd GetTestCmdString();
RuvaCmd GetStoryListCmdString(int page, int pagesize, int topmode, int exver, int specid,
                              std::optional<std::string> downloadcode);

}  // namespace RuvaCmdHelper

/// Tests the story servers of the configuration once, keeps the first that answers, and sends commands to
/// it. Its tasks run on the main thread.
namespace ClientAgent {

/// The compact envelope that stands for a reply that never came, with the service's own words in Chinese.
std::string RSP_ERR_CONNECT_ERROR();
/// Whether an envelope is that one, whose words the player should read in his own language.
bool isNoConnection(const RspCommonJson& reply);

using Progress = std::function<void(int bytes)>;

/// Waits. Entries begin with "http" (a URL) or "sock" ("sock:host:port"); others are passed over.
void TestServers(const std::vector<std::string>& serverlist);
void TestHttpServer(const std::string& server);
void TestSockServer(const std::string& server);

/// Waits. The reply text; the canned error when the server does not answer; nothing when there is no server
/// to ask, or a test is running.
std::optional<std::string> Fetch(const RuvaCmd& cmd, const Progress& progress = {});
std::optional<std::string> FetchAsHttpGet(const RuvaCmd& cmd, const Progress& progress);
std::optional<std::string> FetchAsSocket(const RuvaCmd& cmd, const Progress& progress);

bool Ready();
const std::optional<std::string>& selectedServer();
/// Forgets the selection and the socket, as at the start of the program.
void reset();

}  // namespace ClientAgent
