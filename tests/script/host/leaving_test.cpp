// The map can be left, or its scripts reloaded, while a handler waits; nothing of the old context may be
// touched afterwards. Run under the sanitizers, these show it.
#include <gtest/gtest.h>

#include "ports/script.h"
#include "script/host/script_helper.h"
#include "script/host/script_step.h"
#include "script/runtime/values/functions.h"
#include "script_world.h"

namespace {

constexpr float kLongWait = 60;

class Leaving : public testing::Test {
protected:
    Leaving() {
        SSContext& context = world.open(R"(
            var done = 0;
            RegGameHandler({
                OnNewTurn: function() { Wait(); RegGameHandler({}); LoadScript("x.js"); done++; },
                OnMapClick: function(xy) { Wait(); done++; },
            });
        )");
        script::addWaitingFunction(context.Srm().GlobalObject(), "Wait",
                                   [](const script::NativeCall&) { tasks::delay(kLongWait); });
    }

    /// A turn waits in its handler, and a tap's handler waits beside it.
    void waitInHandlers() {
        tasks::scene().start([] { ports::script().Handle_OnNewTurn(); });
        ports::script().Handle_OnMapClick({3, 4});
        tasks::runFrame(1);
    }

    ScriptWorld world;
};

TEST_F(Leaving, TheMapClosesWhileAHandlerWaits) {
    waitInHandlers();
    ScriptStep::release();
    tasks::scene().close();
    ScriptStep::close();
    tasks::runFrame(kLongWait * 2);
    EXPECT_EQ(ScriptHelper::current(), nullptr);
    EXPECT_FALSE(ports::script().hasScript());
}

TEST_F(Leaving, TheScriptsAreReloadedWhileAHandlerWaits) {
    waitInHandlers();
    world.run([] { ScriptHelper::OpenMainScript(); });  // the scenario has no main script of its own
    EXPECT_EQ(ScriptHelper::current(), nullptr);
    for (int i = 0; i < 3; ++i) tasks::runFrame(kLongWait);
    tasks::scene().close();
}

}  // namespace
