/*
 * Runs a ReleaseVersion against a real HTTP server on this machine and checks what it fetches,
 * stores, logs and uploads. A test puts an answer in `replies`, calls a method, as a rule inside
 * `tasks::run`, and then looks at the requests the server recorded, the stored files and the
 * captured log. The fixture points the `product_server_root` setting at the server before it
 * builds the ReleaseVersion. The derived fixtures add helpers that set the answer and run the step
 * in one go.
 */
#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/settings_store.h"
#include "base/strings.h"
#include "base/tasks.h"
#include "services/release/release_version.h"
#include "services/web/loopback.h"
#include "services/web/www.h"
#include "state/records/res_pack.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/story_files.h"
#include "state/store/library.h"
#include "support/envelope.h"
#include "support/world.h"

namespace {

using testing::ElementsAre;

/// The game's web server, answering each path with a text that a test sets.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Sleeps before taking the lock, so a slow answer does not hold up `reply` or another
            // request.
            std::this_thread::sleep_for(pause);
            const std::scoped_lock lock(mutex);
            const auto reply = replies.find(request.path);
            if (reply == replies.end()) response.status = 404;
            else if (request.method == "POST" && postStatus != 200) response.status = postStatus;
            else response.set_content(reply->second, "text/plain");
        };
        server.server.Get(".*", answer);
        server.server.Post(".*", answer);
        server.start();
        SettingsStore::set("product_server_root", server.root());
        release.emplace();
    }
    ~ServerTest() override { resetGameState(); }

    void reply(const std::string& path, std::string text) {
        const std::scoped_lock lock(mutex);
        replies[path] = std::move(text);
    }

    std::vector<httplib::Request> asked(std::string_view path) {
        std::vector<httplib::Request> found;
        // `requests()` returns a copy, so moving out of it leaves the server's own record whole.
        // Each call therefore gives the full history of the path since the test began, oldest
        // first.
        for (httplib::Request& request : server.requests())
            if (request.path == path) found.push_back(std::move(request));
        return found;
    }

    ReleaseVersion& bootstrap() { return *release; }

    // Members go in reverse order: `release` first, then `server`, which joins its threads, and
    // only then the map and the mutex that the handler uses. Keep `server` below them.
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::chrono::milliseconds pause{0};
    int postStatus = 200;  // of every POST to a path with a reply
    loopback::HttpServer server;
    std::optional<ReleaseVersion> release;
};

TEST_F(ServerTest, AConfigurationThatReadsIsKeptAndPutInForce) {
    reply("/meridox2/cfg.php", "{}");
    tasks::run([&] { bootstrap().getServerCfg(); });
    bootstrap().loadLocalSysCfg();
    EXPECT_EQ(GameDB::readTextFile(meridox2paramfile), "{}");
    EXPECT_EQ(bootstrap().meridox2param.patchVersion, 0);
    // An empty object still yields two addresses, the https one ahead of the plain one.
    EXPECT_THAT(bootstrap().meridox2param.gameservice->storyservers,
                ElementsAre("https://127.0.0.1:" + std::to_string(server.port) + "/meridox2/client.php",
                            server.root() + "/meridox2/client.php"));

    // `at(0)` throws when no request came, which fails the test instead of reading past the end.
    const auto request = asked("/meridox2/cfg.php").at(0);
    EXPECT_EQ(request.get_param_value("exver"), bootstrap().ex_version_code);
    // httplib gives an empty text for a missing parameter too, so this holds whether the field is
    // empty or left out.
    EXPECT_EQ(request.get_param_value("checkupdate"), "");

    const Log::Capture log;
    // The text breaks off inside a string, so it is no valid JSON. The copy stored by the first
    // fetch has to survive it.
    reply("/meridox2/cfg.php", R"({"news":"The server has moved)");
    tasks::run([&] { bootstrap().getServerCfg(); });
    EXPECT_TRUE(log.contains("fetch cfg err..."));
    EXPECT_EQ(GameDB::readTextFile(meridox2paramfile), "{}");
}

TEST_F(ServerTest, TheLocalCopyOrTheDefaultsAreInForce) {
    GameDB::writeTextFile(meridox2paramfile, R"({"news":"Spring","patchVersion":3,"gameservice":null})");
    bootstrap().loadLocalSysCfg();
    EXPECT_EQ(bootstrap().meridox2param.news, "Spring");
    // An explicit null counts like a missing field: the two default addresses are filled in.
    EXPECT_EQ(bootstrap().meridox2param.gameservice->storyservers.size(), 2u);

    const Log::Capture log;
    GameDB::writeTextFile(meridox2paramfile, "[1, 2");
    bootstrap().loadLocalSysCfg();
    EXPECT_TRUE(log.contains("read cfg err..."));
    // "Spring" from the first load is gone, so a file that cannot be read brings back the defaults
    // and not the values last in force.
    EXPECT_EQ(bootstrap().meridox2param.news, "");
}

