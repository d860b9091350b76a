/*
 * Builds a two-realm game and runs scenario scripts in it. Scripts and records are added first;
 * open() or openScenario() then starts the game if needed and makes the context, and eval() and
 * text() run lines in that context. Loading and evaluation go through run(), so scripts may wait.
 */
#include "script_world.h"

#include "script/host/script_helper.h"
#include "script/runtime/values/conversions.h"
#include "services/resources/res_helper.h"
#include "state/records/story.h"
#include "state/storage/encoding.h"

ScriptWorld::ScriptWorld() {
    addTwoRealms();
    addArmy(1, {12, 8}, {2});
    addArmy(2, {17, 8}, {4});
    addItem(1).heldBy(1);
    addItem(2).heldBy(3);
    Dbg::Inst.ks_switch = true;
}

ScriptWorld::~ScriptWorld() {
    // The script context and the scene's tasks are global, so both are ended here for the next
    // test. m_wasLogging was read before the constructor's body turned the switch on, and so holds
    // the earlier setting.
    ScriptHelper::Drop();
    tasks::scene().close();
    Dbg::Inst.ks_switch = m_wasLogging;
}

void ScriptWorld::addScript(const std::string& filename, std::string_view text) {
    const int id = m_nextResource++;
    // The text is stored as a script resource is: the head, then the encoded source.
    story().res.set(id, Res{.id = id,
                            .filename = filename,
                            .type = ResType::SCRIPT,
                            .data = std::string(ResHelper::scriptjs_head) + GameDB::encode(text)});
}

void ScriptWorld::startOnce() {
    if (!Datacenter::curGame) start();
}

SSContext* ScriptWorld::openScenario() {
    startOnce();
    run([] { ScriptHelper::OpenMainScript(); });
    return ScriptHelper::current();
}

SSContext& ScriptWorld::open(std::string_view main) {
    startOnce();
    run([&] {
        SSContext& context = ScriptHelper::Create();
        if (!main.empty()) context.LoadScript(std::string(main), "main.js");
    });
    return context();
}

// Needs a context, so open() has to come first, or an openScenario() that did not give null.
SSContext& ScriptWorld::context() const { return *ScriptHelper::current(); }

script::Value ScriptWorld::eval(std::string_view line) {
    const std::string statement = std::string(line) + ";";  // a last statement needs its semicolon
    return run([&] { return context().Srm().RunAsync(statement, "test.js"); });
}

std::string ScriptWorld::text(std::string_view line) { return script::utf8Of(eval(line)); }
