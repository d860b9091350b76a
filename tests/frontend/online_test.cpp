/*
 * Plays the online parts of the game against servers on this machine: start-up configuration,
 * scenario and pack downloads, scenario patches, reports and adverts. The web fixtures name their
 * loopback server as the product server before a FrontEnd is made, because the game asks for its
 * configuration as it starts. A test then scripts clicks, waits in real time for what the network
 * brings, and compares the veil's text, the log and the digests of the data folder. The report
 * dialog and the adverts are tested on a PanelScreen without a server. Web limits and adverts
 * belong to the whole process, so they are put back afterwards.
 */
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/files.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/rewards.h"
#include "base/scoped.h"
#include "base/settings_store.h"
#include "commands/mysteries.h"
#include "engine/app/loop.h"
#include "engine/gfx/image.h"
#include "frontend/editors/face_selector.h"
#include "frontend/front_end.h"
#include "frontend/scenes/online_start.h"
#include "frontend/scenes/report_dialog.h"
#include "ports/adverts.h"
#include "ports/windowless/transcript.h"
#include "services/adverts/ads_manager.h"
#include "services/release/release_version.h"
#include "services/resources/pictures.h"
#include "services/web/loopback.h"
#include "services/web/story_service.h"
#include "services/web/www.h"
#include "setup/stories.h"
#include "state/records/res_pack.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/side_files.h"
#include "state/storage/story_files.h"
#include "state/store/library.h"
#include "state/text/word_filter.h"
#include "support/envelope.h"
#include "support/failing_disk.h"
#include "support/screen/panel_screen.h"
#include "support/temp_dir.h"
#include "ui/framework/pieces.h"
#include "ui/panels/hud/reward.h"

namespace {

using namespace std::chrono_literals;

// Neither id is that of something built in: the tests use scenario 2 and pack 1 for those. What is
// found under these ids was put there by a test.
constexpr int kSid = 1001;
constexpr int kPack = 2;

/// The built-in scenario 2 as another scenario, downloaded from the workshop.
std::string workshopScenario(int sid) {
    // Needs the built-in scenarios to be installed, so call it only once a FrontEnd has reached
    // the main menu; before that there is no text to dereference. The sid is changed inside the
    // scenario because a download is checked against the id asked for: one that carries kSid + 1
    // is turned away when kSid was wanted.
    Json story = Json::parse(GameDB::decode(*GameDB::readStoryRaw(2)));
    story.set("sid", sid);
    Json& info = *story.find("info");
    info.set("title", "Workshop");
    info.set("custory", true);
    return GameDB::encode(story.dump());
}

/// The files of the data folder, each with its digest.
std::map<std::string, std::string> localFiles() {
    // Two of these maps are compared to show that a failed download left nothing behind. The
    // settings file is left out, so a changed preference does not count as a changed file, and a
    // file that cannot be read counts as an empty one.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Platform::dataDir())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "settings.json")
            files[name] = MD5Helper::GetMD5(Files::read(entry.path()).value_or(""));
    }
    return files;
}

/// Waits until a widget that the network brings is shown.
void awaitShown(FrontEnd& game, std::string_view path) {
    // The widget is looked up again at each step, since it may not exist yet and find() then gives
    // null. On a timeout the path is reported, but the ASSERT leaves only this helper and the
    // caller goes on.
    ASSERT_TRUE(game.settles([&] {
        const engine::Widget* widget = engine::Canvas::current()->find(path);
        return widget && widget->isShown();
    })) << path;
}

/// What the veil over a dialog says while it is up.
std::optional<std::string> veilText(FrontEnd& game, const std::string& dialog) {
    // A dialog that is not there yet gives a null pointer, which dynamic_cast passes on as null.
    // No veil is thus an empty optional, which differs from a veil whose text is empty.
    const auto* said =
        dynamic_cast<const engine::Label*>(engine::Canvas::current()->find(dialog + "/sysmsg/board/text"));
    if (!said || !game.widget(dialog + "/sysmsg").isShown()) return {};
    return said->text();
}

/// Waits until the veil over a dialog says exactly `text`.
bool veilSays(FrontEnd& game, const std::string& dialog, const std::string& text) {
    // The whole text must match, so a failure with a reason after it is not taken for the bare
    // failure. A hidden veil gives an empty optional, which equals no string, so the wait goes on.
    return game.settles([&] { return veilText(game, dialog) == text; });
}

/// What the player reads of a failed request, in English: the network failed, with nothing after it.
constexpr char kNetworkFailed[] = "The network failed. ";

/// The game's web server and the story service, on this machine.
class Workshop : public testing::Test {
protected:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    Workshop() {
        // Short limits let a bad server show within seconds. The cases of badServers() are
        // measured against them: a silence of 4 seconds and gaps of 2.5 seconds exceed the stall
        // limit of 2, and a body of 3 << 20 characters exceeds the 2 << 20 bytes allowed, which
        // are 2,097,152.
        webLimits() = {.connectSeconds = 5, .stallSeconds = 2, .maxReplyBytes = 2 << 20};
        server.server.Post("/meridox2/cfg.php", [this](const auto&, auto& reply) {
            const std::scoped_lock lock(mutex);
            // Doubled braces stand for single ones in the format. With the fixture's own list the
            // reply names one story server; with storyServers empty it reads
            // {"gameservice":{"storyservers":[]}}. The text is put together at each request, so a
            // test can change the list before it makes its FrontEnd.
            reply.set_content(strFormat(R"({{"gameservice":{{"storyservers":[{0}]}}}})", storyServers),
                              "text/json");
        });
        server.server.Get("/meridox2/client.php",
                          [this](const httplib::Request& request, httplib::Response& reply) {
                              // The handler is copied under the lock and called without it. A
                              // handler that sleeps or hangs would otherwise block the other
                              // requests, and also a test that calls on() meanwhile.
                              Handler handler;
                              {
                                  const std::scoped_lock lock(mutex);
                                  const auto found = commands.find(request.get_param_value("cmd"));
                                  if (found != commands.end()) handler = found->second;
                              }
                              // A command that has no handler gets an envelope with code 1, the
                              // same form as the refusals that tests send with codes 2 and 3, so
                              // the game is not left waiting for it.
                              if (handler) handler(request, reply);
                              else reply.set_content(envelope("", 1), "text/json");
                          });
        // Answers that the tests start from: the ping succeeds, and the list is a single page with
        // the one scenario kSid, which the dialog shows as storymanager/row0. A test calls
        // answer() or on() to replace them.
        answer("ping", envelope(""));
        answer(
            "getstorylist",
            envelope(strFormat(
                R"({{"cur_page":1,"pages":1,"list":[{{"sid":{0},"title":"Workshop","size":0}}]}})", kSid)));
        server.start();
        storyServers = strFormat(R"("{0}/meridox2/client.php")", server.root());
        SettingsStore::set("product_server_root", server.root());
    }
    ~Workshop() override {
        // The limits and the agent's chosen server are shared by the whole process and would
        // otherwise reach the next test, whose server is another one.
        webLimits() = {};
        ClientAgent::reset();
    }

