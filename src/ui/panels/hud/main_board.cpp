/*
 * Runs the bar above the map, the row of switches below it and the buttons in the corner. A switch
 * flips one flag in datasyssetting and calls a function that brings the map or a panel in line, so
 * the flags hold the truth and the widgets follow them. Date, force and points are pushed in by
 * setters, whereas the unread count and the time left to the terrain line are worked out at each
 * update. Hiding the interface leaves the flags alone, so showing it again restores the player's
 * choice.
 */
#include "ui/panels/hud/main_board.h"

#include "base/enum_names.h"
#include "map3d/view/map_view.h"
#include "state/map/tile.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/lookups.h"
#include "state/text/labels.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/texts.h"
#include "ui/panels/hud/message_list.h"
#include "ui/panels/hud/minimap_window.h"
#include "ui/panels/hud/navigator.h"
#include "ui/panels/hud/reward.h"
#include "ui/panels/registry.h"

using namespace engine;
using namespace hud_style;
using Datacenter::datasyssetting;

namespace {

constexpr float kTerrainSeconds = 3;
constexpr float kCaptionText = 18;
constexpr float kBadgeSide = 30;
constexpr int kMostCounted = 99;
constexpr float kSwitchOffOpacity = 0.6f;

// Three months to a season, from month 1: month 4 is summer. Whatever is not in 1 to 9 gives
// winter.
const char* seasonIcon(int month) {
    if (month >= 1 && month <= 3) return "spring";
    if (month >= 4 && month <= 6) return "summer";
    if (month >= 7 && month <= 9) return "autumn";
    return "winter";
}

Widget& addCaptioned(Widget& bar, const char* name, const char* key) {
    Widget& row = bar.addRow(std::string(name) + "_row", 8);
    row.add<Label>("caption", tr(key)).fontSize(style::kSmallText).color(style::kGold);
    return row;
}

// The value's parent is the row with its caption and icon; UpdateGroupInfo hides all three through
// that parent.
Label& addPoints(Widget& bar, const char* name, const char* key, const char* icon) {
    Widget& row = addCaptioned(bar, name, key);
    row.add<Picture>("icon", icon).size(30, 30).toBack();
    return row.add<Label>(name).bold().minSize(56, 0);
}

// The name also chooses the picture: "grid" takes "icon_grid".
Button& addShortcut(Widget& bar, const std::string& name, const char* key) {
    Button& button = bar.add<Button>(name, tr(key)).icon("icon_" + name, 30).look("button_dark");
    button.fontSize(kCaptionText).column(0).pack(Align::Center).padding({6, 2}).size(84, 62);
    return button;
}

constexpr float kRoundButtonsRaised = 38;

Button& addRoundButton(Widget& sheet, const char* name, const char* key, const char* icon) {
    Button& button = sheet.add<Button>(name).look("button_round").icon(icon, 36).bare().size(68, 68);
    button.add<Label>("caption", tr(key)).fontSize(20).outline(style::kInk).at(Align::Bottom, 0, -20);
    return button;
}

void applyNavigator() {
    if (datasyssetting.nav_enable) panel<ui_navigator>().open();
    else panel<ui_navigator>().Close();
}

void applyMessageList() {
    if (datasyssetting.msglist_enable) panel<ui_msglist>().open();
    else panel<ui_msglist>().Close();
}

void applyGrid() {
    // Without a map view the flag is still kept, and showUserInterface applies it later.
    if (MapView3D::Instance) MapView3D::Instance->GridEnable(datasyssetting.grid_enable);
}

void applyLabels() { ports::map().enableAllHud(true); }

// One switch governs two flags. The flip has changed the one for facilities, and the one for
// armies is copied from it, so that they agree after every flip.
void applyBothLabels() {
    datasyssetting.army_hud_enable = datasyssetting.sheshi_hud_enable;
    applyLabels();
}

}  // namespace

// The bar must exist before setGroup writes to its labels. Starting without a group keeps the rows
// of force and points hidden until there is something to show.
ui_mainboard::ui_mainboard() : HudPanel("mainboard") {
    addTopBar();
    addShortcuts();
    setGroup(nullptr);
    show();
}

void ui_mainboard::addTopBar() {
    m_top = &sheet()
                 .addRow("top", 30)
                 .dock(Align::Top, kTopBarHeight)
                 .background("hud_bar")
                 .padding({22, 0, 22, 4});
    Widget& date = m_top->addRow("date_row", 8);
    m_img_season = &date.add<Picture>("season").size(36, 36).contain();
    m_year = &date.add<Label>("date").bold().minSize(190, 0);

    Widget& force = addCaptioned(*m_top, "force", "HUD.FORCE");
    m_groupcolor = &force.add<Picture>("color", "minimap_color").size(22, 22);
    m_groupname = &force.add<ui_text>("force", 170);
    m_groupname->label().bold();
    m_mp = &addPoints(*m_top, "mp", "HUD.MP", "icon_action");
    m_sp = &addPoints(*m_top, "sp", "HUD.SP", "icon_tech");

    // The tile under the pointer goes at the free end of the bar, where it hides no name on the map.
    m_top->addSpacer();
    m_terrainboard = &m_top->addRow("terrainboard");
    // Hidden until setTerrain has a tile to tell of.
    m_terrainboard->passThrough().hide();
    m_terrain = &m_terrainboard->add<Label>("terrain").fontSize(20);
}

