/*
 * Runs web requests through curl on a worker thread while the asking task keeps yielding to the
 * frames. The public functions check or log the URL and hand it to `request`, or to `exchange`
 * when the caller words its own failures. `exchange` owns the one `Transfer` that both threads
 * share: the worker fills it in `perform`, and the task looks only at its byte counter until the
 * promise is kept. Requests for scripts also pass through `openSocket`, which judges each resolved
 * address before a connection is made. Requests to the game's own server first need a usable
 * `root`.
 */
#include "services/web/www.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "services/release/release_version.h"

namespace {

using namespace std::chrono_literals;

constexpr float kProgressSeconds = 0.5f;
constexpr long kMostRedirects = 5;
constexpr long kStatusOk = 200;
constexpr std::string_view kSecretParameters[] = {"devcode", "downloadcode"};

/// One transfer, made on a thread of its own. The waiting task reads it only once it is done.
struct Transfer {
    std::string url;
    std::optional<std::string> form;  // a POST when set
    // Copied when the transfer is created, on the asking thread, so a later change through
    // `webLimits()` does not touch a transfer that is already running.
    WebLimits limits = webLimits();

    // Atomic because the waiting task reads it for the progress while the worker is still writing.
    // `body` has no such protection and must not be read before `finished` is set.
    std::atomic<long long> received = 0;
    bool publicOnly = false;  // connects only to public addresses

    // Set once by `perform`, on success and on failure alike. If a path left it unset,
    // `awaitTransfer` would go on waiting.
    std::promise<void> finished;
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    bool oversized = false;
    std::string refused;  // the address that it would not connect to
    std::string error;
};

// Curl may call this many times for one reply. The size is tested before the append, so `body`
// never grows past the limit; a reply of exactly `maxReplyBytes` is still accepted. Returning
// fewer bytes than were offered makes curl fail the transfer, and `oversized` lets `perform` give
// the real reason.
std::size_t keepBytes(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.body.size() + size * count > transfer.limits.maxReplyBytes) {
        transfer.oversized = true;
        return 0;  // which ends the transfer
    }
    transfer.body.append(bytes, size * count);
    transfer.received = static_cast<long long>(transfer.body.size());
    return size * count;
}

// A result other than zero makes curl abort. This is how a cancelled task ends its transfer: the
// destructor of the `jthread` requests the stop, curl sees it at its next progress call, and the
// join can then complete.
int stopWhenAsked(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(user)->stop_requested() ? 1 : 0;
}

struct Endpoint {
    std::string address;
    int port = 0;
};

// Reads the address that curl is about to connect to, as numeric text and a port in host byte
// order. A family other than IPv4 and IPv6, or a failed conversion, gives nothing, which
// `mayConnect` refuses for restricted transfers.
std::optional<Endpoint> endpointOf(const curl_sockaddr& socket) {
    char text[INET6_ADDRSTRLEN] = {};
    if (socket.family == AF_INET) {
        const auto& ip4 = reinterpret_cast<const sockaddr_in&>(socket.addr);
        if (!inet_ntop(AF_INET, &ip4.sin_addr, text, sizeof text)) return std::nullopt;
        return Endpoint{text, ntohs(ip4.sin_port)};
    }
    if (socket.family == AF_INET6) {
        const auto& ip6 = reinterpret_cast<const sockaddr_in6&>(socket.addr);
        if (!inet_ntop(AF_INET6, &ip6.sin6_addr, text, sizeof text)) return std::nullopt;
        return Endpoint{text, ntohs(ip6.sin6_port)};
    }
    return std::nullopt;
}

bool mayConnect(const Transfer& transfer, const std::optional<Endpoint>& to) {
    if (!transfer.publicOnly) return true;
    if (!to) return false;
    if (WWWHelper::isPublicAddress(to->address)) return true;
    const std::vector<int>& allowed = transfer.limits.scriptPortsOnThisMachine;
    const bool thisMachine = to->address == "127.0.0.1" || to->address == "::1";
    return thisMachine && std::ranges::find(allowed, to->port) != allowed.end();
}

/// Every connection of a transfer, redirects included, is made here, after the name has been resolved.
curl_socket_t openSocket(void* user, curlsocktype, curl_sockaddr* socket) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::optional<Endpoint> to = endpointOf(*socket);
    if (!mayConnect(transfer, to)) {
        transfer.refused = to ? to->address : "an address of another family";
        return CURL_SOCKET_BAD;
    }
    return ::socket(socket->family, socket->socktype | SOCK_CLOEXEC, socket->protocol);
}

