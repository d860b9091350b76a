/*
 * Gathers the screen rectangles that the display occupies at the moment of the call. Panels are
 * looked up with made, whose null means there is nothing to count, and hidden parts are passed
 * over. Rectangles that overlap are not merged.
 */
#include "ui/panels/hud/hud_cover.h"

#include "ui/panels/hud/main_board.h"
#include "ui/panels/hud/map_info.h"
#include "ui/panels/hud/menu.h"
#include "ui/panels/hud/place_details.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

// Measures the card's backKeyArea, which for an InfoCard is its body: the panel itself reaches far
// beyond what is drawn.
template <class Card>
void addCard(std::vector<Rect>& cover, const resRef& panels) {
    if (Card* card = panels.made<Card>(); card && card->isShown())
        cover.push_back(card->backKeyArea()->screenRect());
}

}  // namespace

std::vector<Rect> hudCover() {
    std::vector<Rect> cover;
    // Tested before Inst is called, so a question asked without a registry gets an empty list.
    if (!resRef::exists()) return cover;
    const resRef& panels = resRef::Inst();
    const auto add = [&cover](const Widget* part) {
        if (part && part->isShown()) cover.push_back(part->screenRect());
    };
    if (const ui_mainboard* board = panels.made<ui_mainboard>()) add(board->find("shortcuts"));
    if (const ui_run* corner = panels.made<ui_run>()) {
        for (const Button* button : {&corner->btnSys, &corner->btnInfo, &corner->btnRun}) add(button);
    }
    // The list's type is spelled out because the two menus are of different classes and meet only
    // in their base.
    for (const ui_dynmenu* menu :
         std::initializer_list<const ui_dynmenu*>{panels.made<uiDynMenu1>(), panels.made<uiDynMenu2>()})
        if (menu && menu->isShown()) add(&menu->board());
    addCard<ui_armyinfo>(cover, panels);
    addCard<ui_buildinginfo>(cover, panels);
    addCard<ui_sheshi>(cover, panels);
    addCard<ui_cityinfoDetail>(cover, panels);
    addCard<ui_buildingDetail>(cover, panels);
    return cover;
}
