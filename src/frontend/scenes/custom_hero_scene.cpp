#include "frontend/scenes/custom_hero_scene.h"

#include "base/files.h"
#include "base/log.h"
#include "frontend/editors/hero_editor.h"
#include "frontend/editors/picked_table.h"
#include "setup/custom_heroes.h"
#include "setup/startup.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"

using namespace engine;

namespace {

constexpr float kTableWidth = 1150;
constexpr int kRowsInView = 11;

// A full disk or a read-only folder keeps the old file; the player is told that his change lasts only until
// the game is closed. The message waits, which a catch block must not.
void storeHeroes() {
    std::string failure;
    try {
        return Datacenter::saveCustomHero();
    } catch (const FileError& error) {
        failure = error.what();
    }
    Log::warning("the own officers were not saved: {0}", failure);
    panel<ui_msgbox>().Open(Translate::StrFormat("CUSTOMHERO.NOT_SAVED", failure));
}

}  // namespace

SceneCustomHero::SceneCustomHero() : BoardScene(SCENE_NAME::CUSTOMHERO, tr("CUSTOMHERO.TITLE")) {
    Datacenter::clearFaceCache();
    m_ui_herolist = &body().add<PickedTable>("heroes", kTableWidth, kRowsInView);
    m_ui_herolist->grow();
    m_ui_herolist->onPickChanged = [this] { refreshButtons(); };

    m_btn_newhero = &addPaperButton(footer(), "new", tr("CUSTOMHERO.NEW"), [this] { NewHero(); });
    m_btn_edithero = &addPaperButton(footer(), "edit", tr("CUSTOMHERO.EDIT"), [this] { Editero(); });
    m_btn_deletehero = &addPaperButton(footer(), "delete", tr("CUSTOMHERO.DELETE"), [this] { DeleteHero(); });
    okButton().hide();
    LoadCustomHeros();
}

void SceneCustomHero::onBack() { goTo(SCENE_NAME::MAINMENU); }

void SceneCustomHero::LoadCustomHeros() {
    m_customherolist = Datacenter::getCustomHeros();
    m_ui_herolist->load(ui_listv3_helper::FromCustomHerolist(m_customherolist));
    refreshButtons();
}

void SceneCustomHero::refreshButtons() {
    const bool picked = selectedHero() != nullptr;
    resRef::setButtonState(*m_btn_edithero, picked);
    resRef::setButtonState(*m_btn_deletehero, picked);
    resRef::setButtonState(*m_btn_newhero, !Datacenter::isCustomHeroFull());
}

DataHero* SceneCustomHero::selectedHero() const {
    const std::optional<int> row = m_ui_herolist->picked();
    return row ? m_customherolist.at(*row) : nullptr;
}

void SceneCustomHero::NewHero() {
    std::optional<DataHero> made = panel<ui_heroeditor>().Open(Datacenter::newCustomHero(), true);
    if (!made) return;
    Datacenter::addCustonHero(std::move(*made));
    LoadCustomHeros();  // the file is written while the player looks at the list
    storeHeroes();
}

void SceneCustomHero::Editero() {
    const DataHero* hero = selectedHero();
    if (!hero) return;
    std::optional<DataHero> edited = panel<ui_heroeditor>().Open(*hero, false);
    if (!edited) return;
    // In his place, so that the heroes who name him as kin or leader keep him.
    Datacenter::replaceCustomHero(std::move(*edited));
    LoadCustomHeros();  // the file is written while the player looks at the list
    storeHeroes();
}

void SceneCustomHero::DeleteHero() {
    const DataHero* hero = selectedHero();
    if (!hero) return;
    const int id = hero->id;
    if (!panel<ui_confirm>().Show(Translate::StrFormat("CUSTOMHERO.SURE_TO_DELETE", hero->DebugName())))
        return;
    Datacenter::delCustomHero(id);
    LoadCustomHeros();  // the file is written while the player looks at the list
    storeHeroes();
}
