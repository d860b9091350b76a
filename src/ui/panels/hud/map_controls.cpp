/*
 * Lets a command wait, frame by frame, until the player has chosen a menu entry or a map tile, or
 * has backed out. Both waits have one shape: open the panels, move the camera if the tiles in
 * question are out of sight, poll until there is an answer or the panel is closed, then close what
 * was opened through a Finally. An empty result, null or nullopt, means that the player backed
 * out. The panels come from the shared registry, so two waits must not run at once.
 */
#include "ui/panels/hud/map_controls.h"

#include <algorithm>

#include "base/scoped.h"
#include "base/tasks.h"
#include "map3d/camera/camera3d.h"
#include "map3d/map_geometry.h"
#include "map3d/view/map_view.h"
#include "ports/scenes.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/hud/menu.h"
#include "ui/panels/registry.h"

using ports::MenuStyle;

namespace {

// Keeps the menu's order, one button per cell, so that a button's position is also the index of
// its entry; takePick() relies on this.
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
    // The exchange clears the pick as it reads it, so that one press is answered once and not
    // again on the next frame.
    const int position = std::exchange(shown.LastBtnId, ui_dynmenu::kNoPick);
    return position == ui_dynmenu::kNoPick ? nullptr : &menu.at(position);
}

constexpr float kCameraSpeed = 100;
/// How far about the middle of its tile an army's figures and plate show, in pixels at the nearest zoom.
constexpr float kTileReach = 48;
/// The screen's edges that the bars along its top and foot take.
constexpr float kTopBar = 44, kFootBar = 72;

engine::Vec2 pixelOf(GridXY xy) {
    return engine::Vec2(Camera3D::Instance->cam().worldToScreen(GridToGPos(xy)));
}

engine::Rect grown(engine::Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// The centre of the box around the tiles, not their average: x values of 0, 0 and 10 give 5, not
// 3.3. At least one tile is needed, for front().
engine::Vec3 middleOf(std::span<const GridXY> tiles) {
    engine::Vec3 low = GridToGPos(tiles.front()), high = low;
    for (const GridXY xy : tiles) {
        low = glm::min(low, GridToGPos(xy));
        high = glm::max(high, GridToGPos(xy));
    }
    return (low + high) / 2.f;
}

/// The camera brings the tiles to the middle of the screen where some would lie outside `area`, or under
/// `menu`. The menu keeps its place at the edge, where the player looks for it.
void bringIntoView(std::span<const GridXY> tiles, engine::Rect area, const engine::Widget* menu = nullptr) {
    if (tiles.empty() || !Camera3D::Instance || !MapView3D::Instance) return;
    const engine::Rect covered = menu ? grown(menu->screenRect(), kTileReach) : engine::Rect{};
    const bool hidden = std::ranges::any_of(tiles, [&](GridXY xy) {
        const engine::Vec2 pixel = pixelOf(xy);
        return !area.contains(pixel) || (menu && covered.contains(pixel));
    });
    if (hidden) MapView3D::Instance->CamMoveTo(middleOf(tiles), /*animate=*/true, kCameraSpeed);
}

// y counts from the foot of the screen, so the rectangle starts above the foot bar: at a height of
// 1080 it runs from 72 to 1036, 964 pixels high.
engine::Rect usableScreen() {
    const engine::IVec2 size = Camera3D::Instance ? Camera3D::Instance->cam().pixelSize() : engine::IVec2(0);
    return {0, kFootBar, float(size.x), size.y - kFootBar - kTopBar};
}

}  // namespace

const ui_dynmenu_cell* MapControls::pickFromMenu(const Menu& menu, MenuStyle style,
                                                 std::span<const GridXY> inSight) {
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
    if (!inSight.empty()) {
        tasks::nextFrame();  // the menu takes its place
        bringIntoView(inSight, usableScreen(), &first.board());
    }

    const ui_dynmenu_cell* opened = nullptr;
    // The cancel bar is opened for army orders alone; asking for it in the other styles would end
    // the loop at once.
    for (; first.isOpen() && (!armyOrder || cancel.isOpen()); tasks::nextFrame()) {
        if (const ui_dynmenu_cell* entry = takePick(first, menu)) {
            if (armyOrder) ports::map().closeIndicator();
            // A flat menu hands back whatever was pressed, even an entry that cannot run.
            // Otherwise such an entry opens its second level: pressing 1 and then 0 returns
            // menu[1].l2[0], if that one is runnable.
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
    // Declared after `picked`, to which its handler writes, so that it is destroyed first.
    const engine::Connection taps = MapView3D::Instance->OnMapClicked.connect([&](GridXY xy) {
        if (accepts != ports::TilePick::Highlighted || std::ranges::count(tiles, xy) > 0) picked = xy;
    });
    const Finally close([&] {
        cancel.Close();
        ports::map().closeIndicator();
    });
    ports::map().showIndicator(tiles, type, 0);
    bringIntoView(tiles, usableScreen());
    const bool moves = type == INDICATORTYPE::MOVE_RANGE;
    cancel.open(tr(!moves || accepts == ports::TilePick::Highlighted ? "HUD.PICK_TILE"
                   : accepts == ports::TilePick::Any                 ? "HUD.PICK_DESTINATION"
                                                                     : "HUD.PICK_MARCH_OUT"));
    // A tap that the handler turned down leaves `picked` empty, so the wait goes on.
    tasks::until([&] { return picked || !cancel.isOpen(); });
    return picked;
}

void MapControls::quitBigMap() { ports::scenes().AsyncQuit(); }
