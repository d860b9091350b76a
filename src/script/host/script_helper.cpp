#include "script/host/script_helper.h"

#include "base/dbg.h"
#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "script/host/context.h"
#include "script/runtime/standard_io.h"
#include "script/runtime/timers.h"
#include "services/release/release_version.h"
#include "services/resources/outside_data.h"
#include "services/resources/res_helper.h"
#include "services/resources/texts.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"
#include "ui/framework/dialogs/console.h"
#include "ui/panels/registry.h"

namespace ScriptHelper {
namespace {

const std::string kMainResource = "main.js";

std::unique_ptr<SSContext>& held() {
    static std::unique_ptr<SSContext> context;
    return context;
}

/// Without a release, as in the tests and the simulation, there is no developer.
bool developerMode() {
    try {
        return ReleaseVersion::Instance().DevEnable;
    } catch (const std::logic_error&) {
        return false;
    }
}

std::optional<FoundScript> readDataFile(std::string_view name) {
    std::optional<std::string> text = OutsideData::readDataFile(name);
    if (!text) return std::nullopt;
    return FoundScript{std::move(*text), (Platform::dataDir() / name).string()};
}

/// In the author's data folder, else among the scenario's resources. Nothing when neither has one.
std::optional<FoundScript> findMainScript(int storyid) {
    if (Datacenter::curGame->story->isMyStory) {
        const std::string id = std::to_string(storyid);
        if (auto found = findDataFile("./story_" + id + "/main.js", "./script_" + id + ".js")) {
            if (!found->text.empty()) JSLog("load script from " + found->path);
            return found;
        }
    }
    std::optional<std::string> text = Datacenter::getResScript(kMainResource);
    if (!text) return std::nullopt;
    if (Platform::inEditor()) Log::warning("load script from main.js\n{0}", *text);
    return FoundScript{std::move(*text), kMainResource};
}

}  // namespace

SSContext* current() { return held().get(); }

bool authorMode() { return developerMode() && Datacenter::curGame && Datacenter::curGame->story->isMyStory; }

std::optional<FoundScript> findDataFile(std::string_view first, std::string_view second) {
    if (auto found = readDataFile(first)) return found;
    if (second.empty()) return std::nullopt;
    return readDataFile(second);
}

void OpenMainScript() {
    DataSave& game = *Datacenter::curGame;
    Log::warning("Load SCRIPT: IS MY STORY:{0}", game.story->isMyStory ? "True" : "False");
    Drop();
    const std::optional<FoundScript> main = findMainScript(game.storyid);
    if (!main || main->text.empty()) return;
    SSContext& context = Create();
    context.LoadScript(main->text, main->path);
}

SSContext& Create() {
    Drop();
    held() = std::make_unique<SSContext>(Datacenter::curGame);
    SSContext& context = *held();
    context.Init();
    return context;
}

void Release(SSContext* sc) {
    Log::warning(" SCRIPT HELPER RELEASE");
    if (sc) sc->Release();
    if (script::KeloTimerHost::Inst) script::KeloTimerHost::Inst->Clear();
}

void Drop() {
    if (!held()) return;
    Release(held().get());
    held().reset();
}

void JSLog(std::string_view line) {
    script::NativeAdapter::Log(line);
    if (developerMode() && resRef::exists()) resRef::Inst().get<ui_debuglog>().AddText(std::string(line));
}

void ExtraAllScript(const DataSave& save) {
    for (const auto& [id, res] : save.story->res) {
        if (res.type != ResType::SCRIPT) continue;
        const std::optional<Files::Path> path = Files::resolve(GameDB::GetLastStoryDir(), res.filename);
        const std::optional<std::string> text = ResHelper::loadAsScript(res.data);
        if (path && text) Files::write(*path, *text);
    }
}

}  // namespace ScriptHelper