TEST_F(ServerTest, ChecksForUpdatesOfPacksAndCustomScenarios) {
    for (int rid : {1, 3})
        Datacenter::res_pack_list.push_back(std::make_shared<DataResPack>(DataResPack{.rid = rid}));
    // 2 stands for a scenario that is not custom. It must be missing from the list below, while
    // 1001 and 1005 appear after the packs.
    for (int sid : {1001, 2, 1005}) {
        auto story = std::make_shared<DataStory>();
        story->sid = sid;
        Datacenter::rawStorys.set(sid, story);
    }
    reply("/meridox2/cfg.php", "{}");
    tasks::run([&] { bootstrap().getServerCfg(); });
    EXPECT_EQ(asked("/meridox2/cfg.php").at(0).get_param_value("checkupdate"),
              "res_pack_1,res_pack_3,story_1001,story_1005");
}

TEST_F(ServerTest, OnlyAPatchThatReadsReplacesTheStoredOne) {
    World world;
    world.addTwoRealms();
    world.publish();
    const std::string patch = GameDB::encode(toJsonText(world.story()));
    GameDB::storeStoryPatch("the old patch");
    // Three ways to fail: a good patch under the code 1, an accepted answer whose payload does not
    // decode, and a text that is no envelope. The first differs from the good answer below only in
    // its code, so the code alone must stop it.
    for (const std::string& bad : {envelope(patch, 1), envelope("not a patch"), std::string("<html>")}) {
        reply("/meridox2/cfg.php", bad);
        tasks::run([&] { bootstrap().getStoryPatch(); });
        EXPECT_EQ(GameDB::readTextFile("storypatch.dat"), "the old patch") << bad;
    }
    reply("/meridox2/cfg.php", envelope(patch));
    tasks::run([&] { bootstrap().getStoryPatch(); });
    // The file holds the payload still encoded, exactly as it was sent.
    EXPECT_EQ(GameDB::readTextFile("storypatch.dat"), patch);
}

class DeveloperTest : public ServerTest {
protected:
    void check(std::string_view codeFile, int rc) {
        // An empty `codeFile` writes nothing, so the file of an earlier call, if there is one,
        // stays in place.
        if (!codeFile.empty()) GameDB::writeTextFile("ruva_dev.dat", codeFile);
        reply("/services/user.php", envelope("", rc));
        tasks::run([&] { bootstrap().loadDevInfo(); });
    }

    // The JSON has 23 bytes, which makes 32 Base64 characters with one '=' at the end. That sign
    // must survive the trip as a query value.
    const std::string code = Misc::Base64Encode(R"({"uid":42,"devkey":"k"})") + "";
};

TEST_F(DeveloperTest, OnlyAnAcceptedCodeGrantsDeveloperMode) {
    check("", 0);
    EXPECT_FALSE(bootstrap().DevEnable);
    // Without a code file the server is not even asked.
    EXPECT_TRUE(asked("/services/user.php").empty());

    check("not base64 !!", 0);
    EXPECT_FALSE(bootstrap().DevEnable);

    check(code, 1);
    EXPECT_FALSE(bootstrap().DevEnable);
    EXPECT_EQ(bootstrap().DevCode, "");

    // The code file from the last call is still there, so this is a request with a good code whose
    // answer lacks `rc`. `check` is passed over because it would set an envelope.
    reply("/services/user.php", R"({"info":"no code"})");
    tasks::run([&] { bootstrap().loadDevInfo(); });
    EXPECT_FALSE(bootstrap().DevEnable);

    const Log::Capture log;
    check(code, 0);
    EXPECT_TRUE(bootstrap().DevEnable);
    EXPECT_EQ(bootstrap().DevCode, code);
    EXPECT_EQ(bootstrap().DevUID, 42);
    EXPECT_EQ(asked("/services/user.php").back().get_param_value("devcode"), code);  // padding and all
    // The code is a credential, so no info line may contain it, not even after success.
    for (const std::string& line : log.infos) EXPECT_EQ(line.find(code), std::string::npos) << line;
}

TEST_F(DeveloperTest, ThePermissionForAScenarioIsAskedWithTheCode) {
    EXPECT_FALSE(bootstrap().checkDevPermission(7));
    check(code, 0);
    bool mine = false;
    // The answer is still the envelope with code 0 that `check` left for this path.
    tasks::run([&] { mine = bootstrap().checkDevPermission(7); });
    EXPECT_TRUE(mine);
    // The last request is the one wanted, since loading the code went to the same path before.
    const auto request = asked("/services/user.php").back();
    EXPECT_EQ(request.get_param_value("cmd"), "checkdevpermission");
    EXPECT_EQ(request.get_param_value("sid"), "7");
    reply("/services/user.php", envelope("", 3));
    tasks::run([&] { mine = bootstrap().checkDevPermission(7); });
    EXPECT_FALSE(mine);
}