    void answer(const std::string& cmd, std::string text) {
        // The text is captured by value, because the handler is called on a server thread long
        // after this call has returned.
        on(cmd, [text](const auto&, auto& reply) { reply.set_content(text, "text/json"); });
    }
    void on(const std::string& cmd, Handler handler) {
        // Replaces an earlier handler of the same command. The next request sees the new one,
        // while a request already being answered keeps the copy it took.
        const std::scoped_lock lock(mutex);
        commands[cmd] = std::move(handler);
    }

    void closeOf(FrontEnd& game, std::string_view panel) {
        ASSERT_TRUE(game.settles([&] { return !game.widget(panel).isShown(); })) << panel;
    }

    // Guards commands and storyServers, which the server's threads read while a test may change
    // them.
    std::mutex mutex;
    std::map<std::string, Handler> commands;
    std::string storyServers;  // the list that the configuration names, as JSON
    // Declared last and so destroyed first, before the mutex and the table that its handlers use.
    loopback::HttpServer server;
};

TEST_F(Workshop, AConfigurationThatListsNoStoryServerLeavesTheWebServersOwn) {
    {
        const std::scoped_lock lock(mutex);
        // The configuration still arrives and reads well, but its list of story servers is there
        // and empty.
        storyServers.clear();
    }
    FrontEnd game;
    game.openMainMenu();
    ASSERT_TRUE(game.settles([] { return ClientAgent::Ready() && ClientAgent::selectedServer(); }));
    // With the list empty, this address can only be made from the product server root. It is the
    // one the fixture's list would have named, so the scenario list below loads from the usual
    // handlers.
    EXPECT_EQ(ClientAgent::selectedServer(), server.root() + "/meridox2/client.php");
    game.play("click newgame; click download; click story0");
    awaitShown(game, "storymanager/row0");
}

/// A story server that goes wrong in one way when a scenario is downloaded from it, and all that the player
/// is told of it, in English: a reply that never came stands for one that says the server could not be
/// reached, and what came and cannot be installed is a failed download.
struct BadServer {
    const char* what;
    std::function<void(const httplib::Request&, httplib::Response&)> download;
    std::string told;
};

// GoogleTest finds this overload by the type of its argument and prints the name of the case
// instead of the bytes of the struct.
void PrintTo(const BadServer& bad, std::ostream* out) { *out << bad.what; }

std::vector<BadServer> badServers() {
    // Takes a function rather than a text, and calls it when the request comes. The cases are
    // listed before any test has run, when there is no installed scenario 2 yet for
    // workshopScenario() to read.
    const auto sending = [](std::function<std::string()> body) {
        return [body = std::move(body)](const auto&, auto& reply) { reply.set_content(body(), "text/json"); };
    };
    // Starts with the same sentence as kNetworkFailed. The test compares whole texts, so the two
    // outcomes cannot be taken for each other.
    const std::string noConnection = "The network failed. The server could not be reached; try again later.";
    const std::string failed = kNetworkFailed;
    // What the player is told depends on how far the reply came. If it stalls, breaks off or
    // passes the size limit, it counts as no reply and gives noConnection. The 3 << 20 characters
    // of "oversized" do so before the envelope around them is even counted. If it came whole but
    // is unreadable, refused or for another id, it gives failed.
    return {
        {"silent",
         [](const auto&, auto& reply) {
             // The stall limit is 2 seconds, so the client has given up by the time this reply is
             // sent.
             std::this_thread::sleep_for(4000ms), reply.set_content("", "text/json");
         },
         noConnection},
        {"cut short",
         [](const auto&, auto& reply) {
             // Promises 1000 bytes, writes the seven of {"rc":0 and returns false, which ends the
             // reply short of its announced length.
             reply.set_content_provider(1000, "text/json",
                                        [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                            sink.write("{\"rc\":0", 7);
                                            return false;  // and the connection goes
                                        });
         },
         noConnection},
        {"slow",
         [](const auto&, auto& reply) {
             // Some data does arrive, but each gap of 2.5 seconds is longer than the 2 seconds
             // allowed. Waiting for all 20 bytes would take 50 seconds.
             reply.set_content_provider(
                 20, "text/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                     std::this_thread::sleep_for(2500ms);  // a byte at a time, slower than the stall limit
                     return sink.write("{", 1);
                 });
         },
         noConnection},
        {"garbage", sending([] { return std::string("<html>down for repairs</html>"); }), failed},
        {"the envelope twice over",
         sending([] { return envelope(workshopScenario(kSid)) + envelope(workshopScenario(kSid)); }), failed},
        {"oversized", sending([] { return envelope(std::string(3 << 20, 'x')); }), noConnection},
        {"not a scenario", sending([] { return envelope("bm90IGEgc2NlbmFyaW8="); }), failed},
        {"wrong id", sending([] { return envelope(workshopScenario(kSid + 1)); }), failed},
        {"refusing", sending([] { return envelope("", 3); }), failed},
    };
}

/// Each bad server is a case of its own, with a fresh server: a loopback server answers for a bounded time
/// only, and all of them one after another outlast it under the sanitizers on a loaded machine.
class BadWorkshopServer : public Workshop, public testing::WithParamInterface<BadServer> {};

