#include "script/host/script_step.h"

#include "base/platform.h"
#include "script/host/context.h"
#include "script/host/script_helper.h"
#include "script/host/ui/custom_ui.h"
#include "script/runtime/values/errors.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"
#include "ui/framework/dialogs/console.h"
#include "ui/panels/registry.h"

namespace ScriptStep {
namespace {

// A line that fails to compile, or fails as it runs, even after a wait, is the author's to see in the
// console. A failure of the game's own code that the line ran into is shown there too, and in the
// developers' program it also fails the task, as it does from any other script, so that it reaches the log.
void runLine(ui_debuglog& console, const std::string& line) {
    tasks::start([&console, line] {
        SSContext* context = ScriptHelper::current();
        if (!context) return;
        const auto show = [&console](script::ErrorObject& error) { console.AddText(error.Message); };
        try {
            context->RunCmd(line, show);
        } catch (const script::KeloScriptException& failed) {
            show(*failed.reportable());
            if (failed.InnerException() && Platform::inEditor())
                std::rethrow_exception(failed.InnerException());
        }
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
