// A small started game with a script context, in which the host's tests run scenario scripts:
//
//     ScriptWorld world;
//     world.open("RegGameHandler({CheckGameEnd: function() { return 2; }});");
//     EXPECT_EQ(ports::script().Handle_CheckGameEnd(), 2);
//     EXPECT_EQ(world.eval("Story.storage.a"), ...);
#pragma once

#include <string>
#include <string_view>

#include "base/dbg.h"
#include "base/log.h"
#include "script/host/context.h"
#include "script/runtime/values/value.h"
#include "support/world.h"

class ScriptWorld : public World {
public:
    /// The two realms of World, each with an army (ids 1 and 2) and an item (ids 1 and 2, held by heroes 1
    /// and 3). Not yet started.
    ScriptWorld();
    ~ScriptWorld();

    /// A script resource of the scenario, before the game starts.
    void addScript(const std::string& filename, std::string_view text);

    /// Starts the game, if it has not been, and opens a context that runs `main` as the scenario's main
    /// script.
    SSContext& open(std::string_view main = {});
    /// Starts the game, if it has not been, and looks for its main script as the big map does. Null when the
    /// scenario has none.
    SSContext* openScenario();
    SSContext& context() const;

    /// Runs a script line in the global scope, which may wait, and gives the value of its last statement.
    script::Value eval(std::string_view line);
    std::string text(std::string_view line);

    /// The script log, which the tests read.
    Log::Capture log;

private:
    void startOnce();

    int m_nextResource = 1;
    bool m_wasLogging = Dbg::Inst.ks_switch;
};