TEST_P(BadWorkshopServer, LeavesTheMenuReachableAndTheFilesWhole) {
#ifdef __SANITIZE_ADDRESS__
    // Under the address sanitizer, with the other tests running beside it, a whole scenario made, sent and
    // read takes some two minutes and outlasts the wait for what the player is told; the plain build runs
    // them.
    const std::string_view what = GetParam().what;
    // These names must match those in badServers(); a case renamed there would no longer be
    // skipped here.
    if (what == "the envelope twice over" || what == "wrong id") GTEST_SKIP();
#endif
    // Only the scenario itself is served badly. The configuration, the ping and the list come from
    // the fixture, so the game gets as far as the download.
    on("getbysid", GetParam().download);
    FrontEnd game;
    game.openMainMenu();
    // Taken at the main menu, when the built-in scenarios are installed and the configuration has
    // been kept. Taken earlier, it would count those files as changes.
    const auto before = localFiles();
    game.play("click newgame; click download; click story0");
    awaitShown(game, "storymanager/row0");
    game.play("wait storymanager/row0; click storymanager/row0; click storymanager/ok");
    EXPECT_TRUE(veilSays(game, "storymanager", GetParam().told));
    // No button is pressed here: after the message has been shown, the dialog closes by itself.
    closeOf(game, "storymanager");
    game.play("click back; wait newgame");
    // Compared once the menu is back, so that anything written while the dialog closed would count
    // too.
    EXPECT_EQ(localFiles(), before);
    EXPECT_EQ(Datacenter::getMetaStory(kSid), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, BadWorkshopServer, testing::ValuesIn(badServers()), [](const auto& info) {
    std::string name;
    bool startsWord = true;
    for (const char c : std::string_view(info.param.what)) {
        if (c == ' ') {
            startsWord = true;
            continue;
        }
        // Test names may hold only letters, digits and underscores, so spaces are dropped and each
        // word gets a capital: "cut short" becomes CutShort. The cast is needed because toupper is
        // undefined for a negative char.
        name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startsWord = false;
    }
    return name;
});

// Each of these once said that what came was damaged, or not what was asked for.
TEST_F(Workshop, ADownloadThatIsNotTheScenarioAskedForIsAFailedDownloadWithItsReasonLogged) {
    // Made once the game has installed its scenarios, which some are made from.
    const std::pair<std::function<std::string()>, const char*> cases[] = {
        {[] { return std::string("bm90IGEgc2NlbmFyaW8="); }, "not base64"},
        {[] { return workshopScenario(kSid).substr(0, workshopScenario(kSid).size() / 2); }, "cut in half"},
        {[] { return GameDB::encode(std::string(CompressUtil::kMaxInflatedSize + 1, ' ')); }, "too large"},
        {[] { return GameDB::encode(std::string(Json::kMaxDepth + 1, '[')); }, "too deep"},
        {[] { return workshopScenario(kSid + 1); }, "another scenario"},
    };
    // Two of the payloads go just one past a limit: kMaxInflatedSize + 1 spaces and kMaxDepth + 1
    // opening brackets. All five arrive in a good envelope, so it is the installing that must turn
    // them away and not the transfer.
    for (const auto& [payload, what] : cases) {
        SCOPED_TRACE(what);
        FrontEnd game;
        game.openMainMenu();
        answer("getbysid", envelope(payload()));
        game.play("click newgame; click download; click story0");
        awaitShown(game, "storymanager/row0");
        // Starts after the list has come, just before the download is asked for, so the line
        // looked for below belongs to this download.
        const Log::Capture log;
        game.play("wait storymanager/row0; click storymanager/row0; click storymanager/ok");
        // The exact comparison matters: a reason shown to the player after the sentence would fail
        // here, since the reason belongs in the log.
        EXPECT_TRUE(veilSays(game, "storymanager", kNetworkFailed));
        EXPECT_TRUE(log.contains("a download was not installed: "));
        EXPECT_EQ(Datacenter::getMetaStory(kSid), nullptr);
    }
}

// Each of these once said that the server's answer could not be read.
TEST_F(Workshop, AListThatCameWholeButDoesNotReadIsANetworkFailure) {
    // The first three are proper envelopes that fail by what they carry: an array, a string, and
    // an object whose list is a number. The last two fail before that, one being two envelopes in
    // a row and the other not JSON at all.
    for (const std::string& reply : {envelope("[1, 2]"), envelope(R"("a list")"), envelope(R"({"list": 5})"),
                                     envelope("") + envelope(""), std::string("<html>down</html>")}) {
        SCOPED_TRACE(reply);
        answer("getstorylist", reply);
        answer("getrespacklist", reply);
        FrontEnd game;
        game.openMainMenu();
        // The scenario list says why after the failure.
        game.play("click newgame; click download; click story0");
        // A text that starts with the sentence and is longer than it must have a reason behind it.
        // What the reason says is not checked.
        EXPECT_TRUE(game.settles([&] {
            const std::optional<std::string> said = veilText(game, "storymanager");
            return said && said->starts_with(kNetworkFailed) && said->size() > std::strlen(kNetworkFailed);
        }));
        // The veil lies over the dialog, so it must be gone before the button under it is clicked.
        ASSERT_TRUE(game.settles([&] { return !game.widget("storymanager/sysmsg").isShown(); }));
        game.play("click storymanager/back");
        closeOf(game, "storymanager");
        // The pack list logs the reply as it came and why it does not read, and says only that it failed.
        game.play("click back; wait resources");
        // Begins only now, when the scenario list has failed and closed, so that its lines are not
        // taken for those of the pack list.
        const Log::Capture log;
        game.play("click resources; click resmanager/add");
        EXPECT_TRUE(veilSays(game, "resdownloader", kNetworkFailed));
        // Contains compares whole elements, so the reply must be a log line of its own, unchanged,
        // and not a part of a longer one.
        EXPECT_THAT(log.infos, testing::Contains(reply));
        EXPECT_TRUE(log.contains("a list could not be read: "));
        ASSERT_TRUE(game.settles([&] { return !game.widget("resdownloader/sysmsg").isShown(); }));
        game.play("click resdownloader/back");
        closeOf(game, "resdownloader");
        game.play("click resmanager/ok");
        closeOf(game, "resmanager");
    }
}

TEST_F(Workshop, EveryVeilOverARequestHasAWayBack) {
    std::atomic<bool> released = false;
    const Finally release([&] { released = true; });
    const Handler hanging = [&](const auto&, auto& reply) {
        // Serves both the list and the download below. Left alone it gives up after 600 waits of
        // 100 milliseconds, one minute, which is far longer than the test needs to click cancel.
        for (int waited = 0; !released && waited < 600; ++waited) std::this_thread::sleep_for(100ms);
        reply.set_content(envelope(""), "text/json");
    };
    on("getstorylist", hanging);
    FrontEnd game;
    game.openMainMenu();
    game.play("click newgame; click download; click story0");
    awaitShown(game, "storymanager/sysmsg/cancel");
    game.play("click storymanager/sysmsg/cancel");
    // Checked without a wait: cancelling takes the veil away at once, although the server is still
    // holding the request.
    EXPECT_FALSE(game.widget("storymanager/sysmsg").isShown());
    game.play("click storymanager/back");
    closeOf(game, "storymanager");

    // The list is answered from now on, so that the dialog opened next gets its row and the
    // hanging request is the download.
    answer("getstorylist",
           envelope(strFormat(
               R"({{"cur_page":1,"pages":1,"list":[{{"sid":{0},"title":"Workshop","size":0}}]}})", kSid)));
    on("getbysid", hanging);
    const auto before = localFiles();
    game.play("click story0");
    awaitShown(game, "storymanager/row0");
    game.play("wait storymanager/row0; click storymanager/row0; click storymanager/ok");
    // A download is covered by a progress box with a cancel button of its own, where the list has
    // the veil of the dialog.
    awaitShown(game, "msgbox_progress/cancel");
    game.play("click msgbox_progress/cancel");
    // Cancelling the download closes the whole dialog, with no click on back. Cancelling the list
    // left the dialog open, and it had to be closed by hand.
    closeOf(game, "storymanager");
    EXPECT_FALSE(game.widget("msgbox_progress").isShown());
    game.play("click back; wait newgame");
    EXPECT_EQ(localFiles(), before);
    EXPECT_EQ(Datacenter::getMetaStory(kSid), nullptr);
}

/// A server that takes the connection and never answers, until the client goes.
TEST(StartUpServers, AreGivenAFewSecondsInAllAndThenTheLastGoodConfigurationServes) {
    // The first read takes the client's request. The second waits for another that does not come,
    // which keeps the connection open without a reply.
    const loopback::SocketServer silent([](int connection) {
        loopback::SocketServer::readRequest(connection);
        loopback::SocketServer::readRequest(connection, 60000);
    });
    SettingsStore::set("product_server_root", "http://127.0.0.1:" + std::to_string(silent.port));
    // Stands for the configuration kept from an earlier start. It has to be there before the
    // FrontEnd is made, which falls back on it when the server does not answer in time.
    GameDB::writeTextFile(meridox2paramfile, R"({"news":"Last good news","patchVersion":9})");
    // Made before the limits are changed, so they are put back even when an ASSERT leaves the test
    // early.
    const Finally unlimit([] { webLimits() = {}; });
    webLimits() = {.connectSeconds = 5, .stallSeconds = 60, .startUpSeconds = 1};

    const Log::Capture log;
    FrontEnd game;
    ASSERT_TRUE(game.settles([] {
        const engine::Widget* tap = engine::Canvas::current()->find("start/tap");
        return tap && tap->enabled();
    }));
    // The deadline, not the stall limit of a minute for each of the two requests, let the title go on.
    EXPECT_TRUE(log.contains("the server is too slow: start-up goes on without it"));
    // The client did connect, so it was the missing answer that held it up and not an unreachable
    // server.
    EXPECT_GE(silent.connections(), 1);
    EXPECT_EQ(ReleaseVersion::Instance().meridox2param.news, "Last good news");
    // There is no Workshop fixture here whose destructor would do this.
    ClientAgent::reset();
}

TEST_F(Workshop, ABadCertificateIsNoServer) {
    const loopback::SelfSignedCertificate certificate;
    if (!certificate.made) GTEST_SKIP() << "openssl cannot make a certificate here";
    httplib::SSLServer impostor(certificate.cert.c_str(), certificate.key.c_str());
    // The reply is a configuration that can be read, so only the refused certificate keeps the
    // game from taking it. Were it accepted, the file checked at the end of the test would have
    // been written.
    impostor.Post("/meridox2/cfg.php",
                  [](const auto&, auto& reply) { reply.set_content("{}", "text/json"); });
    const int port = impostor.bind_to_any_port("127.0.0.1");
    // Serves until the test ends; the inner block destroys the game before that.
    const loopback::Serving serving(impostor);
    // Replaces the root that the fixture's constructor set, and does so before the game is made.
    SettingsStore::set("product_server_root", "https://127.0.0.1:" + std::to_string(port));
    {
        FrontEnd game;
        game.openMainMenu();
        const auto before = localFiles();
        game.play("click newgame; click download; click story0");
        ASSERT_TRUE(game.settles(
            [&] { return engine::driver::shows(game.widget("storymanager"), "The network failed"); }));
        ASSERT_TRUE(game.settles([&] { return !game.widget("storymanager/sysmsg").isShown(); }));
        game.play("click storymanager/back");
        closeOf(game, "storymanager");
        game.play("click back; wait newgame");
        EXPECT_EQ(localFiles(), before);
        // No configuration was accepted, so none was kept for a later start.
        EXPECT_EQ(GameDB::readTextFile(meridox2paramfile), std::nullopt);
    }
}

TEST_F(Workshop, ARefusedListIsLoggedAsItCameAndLeavesThePageEmpty) {
    const std::string refusal = envelope("", 2);
    answer("getstorylist", refusal);
    // Opened before the game is made, so it holds everything from start-up to the refusal.
    const Log::Capture log;
    FrontEnd game;
    game.openMainMenu();
    game.play("click newgame; click download; click story0");
    ASSERT_TRUE(game.settles([&] { return log.contains("rsp:" + refusal); }));
    ASSERT_TRUE(game.settles([&] { return !game.widget("storymanager/sysmsg").isShown(); }));
    // After a refusal there are no pages to count, and below, row0 is not merely hidden but was
    // never made.
    EXPECT_EQ(dynamic_cast<engine::Label&>(game.widget("storymanager/page")).text(), "0/0");
    EXPECT_EQ(engine::Canvas::current()->find("storymanager/row0"), nullptr);
    game.play("click storymanager/back");
    closeOf(game, "storymanager");
}

// A page of 200,000 entries once made as many rows, and held the title for half a minute.
TEST_F(Workshop, APageShowsNoMoreRowsThanItsSizeAndAnOversizedListIsRefusedUnread) {
    // Builds a page that really holds as many entries as asked for, with sids from 2001 on. The
    // comma stands before every entry but the first, so two entries give
    // {"sid":2001,...},{"sid":2002,...}.
    const auto listOf = [](int entries) {
        std::string list;
        for (int sid = 1; sid <= entries; ++sid)
            list += strFormat(R"({0}{{"sid":{1},"title":"Scenario {1}"}})", sid == 1 ? "" : ",", 2000 + sid);
        return envelope(R"({"cur_page":1,"pages":1,"list":[)" + list + "]}");
    };
    struct Case {
        int entries;
        const char* logged;
        int rows;
    };
    // Both lists are within the transfer limit of the fixture. An entry takes some 40 characters,
    // so 30000 of them make about 1.2 million before the envelope, against 2,097,152 bytes. The
    // second list therefore arrives and is refused for its own size, while the first is read and
    // cut down to ten rows.
    for (const Case& page :
         {Case{5000, "5000 entries for a page of 10", 10}, Case{30000, "bytes was refused unread", 0}}) {
        SCOPED_TRACE(page.entries);
        answer("getstorylist", listOf(page.entries));
        const Log::Capture log;
        FrontEnd game;
        game.openMainMenu();
        game.play("click newgame; click download; click story0");
        ASSERT_TRUE(game.settles([&] { return log.contains(page.logged); }));
        ASSERT_TRUE(game.settles([&] { return !game.widget("storymanager/sysmsg").isShown(); }));
        int rows = 0;
        // Rows are numbered without gaps from 0, so the first index that is not found ends the
        // loop. A row that exists but is hidden is passed over and not counted.
        for (int idx = 0;; ++idx) {
            const engine::Widget* row =
                engine::Canvas::current()->find("storymanager/row" + std::to_string(idx));
            if (!row) break;
            rows += row->isShown() ? 1 : 0;
        }
        EXPECT_EQ(rows, page.rows);
        game.play("click storymanager/back");
        closeOf(game, "storymanager");
    }
}

TEST_F(Workshop, TheScenarioAndPackListsTurnTheirPagesBothWays) {
    const auto pages = [](const char* id) {
        return [id](const httplib::Request& request, httplib::Response& reply) {
            const std::string page = request.get_param_value("page");
            // The reply depends on the page asked for, and so shows that the button sent the right
            // number. For page 2 and the id name "sid" the entry is {"sid":20,"title":"Page 2"}:
            // the id is the page number with a zero after it. Packs get the same list with "rid".
            const std::string list = strFormat(
                R"({{"cur_page":{0},"pages":2,"list":[{{"{1}":{0}0,"title":"Page {0}"}}]}})", page, id);
            reply.set_content(envelope(list), "text/json");
        };
    };
    on("getstorylist", pages("sid"));
    on("getrespacklist", pages("rid"));
    FrontEnd game;
    game.openMainMenu();
    // Both conditions must hold at the same step, because the clicks that follow need the new page
    // and a dialog no longer covered by its veil.
    const auto showsPage = [&](const std::string& dialog, const std::string& count) {
        return game.settles([&] {
            return dynamic_cast<engine::Label&>(game.widget(dialog + "/page")).text() == count &&
                   !game.widget(dialog + "/sysmsg").isShown();
        });
    };
    // Goes from page 1 to 2 and back, and checks that the button leading past either end is off.
    // The title in row0 shows that the entries were changed along with the count.
    const auto turnBothWays = [&](const std::string& dialog) {
        ASSERT_TRUE(showsPage(dialog, "1/2"));
        EXPECT_FALSE(game.widget(dialog + "/prev").enabled());
        game.play("click " + dialog + "/next");
        ASSERT_TRUE(showsPage(dialog, "2/2"));
        EXPECT_TRUE(engine::driver::shows(game.widget(dialog + "/row0"), "Page 2"));
        EXPECT_FALSE(game.widget(dialog + "/next").enabled());
        game.play("click " + dialog + "/prev");
        ASSERT_TRUE(showsPage(dialog, "1/2"));
        EXPECT_TRUE(engine::driver::shows(game.widget(dialog + "/row0"), "Page 1"));
        game.play("click " + dialog + "/back");
        closeOf(game, dialog);
    };
    game.play("click newgame; click download; click story0");
    turnBothWays("storymanager");
    game.play("click back; wait resources; click resources; click resmanager/add");
    // Starts after the scenario list has closed, so the closing line expected below can only come
    // from the pack downloader.
    const Log::Capture log;
    turnBothWays("resdownloader");
    EXPECT_THAT(log.infos, testing::Contains("story manager closed"));  // the pack downloader's words too
    // The pack list logs every reply, as it came; the scenario list only those that refuse.
    EXPECT_TRUE(log.contains(R"(\"title\":\"Page 2\")"));
}

TEST_F(Workshop, ADownloadedScenarioIsStoredWithProgress) {
    std::string scenario;
    // The scenario is captured by reference and read when the request comes. It is empty at this
    // point, because it can be made only after the game has installed the built-in ones, and is
    // filled in before the download is clicked.
    on("getbysid", [&](const auto&, auto& reply) {
        const std::string body = envelope(scenario);
        // The provider is called after this handler has returned, so it holds its own copy of the
        // body.
        reply.set_content_provider(
            body.size(), "text/json", [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // A quarter of the body and one byte more, so four pieces are enough: 1000 bytes
                // go as 251, 251, 251 and 247. The minimum keeps the last piece from reading past
                // the end.
                const std::size_t piece = std::min<std::size_t>(body.size() - offset, body.size() / 4 + 1);
                // Four pieces with a pause before each take at least 600 milliseconds, so the game
                // is stepped many times while the download is under way.
                std::this_thread::sleep_for(150ms);
                sink.write(body.data() + offset, piece);
                return true;
            });
    });
    FrontEnd game;
    game.openMainMenu();
    scenario = workshopScenario(kSid);
    game.play("click newgame; click download; click story0");
    awaitShown(game, "storymanager/row0");
    game.play("wait storymanager/row0; click storymanager/row0");
    game.play("click storymanager/ok");
    closeOf(game, "storymanager");
    // The file holds the text exactly as it was sent, not a version encoded anew.
    EXPECT_EQ(GameDB::readStoryRaw(kSid), scenario);
    game.play("wait story0; click story0; click ok; wait selectgroup");
}

TEST_F(Workshop, AScenarioThatCannotBeStoredIsAFailedDownloadAndChangesNothing) {
    FrontEnd game;
    game.openMainMenu();
    answer("getbysid", envelope(workshopScenario(kSid)));
    game.play("click newgame; click download; click story0");
    awaitShown(game, "storymanager/row0");
    game.play("wait storymanager/row0; click storymanager/row0");
    // Taken at the last moment before the download, when start-up and the list have written
    // whatever they write.
    const auto before = localFiles();
    {
        // The disk is full only from here on. The game has already started and shown its list as
        // usual, so the failure is that of storing the scenario.
        const FullDisk disk;
        const Log::Capture log;
        game.play("click storymanager/ok");
        EXPECT_TRUE(veilSays(game, "storymanager", kNetworkFailed));
        EXPECT_TRUE(log.contains("a download was not installed: "));
    }
    EXPECT_EQ(localFiles(), before);
    EXPECT_EQ(Datacenter::getMetaStory(kSid), nullptr);
}

TEST_F(Workshop, AnInstalledScenarioCanBeReportedAndALikeWithoutAnAnswerIsOnlyLogged) {
    // Scenario 2 is built in, so the row is one that the player already has.
    answer("getstorylist", envelope(R"({"cur_page":1,"pages":1,"list":[{"sid":2,"title":"Built in"}]})"));
    // The like is answered with a bare 404, which has no envelope to read.
    on("storylike", [](const auto&, auto& reply) { reply.status = 404; });
    // Reports go to a path of their own and not to client.php, so on() cannot answer them.
    server.server.Post("/services/ruvareport.php",
                       [](const auto&, auto& reply) { reply.set_content(envelope(""), "text/json"); });
    FrontEnd game;
    game.openMainMenu();
    game.play("click newgame; click download; click story0");
    awaitShown(game, "storymanager/row0");
    game.play("wait storymanager/row0; click storymanager/row0");
    const Log::Capture log;
    game.play("click storymanager/like");
    EXPECT_TRUE(game.settles([&] { return log.contains("no readable reply"); }));
    // A like that fails is not put before the player: no veil comes up. The button stays off all
    // the same, and the like is not entered in the preferences.
    EXPECT_FALSE(game.widget("storymanager/sysmsg").isShown());
    EXPECT_FALSE(game.widget("storymanager/like").enabled());
    EXPECT_FALSE(Preference::SMTodayLikes());

    // The text has 26 characters, above the sixteen that the dialog wants before its ok button can
    // be clicked.
    game.play(
        "click storymanager/report; click contentreport/content; type Its passes are drawn wrong; click "
        "contentreport/ok");
    ASSERT_TRUE(game.settles([&] { return !game.widget("contentreport").isShown(); }));
    std::vector<httplib::Request> reports;
    for (httplib::Request& request : server.requests())
        if (request.path == "/services/ruvareport.php") reports.push_back(std::move(request));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].get_param_value("cmd"), "ruva_report");
    EXPECT_EQ(reports[0].get_param_value("sid"), "2");
    EXPECT_EQ(reports[0].get_param_value("text"), "Its passes are drawn wrong");

    game.play("click storymanager/ok");  // it is installed already
    game.play("wait msgbox; click msgbox");
    closeOf(game, "storymanager");
}