// The global set-up of curl must come before its other calls and should not run twice at the same
// time. `exchange` therefore calls this before it starts the worker, and the flag makes later
// calls do nothing.
void prepareCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl keeps the pointers to `transfer`, `stop` and `errorText`, so all three must outlive
// `curl_easy_perform`. `perform` sees to that by holding the last two as its own parameter and
// local.
void configure(CURL* curl, Transfer& transfer, std::stop_token& stop, char* errorText) {
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Curl runs on worker threads here, where timeouts made with signals would disturb the whole
    // process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(transfer.limits.connectSeconds * 1000));
    // Zero would switch the stall check off, hence the lower bound of 1 here and for the time
    // below. Whole seconds are passed on: a `stallSeconds` of 0.5 becomes 1, and 2.7 becomes 2.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, transfer.limits.leastBytesPerSecond));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(std::max(1.0f, transfer.limits.stallSeconds)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is 0. Without it `stopWhenAsked` would not
    // run, and a cancelled task would have to wait for the transfer to end by itself.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenAsked);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (transfer.publicOnly) {
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, openSocket);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");  // a proxy would reach for it what it may not reach
    }
    // Setting the fields is what turns the request into a POST, so a form that is set but empty is
    // still posted. Curl does not copy the text; it stays valid because `transfer.form` lives as
    // long as the transfer.
    if (transfer.form) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.form->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.form->size()));
    }
}

// Runs on the worker thread. A failure to create the handle takes the same way out as the others,
// through an error text and the promise.
void perform(Transfer& transfer, std::stop_token stop) {
    CURL* curl = curl_easy_init();
    char errorText[CURL_ERROR_SIZE] = {};
    if (!curl) {
        transfer.code = CURLE_FAILED_INIT;
    } else {
        configure(curl, transfer, stop, errorText);
        transfer.code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.status);
        curl_easy_cleanup(curl);
    }
    // The reasons known here come first, since curl would report them only as a failed write or a
    // failed connection. `errorText` starts empty and so shows whether curl wrote details; if not,
    // the general text for the code is used. After a success the text is set too, but `exchange`
    // ignores it.
    transfer.error = transfer.oversized          ? "the reply is too large"
                     : !transfer.refused.empty() ? "a script may not reach " + transfer.refused
                     : *errorText                ? errorText
                                                 : curl_easy_strerror(transfer.code);
    // Must stay last: once the promise is kept, the waiting task takes the other fields as final.
    transfer.finished.set_value();
}

/// Waits without holding up the frames. In virtual time a frame gives the transfer a moment of real time.
void awaitTransfer(Transfer& transfer, const WWWHelper::Progress& progress) {
    // A promise gives out its future only once, so this function can be called once for a
    // transfer.
    const std::future<void> finished = transfer.finished.get_future();
    const auto isDone = [&] {
        return finished.wait_for(tasks::virtualTime() ? 1ms : 0ms) == std::future_status::ready;
    };
    // The progress is told at once, and then every half second; the end is noticed as soon as it comes.
    while (!isDone()) {
        // The callback takes an `int`, so the count is capped at 2147483647 and cannot wrap to a
        // negative number.
        if (progress) progress(static_cast<int>(std::min<long long>(transfer.received, INT32_MAX)));
        const double nextReport = tasks::now() + kProgressSeconds;
        tasks::until([&] { return isDone() || tasks::now() >= nextReport; });
    }
}

// Reports a network failure in `error` and otherwise passes on whatever status the server sent, a
// 404 included. It logs nothing, which leaves the wording to the caller.
WebExchange exchange(std::string url, std::optional<std::string> form, const WWWHelper::Progress& progress,
                     bool publicOnly = false) {
    prepareCurl();
    // Declared outside the inner block so that it outlives the worker, which holds a reference to
    // it. The block's end joins the thread before the results are moved out below.
    Transfer transfer{.url = std::move(url), .form = std::move(form), .publicOnly = publicOnly};
    {
        // Leaving early, when the task is cancelled, stops the transfer and joins the thread.
        std::jthread worker([&transfer](std::stop_token stop) { perform(transfer, std::move(stop)); });
        awaitTransfer(transfer, progress);
    }
    if (transfer.code != CURLE_OK) return {.error = std::move(transfer.error)};
    return {.status = transfer.status, .body = std::move(transfer.body)};
}

