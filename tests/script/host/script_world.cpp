#include "script_world.h"

#include "script/host/script_helper.h"
#include "script/runtime/values/conversions.h"

ScriptWorld::ScriptWorld() {
    addTwoRealms();
    addArmy(1, {12, 8}, {2});
    addArmy(2, {17, 8}, {4});
    addItem(1).heldBy(1);
    addItem(2).heldBy(3);
    Dbg::Inst.ks_switch = true;
}

ScriptWorld::~ScriptWorld() {
    ScriptHelper::Drop();
    tasks::scene().close();
    Dbg::Inst.ks_switch = m_wasLogging;
}

SSContext& ScriptWorld::open(std::string_view main) {
    if (!m_started) start();
    m_started = true;
    run([&] {
        SSContext& context = ScriptHelper::Create();
        if (!main.empty()) context.LoadScript(std::string(main), "main.js");
    });
    return context();
}

SSContext& ScriptWorld::context() const { return *ScriptHelper::current(); }

script::Value ScriptWorld::eval(std::string_view line) {
    const std::string statement = std::string(line) + ";";  // a last statement needs its semicolon
    return run([&] { return context().Srm().RunAsync(statement, "test.js"); });
}

std::string ScriptWorld::text(std::string_view line) { return script::utf8Of(eval(line)); }
