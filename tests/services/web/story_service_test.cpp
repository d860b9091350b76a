/*
 * Checks how ClientAgent picks a server from a list and how it then fetches from the one picked,
 * and how a RuvaCmd is written as a query, as JSON and for the log. The fixture runs a local HTTP
 * server with one path for each kind of answer and records what was asked of it. TestServers must
 * have finished before Fetch can serve, since the selection it leaves in ClientAgent is what Fetch
 * uses.
 */
#include "services/web/story_service.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "base/settings_store.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "services/release/release_version.h"
#include "services/web/loopback.h"

namespace {

using loopback::SocketServer;

// TestServers goes by rc: a reply with 0 makes the server the selected one, while 1 gets its info
// text logged and the next server tried.
constexpr char kAnswered[] = R"({"rc":0,"info":"","payload":"pong"})";
constexpr char kRefused[] = R"({"rc":1,"info":"closed","payload":""})";

class StoryServiceTest : public testing::Test {
protected:
    // The handlers are in place before the server starts, and the server root is stored before the
    // ReleaseVersion is made. Names under ".invalid" are reserved and never resolve, so nothing
    // can answer at that root.
    StoryServiceTest() {
        for (const auto& [path, reply] :
             {std::pair{"/yes", kAnswered}, {"/no", kRefused}, {"/also", kAnswered}}) {
            server.server.Get(
                path, [reply](const auto&, auto& response) { response.set_content(reply, "text/json"); });
        }
        server.server.Get("/slow", [](const auto&, auto& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            response.set_content(kAnswered, "text/json");
        });
        server.start();
        SettingsStore::set("product_server_root", "https://story.invalid");
        release.emplace();
    }
    // The selection is static state of ClientAgent and would otherwise last into the next test.
    ~StoryServiceTest() override { ClientAgent::reset(); }

    std::string at(const char* path) const { return server.root() + path; }

    std::string selectedAfterTesting(const std::vector<std::string>& servers) {
        tasks::run([&] { ClientAgent::TestServers(servers); });
        return ClientAgent::selectedServer().value_or("none");
    }

    std::vector<std::string> pathsAsked() {
        std::vector<std::string> paths;
        for (const httplib::Request& request : server.requests()) paths.push_back(request.path);
        return paths;
    }

    loopback::HttpServer server;
    std::optional<ReleaseVersion> release;
};

TEST_F(StoryServiceTest, TheFirstServerThatAnswersIsSelected) {
    const Log::Capture log;
    // The first entry has no port, the second one that is not a number, and the third an unknown
    // scheme; /no is asked but refuses. Testing goes in list order and ends at /yes, so /also is
    // not asked.
    EXPECT_EQ(selectedAfterTesting(
                  {"sock:127.0.0.1", "sock:127.0.0.1:x", "mail:x", at("/no"), at("/yes"), at("/also")}),
              at("/yes"));
    EXPECT_EQ(pathsAsked(), (std::vector<std::string>{"/no", "/yes"}));
    EXPECT_TRUE(log.contains("CLIENTAGENT.TEST " + at("/no") + " err:1,RSP:1,closed"));
    EXPECT_TRUE(log.contains("CLIENTAGENT.TEST sock:127.0.0.1:x errer:"));
}

TEST_F(StoryServiceTest, ASocketServerThatAnswersIsSelected) {
    // Takes the ping and ends without a reply, so the search has to move on to the next entry.
    const SocketServer silent([](int connection) { SocketServer::readRequest(connection); });
    const SocketServer answering([](int connection) {
        // The ping must arrive as exactly this JSON; any other text gets no reply, and /yes would
        // be selected instead.
        if (SocketServer::readRequest(connection) == R"({"app":"meridox2","channel":"store_b","cmd":"ping"})")
            SocketServer::send(connection, SocketServer::frame(kAnswered));
    });
    EXPECT_EQ(selectedAfterTesting({silent.entry(), answering.entry(), at("/yes")}), answering.entry());
}

TEST_F(StoryServiceTest, WithoutAnAnswerTheServerRootServes) {
    EXPECT_EQ(selectedAfterTesting({}), "https://story.invalid/meridox2/client.php");
    EXPECT_EQ(selectedAfterTesting({at("/no"), "ftp://x"}), "https://story.invalid/meridox2/client.php");
}

TEST_F(StoryServiceTest, TheEditorsOwnListReplacesTheConfiguredOneOnlyInTheEditor) {
    release->editor_serverlist_override = true;
    release->editor_serverlist = {at("/also")};
    // The override is on but this is not yet the editor, so the given list counts. The next call
    // meets both conditions, and the last one only the other.
    EXPECT_EQ(selectedAfterTesting({at("/yes")}), at("/yes"));
    Platform::setFacts({.editor = true});
    EXPECT_EQ(selectedAfterTesting({at("/yes")}), at("/also"));
    release->editor_serverlist_override = false;
    EXPECT_EQ(selectedAfterTesting({at("/yes")}), at("/yes"));
}

TEST_F(StoryServiceTest, AFetchWaitsForNoTestAndGetsTheCannedErrorWhenNobodyAnswers) {
    RuvaCmd ping = RuvaCmdHelper::GetTestCmdString();
    std::optional<std::string> duringTest = "unset", reply;
    const Log::Capture log;
    tasks::run([&] {
        // /slow holds its reply back for 200 ms, so the test is still running when the first Fetch
        // asks and is turned away.
        const tasks::Task test = tasks::start([&] { ClientAgent::TestServers({at("/slow")}); });
        duringTest = ClientAgent::Fetch(ping);
        tasks::until([&] { return test.done(); });
        reply = ClientAgent::Fetch(ping);
    });
    EXPECT_EQ(duringTest, std::nullopt);
    EXPECT_TRUE(log.contains("CLIENTAGENT not ready"));
    EXPECT_EQ(reply, kAnswered);

    // The selection outlasts the server, so the next Fetch still has an address but finds nobody
    // there.
    server.stop();
    Translate::setLanguage(
        LANG::EN);  // the canned reply stands for the server's own, which is not translated
    const Finally chinese([] { Translate::setLanguage(LANG::ZHS); });
    tasks::run([&] { reply = ClientAgent::Fetch(ping); });
    EXPECT_EQ(reply, R"({"rc":-1,"info":"无法连接服务器，请稍后再试"})");
}

TEST(RuvaCmd, HasAQueryAndAJsonForm) {
    EXPECT_EQ(RuvaCmdHelper::GetTestCmdString().AsHttpCmd(), "app=meridox2&channel=store_b&cmd=ping");
    // The missing download code is kept as a JSON null, not dropped.
    RuvaCmd cmd = RuvaCmdHelper::GetStoryListCmdString(1, 2, 0, 1280, 0, std::nullopt);
    EXPECT_EQ(
        cmd.AsSocketCmd(),
        R"({"app":"meridox2","channel":"store_b","cmd":"getstorylist","page":1,"pagesize":2,"topmode":0,)"
        R"("exver":1280,"specid":0,"downloadcode":null})");
    // A parameter that exists is overwritten in its old place: page turns from 1 to 3 and stays
    // fourth.
    cmd.AddParam("page", 3);
    cmd.AddParam("downloadcode", "a&b=c");
    EXPECT_EQ(cmd.AsHttpCmd(),
              "app=meridox2&channel=store_b&cmd=getstorylist&page=3&pagesize=2&topmode=0&exver=1280&specid=0&"
              "downloadcode=a%26b%3Dc");
    EXPECT_EQ(cmd.AsLogText().find("a&b=c"), std::string::npos);
}

}  // namespace