class BugReportTest : public ServerTest {
protected:
    // A report is a GET that asks for leave and, if granted, a POST with the data, both to one
    // path and both answered with `requestAnswer`. The result is the first POST in the whole
    // history of the test, so nullopt means that none was sent so far. After one upload, a later
    // call would return that same one again.
    std::optional<httplib::Request> report(const std::string& requestAnswer, BugParam param = {}) {
        reply("/meridox2/feedback.php", requestAnswer);
        if (param.savedata.empty()) param.savedata = "SAVE";
        tasks::run([&] { bootstrap().reportErr(param); });
        for (const httplib::Request& request : asked("/meridox2/feedback.php"))
            if (request.method == "POST") return request;
        return std::nullopt;
    }
};

TEST_F(BugReportTest, TheUploadFollowsAnAcceptedRequest) {
    EXPECT_EQ(report(R"({"rc":2})"), std::nullopt);
    EXPECT_EQ(report("not json"), std::nullopt);
    const auto upload =
        report(R"({"rc":0,"payload":"text"})",
               {.notes = "n", .stack = "", .savedata = "SAVE", .storydata = "STORY", .storyid = 4});
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->get_param_value("savedata"), "SAVE");
    EXPECT_EQ(upload->get_param_value("bugid"), Misc::MD5Encrypt("SAVE", 32));
    EXPECT_EQ(upload->get_param_value("storymd5"), Misc::MD5Encrypt("STORY", 32));
    EXPECT_EQ(upload->get_param_value("did"), installationId());
    EXPECT_EQ(upload->get_param_value("stack"), "");
    EXPECT_EQ(upload->get_param_value("storyid"), "4");
    EXPECT_FALSE(upload->has_param("storydata"));
    // The order is read from the raw body, because httplib's parsed parameters do not keep the
    // order of sending.
    const std::vector<std::string> order = {"did",      "exver", "exver_test", "bugid", "savedata",
                                            "storymd5", "stack", "notes",      "os",    "storyid",
                                            "year",     "month", "xun"};
    std::vector<std::string> names;
    for (const std::string& field : Strings::split(upload->body, '&'))
        names.push_back(field.substr(0, field.find('=')));
    EXPECT_EQ(names, order);
}

TEST_F(BugReportTest, TheScenarioGoesWhenTheServerWantsIt) {
    // The presence of `uploadstory` is enough here, although its value is 0. The scenario is
    // empty, so `has_param` is needed to tell an empty field from a missing one.
    const auto upload = report(R"({"rc":0,"payload":{"uploadstory":0}})", {.stack = "at x", .storydata = ""});
    ASSERT_TRUE(upload);
    EXPECT_TRUE(upload->has_param("storydata"));
    EXPECT_EQ(upload->get_param_value("stack"), Misc::Base64Encode("at x"));
}

TEST_F(BugReportTest, EachStepLogsHowItFailed) {
    // The capture lasts only as long as `act`, so each check sees the lines of its own step. The
    // lines are copied out before the capture ends.
    const auto logOf = [&](auto&& act) {
        const Log::Capture log;
        act();
        return log.infos;
    };
    using testing::Contains;
    // No reply is set yet, so the first request already meets a 404.
    EXPECT_THAT(logOf([&] { tasks::run([&] { bootstrap().reportErr({.savedata = "S"}); }); }),
                Contains("request rsp err:404"));
    EXPECT_THAT(logOf([&] {
                    postStatus = 500;
                    report(R"({"rc":0})");
                }),
                Contains("report issue rsp err:500"));
    EXPECT_THAT(logOf([&] {
                    postStatus = 200;
                    report(R"({"rc":0})");
                }),
                Contains("report issue with:{\"rc\":0}"));
    SettingsStore::set("product_server_root", "http://127.0.0.1:1");  // where nobody listens
    // Built anew so that it works with the address just set, as the constructor of the fixture
    // does.
    release.emplace();
    EXPECT_THAT(logOf([&] { tasks::run([&] { bootstrap().reportErr({.savedata = "S"}); }); }),
                Contains(testing::StartsWith("request err:")));
}

TEST_F(BugReportTest, OneReportAtATime) {
    reply("/meridox2/feedback.php", R"({"rc":0})");
    // Keeps the first report waiting for its answer while the second is attempted.
    pause = std::chrono::milliseconds(50);
    tasks::run([&] {
        const tasks::Task first = tasks::start([&] { bootstrap().reportErr({.savedata = "A"}); });
        bootstrap().reportErr({.savedata = "B"});
        tasks::until([&] { return first.done(); });
    });
    const auto requests = asked("/meridox2/feedback.php");
    // One report makes two requests, the GET and the POST. A second one that went through would
    // make four, so B was dropped and not queued.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].get_param_value("savedata"), "A");
    // The flag must fall again at the end, or no later report could be sent.
    EXPECT_FALSE(bootstrap().isSending);
}

}  // namespace
