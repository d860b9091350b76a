/*
 * Checks the HTTP helpers against a local server whose paths each behave well or badly in one way:
 * which replies give a body, how forms are encoded, when progress is reported, and which
 * addresses, roots and certificates are refused. WebTest registers the paths and tightens the
 * shared web limits, so that a bad server is given up within seconds. Requests run inside
 * tasks::run, and a failed one shows as nullopt, with its reason in the log.
 */
#include "services/web/www.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/scoped.h"
#include "base/settings_store.h"
#include "base/tasks.h"
#include "services/release/release_version.h"
#include "services/web/loopback.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

class WebTest : public testing::Test {
protected:
    WebTest() {
        // The limits are shared by the whole program, so the destructor puts the defaults back.
        // Against them, /huge sends 5000 bytes where 1000 are allowed, /silent is quiet for 1.5
        // seconds where one is allowed, and /dripping sends 10 bytes a second where 100 are asked.
        webLimits() = {
            .connectSeconds = 2, .stallSeconds = 1, .leastBytesPerSecond = 100, .maxReplyBytes = 1000};
        server.server.Get("/hello", [](const auto&, auto& reply) { reply.set_content("hi", "text/plain"); });
        server.server.Get("/missing", [](const auto&, auto& reply) {
            reply.status = 404;
            reply.set_content("gone", "text/plain");
        });
        server.server.Get("/empty", [](const auto&, auto& reply) { reply.set_content("", "text/plain"); });
        server.server.Get("/huge", [](const auto&, auto& reply) {
            reply.set_content(std::string(5000, 'x'), "text/plain");
        });
        server.server.Get("/silent", [](const auto&, auto& reply) {
            std::this_thread::sleep_for(1500ms);
            reply.set_content("late", "text/plain");
        });
        // Its 100 ms are well within the stall limit of a second, so this reply is late but still
        // good.
        server.server.Get("/slow", [](const auto&, auto& reply) {
            std::this_thread::sleep_for(100ms);
            reply.set_content("hi", "text/plain");
        });
        server.server.Get("/dripping", [](const auto&, auto& reply) {
            // Announces 40 bytes and gives one at each call, so the whole would take about four
            // seconds, though no single gap comes near the stall limit.
            reply.set_content_provider(40, "text/plain",
                                       [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                           std::this_thread::sleep_for(
                                               100ms);  // ten bytes a second: a byte keeps coming, too slowly
                                           return sink.write("x", 1);
                                       });
        });
        server.server.Get("/elsewhere",
                          [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.server.Get("/around", [](const auto&, auto& reply) { reply.set_redirect("/hello"); });
        server.server.Post("/form", [](const httplib::Request& request, auto& reply) {
            reply.set_content(request.body, "text/plain");
        });
        server.start();
    }
    ~WebTest() override { webLimits() = {}; }

    std::optional<std::string> get(const std::string& path) {
        std::optional<std::string> body;
        tasks::run([&] { body = WWWHelper::Get(server.root() + path); });
        return body;
    }

    loopback::HttpServer server;
};

TEST_F(WebTest, OnlyAReplyWithStatus200GivesItsBody) {
    const Log::Capture log;
    EXPECT_EQ(get("/hello"), "hi");
    // An empty body is a result and differs from nullopt, which means that the request failed.
    EXPECT_EQ(get("/empty"), "");
    // The redirect is followed, and the status that counts is the 200 of /hello at its end.
    EXPECT_EQ(get("/around"), "hi");
    EXPECT_EQ(get("/missing"), std::nullopt);
    EXPECT_TRUE(log.contains("request rsp err:404"));
}

TEST_F(WebTest, BadServersGiveNoResult) {
    for (const char* path : {"/huge", "/silent", "/dripping", "/elsewhere"}) {
        // A fresh capture for each path, so that the error logged for one cannot pass for that of
        // the next.
        const Log::Capture log;
        EXPECT_EQ(get(path), std::nullopt) << path;
        EXPECT_TRUE(log.contains("www err:")) << path;
    }
    const std::string plain = server.root();
    std::optional<std::string> body = "unset";
    // Cutting the four letters of "http" leaves "://" and the rest, so the same port is now
    // addressed with https.
    tasks::run([&] { body = WWWHelper::Get("https" + plain.substr(4) + "/hello"); });  // no TLS there
    EXPECT_EQ(body, std::nullopt);
    tasks::run([&] { body = WWWHelper::Get("ftp://127.0.0.1/hello"); });
    EXPECT_EQ(body, std::nullopt);
}

TEST_F(WebTest, AFormIsSentInOrderAndEncoded) {
    std::optional<std::string> body;
    // The keys go out as given, b before a, not sorted. Inside a value '&' and '=' become %26 and
    // %3D, a space becomes %20 and not '+', and 汉 becomes its three UTF-8 bytes.
    tasks::run([&] { body = WWWHelper::Post(server.root() + "/form", {{"b", "1&c=2"}, {"a", "汉 x"}}); });
    EXPECT_EQ(body, "b=1%26c%3D2&a=%E6%B1%89%20x");
}

// The stall limit ends the transfer after a second: a report at once, and one every half second.
TEST_F(WebTest, ProgressIsReportedAtOnceAndThenEveryHalfSecondWhileATransferRuns) {
    std::vector<double> reports;
    double began = 0;
    tasks::run([&] {
        // Taken inside the task right before the request, so that report 0 is expected near 0.0
        // and report 1 near 0.5.
        began = tasks::now();
        WWWHelper::Get(server.root() + "/silent", [&](int bytes) {
            EXPECT_EQ(bytes, 0);
            reports.push_back(tasks::now() - began);
        });
    });
    // A third report would be due at 1.0, just about when the stall limit ends the transfer, so
    // only two are demanded.
    ASSERT_GE(reports.size(), 2u);
    for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_NEAR(reports[i], 0.5 * i, 0.05) << i;
}

// A get looks for its end every half second, telling its progress each time, so that it notices the end only
// at a look; a post notices it as soon as it comes.
// How soon a post notices its end depends on the machine's real time, which a test cannot bound.
TEST_F(WebTest, AGetNoticesItsEndAtItsNextLook) {
    double got = 0;
    int reports = 0;
    tasks::run([&] {
        const double began = tasks::now();
        EXPECT_EQ(WWWHelper::Get(server.root() + "/slow", [&](int) { ++reports; }), "hi");
        got = tasks::now() - began;
        EXPECT_EQ(WWWHelper::Post(server.root() + "/form", {{"a", "1"}}), "a=1");
    });
    ASSERT_GE(reports, 1);
    // Measured by the number of reports, not by a fixed time. A reply after 0.1 seconds gives one
    // report at the start and is noticed at 0.5; on a slow machine one that takes 0.6 gives two
    // reports and is noticed at 1.0.
    EXPECT_NEAR(got, 0.5 * reports, 0.02);
}

TEST(ScriptAddresses, OnlyPublicOnesAreReached) {
    // Besides loopback, private, link-local and multicast ranges, this covers IPv4 addresses
    // wrapped in IPv6 ones: 64:ff9b::a00:1 carries 0a.00.00.01, which is 10.0.0.1. A host name
    // such as "localhost" is not a numeric address and is refused as well.
    for (const char* closed : {"127.0.0.1",
                               "127.255.0.9",
                               "10.1.2.3",
                               "172.16.0.1",
                               "172.31.255.254",
                               "192.168.1.1",
                               "169.254.169.254",
                               "100.64.0.1",
                               "0.0.0.0",
                               "224.0.0.1",
                               "255.255.255.255",
                               "::1",
                               "::",
                               "fe80::1",
                               "fc00::1",
                               "fd12::3",
                               "ff02::1",
                               "::ffff:127.0.0.1",
                               "::ffff:10.0.0.1",
                               "64:ff9b::a00:1",
                               "::127.0.0.1",
                               "localhost",
                               ""})
        EXPECT_FALSE(WWWHelper::isPublicAddress(closed)) << closed;
    // Several lie just past a closed range: 172.32 follows 172.16 to 172.31, and 100.128 follows
    // 100.64 to 100.127. The wrapped ones carry public addresses, 808:808 being 8.8.8.8.
    for (const char* open : {"8.8.8.8", "172.32.0.1", "192.169.0.1", "100.128.0.1", "2606:4700::1111",
                             "::ffff:8.8.4.4", "64:ff9b::808:808"})
        EXPECT_TRUE(WWWHelper::isPublicAddress(open)) << open;
}

TEST(WebSecrets, CodesAreMaskedInLoggedUrls) {
    // The mask covers the value up to the next '&' or the end. The word "checkdevcode" stays, as
    // it is the value of cmd and not a parameter's name.
    EXPECT_EQ(redactedUrl("/u.php?cmd=checkdevcode&devcode=AB%3D&sid=3"),
              "/u.php?cmd=checkdevcode&devcode=***&sid=3");
    EXPECT_EQ(redactedUrl("http://h/c.php?downloadcode=x"), "http://h/c.php?downloadcode=***");
    // The name must match as a whole; one that merely ends in devcode is left alone.
    EXPECT_EQ(redactedUrl("http://h/c.php?mydevcode=x"), "http://h/c.php?mydevcode=x");
}

class ServerRootTest : public WebTest {
protected:
    std::optional<std::string> getFrom(const std::string& root) {
        SettingsStore::set("product_server_root", root);
        // Made after the root is stored and kept until the fetch has ended.
        const ReleaseVersion release;
        std::optional<std::string> body = "unset";
        tasks::run([&] { body = RUVAWWWHelper::Get("/hello"); });
        return body;
    }
};

TEST_F(ServerRootTest, TheRootMustBeSetAndSafe) {
    EXPECT_EQ(getFrom(server.root()), "hi");
    EXPECT_EQ(getFrom("http://localhost:" + std::to_string(server.port)), "hi");
    // Neither refused root may lead to a request, which the unchanged count shows for this server.
    const auto before = server.requests().size();
    EXPECT_EQ(getFrom(""), std::nullopt);
    EXPECT_EQ(getFrom("http://example.invalid"), std::nullopt);  // plain HTTP to another machine
    EXPECT_EQ(server.requests().size(), before);
}

/// A server whose certificate no authority has signed.
TEST(WebCertificates, AreVerified) {
    const loopback::SelfSignedCertificate certificate;
    if (!certificate.made) GTEST_SKIP() << "openssl cannot make a certificate here";
    httplib::SSLServer server(certificate.cert.c_str(), certificate.key.c_str());
    server.Get("/hello", [](const auto&, auto& reply) { reply.set_content("hi", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    // Declared after the server, so it is destroyed first, while the server it refers to still
    // exists.
    const loopback::Serving serving(server);
    const Finally unlimit([] { webLimits() = {}; });
    // Ten seconds instead of the fixture's one or two, so that a slow handshake is unlikely to end
    // the request before the certificate is looked at.
    webLimits() = {.connectSeconds = 10, .stallSeconds = 10};
    const Log::Capture log;
    std::optional<std::string> body = "unset";
    tasks::run([&] { body = WWWHelper::Get("https://127.0.0.1:" + std::to_string(port) + "/hello"); });
    EXPECT_EQ(body, std::nullopt);
    EXPECT_TRUE(log.contains("www err:"));
}

}  // namespace
