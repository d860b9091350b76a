#include "frontend/scenes/custom_hero_scene.h"

#include "frontend/editors/hero_editor.h"
#include "frontend/editors/picked_table.h"
#include "setup/custom_heroes.h"
#include "setup/startup.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/lists/lists.h"

using namespace engine;

namespace {

constexpr float kTableWidth = 1150;
constexpr int kRowsInView = 11;

}  // namespace

SceneCustomHero::SceneCustomHero() : BoardScene(SCENE_NAME::CUSTOMHERO, tr("CUSTOMHERO.TITLE")) {
    Datacenter::clearFaceCache();
    m_ui_herolist = &body().add<PickedTable>("heroes", kTableWidth, kRowsInView);
    m_ui_herolist->grow();
    m_ui_herolist->onPickChanged = [this] { refreshButtons(); };

    const auto addButton = [this](std::string name, std::string_view key, void (SceneCustomHero::*action)()) {
        Button& button = footer().add<Button>(std::move(name), tr(key)).look("button_paper");
        return &button.onClick([this, action] {
            playSound(EFFECT::BTN);
            (this->*action)();
        });
    };
    m_btn_newhero = addButton("new", "CUSTOMHERO.NEW", &SceneCustomHero::NewHero);
    m_btn_edithero = addButton("edit", "CUSTOMHERO.EDIT", &SceneCustomHero::Editero);
    m_btn_deletehero = addButton("delete", "CUSTOMHERO.DELETE", &SceneCustomHero::DeleteHero);
    okButton().hide();
    LoadCustomHeros();
}

void SceneCustomHero::onBack() { goTo(SCENE_NAME::MAINMENU, EFFECT::CANCEL); }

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
    Datacenter::saveCustomHero();
}

void SceneCustomHero::Editero() {
    const DataHero* hero = selectedHero();
    if (!hero) return;
    std::optional<DataHero> edited = panel<ui_heroeditor>().Open(*hero, false);
    if (!edited) return;
    // In his place, so that the heroes who name him as kin or leader keep him.
    Datacenter::replaceCustomHero(std::move(*edited));
    LoadCustomHeros();  // the file is written while the player looks at the list
    Datacenter::saveCustomHero();
}

void SceneCustomHero::DeleteHero() {
    const DataHero* hero = selectedHero();
    if (!hero) return;
    const int id = hero->id;
    if (!panel<ui_confirm>().Show(Translate::StrFormat("CUSTOMHERO.SURE_TO_DELETE", hero->DebugName())))
        return;
    Datacenter::delCustomHero(id);
    LoadCustomHeros();  // the file is written while the player looks at the list
    Datacenter::saveCustomHero();
}
