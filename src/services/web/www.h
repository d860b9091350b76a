// Requests to web servers over HTTP and HTTPS. A request waits without holding up the frames, and every
// failure, of the network or of the server, gives no result and one line in the log.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The fields of a form, in the order in which they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// What a request may take. Tests shorten them.
struct WebLimits {
    float connectSeconds = 10;
    float stallSeconds = 20;  ///< slower than `leastBytesPerSecond` for so long ends a transfer
    long leastBytesPerSecond = 256;
    std::size_t maxReplyBytes = 64 << 20;
    float startUpSeconds = 4;  ///< for all the requests of the title together
    /// Ports of this machine that a scenario's script may reach all the same, for the tests' own servers.
    std::vector<int> scriptPortsOnThisMachine;
};
WebLimits& webLimits();

/// How a transfer ended, for a caller that words its failures itself: nothing of it is logged.
struct WebExchange {
    std::optional<std::string> error;  ///< set when the network failed, and then nothing else is
    long status = 0;
    std::string body;
};

/// Percent-encoding (RFC 3986): only the unreserved characters stay as they are.
std::string urlEncode(std::string_view text);
std::string formEncode(const WebForm& form);
/// The URL with the values of secret parameters masked, for the log.
std::string redactedUrl(std::string_view url);

/// Full URLs. Only http and https are spoken, also by redirects, and certificates are verified.
namespace WWWHelper {

/// Called every half second with the bytes received so far.
using Progress = std::function<void(int bytes)>;

/// Waits. The body of a reply with status 200, else nothing.
std::optional<std::string> Get(const std::string& url, const Progress& progress = {});
std::optional<std::string> Post(const std::string& url, const WebForm& form);
/// `Get` for a scenario's script, which comes from a stranger: it reaches only public addresses, also
/// through redirects, and no proxy, so that it cannot read what the player's own machine or network serves.
std::optional<std::string> GetForScript(const std::string& url);

/// False for a numeric address of this machine, a private or link-local network, or one that is no single
/// host (unspecified, multicast, broadcast, reserved), in IPv4, IPv6 or IPv4 within IPv6.
bool isPublicAddress(std::string_view address);

}  // namespace WWWHelper

/// Paths on the game's own web server. Without a server root nothing is asked. The root must be HTTPS,
/// unless it is this machine.
namespace RUVAWWWHelper {

std::optional<std::string> Get(std::string_view path);
std::optional<std::string> Post(std::string_view path, const WebForm& form);
/// A GET, or a POST of the form. Nothing only when there is no usable root.
std::optional<WebExchange> Exchange(std::string_view path, const std::optional<WebForm>& form = {});
/// For the editor's log.
void PrintPostParam(const WebForm& form);

/// The root in use, or nothing when it is unset or unsafe.
std::optional<std::string> root();

}  // namespace RUVAWWWHelper
