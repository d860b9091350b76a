#include "ui/panels/hud/map_controls.h"

#include <algorithm>

#include "base/scoped.h"
#include "base/tasks.h"
#include "map3d/view/map_view.h"
#include "ports/scenes.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/hud/menu.h"
#include "ui/panels/registry.h"

using ports::MenuStyle;

namespace {

std::vector<MenuButton> buttonsOf(const Menu& menu) {
    std::vector<MenuButton> buttons;
    for (const ui_dynmenu_cell& cell : menu) {
        const auto [r, g, b, a] = cell.color;
        buttons.push_back({cell.name, cell.active, cell.interactable, {r, g, b, a}, cell.whyNot});
    }
    return buttons;
}

/// The entry pressed since this was last asked, if any.
const ui_dynmenu_cell* takePick(ui_dynmenu& shown, const Menu& menu) {
    const int position = std::exchange(shown.LastBtnId, ui_dynmenu::kNoPick);
    return position == ui_dynmenu::kNoPick ? nullptr : &menu.at(position);
}

}  // namespace

const ui_dynmenu_cell* MapControls::pickFromMenu(const Menu& menu, MenuStyle style) {
    auto& first = panel<uiDynMenu1>();
    auto& second = panel<uiDynMenu2>();
    auto& cancel = panel<ui_globalcancel>();
    const Finally close([&] {
        for (Panel* each : std::initializer_list<Panel*>{&first, &second, &cancel}) each->Close();
    });
    const bool armyOrder = style == MenuStyle::ArmyOrder;
    first.Show(buttonsOf(menu));
    first.setTouchToClose(!armyOrder);
    if (armyOrder) cancel.open(tr("HUD.PICK_ORDER"));  // Cancel here takes a march back

    const ui_dynmenu_cell* opened = nullptr;
    for (; first.isOpen() && (!armyOrder || cancel.isOpen()); tasks::nextFrame()) {
        if (const ui_dynmenu_cell* entry = takePick(first, menu)) {
            if (armyOrder) ports::map().closeIndicator();
            if (style == MenuStyle::Flat || entry->runnable()) return entry;
            opened = entry;
            if (entry->l2.empty()) second.Close();
            else second.Show(buttonsOf(entry->l2));
        }
        const ui_dynmenu_cell* entry = opened ? takePick(second, opened->l2) : nullptr;
        if (entry && entry->runnable()) return entry;
    }
    return nullptr;
}

std::optional<GridXY> MapControls::pickTile(std::span<const GridXY> tiles, INDICATORTYPE type,
                                            ports::TilePick accepts) {
    auto& cancel = panel<ui_globalcancel>();
    std::optional<GridXY> picked;
    const engine::Connection taps = MapView3D::Instance->OnMapClicked.connect([&](GridXY xy) {
        if (accepts != ports::TilePick::Highlighted || std::ranges::count(tiles, xy) > 0) picked = xy;
    });
    const Finally close([&] {
        cancel.Close();
        ports::map().closeIndicator();
    });
    ports::map().showIndicator(tiles, type, 0);
    const bool moves = type == INDICATORTYPE::MOVE_RANGE;
    cancel.open(tr(!moves || accepts == ports::TilePick::Highlighted ? "HUD.PICK_TILE"
                   : accepts == ports::TilePick::Any                 ? "HUD.PICK_DESTINATION"
                                                                     : "HUD.PICK_MARCH_OUT"));
    tasks::until([&] { return picked || !cancel.isOpen(); });
    return picked;
}

void MapControls::quitBigMap() { ports::scenes().AsyncQuit(); }
