/*
 * Lets the player load a saved game or look through the records of past ones. Loading repeats the
 * slot list until a save loads or the player leaves it, while the history is filled once from
 * Datacenter::historys.
 */
#include "frontend/scenes/past_games_scenes.h"

#include "base/log.h"
#include "rules/formulas/totals.h"
#include "setup/saves.h"
#include "state/store/library.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/dialogs/statistics.h"
#include "ui/panels/system/save_load.h"

using namespace engine;

namespace {

// The metadata update is inside the try as well, so its failure also counts as a failed load. The
// reason goes to the log, and the caller tells the player.
bool tryToLoad(int slot) {
    try {
        Datacenter::loadSave(slot);
        DataHelper::updateMetadata(false);
        return true;
    } catch (const std::exception& error) {
        Log::warning("slot {0}: {1}", slot, error.what());
        return false;
    }
}

}  // namespace

void SceneLoadgame::start() {
    while (true) {
        const int slot = panel<ui_saveload>().open(/*isSave=*/false);
        if (slot == ui_saveload::kNoSlot) return goTo(SCENE_NAME::MAINMENU);
        if (tryToLoad(slot)) return goTo(SCENE_NAME::BIGMAP);
        // After the message the loop opens the slot list again, so a broken save does not end the
        // scene.
        panel<ui_msgbox>().Open(Translate::StrFormat("SAVE.LOAD_FAILED", slot));
    }
}

SceneHistory::SceneHistory() : BoardScene(SCENE_NAME::HISTORY_RECORD, tr("MENU.HISTORY"), {900, 620}) {
    Widget& list = body().add<ScrollView>("records").grow().content();
    for (const DataStatics& record : Datacenter::historys) list.add<ui_win_record_cell>().SetCell(record);
    okButton().hide();
}

void SceneHistory::onBack() { goTo(SCENE_NAME::MAINMENU, EFFECT::CANCEL); }
