/*
 * Runs the script calls that wait or that reach beyond the game's records: sleeping, sounds,
 * leaving for the main menu, web requests and reward videos. Each test opens its own ScriptWorld,
 * evaluates script lines in it and judges them by game time, by the transcript, by the log or by
 * what a loopback HTTP server was asked. The web tests share the global webLimits(), which must
 * name a server's port before a script can fetch from it and is reset when the test ends.
 */
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/scoped.h"
#include "base/tasks.h"
#include "ports/windowless/transcript.h"
#include "script/host/script_world.h"
#include "services/web/loopback.h"
#include "services/web/www.h"

namespace {

TEST(Control, SleepWaitsGameTimeWhileTheGameGoesOn) {
    ScriptWorld world;
    world.open();
    int frames = 0;
    world.run([&] {
        // This second task counts frames beside the script. Were the sleep to block instead of
        // yielding, the count would not grow while it lasts.
        tasks::start([&] {
            for (;; tasks::nextFrame()) ++frames;
        });
        const double before = tasks::now();
        // RunAsync comes back only when the script has ended, so the game time that passed around
        // the call is the length of the sleep.
        world.context().Srm().RunAsync("Control.Sleep(0.5);", "test.js");
        EXPECT_NEAR(tasks::now() - before, 0.5, 0.05);
    });
    EXPECT_GT(frames, 10);
    EXPECT_ANY_THROW(world.eval("Control.Sleep()"));
}

TEST(Control, ALongSleepIsSleptWhole) {
    ScriptWorld world;
    world.open();
    world.run([&] {
        const double before = tasks::now();
        world.context().Srm().RunAsync("Control.Sleep(7200);", "test.js");
        // Two hours of game time are held to the same tolerance as half a second, so a long sleep
        // may be neither capped nor allowed to drift.
        EXPECT_NEAR(tasks::now() - before, 7200, 0.05);
    });
}

TEST(Control, UnknownSoundsAreIgnoredAndLeavingGoesToTheMainMenu) {
    ScriptWorld world;
    world.open();
    // Names that match no sound must not throw, or eval would end the test here.
    world.eval("Control.PlaySFX('res:404'); Control.PlayBGM('nothing'); Control.StopBGM()");
    ports::transcript().clear();
    world.eval("Control.ExitStory()");
    EXPECT_EQ(ports::transcript().texts("loadScene"), std::vector<std::string>{"mainmenu"});
}

TEST(WWW, OnlyWebAddressesAreFetched) {
    ScriptWorld world;
    world.open();
    EXPECT_EQ(world.text("var t = WWW.GetAsync() == null; t"), "True");
    // A refused scheme gives the script null and not an error, for fetching and posting alike.
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        EXPECT_EQ(world.text(std::string("var t = WWW.GetAsync('") + address + "') == null; t"), "True");
        EXPECT_EQ(world.text(std::string("var t = WWW.PostAsync('") + address + "') == null; t"), "True");
    }
}

TEST(WWW, PostingSendsTheSameGetAndGivesTheSameText) {
    // The handlers run on the server's threads while the test reads the list, so both sides take
    // this lock.
    std::mutex mutex;
    std::vector<std::string> asked;  // by the handlers, before they answer
    const auto hear = [&](const httplib::Request& request, httplib::Response& reply) {
        const std::scoped_lock lock(mutex);
        asked.push_back(request.method + " " + request.path + " [" + request.body + "]");
        reply.set_content(request.method == "GET" ? "Yellow Turbans rise" : "posted", "text/plain");
    };
    loopback::HttpServer server;
    server.server.Get("/news", hear);
    // The POST handler is there so that a real POST would show up, in the list and as the text
    // "posted".
    server.server.Post("/news", hear);
    server.start();
    // The port is known only once the server has started, and must be allowed before the first
    // request.
    webLimits().scriptPortsOnThisMachine = {server.port};
    const Finally restore([] { webLimits() = {}; });
    ScriptWorld world;
    world.open();
    const std::string url = "'" + server.root() + "/news'";
    EXPECT_EQ(world.text("var t = WWW.PostAsync(" + url + ", 'a=1') + '|' + WWW.GetAsync(" + url + "); t"),
              "Yellow Turbans rise|Yellow Turbans rise");
    const std::scoped_lock lock(mutex);
    // The form text 'a=1' is never sent: both calls arrive as a GET with an empty body.
    EXPECT_EQ(asked, (std::vector<std::string>{"GET /news []", "GET /news []"}));
}

// A script once read what a service of the player's own machine served, and sent it on.
TEST(WWW, NothingOfThisMachineOrItsNetworksIsReachedNotEvenByARedirect) {
    // Counted on the server's thread and read on the test's, hence atomic.
    std::atomic<int> secretsAsked = 0;
    loopback::HttpServer secret;
    secret.server.Get("/secret", [&](const auto&, httplib::Response& reply) {
        ++secretsAsked;
        reply.set_content("the player's password", "text/plain");
    });
    secret.start();
    loopback::HttpServer open;  // stands for a server of the internet, which the test lets scripts reach
    // This port is allowed and the other is not, so the target of a redirect has to be checked as
    // well as the address the script gave.
    open.server.Get("/away", [&](const auto&, httplib::Response& reply) {
        reply.set_redirect(secret.root() + "/secret");
    });
    open.start();
    webLimits().scriptPortsOnThisMachine = {open.port};
    const Finally restore([] { webLimits() = {}; });

    ScriptWorld world;
    world.open();
    const std::string port = std::to_string(secret.port);
    // Different spellings of one machine: by name, in IPv6, as one number (127 * 2^24 + 1 =
    // 2130706433) and as IPv4 mapped into IPv6. The last entry gets there through the redirect.
    for (const std::string& url :
         {secret.root() + "/secret", "http://localhost:" + port + "/secret",
          "http://[::1]:" + port + "/secret", "http://2130706433:" + port + "/secret",
          "http://[::ffff:127.0.0.1]:" + port + "/secret", open.root() + "/away"}) {
        EXPECT_EQ(world.text("var t = WWW.GetAsync('" + url + "') == null; t"), "True") << url;
        EXPECT_TRUE(world.log.contains("www err:a script may not reach")) << url;
    }
    // Null alone would not do: the request must not have been made at all, even with its answer
    // thrown away.
    EXPECT_EQ(secretsAsked, 0);
}

TEST(Ads, AVideoThatIsNotReadyFailsAtOnce) {
    ScriptWorld world;
    world.open();
    // With no video ready the call returns its result, 2, straight away rather than waiting for
    // one.
    EXPECT_EQ(world.text("var t = Ads.isRewardVideoReady + ' ' + Ads.PlayRewardVideo(); t"), "False 2");
    EXPECT_TRUE(world.log.contains("ads isnot ready"));
}

}  // namespace
