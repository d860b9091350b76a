#include "script/host/proxies/www_get.h"

#include <memory>
#include <stop_token>

#include <curl/curl.h>

#include "base/log.h"
#include "base/tasks.h"

namespace WebGet {
namespace {

struct Transfer {
    std::string body;
    bool tooLarge = false;
    std::stop_token stop;
};

std::size_t takeBytes(char* bytes, std::size_t size, std::size_t count, void* into) {
    auto& transfer = *static_cast<Transfer*>(into);
    const std::size_t length = size * count;
    if (transfer.body.size() + length > kMaxBodyBytes) {
        transfer.tooLarge = true;
        return 0;  // ends the transfer
    }
    transfer.body.append(bytes, length);
    return length;
}

int goOn(void* from, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(from)->stop.stop_requested() ? 1 : 0;
}

void setUp(CURL* curl, const std::string& url, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, goOn);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

std::optional<std::string> fetch(const std::string& url, std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return std::nullopt;
    Transfer transfer{.stop = stop};
    setUp(curl.get(), url, transfer);
    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK || status != 200) {
        Log::warning("WWW: {0} gave {1}{2}", url, code != CURLE_OK ? curl_easy_strerror(code) : "status ",
                     code != CURLE_OK ? std::string() : std::to_string(status));
        return std::nullopt;
    }
    return std::move(transfer.body);
}

}  // namespace

std::optional<std::string> Get(const std::string& url) {
    std::optional<std::string> body;
    tasks::inBackgroundStoppable([&](std::stop_token stop) { body = fetch(url, stop); });
    return body;
}

}  // namespace WebGet
