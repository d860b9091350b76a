#include <gtest/gtest.h>

#include "base/tasks.h"
#include "ports/windowless/transcript.h"
#include "script/host/script_world.h"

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

TEST(Ads, AVideoThatIsNotReadyFailsAtOnce) {
    ScriptWorld world;
    world.open();
    EXPECT_EQ(world.text("var t = Ads.isRewardVideoReady + ' ' + Ads.PlayRewardVideo(); t"), "False 2");
    EXPECT_TRUE(world.log.contains("ads isnot ready"));
}

}  // namespace