void ui_mainboard::addShortcuts() {
    Widget& bar = sheet().addRow("shortcuts", 2).at(Align::BottomLeft, kMargin, kMargin);
    m_btn_shortcut_board = &bar.addRow("switches", 2);
    addSwitch("navigator", "HUD.NAVIGATOR", &DataSysSetting::nav_enable, applyNavigator);
    addSwitch("grid", "HUD.GRID", &DataSysSetting::grid_enable, applyGrid);
    addSwitch("messages", "HUD.MESSAGES", &DataSysSetting::msglist_enable, applyMessageList);
    // Not a switch: it opens a window and has no flag, so it is absent from m_switches, and
    // neither colorSwitches nor flipSwitch touches it.
    addShortcut(*m_btn_shortcut_board, "minimap", "HUD.MINIMAP").onClick([] {
        playSound(EFFECT::BTN);
        panel<ui_minimap>().open(Datacenter::curGroup);
    });
    addSwitch("labels", "HUD.LABELS", &DataSysSetting::sheshi_hud_enable, applyBothLabels);
    // Nothing has to follow this flag here, but flip calls the function without a test, so an
    // empty one is given.
    addSwitch("watch", "HUD.WATCH", &DataSysSetting::watch_enemy_action_enable, [] {});
    // Found by name, and therefore only after its addSwitch above.
    m_news = &m_btn_shortcut_board->get<Button>("messages");
    // While the news is closed, the lines it holds unread are counted on its switch.
    m_newsBadge =
        &m_news->add("badge").size(kBadgeSide, kBadgeSide).at(Align::TopRight, -8, -8).passThrough();
    m_newsBadge->add<Picture>("dot", "minimap_color").color(style::kLacquer).fill();
    m_newsCount = &m_newsBadge->add<Label>("count").fontSize(18).bold().color(kWhite).align(Align::Center);
    m_newsCount->fill();
    m_newsBadge->hide();
    // Shows the flags as they stand now; the switches have all been added by this point.
    colorSwitches();

    m_btn_set_switch = &bar.add<Button>("fold").look("button_dark").padding(0).size(38, 62);
    m_btn_set_switch->onClick([this] { SetShortcurBoardOnOff(!m_btn_shortcut_board->visible()); });
    SetShortcurBoardOnOff(true);
}

void ui_mainboard::addSwitch(const char* name, const char* key, bool DataSysSetting::* setting,
                             void (*apply)()) {
    Button& button = addShortcut(*m_btn_shortcut_board, name, key);
    // The handler captures its own copy. A reference into m_switches would dangle once a later
    // push_back moved the elements.
    const Switch change{&button, setting, apply};
    button.onClick([this, change] { flip(change); });
    m_switches.push_back(change);
}

// The flag is changed before apply runs, because the apply functions read it to decide what to do.
void ui_mainboard::flip(const Switch& change) {
    playSound(EFFECT::BTN);
    datasyssetting.*change.setting = !(datasyssetting.*change.setting);
    change.apply();
    colorSwitches();
}

// Does the same as a tap, sound included. A name that no switch bears does nothing.
void ui_mainboard::flipSwitch(const std::string& name) {
    for (const Switch& each : m_switches)
        if (each.button->name() == name) return flip(each);
}

// Has to run after any change of the flags. The label of the messages switch may be brightened
// again by countNews at the next update.
void ui_mainboard::colorSwitches() {
    for (const Switch& each : m_switches) {
        const bool on = datasyssetting.*each.setting;
        each.button->get<Picture>("icon").color(on ? kWhite : kGrey);
        each.button->label().opacity(on ? 1 : kSwitchOffOpacity);
    }
}

// An open list counts as read, so the badge goes. 99 unread lines show as "99", and 100 or more as
// "99+".
void ui_mainboard::countNews() {
    const int unread = datasyssetting.msglist_enable ? 0 : panel<ui_msglist>().unread();
    m_newsBadge->visible(unread > 0);
    m_newsCount->text(unread > kMostCounted ? std::to_string(kMostCounted) + "+" : std::to_string(unread));
    // A switch that holds news does not look out of use.
    if (!datasyssetting.msglist_enable) m_news->label().opacity(unread > 0 ? 1 : kSwitchOffOpacity);
}

