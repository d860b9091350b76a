#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/tasks.h"
#include "ports/windowless/transcript.h"
#include "script/host/script_world.h"
#include "services/web/loopback.h"

namespace {

TEST(Control, SleepWaitsGameTimeWhileTheGameGoesOn) {
    ScriptWorld world;
    world.open();
    int frames = 0;
    world.run([&] {
        tasks::start([&] {
            for (;; tasks::nextFrame()) ++frames;
        });
        const double before = tasks::now();
        world.context().Srm().RunAsync("Control.Sleep(0.5);", "test.js");
        EXPECT_NEAR(tasks::now() - before, 0.5, 0.05);
    });
    EXPECT_GT(frames, 10);
    EXPECT_ANY_THROW(world.eval("Control.Sleep()"));
}

TEST(Control, UnknownSoundsAreIgnoredAndLeavingGoesToTheMainMenu) {
    ScriptWorld world;
    world.open();
    world.eval("Control.PlaySFX('res:404'); Control.PlayBGM('nothing'); Control.StopBGM()");
    ports::transcript().clear();
    world.eval("Control.ExitStory()");
    EXPECT_EQ(ports::transcript().texts("loadScene"), std::vector<std::string>{"mainmenu"});
}

TEST(WWW, OnlyWebAddressesAreFetched) {
    ScriptWorld world;
    world.open();
    EXPECT_EQ(world.text("var t = WWW.GetAsync() == null; t"), "True");
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        EXPECT_EQ(world.text(std::string("var t = WWW.GetAsync('") + address + "') == null; t"), "True");
        EXPECT_EQ(world.text(std::string("var t = WWW.PostAsync('") + address + "') == null; t"), "True");
    }
}

TEST(WWW, PostingSendsTheSameGetAndGivesTheSameText) {
    std::mutex mutex;
    std::vector<std::string> asked;  // by the handlers, before they answer
    const auto hear = [&](const httplib::Request& request, httplib::Response& reply) {
        const std::scoped_lock lock(mutex);
        asked.push_back(request.method + " " + request.path + " [" + request.body + "]");
        reply.set_content(request.method == "GET" ? "Yellow Turbans rise" : "posted", "text/plain");
    };
    loopback::HttpServer server;
    server.server.Get("/news", hear);
    server.server.Post("/news", hear);
    server.start();
    ScriptWorld world;
    world.open();
    const std::string url = "'" + server.root() + "/news'";
    EXPECT_EQ(world.text("var t = WWW.PostAsync(" + url + ", 'a=1') + '|' + WWW.GetAsync(" + url + "); t"),
              "Yellow Turbans rise|Yellow Turbans rise");
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(asked, (std::vector<std::string>{"GET /news []", "GET /news []"}));
}

TEST(Ads, AVideoThatIsNotReadyFailsAtOnce) {
    ScriptWorld world;
    world.open();
    EXPECT_EQ(world.text("var t = Ads.isRewardVideoReady + ' ' + Ads.PlayRewardVideo(); t"), "False 2");
    EXPECT_TRUE(world.log.contains("ads isnot ready"));
}

}  // namespace
