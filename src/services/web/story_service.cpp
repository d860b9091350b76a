/*
 * Finds a story server that answers and sends the later commands to it, by HTTP or over a socket
 * according to how its address begins. `TestServers` pings the entries in order and keeps the
 * first that replies with success; meanwhile `m_ready` is false and `Fetch` returns nothing. When
 * the chosen server cannot be reached, the fetches return an envelope text with `kNoConnection`,
 * so callers parse a failure as they parse a reply. The choice, the flag and the socket client are
 * globals without a lock.
 */
#include "services/web/story_service.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "base/strings.h"
#include "base/tasks.h"
#include "services/release/release_version.h"
#include "services/web/envelope.h"
#include "services/web/socket_client.h"
#include "services/web/www.h"

namespace {

constexpr float kStoryServiceIdleSeconds = 10;
// A new parameter that holds a secret must be added here, or `AsLogText` writes its value out.
constexpr std::string_view kSecretParameters[] = {"devcode", "downloadcode"};
constexpr std::string_view kStoryEndpoint = "/meridox2/client.php";
constexpr std::string_view kNoConnectionInfo = "无法连接服务器，请稍后再试";

std::optional<std::string> m_selected_server;
bool m_ready = true;
std::unique_ptr<SocketAsyncObject> m_so;

// A value that is neither number nor text becomes empty here and null in `jsonOf`: without a
// download code the query says `downloadcode=` and the socket command holds a JSON null.
std::string textOf(const RuvaCmd::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

Json jsonOf(const RuvaCmd::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return nullptr;
}

bool isSecret(std::string_view name) {
    return std::ranges::find(kSecretParameters, name) != std::end(kSecretParameters);
}

/// Logs the failure of a test that got a reply.
void logRefusal(const std::string& server, const RspCommonJson& reply) {
    Log::info("CLIENTAGENT.TEST {0} err:{1},{2}", server, reply.rc, reply.ToString());
}

// Sets the choice only on success, so after a missing, unreadable or refusing reply the loop in
// `TestServers` moves on.
void select(const std::string& server, const std::optional<std::string>& replyText) {
    const std::optional<RspCommonJson> reply = replyText ? readEnvelope(*replyText) : std::nullopt;
    if (!reply) {
        Log::info("CLIENTAGENT.TEST {0} errer:{1}", server,
                  replyText ? "the reply is no envelope" : "no reply");
        return;
    }
    if (reply->ok()) m_selected_server = server;
    else logRefusal(server, *reply);
}

struct SocketEntry {
    std::string host;
    int port = 0;
};

std::optional<SocketEntry> socketEntryOf(const std::string& server) {
    const std::vector<std::string> fields = Strings::split(server, ':');
    // `sock:host:9000` splits into three fields; the first is not looked at here, and further ones
    // are ignored.
    if (fields.size() < 3) return std::nullopt;
    SocketEntry entry{.host = fields[1]};
    const std::string& port = fields[2];
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), entry.port);
    // The number must take up the whole field, which refuses `80a`, and lie between 1 and 65535.
    if (error != std::errc{} || end != port.data() + port.size() || entry.port <= 0 || entry.port > 65535)
        return std::nullopt;
    return entry;
}

}  // namespace

std::string RuvaCmd::AsHttpCmd() const {
    std::string query;
    for (const auto& [name, value] : m_param) {
        if (!query.empty()) query += '&';
        // Names and values are both encoded, so an `&` or `=` inside one cannot split the query.
        query += urlEncode(name) + '=' + urlEncode(textOf(value));
    }
    return query;
}

std::string RuvaCmd::AsSocketCmd() const {
    Json command = Json::Object{};
    for (const auto& [name, value] : m_param) command.set(name, jsonOf(value));
    return command.dump();
}

std::string RuvaCmd::AsLogText() const {
    Json command = Json::Object{};
    for (const auto& [name, value] : m_param) command.set(name, isSecret(name) ? Json("***") : jsonOf(value));
    return command.dump();
}

namespace RuvaCmdHelper {

RuvaCmd GetTestCmdString() {
    RuvaCmd cmd;
    cmd.AddParam("app", app);
    cmd.AddParam("channel", channel);
    cmd.AddParam("cmd", "ping");
    return cmd;
}

RuvaCmd GetStoryListCmdString(int page, int pagesize, int topmode, int exver, int specid,
                              std::optional<std::string> downloadcode) {
    RuvaCmd cmd;
    cmd.AddParam("app", app);
    cmd.AddParam("channel", channel);
    cmd.AddParam("cmd", "getstorylist");
    cmd.AddParam("page", page);
    cmd.AddParam("pagesize", pagesize);
    cmd.AddParam("topmode", topmode);
    cmd.AddParam("exver", exver);
    cmd.AddParam("specid", specid);
    cmd.AddParam("downloadcode", downloadcode ? RuvaCmd::Value(*downloadcode) : RuvaCmd::Value());
    return cmd;
}

}  // namespace RuvaCmdHelper