/// The body, or nothing after a line in the log.
std::optional<std::string> request(std::string url, std::optional<std::string> form,
                                   const WWWHelper::Progress& progress, bool publicOnly = false) {
    WebExchange answer = exchange(std::move(url), std::move(form), progress, publicOnly);
    // Tested before the status, which stays 0 when the network failed and would otherwise be
    // logged as if a server had sent it.
    if (answer.error) {
        Log::info("www err:{0}", *answer.error);
        return std::nullopt;
    }
    // Only 200 counts, so a 204 is a failure as well. A 200 with an empty body gives an empty
    // string, which callers can tell from nothing.
    if (answer.status != kStatusOk) {
        Log::info("request rsp err:{0}", answer.status);
        return std::nullopt;
    }
    if (Platform::inEditor()) Log::info("{0}", answer.body.empty() ? "rsp text is null" : answer.body);
    return std::move(answer.body);
}

/// What no script may reach in IPv4, as network and prefix length.
constexpr std::pair<std::uint32_t, int> kClosedIp4Networks[] = {
    {0x00000000, 8},   // "this network"
    {0x0a000000, 8},   // private
    {0x64400000, 10},  // shared, behind a carrier's translation
    {0x7f000000, 8},   // this machine
    {0xa9fe0000, 16},  // link-local
    {0xac100000, 12},  // private
    {0xc0000000, 24},  // protocol assignments
    {0xc0a80000, 16},  // private
    {0xc6120000, 15},  // benchmarking
    {0xe0000000, 4},   // multicast
    {0xf0000000, 4},   // reserved, and the broadcast
};

bool isPublicIp4(std::uint32_t address) {
    return std::ranges::none_of(kClosedIp4Networks, [address](const auto& network) {
        const std::uint32_t mask = ~std::uint32_t{0} << (32 - network.second);
        return (address & mask) == network.first;
    });
}

bool isLoopback(std::string_view root) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (root.starts_with(host) &&
            (root.size() == host.size() || root[host.size()] == ':' || root[host.size()] == '/'))
            return true;
    }
    return false;
}

void logPost(std::string_view url, const WebForm& form) {
    if (!Platform::inEditor()) return;
    std::string line = "POST:post url:" + redactedUrl(url) + "\n";
    for (const auto& [key, value] : form)
        line.append("[").append(key).append("]-[").append(value).append("]");
    Log::info("{0}", line);
}

}  // namespace

// Returns the one shared object by reference, so a change made through it holds for transfers
// created afterwards.
WebLimits& webLimits() {
    static WebLimits limits;
    return limits;
}

std::string urlEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are taken as unsigned because a negative `char` would be invalid for
    // `std::isalnum` and would give a wrong index into the digits. For '/', which is 47, 47 / 16
    // is 2 and 47 % 16 is 15, giving "%2F".
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            encoded += static_cast<char>(byte);
        else encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return encoded;
}

std::string formEncode(const WebForm& form) {
    std::string encoded;
    for (const auto& [key, value] : form) {
        // The first pair adds at least its '=', so an empty string here can only mean that no pair
        // has been written yet. The fields ("a", "1 2") and ("b", "x&y") become "a=1%202&b=x%26y".
        if (!encoded.empty()) encoded += '&';
        encoded += urlEncode(key) + '=' + urlEncode(value);
    }
    return encoded;
}

std::string redactedUrl(std::string_view url) {
    std::string redacted(url);
    for (std::string_view name : kSecretParameters) {
        for (std::size_t at = redacted.find(name); at != std::string::npos;
             at = redacted.find(name, at + 1)) {
            // The name must follow '?' or '&' and be followed by '=', so a longer name that merely
            // contains a secret one is left alone. "/list?devcode=abc&page=1" becomes
            // "/list?devcode=***&page=1".
            const bool startsParameter = at > 0 && (redacted[at - 1] == '?' || redacted[at - 1] == '&');
            const std::size_t value = at + name.size();
            if (!startsParameter || value >= redacted.size() || redacted[value] != '=') continue;
            // For the last parameter there is no further '&', and the value runs to the end of the
            // URL. The replacement lies behind `at`, so the search can go on from there although
            // the length has changed.
            const std::size_t end = std::min(redacted.find('&', value), redacted.size());
            redacted.replace(value + 1, end - value - 1, "***");
        }
    }
    return redacted;
}