/// The title, told by the configuration which scenario patch is on offer.
class PatchOnOffer : public testing::Test {
protected:
    PatchOnOffer() {
        // One path serves two things. A POST brings the configuration with the version on offer,
        // and a GET brings the patch itself in an envelope.
        server.server.Post("/meridox2/cfg.php", [this](const auto&, auto& reply) {
            reply.set_content(strFormat(R"({{"patchVersion":{0}}})", offered.load()), "text/json");
        });
        server.server.Get("/meridox2/cfg.php", [this](const auto&, auto& reply) {
            const std::scoped_lock lock(mutex);
            reply.set_content(envelope(patch), "text/json");
        });
        server.start();
        SettingsStore::set("product_server_root", server.root());
    }

    // Counts over the whole test, across every FrontEnd made in it, so the expected numbers are
    // running totals. A request without a cmd gives an empty value and is not counted.
    int patchRequests() {
        int count = 0;
        for (const httplib::Request& request : server.requests())
            count += request.get_param_value("cmd") == "getstorypatch";
        return count;
    }

    // Read by the server's threads while a test changes it between games. The patch is a string
    // and needs the mutex for the same reason.
    std::atomic<int> offered = 0;
    std::mutex mutex;
    std::string patch;
    loopback::HttpServer server;
};