namespace ClientAgent {

void TestServers(const std::vector<std::string>& serverlist) {
    ReleaseVersion& release = ReleaseVersion::Instance();
    const bool overridden = Platform::inEditor() && release.editor_serverlist_override;
    // An old choice would end the loop after its first entry, whatever that one replied.
    m_selected_server.reset();
    // `Fetch` refuses while this holds, so the tests below reach the servers directly.
    const ScopedValue testing(m_ready, false);
    for (const std::string& server : overridden ? release.editor_serverlist : serverlist) {
        Log::info("CLIENTAGENT.TEST{0}", server);
        if (server.starts_with("http")) TestHttpServer(server);
        else if (server.starts_with("sock")) TestSockServer(server);
        if (m_selected_server) break;
    }
    // This address is taken without a test, so a failure there first shows in a later fetch.
    if (!m_selected_server) m_selected_server = release.getServerRoot() + std::string(kStoryEndpoint);
    Log::info("CLIENTAGENT.TEST.COMPLETED!server={0}", *m_selected_server);
}

void TestHttpServer(const std::string& server) {
    select(server, WWWHelper::Get(server + "?" + RuvaCmdHelper::GetTestCmdString().AsHttpCmd()));
}

void TestSockServer(const std::string& server) {
    const std::optional<SocketEntry> entry = socketEntryOf(server);
    if (!entry) {
        Log::info("CLIENTAGENT.TEST {0} errer:the entry is not sock:host:port", server);
        return;
    }
    // The client is kept for `FetchAsSocket`, which uses the address it was last given. For a
    // chosen socket server that is the right one, because the tests stop at the first success.
    if (!m_so) m_so = SocketHelper::Take();
    m_so->StartSocket(entry->host, entry->port, kStoryServiceIdleSeconds);
    const std::optional<std::string> reply = m_so->Fetch(RuvaCmdHelper::GetTestCmdString().AsSocketCmd());
    Log::info("CLIENTAGENT.TEST.RSP:{0}", reply.value_or(""));
    select(server, reply);
}

// The callers show its info after a text of their own, as though the server had said it.
std::string RSP_ERR_CONNECT_ERROR() {
    // Dumping the text as JSON adds its quotes and escapes; the result has the form
    // {"rc":-1,"info":"..."}.
    return strFormat(R"({{"rc":{0},"info":{1}}})", RspCommonJson::kNoConnection,
                     Json(kNoConnectionInfo).dump());
}

bool isNoConnection(const RspCommonJson& reply) {
    // The code alone is not enough: -1 is also what an envelope has that names no code.
    return reply.rc == RspCommonJson::kNoConnection && reply.info == kNoConnectionInfo;
}

std::optional<std::string> Fetch(const RuvaCmd& cmd, const Progress& progress) {
    if (!m_ready) {
        Log::info("CLIENTAGENT not ready");
        return std::nullopt;
    }
    if (!m_selected_server) return std::nullopt;
    if (m_selected_server->starts_with("http")) return FetchAsHttpGet(cmd, progress);
    if (m_selected_server->starts_with("sock")) return FetchAsSocket(cmd, progress);
    return std::nullopt;
}

std::optional<std::string> FetchAsHttpGet(const RuvaCmd& cmd, const Progress& progress) {
    const std::string url = *m_selected_server + "?" + cmd.AsHttpCmd();
    Log::info("CLIENTAGENT.HTTP.GET {0}", redactedUrl(url));
    return WWWHelper::Get(url, progress).value_or(RSP_ERR_CONNECT_ERROR());
}

std::optional<std::string> FetchAsSocket(const RuvaCmd& cmd, const Progress& progress) {
    if (!m_so) return RSP_ERR_CONNECT_ERROR();
    Log::info("CLIENTAGENT.SOCK {0}", cmd.AsLogText());
    // Stays set until the next socket fetch or `reset`, so what it refers to must live that long.
    m_so->OnRecvProgress = progress;
    const std::optional<std::string> reply = m_so->Fetch(cmd.AsSocketCmd());
    tasks::nextFrame();  // so that the last count of bytes is shown
    return reply.value_or(RSP_ERR_CONNECT_ERROR());
}

bool Ready() { return m_ready; }

const std::optional<std::string>& selectedServer() { return m_selected_server; }

void reset() {
    m_selected_server.reset();
    m_ready = true;
    // Destroying the client also cancels its stepping task and closes the connection.
    m_so.reset();
}

}  // namespace ClientAgent