namespace WWWHelper {

std::optional<std::string> Get(const std::string& url, const Progress& progress) {
    if (Platform::inEditor())
        Log::info("get url:{0},timeout:{1}", redactedUrl(url), webLimits().stallSeconds);
    return request(url, std::nullopt, progress);
}

std::optional<std::string> Post(const std::string& url, const WebForm& form) {
    logPost(url, form);
    return request(url, formEncode(form), {});
}

// The last argument sets `publicOnly`, which makes `configure` install `openSocket` and bypass any
// proxy.
std::optional<std::string> GetForScript(const std::string& url) {
    if (Platform::inEditor()) Log::info("script get url:{0}", redactedUrl(url));
    return request(url, std::nullopt, {}, true);
}

bool isPublicAddress(std::string_view address) {
    const std::string text(address);
    in6_addr ip6{};
    in_addr ip4{};
    // IPv4 is tried first and the text must be numeric: a host name fails both conversions and
    // counts as not public. `ntohl` is needed because the table of closed networks is in host byte
    // order.
    if (inet_pton(AF_INET, text.c_str(), &ip4) == 1) return isPublicIp4(ntohl(ip4.s_addr));
    if (inet_pton(AF_INET6, text.c_str(), &ip6) != 1) return false;
    const std::uint8_t* b = ip6.s6_addr;
    const bool zeroFirst80 = std::all_of(b, b + 10, [](std::uint8_t byte) { return byte == 0; });
    const auto embedded = [b](int from) {
        return (std::uint32_t{b[from]} << 24) | (std::uint32_t{b[from + 1]} << 16) |
               (std::uint32_t{b[from + 2]} << 8) | b[from + 3];
    };
    if (zeroFirst80 && b[10] == 0xff && b[11] == 0xff) return isPublicIp4(embedded(12));  // ::ffff:a.b.c.d
    if (zeroFirst80 && b[10] == 0 && b[11] == 0) return false;  // ::, ::1 and the old compatible form
    // Addresses beginning with 64:ff9b: are for translation to IPv4 and carry the target in the
    // last four bytes, so 64:ff9b::7f00:1 is judged as 127.0.0.1.
    if (b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xff && b[3] == 0x9b) return isPublicIp4(embedded(12));
    if (b[0] == 0xff) return false;                           // multicast
    if ((b[0] & 0xfe) == 0xfc) return false;                  // unique local, fc00::/7
    if (b[0] == 0xfe && (b[1] & 0xc0) == 0x80) return false;  // link-local, fe80::/10
    if (b[0] == 0xfe && (b[1] & 0xc0) == 0xc0) return false;  // the old site-local, fec0::/10
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0d && b[3] == 0xb8) return false;  // documentation
    return true;
}

}  // namespace WWWHelper

namespace RUVAWWWHelper {

// An unset root gives nothing silently, while a root that is refused leaves a line in the log. The
// scheme is compared as written, so it has to be in lower case.
std::optional<std::string> root() {
    const std::string& chosen = ReleaseVersion::Instance().getServerRoot();
    if (chosen.empty()) return std::nullopt;
    if (chosen.starts_with("https://") || isLoopback(chosen)) return chosen;
    Log::info("www err:the server root must use https");
    return std::nullopt;
}

std::optional<std::string> Get(std::string_view path) {
    const std::optional<std::string> base = root();
    if (!base) return std::nullopt;
    // The two parts are joined as they are, so the slash between them must come from the root or
    // the path.
    const std::string url = *base + std::string(path);
    if (Platform::inEditor())
        Log::info("get url:{0},timeout:{1}", redactedUrl(url), webLimits().stallSeconds);
    return request(url, std::nullopt, {});
}

std::optional<std::string> Post(std::string_view path, const WebForm& form) {
    const std::optional<std::string> base = root();
    if (!base) return std::nullopt;
    const std::string url = *base + std::string(path);
    logPost(url, form);
    return request(url, formEncode(form), {});
}

std::optional<WebExchange> Exchange(std::string_view path, const std::optional<WebForm>& form) {
    const std::optional<std::string> base = root();
    if (!base) return std::nullopt;
    const std::string url = *base + std::string(path);
    if (form) logPost(url, *form);
    else if (Platform::inEditor())
        Log::info("get url:{0},timeout:{1}", redactedUrl(url), webLimits().stallSeconds);
    // A missing form means GET, while an empty one is still a POST. Any status reaches the caller
    // inside the result.
    return exchange(url, form ? std::optional(formEncode(*form)) : std::nullopt, {});
}

void PrintPostParam(const WebForm& form) {
    std::string line;
    for (const auto& [key, value] : form) line.append("k=").append(key).append(",v=").append(value);
    Log::info("{0}", line);
}

}  // namespace RUVAWWWHelper
