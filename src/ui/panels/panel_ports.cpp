/*
 * Passes each message and question of the ports on to the panel that shows it. The panels come
 * from panel<T>(), which takes the youngest registry and makes a panel the first time its kind is
 * asked for, so a call throws std::logic_error while no registry exists. A list question is first
 * turned into a table by the visitor TableOf, and the panel's answer goes back to the caller.
 */
#include "ui/panels/panel_ports.h"

#include "services/resources/pictures.h"
#include "state/records/const.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/dialogs/statistics.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/hud/menu.h"
#include "ui/panels/hud/talks.h"
#include "ui/panels/registry.h"

namespace {

using namespace ui_listv3_helper;

/// The table that suits each kind of row.
struct TableOf {
    // std::visit picks the overload by the kind of row that the question holds. A kind without an
    // overload would not compile, and all overloads must return the same type.
    auto operator()(const HeroList& rows) const { return FromHerolist(rows); }
    auto operator()(const std::vector<DataArmy*>& rows) const { return FromArmys(rows); }
    auto operator()(const std::vector<DataGroup*>& rows) const { return FromGrouplist(rows); }
    auto operator()(const std::vector<DataSubGroup*>& rows) const { return FromSubgrouplist(rows); }
    auto operator()(const std::vector<DataAllyGroup*>& rows) const { return FromAllyGroup(rows); }
    auto operator()(const std::vector<DataCity*>& rows) const { return FromCitylist(rows); }
    auto operator()(const std::vector<DataStation*>& rows) const { return FromStationlist(rows); }
    auto operator()(const std::vector<DataHarbour*>& rows) const { return FromHarbourlist(rows); }
    auto operator()(const std::vector<DataTask*>& rows) const { return FromTask(rows); }
    auto operator()(const std::vector<DataItem*>& rows) const { return FromItems(rows); }
    auto operator()(const std::vector<EventInfo*>& rows) const { return FromEventList(rows); }
    auto operator()(const std::vector<CONST::JUEWEI>& rows) const { return FromJueweiList(rows); }
    auto operator()(const std::vector<CONST::SKILLID>& rows) const { return FromSkillList(rows); }
};

}  // namespace

void PanelPorts::msgbox(const std::string& text) { panel<ui_msgbox>().Open(text); }

// An empty picture name becomes a null sprite without a lookup.
void PanelPorts::eventMsgbox(std::span<const std::string> texts, const std::string& picture) {
    panel<ui_eventmsgbox>().Open(texts, picture.empty() ? nullptr : Datacenter::getSpr(picture));
}

// ui_talk closes itself before it shows a line, so a second call ends the wait of a talk that is
// still open.
void PanelPorts::talk(const DataHero& speaker, const std::string& text) {
    panel<ui_talk>().Open(speaker, text);
}

// Even turns speak from the first board and odd turns from the second. If no turn has words,
// ui_talks never presents itself and the call returns at once.
void PanelPorts::conversation(std::span<const TalksContent> turns) { panel<ui_talks>().Open(turns); }

void PanelPorts::story(const std::string& text) { panel<ui_story>().open(text); }

void PanelPorts::statics(const DataStatics& statics) { panel<ui_statics>().Play(statics); }

bool PanelPorts::confirm(const std::string& text) { return panel<ui_confirm>().Show(text); }

// The buttons keep the order of the options. A negative result of the menu is raised to 0, so -1
// comes back as 0 while 2 stays 2, and the caller cannot tell the raised 0 from a real one.
int PanelPorts::choose(std::span<const std::string> options) {
    std::vector<MenuButton> buttons;
    for (const std::string& option : options) buttons.push_back({.name = option});
    return std::max(panel<uiDynMenu3>().open(buttons, /*touch_to_close=*/false), 0);
}

ports::ListAnswer PanelPorts::pickFromList(const ports::ListQuestion& question) {
    return pick({.title = question.title,
                 .celllist = std::visit(TableOf{}, question.rows),
                 .min_select = question.min_select,
                 .max_select = question.max_select,
                 .default_selected = question.default_selected,
                 .default_tab_idx = question.default_tab_idx,
                 .force_select = question.force_select,
                 .sortable = question.sortable,
                 .allowedSelectAll = question.allowedSelectAll});
}

ZHANFU_RS PanelPorts::captiveFate(const ProcZhanfuParam& offer) { return askCaptiveFate(offer); }