TEST_F(PatchOnOffer, ANewerPatchIsFetchedAndANegativeVersionTakesItAway) {
    {
        FrontEnd first;
        first.openMainMenu();  // which installs the built-in scenarios, one of which serves as the patch
        // The patch is the built-in scenario 2 with its version raised to 5, the number that is
        // offered from the second game on. It is made inside this block, while the first game has
        // the scenario installed.
        Json story = Json::parse(GameDB::decode(*GameDB::readStoryRaw(2)));
        story.find("info")->set("version", 5);
        const std::scoped_lock lock(mutex);
        patch = GameDB::encode(story.dump());
    }
    EXPECT_EQ(patchRequests(), 0);  // none was on offer
    offered = 5;
    {
        FrontEnd game;
        game.openMainMenu();
        // The file holds the patch as it was sent, and the same patch is loaded in memory with its
        // version.
        EXPECT_EQ(GameDB::readTextFile("storypatch.dat"), patch);
        ASSERT_NE(Datacenter::storyPatch, nullptr);
        EXPECT_EQ(Datacenter::storyPatch->info.version, 5);
    }
    {
        FrontEnd game;  // as new as the one there is
        game.openMainMenu();
    }
    // Still one request after two games: the first fetched version 5 and the second found it
    // already there.
    EXPECT_EQ(patchRequests(), 1);
    offered = -1;
    {
        FrontEnd game;
        game.openMainMenu();
        // The negative version removes both the file and the patch in memory, and the game needs
        // no further request for that.
        EXPECT_EQ(GameDB::readTextFile("storypatch.dat"), std::nullopt);
        EXPECT_EQ(Datacenter::storyPatch, nullptr);
    }
}

