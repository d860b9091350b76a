// The tables of armies, tasks, items, skills, events and traits, and those that scripts fill.
#include "state/records/army.h"
#include "state/records/event.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "ui/framework/lists/common_columns.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/hud/details.h"
#include "ui/panels/registry.h"

using namespace Datacenter;
using namespace ui_helper;

namespace ui_listv3_helper {
namespace {

using Army = const DataArmy&;
using Task = const DataTask&;
using Item = const DataItem&;

// Formats each half on its own, so numbers and names both fit: 80 and 60 become "80/60". `raised`
// changes only the look, by putting both halves through FormatHighlight, and never the values.
std::string landAndWater(const auto& land, const auto& water, bool raised = false) {
    const char* format = raised ? FormatHighlight : "{0}";
    return strFormat(format, land) + "/" + strFormat(format, water);
}

// Makes the cell function for one fixed place in `herolist`. The place is captured by value
// because the function lives on in the column after this call has returned. A place past the end
// gives an empty cell: with two heroes in the list, places 0 and 1 exist, so `deputy(2)` shows
// nothing.
auto deputy(std::size_t place) {
    return [place](Army a) { return place < a.herolist.size() ? a.herolist[place]->Name() : ""; };
}

// Gives the weapons on board only if the army is of type TRANS and also has its `trans` record;
// otherwise null stands for "no cargo". The pointer leads into the army's own data, so it must not
// be kept longer than the army.
const WeaponStock* cargoOf(Army army) {
    return army.type == CONST::ARMYTYPE::TRANS && army.trans ? &army.trans->weapons : nullptr;
}

// The figures for attack and defence are the stored ones. The skills TIEXUE and JUNHUN do not
// alter them here, they only make the pair of numbers stand out.
Tab<DataArmy> armyAbilitiesTab() {
    using CONST::SKILLID;
    return {
        "LIST.ABILITIES",
        {{"LIST.ATTACK", 96, R,
          [](Army a) { return landAndWater(a.atk_l, a.atk_w, a.hasSkill(SKILLID::TIEXUE)); }},
         {"LIST.DEFENCE", 96, R,
          [](Army a) { return landAndWater(a.def_l, a.def_w, a.hasSkill(SKILLID::JUNHUN)); }},
         {"LIST.INTELLECT", 96, R, &DataArmy::zhi},
         {"LIST.BUILDING", 96, R, &DataArmy::devspeed},
         {"LIST.MOVE", 96, R, [](Army a) { return landAndWater(a.yidong_l, a.yidong_w); }},
         {"LIST.ARM", 192, R, [](Army a) { return landAndWater(nameOr(a.wpInfo_l), nameOr(a.wpInfo_w)); }},
         {"LIST.APTITUDE", 144, R,
          [](Army a) { return landAndWater(weaponCap2Str(a.wpCap_l), weaponCap2Str(a.wpCap_w)); }},
         {"LIST.TACTICS", 256, R, [](Army a) { return listOf(a.zhanfaInfo_l); }}}};
}

// The army's name is the one frozen column, so it stays in view on each tab. Deputies are counted
// from place 1, because the first entry of `herolist` has place 0 and is not shown as a deputy.
Sheet<DataArmy> armySheet() {
    return {{{"LIST.ARMY", 128, L, &DataArmy::armyName}},
            {{"LIST.HOME",
              {{"LIST.FORCE", 144, L, [](Army a) { return nameOr(a.group); }},
               {"LIST.LEGION", 144, L, [](Army a) { return nameOr(a.subgroup); }},
               {"LIST.HOME", 144, L, [](Army a) { return nameOr(a.sheshi); }},
               {"LIST.DEPUTY_1", 144, L, deputy(1)},
               {"LIST.DEPUTY_2", 144, L, deputy(2)}}},
             armyAbilitiesTab(),
             {"LIST.STRENGTH",
              {{"LIST.TROOPS", 144, R, &DataArmy::soldier},
               {"LIST.MORALE", 96, R, &DataArmy::qili},
               {"LIST.GOLD", 144, R, &DataArmy::gold},
               {"LIST.FOOD", 144, R, &DataArmy::food},
               {"LIST.STATE", 96, M, [](Army a) { return getArmyStateStr(a.state); }}}},
             weaponsTab<DataArmy>("LIST.TRANSPORT", cargoOf, 128),
             {"LIST.ORDERS",
              {{"LIST.TASK", 144, L, [](Army a) { return getArmyDelegate2Str(a.delegateType); }},
               {"LIST.TARGET", 144, L, getArmyTargetId2Str},
               {"LIST.ASKED_DAYS", 128, R, emptyCell<DataArmy>},
               {"LIST.ACTED", 96, M, [](Army a) { return getArmyActStr(a.acted); }}}}}};
}

// A task whose group is not found still gets its row. The warning carries the task's id, type and
// group id, and it comes again each time the table is built, since the cell is made anew on every
// fill.
std::string forceOf(Task task) {
    const DataGroup* force = getGroup(task.groupid);
    if (!force) Log::warning("taskid={0},{1},{2}", task.id, task.type, task.groupid);
    return nameOr(force);
}

// `append` is read as the id of a facility only for tasks of type SHENGCHANBINGZHUANG. The type is
// tested first so that the `append` of other tasks is never turned into a number and looked up. A
// facility that is not found leaves the cell empty.
std::string workshopOf(Task task) {
    if (task.type != CONST::TASKTYPE::SHENGCHANBINGZHUANG) return "";
    const DataSheshi* workshop = getSheshi(task.append.toInt());
    return workshop ? workshop->DebugName() : "";
}

// The clicked row serves as the index into `ids`, so both must be in the same order. A negative
// `LastClicked` opens nothing, and an index past the end makes `at` throw.
void showItemDetail(ui_listv3& list, const std::vector<int>& ids) {
    if (list.LastClicked >= 0) panel<ui_itemdetail>().open(getItem(ids.at(list.LastClicked)));
}

}  // namespace

// A null army does not shift the others: `fill` keeps its place with a row that says "?".
listv3_celllist FromArmys(const std::vector<DataArmy*>& armies) { return armySheet().fill(armies); }

// The days cell is made from both parts of the task's time together: 2 in `pre_xuns` and 3 in
// `after_xuns` go to `daysCell` as 5. Cells are made during `fill`, so the table shows the tasks
// as they stood at this call.
listv3_celllist FromTask(const std::vector<DataTask*>& tasks) {
    const Sheet<DataTask> sheet{
        {{"LIST.ID", 64, L, &DataTask::id}},
        {{"LIST.GENERAL",
          {{"LIST.FORCE", 144, L, forceOf},
           {"LIST.KIND", 96, L, [](Task t) { return taskType2Name(t.type); }},
           {"LIST.GOAL", 144, L, taskTarget2Name},
           {"LIST.DAYS", 96, L, [](Task t) { return daysCell(t.pre_xuns + t.after_xuns); }},
           {"LIST.ENVOYS", 256, L, [](Task t) { return herolist2str(t.herolist); }},
           {"LIST.WORKSHOP", 144, L, workshopOf}}}}};
    return sheet.fill(tasks);
}

// No column is frozen, as there is only one tab to show. An item without `itemInfo` still has its
// row, with an empty effect.
listv3_celllist FromItems(const std::vector<DataItem*>& items) {
    const Sheet<DataItem> sheet{
        {},
        {{"LIST.GENERAL",
          {{"LIST.ITEM_NAME", 196, L, &DataItem::Name},
           {"LIST.OWNER", 144, L, [](Item i) { return nameOr(i.owner); }},
           {"LIST.WHERE", 144, L, [](Item i) { return nameOr(i.sheshi); }},
           {"LIST.STATE", 144, L, [](Item) { return itemState2str(CONST::ITEMSTATE::APPEAR); }},
           {"LIST.EFFECT", kRest, L, [](Item i) { return i.itemInfo ? i.itemInfo->Detail() : ""; }}}}}};
    listv3_celllist table = sheet.fill(items);
    // The ids follow the order of `items`, and `fill` makes one row for each entry, even a null
    // one, so row numbers match positions in `items`. Leaving out or sorting rows here would break
    // the link that `showItemDetail` relies on.
    table.OrgData = idsOf(items);
    table.OnDetail = showItemDetail;
    return table;
}

// The ids are turned into skill records one by one while `fill` walks over them, without a list in
// between. A skill whose row cannot be made shows the text of LIST.NONE in place of the usual "?".
listv3_celllist FromSkillList(const std::vector<CONST::SKILLID>& skills) {
    const Sheet<SkillInfo> sheet{
        {},
        {{"LIST.GENERAL",
          {{"LIST.SKILL", 152, L, [](const SkillInfo& skill) { return shown(skill.name); }},
           {"LIST.DESCRIPTION", kRest, L, &SkillInfo::Detail}}}}};
    return sheet.fill(skills | std::views::transform(getSkillInfo), "LIST.NONE");
}

// The state tells only whether the event's count differs from zero, so counts of 1 and 3 look the
// same.
listv3_celllist FromEventList(const std::vector<EventInfo*>& events) {
    using Event = const EventInfo&;
    const Sheet<EventInfo> sheet{
        {},
        {{"LIST.GENERAL",
          {{"LIST.EVENT", 256, L, [](Event e) { return shown(e.title); }},
           {"LIST.STATE", 96, M, [](Event e) { return bool2x(getEventData(e).count != 0); }}}}}};
    return sheet.fill(events);
}

// `cells` comes with its heads already set, and the new rows go behind any it holds. Unlike
// `fill`, nothing here pads a row to the number of heads, so each row should bring one text per
// column.
listv3_celllist FromRawList(listv3_celllist cells, const std::vector<std::vector<std::string>>& rows) {
    for (const std::vector<std::string>& texts : rows)
        cells.m_celllist.emplace_back(texts.begin(), texts.end());
    // Comes last, as in `fill`, when all the rows are in place.
    cells.CopyIdx();
    return cells;
}

// The records are plain enum values, which `fill` hands to the cell function directly instead of
// following a pointer. The single tab has a name but no columns, so the frozen column is the whole
// table.
listv3_celllist FromXingge() {
    return Sheet<CONST::HEROXINGGE>{{{"LIST.TEMPER", 128, L, heroXingge2str}}, {{"LIST.GENERAL", {}}}}.fill(
        xglist);
}

// Built like the table of tempers. The sheet is a temporary, which lives until `fill` has returned
// the finished table.
listv3_celllist FromYili() {
    return Sheet<CONST::HEROYILI>{{{"LIST.LOYALTY_TRAIT", 128, L, heroYili2str}}, {{"LIST.GENERAL", {}}}}
        .fill(yllist);
}

// Here the tab does have a column: the description, which takes the width `kRest`.
listv3_celllist FromZhanlue() {
    const Sheet<CONST::ZHANLUE> sheet{{{"LIST.STRATEGY", 128, L, zhanlue2str}},
                                      {{"LIST.GENERAL", {{"LIST.DESCRIPTION", kRest, L, zhanlueDetail}}}}};
    return sheet.fill(zhanlueqingxianglist);
}

}  // namespace ui_listv3_helper
