#include "script/host/script_step.h"

#include "base/platform.h"
#include "script/host/context.h"
#include "script/host/script_helper.h"
#include "script/host/ui/custom_ui.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"
#include "ui/framework/dialogs/console.h"
#include "ui/panels/registry.h"

namespace ScriptStep {
namespace {

void runLine(ui_debuglog& console, const std::string& line) {
    tasks::start([&console, line] {
        SSContext* context = ScriptHelper::current();
        if (!context) return;
        context->RunCmd(line, [&console](script::ErrorObject& error) { console.AddText(error.Message); });
    });
}

// What the old script built goes with it, also when no script comes back. A map that opened without a
// script has none to reload.
void reload() {
    CustomUIHelper::Inst().Release();
    if (!ScriptHelper::current()) return;
    tasks::start([] {
        ScriptHelper::Drop();
        ScriptHelper::OpenMainScript();
    });
}

/// The author's console runs lines in the game's scripts, and reloads them.
void offerConsole() {
    if (!resRef::exists()) return;
    ui_debuglog& console = resRef::Inst().get<ui_debuglog>();
    console.RunCmd = [&console](const std::string& line) { runLine(console, line); };
    console.Reload = reload;
    console.ObjectCount = SSContext::JsObjCount;
    resRef::Inst().get<uiDebugOnBtn>().Open();
}

}  // namespace

void open() {
    if (Platform::inEditor()) {
        GameDB::PrepareLastStoryDir();
        ScriptHelper::ExtraAllScript(*Datacenter::curGame);
    }
    if (Datacenter::curGame->story->isMyStory) offerConsole();
    ScriptHelper::OpenMainScript();
}

void release() { ScriptHelper::Release(ScriptHelper::current()); }

void close() { ScriptHelper::Drop(); }

}  // namespace ScriptStep