TEST_F(PatchOnOffer, AFullDiskKeepsNeitherConfigurationNorPatchAndStillLetsThePlayerIn) {
    {
        // This game runs while there is room on the disk, so the built-in scenarios are in place
        // before it fills up.
        FrontEnd first;
        first.openMainMenu();
        Json story = Json::parse(GameDB::decode(*GameDB::readStoryRaw(2)));
        story.find("info")->set("version", 5);
        const std::scoped_lock lock(mutex);
        patch = GameDB::encode(story.dump());
    }
    offered = 5;
    const auto before = localFiles();
    {
        // Made before the game, so the disk is full from the very start and not only at a
        // download.
        const FullDisk disk(0);
        FrontEnd game;
        // A message box comes before the title can be tapped. openMainMenu() does not expect one,
        // so the steps are written out here.
        game.play(
            "wait msgbox; click msgbox; wait start/tap; click tap; idle");  // the settings were not kept
        EXPECT_EQ(game.app.sceneName(), "mainmenu");
    }
    // The patch was asked for and sent; only the keeping of it failed, as the unchanged files
    // show.
    EXPECT_EQ(patchRequests(), 1);
    EXPECT_EQ(localFiles(), before);
}

/// A picture of another size than the built-in faces, as a data URI.
std::string otherFace() {
    // The width of 32 is what a later test looks for to tell this face from the built-in one.
    engine::Image picture(32, 40);
    picture.fill({200, 30, 30, 255});
    return "data:image/png;base64," + Misc::Base64Encode(engine::encodePng(picture));
}