void ui_mainboard::SetShortcurBoardOnOff(bool isOn) {
    m_btn_shortcut_board->visible(isOn);
    m_btn_set_switch->icon(isOn ? "arrow_left" : "arrow_right", 20);
}

void ui_mainboard::setTime(int year, int month, int xun) {
    m_year->text(ui_helper::gamedate2str(year, month, xun));
    m_img_season->sprite(seasonIcon(month));
}

// Tile 12, 34 reads as "12:34", a comma, the terrain's name, and in brackets its city. For a tile
// that cannot be entered the brackets say so instead, and no city is looked up.
void ui_mainboard::setTerrain(GridXY xy, const TileData& tile) {
    const std::string place =
        tile.passable() ? nameOr(Datacenter::getCity(tile.cityid)) : tr("COMMON.BUKEJINRU");
    m_terrain->text(
        strFormat("{0}:{1},{2}({3})", xy.x, xy.y, tr("COMMON." + enumToString(tile.terrain)), place));
    m_terrainboard->show();
    // Each new tile starts the three seconds afresh, so the line goes only when no tile has been
    // reported for that long.
    m_terrainSeconds = kTerrainSeconds;
}

void ui_mainboard::update(float seconds) {
    HudPanel::update(seconds);
    // Stands before the early return, as the badge must be kept up while the terrain line is
    // hidden too.
    countNews();
    if (!m_terrainboard->visible()) return;
    m_terrainSeconds -= seconds;
    if (m_terrainSeconds <= 0) m_terrainboard->hide();
}

// The id is stored first, because UpdateGroupInfo turns away any group but the current one. 0
// stands for none.
void ui_mainboard::setGroup(const DataGroup* group) {
    m_cur_groupid = group ? group->id : 0;
    UpdateGroupInfo(group);
}

void ui_mainboard::UpdateGroupInfo(const DataGroup* group) {
    // News of another force must not overwrite the bar: with group 3 shown, a call for group 5
    // returns here, and so does one for null.
    if ((group ? group->id : 0) != m_cur_groupid) return;
    // Points are shown for the player's own force alone, and only if its first legion exists; mp
    // is that legion's, sp the whole force's. Another force shows just its name and colour.
    const DataSubGroup* legion =
        group && group->isplayer ? group->getSubGroup(CONST::SUBGROUP::ID_1) : nullptr;
    m_groupname->text(nameOr(group));
    m_groupcolor->color(group ? style::colorOf(group) : kClear);
    m_mp->text(legion ? std::to_string(legion->mp) : "");
    m_sp->text(legion ? std::to_string(group->sp) : "");
    // A caption without its figure reads as a fault: the rows go with what they show.
    m_groupname->parent()->visible(group != nullptr);
    m_mp->parent()->visible(legion != nullptr);
    m_sp->parent()->visible(legion != nullptr);
}

// Hiding closes the panels and the grid directly and never through flip, which would change the
// player's settings. Showing calls the apply functions, which open only what the flags allow.
void ui_mainboard::showUserInterface(bool enable) {
    if (!enable) {
        panel<ui_reward_btn>().Close();
        panel<ui_navigator>().Close();
        panel<ui_msglist>().Close();
        if (MapView3D::Instance) MapView3D::Instance->GridEnable(false);
        return;
    }
    for (const auto apply : {applyMessageList, applyNavigator, applyGrid, applyLabels}) apply();
    colorSwitches();
    // The story's configuration decides on this button; it has no switch on the bar.
    if (Datacenter::curGame->story->cfg.adv_bar_en) panel<ui_reward_btn>().open();
}

ui_run::ui_run()
    : HudPanel("run_panel"),
      btnSys(addRoundButton(sheet(), "system", "HUD.SYSTEM", "icon_settings")),
      btnInfo(addRoundButton(sheet(), "info", "HUD.INFO", "icon_info")),
      btnRun(sheet().add<Button>("run", tr("HUD.RUN"))) {
    // High enough that the captions' lowest strokes, which some scripts draw deeper, keep off the screen's
    // edge.
    btnSys.at(Align::BottomRight, 250, kRoundButtonsRaised);
    // Counted from the right edge, the run button spans 12 to 152, this one 166 to 234, and the
    // system button starts at 250. A change of one size or offset has to be matched in the others.
    btnInfo.at(Align::BottomRight, 166, kRoundButtonsRaised);
    btnRun.look("button_run").bare().padding(24).size(140, 140).at(Align::BottomRight, 12, 10);
    btnRun.label()
        .width(88)
        .wrap()
        .fontSize(style::kLargeText)
        .bold()
        .align(Align::Center)
        .outline(style::kInk);
}

// The system button keeps its place when the other two are hidden. Both are set at every call, so
// a later full show brings them back.
void ui_run::show(bool systemOnly) {
    btnInfo.visible(!systemOnly);
    btnRun.visible(!systemOnly);
    reveal();
}