TEST_F(Workshop, ReorderingPacksChangesAFace) {
    DataResPack pack{.rid = kPack, .title = "Red faces", .ver = 1, .author = "Tester"};
    // The face has number 1, which the built-in pack has as well, so the order of the packs
    // decides which of the two is shown.
    pack.faces.set(1, otherFace());
    answer("getrespacklist",
           envelope(strFormat(
               R"({{"cur_page":1,"pages":1,"list":[{{"rid":{0},"title":"Red faces","ver":1,"size":3000}}]}})",
               kPack)));
    answer("getbyrid", envelope(GameDB::encode(toJsonText(pack))));
    FrontEnd game;
    game.openMainMenu();
    // Measured before the download, while the built-in pack is the only one.
    const int builtInWidth = Datacenter::ReadFaceFromResPack(1)->texture->width();
    game.play("click resources; click resmanager/add");
    awaitShown(game, "resdownloader/row0");
    game.play("wait resdownloader/row0; click resdownloader/row0");
    game.play("click resdownloader/ok");
    closeOf(game, "resdownloader");
    game.play("wait resmanager/pack1");
    EXPECT_EQ(Datacenter::ReadFaceFromResPack(1)->texture->width(), builtInWidth);  // the new pack comes last

    // The numbers in these names are places in the list and not pack ids. The downloaded pack has
    // id 2 and stands second, as pack1, until "up" moves it to the front.
    game.play("click resmanager/pack1; click resmanager/up");
    EXPECT_EQ(Datacenter::ReadFaceFromResPack(1)->texture->width(), 32);
    game.play("click resmanager/ok");
    // Clicking ok keeps the new order, with the downloaded pack before the built-in one.
    EXPECT_EQ(Preference::ResList(), (std::vector<int>{kPack, 1}));
    // The hero editor offers the faces of the built-in pack, as the first pack in the order paints them.
    game.play("click customhero; idle");
    tasks::scene().start([] { panel<ui_face_selector>().Open(1); });  // the page of face 1
    game.play("wait face_selector/face0");
    // The picture offered in the selector is 32 wide, so the editor follows the order of the packs
    // as well.
    const engine::SpriteRef& offered =
        game.widget("face_selector/face0").get<engine::Picture>("picture").sprite();
    EXPECT_EQ(offered.get()->texture->width(), 32);
    game.play("click face_selector/face0; idle; click back; wait resources");

    game.play("click resources; click resmanager/pack0; click resmanager/delete; click confirm/ok");
    // Place 0 again: with the first pack gone, the other one has moved up into it.
    game.play("click resmanager/pack0; click resmanager/delete; click confirm/ok; click resmanager/ok");
    EXPECT_TRUE(Datacenter::res_pack_list.empty());
    // With no pack left there is no face to read from one, yet a hero of the player's own still
    // gets a face.
    EXPECT_EQ(Datacenter::ReadFaceFromResPack(1), nullptr);
    EXPECT_NE(Datacenter::getFaceFromCustomHero(1), nullptr);  // the default face
}

// A download that is not the pack asked for never replaces the pack of that id; the player reads only that
// the network failed, and the reason is logged.
TEST_F(Workshop, APackDownloadThatCannotBeInstalledLeavesThePackInPlace) {
    const auto packOf = [](int rid) {
        DataResPack pack{.rid = rid, .title = "Red faces", .ver = 1, .author = "Tester"};
        pack.faces.set(1, otherFace());
        return GameDB::encode(toJsonText(pack));
    };
    answer("getrespacklist",
           envelope(
               strFormat(R"({{"cur_page":1,"pages":1,"list":[{{"rid":{0},"title":"Red faces"}}]}})", kPack)));
    // The first reply is not an envelope at all, and the log gives its length: 6 characters for
    // the opening tag, 4 for the word and 7 for the closing tag make 17. The other two are good
    // envelopes with contents that cannot be installed, the last being a sound pack under the
    // wrong id.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>down</html>", "a download of 17 bytes is no envelope"},
        {envelope("bm90IGEgcGFjaw=="), "a download was not installed: "},
        {envelope(packOf(kPack + 1)), "a download was not installed: "},
    };
    FrontEnd game;
    game.openMainMenu();
    // Puts a pack under the id that will be asked for, so there is something that a bad download
    // could replace.
    GameDB::storeResPack(kPack, packOf(kPack));
    for (const auto& [reply, logged] : cases) {
        SCOPED_TRACE(logged);
        answer("getbyrid", reply);
        const auto before = localFiles();
        const Log::Capture log;
        game.play("wait resources; click resources; click resmanager/add");
        awaitShown(game, "resdownloader/row0");
        game.play("wait resdownloader/row0; click resdownloader/row0; click resdownloader/ok");
        EXPECT_TRUE(veilSays(game, "resdownloader", kNetworkFailed));
        EXPECT_TRUE(log.contains(logged));
        closeOf(game, "resdownloader");
        EXPECT_EQ(localFiles(), before);
        // The failed download has closed only the downloader. The pack manager under it is still
        // open and is closed here, so the next round starts from the menu.
        game.play("click resmanager/ok");
        closeOf(game, "resmanager");
    }
}

TEST(ReportDialog, MasksAsHeTypesAndWantsSixteenCharacters) {
    Datacenter::setInvalidWords({"traitor"});
    PanelScreen screen;
    auto sent = screen.ask([] { return panel<ui_report>().Open("1001 Workshop"); });
    screen.click("contentreport/content");
    // Fifteen characters, with the space at the end: one short of what is wanted, so the x typed
    // below is the sixteenth and turns ok on. Seven stars take the place of the seven letters,
    // which leaves the length as it was.
    engine::driver::type("the traitor is ");
    EXPECT_EQ(panel<ui_report>().text(), "the ******* is ");
    EXPECT_FALSE(screen.canvas().get("contentreport/ok").enabled());
    engine::driver::type("x");
    EXPECT_TRUE(screen.canvas().get("contentreport/ok").enabled());
    screen.click("contentreport/ok");
    ASSERT_TRUE(sent.done());
    EXPECT_TRUE(sent.answer());
    EXPECT_FALSE(screen.canvas().get("contentreport/ok").enabled());  // one report for one opening
    // The word list is shared by the whole process and would mask text in later tests.
    Datacenter::setInvalidWords({});
}

/// With no advert to show, as on the desktop: nothing can be picked to watch, and a held bonus stays lit. The
/// dialog outlasts the closing of the passing panels.
TEST(Adverts, WithoutAnAdvertOnlyAHeldBonusIsOffered) {
    World world;
    world.addTwoRealms();
    world.start();
    // This is the bonus behind reward/bonus3, which stays lit below while bonus1, which is not
    // held, is dark. It is held through both languages, until nextXun() at the end.
    Rewards::add(REWARDS_TYPE::ADD_DENGYONG_RATE);
    for (const char* language : {LANG::ZHS, LANG::EN}) {
        PanelScreen screen(language);
        screen.ask([] { panel<ui_reward>().open(); });
        screen.app.step();
        EXPECT_TRUE(screen.isShown("reward/description"));
        EXPECT_EQ(screen.canvas().get<engine::Label>("reward/description").text(), "");  // until a pick
        resRef::Inst().closeDynUI();
        EXPECT_TRUE(screen.isShown("reward"));
        EXPECT_FALSE(screen.canvas().get("reward/bonus1").enabled());
        EXPECT_TRUE(screen.canvas().get("reward/bonus3").enabled());
        screen.snapshot(std::string("reward_") + language);
        screen.click("reward/bonus3");
        EXPECT_FALSE(screen.canvas().get("reward/ok").enabled());  // it is held already
        screen.click("reward/back");

        // Leaving by the back button also completes the dialog, with false for an answer.
        auto sent = screen.ask([] { return panel<ui_report>().Open("1001 Workshop"); });
        screen.snapshot(std::string("contentreport_") + language);
        screen.click("contentreport/back");
        ASSERT_TRUE(sent.done());
        EXPECT_FALSE(sent.answer());
    }
    Rewards::nextXun();
}

/// An advertising service whose videos load at once and are watched to the end.
struct WatchedAdverts : EngineAdService {
    // The callbacks come from inside the calls: by the time initialize(), load() or show()
    // returns, the listener has heard everything. A test therefore needs no steps to wait for a
    // video. The listener is kept by address and has to exist as long as it is called.
    void initialize(const std::string&, bool, Listener& to) override {
        listener = &to;
        to.initialized();
    }
    void load(const std::string& placement) override { listener->loaded(placement); }
    void show(const std::string& placement) override {
        listener->showStarted(placement);
        listener->showCompleted(placement, true);
    }
    Listener* listener = nullptr;
};

TEST(Adverts, AWatchedAdvertGrantsItsBonusForOneTurnAndLightsTheRewardPoints) {
    const ReleaseVersion release;  // which chooses the channel by the system
    Platform::setFacts({.system = Platform::System::Android, .channel = APPChannel::PC_TEST});
    World world;
    world.addTwoRealms();
    world.addArmy(1, {12, 8}, {2});
    world.start();
    OnlineStart::startAdverts(
        std::make_unique<AdsManager>(noStoreAdSdk(), std::make_unique<WatchedAdverts>()));
    EXPECT_TRUE(ports::adverts().isRvReady());  // the stand-in loads at once
    // Called after the adverts have been started, because a reward point is lit only when there is
    // an advert to watch.
    MysteryManager::updateMysteryInMap();
    ASSERT_EQ(ports::transcript().all("showMystery").size(), 1u);
    EXPECT_EQ(ports::transcript().all("showMystery")[0].value, 1);  // lit

    PanelScreen screen;
    screen.ask([] { panel<ui_reward>().open(); });
    screen.click("reward/bonus1");
    // Opened just before ok, so the line about the completed video comes from this click.
    const Log::Capture log;
    screen.click("reward/ok");
    EXPECT_TRUE(log.contains("reward video:COMPLETED"));
    EXPECT_TRUE(Rewards::exist(REWARDS_TYPE::ADD_CRITICAL_RATE));
    EXPECT_TRUE(screen.isShown("msgbox"));
    // The bonus lasts until the turn passes: it is there before this call and gone after it.
    Rewards::nextXun();
    EXPECT_FALSE(Rewards::exist(REWARDS_TYPE::ADD_CRITICAL_RATE));
    OnlineStart::startAdverts(std::make_unique<AdsManager>());  // the shipped services, never ready
}

/// The store's advertising service, with a video loaded that the player leaves without watching it through.
struct LeftAdverts : StoreAdSdk {
    struct Video : StoreRvRequest {
        explicit Video(StoreRvRequest::Callbacks on) : on(std::move(on)) {}
        void load() override { on.loaded(); }
        bool ready() const override { return true; }
        // Reports that the video is shown and nothing after that, neither its end nor its closing,
        // so the game has to find out in another way that the player has left it.
        void show() override { on.shown(); }
        StoreRvRequest::Callbacks on;
    };
    void start(Started done) override { done(0, ""); }
    bool started() const override { return true; }
    std::unique_ptr<StoreRvRequest> createRvRequest(const std::string&,
                                                    StoreRvRequest::Callbacks on) override {
        return std::make_unique<Video>(std::move(on));
    }
};

TEST(Adverts, ComingBackToTheGameEndsAStoreVideo) {
    Platform::setFacts({.system = Platform::System::Android, .channel = APPChannel::QUVO});
    OnlineStart::startAdverts(std::make_unique<AdsManager>(std::make_unique<LeftAdverts>()));
    PanelScreen screen;
    // Steps the game's clock a second at a time. Twenty steps are enough for the fifteen seconds,
    // and the loop stops as soon as a video is ready.
    for (int second = 0; second < 20 && !ports::adverts().isRvReady(); ++second) screen.app.step(1);
    ASSERT_TRUE(ports::adverts().isRvReady());  // a request is made fifteen seconds after the start
    auto shown = screen.ask([] { return ports::adverts().ShowRV(); });
    screen.app.step();
    ASSERT_FALSE(shown.done());
    // Losing the focus does not end the video, as it is lost while the video covers the game. Only
    // its return does, and since no completion was reported, the answer is CANCELED and not a
    // watched advert.
    engine::loop().focusChanged.emit(false);
    screen.app.step();
    EXPECT_FALSE(shown.done());
    engine::loop().focusChanged.emit(true);
    screen.app.step();
    ASSERT_TRUE(shown.done());
    EXPECT_EQ(shown.answer(), ADSHOW_RS::CANCELED);
    OnlineStart::startAdverts(std::make_unique<AdsManager>());
}

}  // namespace
