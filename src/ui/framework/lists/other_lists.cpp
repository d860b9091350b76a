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

std::string landAndWater(const auto& land, const auto& water, bool raised = false) {
    const char* format = raised ? FormatHighlight : "{0}";
    return strFormat(format, land) + "/" + strFormat(format, water);
}

auto deputy(std::size_t place) {
    return [place](Army a) { return place < a.herolist.size() ? a.herolist[place]->Name() : ""; };
}

const WeaponStock* cargoOf(Army army) {
    return army.type == CONST::ARMYTYPE::TRANS && army.trans ? &army.trans->weapons : nullptr;
}

Tab<DataArmy> armyAbilitiesTab() {
    using CONST::SKILLID;
    return {
        "能力",
        {{"攻击", 96, R, [](Army a) { return landAndWater(a.atk_l, a.atk_w, a.hasSkill(SKILLID::TIEXUE)); }},
         {"防御", 96, R, [](Army a) { return landAndWater(a.def_l, a.def_w, a.hasSkill(SKILLID::JUNHUN)); }},
         {"智力", 96, R, &DataArmy::zhi},
         {"建设", 96, R, &DataArmy::devspeed},
         {"移动", 96, R, [](Army a) { return landAndWater(a.yidong_l, a.yidong_w); }},
         {"兵科", 192, R, [](Army a) { return landAndWater(nameOr(a.wpInfo_l), nameOr(a.wpInfo_w)); }},
         {"适性", 144, R,
          [](Army a) { return landAndWater(weaponCap2Str(a.wpCap_l), weaponCap2Str(a.wpCap_w)); }},
         {"战法", 256, R, [](Army a) { return namesOf(a.zhanfaInfo_l); }}}};
}

Sheet<DataArmy> armySheet() {
    return {{{"部队", 128, L, &DataArmy::armyName}},
            {{"所属",
              {{"势力", 144, L, [](Army a) { return nameOr(a.group); }},
               {"军团", 144, L, [](Army a) { return nameOr(a.subgroup); }},
               {"所属", 144, L, [](Army a) { return nameOr(a.sheshi); }},
               {"副将1", 144, L, deputy(1)},
               {"副将2", 144, L, deputy(2)}}},
             armyAbilitiesTab(),
             {"战力",
              {{"士兵", 144, R, &DataArmy::soldier},
               {"气力", 96, R, &DataArmy::qili},
               {"资金", 144, R, &DataArmy::gold},
               {"兵粮", 144, R, &DataArmy::food},
               {"状态", 96, M, [](Army a) { return getArmyStateStr(a.state); }}}},
             weaponsTab<DataArmy>("运输", cargoOf, 128),
             {"命令",
              {{"任务", 144, L, [](Army a) { return getArmyDelegate2Str(a.delegateType); }},
               {"对象", 144, L, getArmyTargetId2Str},
               {"请求期间", 128, R, emptyCell<DataArmy>},
               {"行动", 96, M, [](Army a) { return getArmyActStr(a.acted); }}}}}};
}

std::string forceOf(Task task) {
    const DataGroup* force = getGroup(task.groupid);
    if (!force) Log::warning("taskid={0},{1},{2}", task.id, task.type, task.groupid);
    return nameOr(force);
}

std::string workshopOf(Task task) {
    if (task.type != CONST::TASKTYPE::SHENGCHANBINGZHUANG) return "";
    const DataSheshi* workshop = getSheshi(task.append.toInt());
    return workshop ? workshop->DebugName() : "";
}

void showItemDetail(ui_listv3& list, const std::vector<int>& ids) {
    if (list.LastClicked >= 0) panel<ui_itemdetail>().open(getItem(ids.at(list.LastClicked)));
}

}  // namespace

listv3_celllist FromArmys(const std::vector<DataArmy*>& armies) { return armySheet().fill(armies); }

listv3_celllist FromTask(const std::vector<DataTask*>& tasks) {
    const Sheet<DataTask> sheet{
        {{"编号", 64, L, &DataTask::id}},
        {{"一般",
          {{"势力", 144, L, forceOf},
           {"类型", 96, L, [](Task t) { return taskType2Name(t.type); }},
           {"目标", 144, L, taskTarget2Name},
           {"期间", 96, L, [](Task t) { return daysCell(t.pre_xuns + t.after_xuns); }},
           {"执行武将", 256, L, [](Task t) { return herolist2str(t.herolist); }},
           {"相关设施", 144, L, workshopOf}}}}};
    return sheet.fill(tasks);
}

listv3_celllist FromItems(const std::vector<DataItem*>& items) {
    const Sheet<DataItem> sheet{
        {},
        {{"一般",
          {{"名字", 196, L, &DataItem::Name},
           {"拥有者", 144, L, [](Item i) { return nameOr(i.owner); }},
           {"所在", 144, L, [](Item i) { return nameOr(i.sheshi); }},
           {"状态", 144, L, [](Item) { return itemState2str(CONST::ITEMSTATE::APPEAR); }},
           {"效果", kRest, L, [](Item i) { return i.itemInfo ? i.itemInfo->Detail() : ""; }}}}}};
    listv3_celllist table = sheet.fill(items);
    table.OrgData = idsOf(items);
    table.OnDetail = showItemDetail;
    return table;
}

listv3_celllist FromSkillList(const std::vector<CONST::SKILLID>& skills) {
    const Sheet<SkillInfo> sheet{
        {},
        {{"一般",
          {{"技能", 152, L, [](const SkillInfo& skill) { return shown(skill.name); }},
           {"说明", kRest, L, &SkillInfo::Detail}}}}};
    return sheet.fill(skills | std::views::transform(getSkillInfo), "无");
}

listv3_celllist FromEventList(const std::vector<EventInfo*>& events) {
    using Event = const EventInfo&;
    const Sheet<EventInfo> sheet{
        {},
        {{"一般",
          {{"事件", 256, L, [](Event e) { return shown(e.title); }},
           {"状态", 96, M, [](Event e) { return bool2x(getEventData(e).count != 0); }}}}}};
    return sheet.fill(events);
}

listv3_celllist FromRawList(listv3_celllist cells, const std::vector<std::vector<std::string>>& rows) {
    for (const std::vector<std::string>& texts : rows)
        cells.m_celllist.emplace_back(texts.begin(), texts.end());
    cells.CopyIdx();
    return cells;
}

listv3_celllist FromXingge() {
    return Sheet<CONST::HEROXINGGE>{{{"性格", 128, L, heroXingge2str}}, {{"一般", {}}}}.fill(xglist);
}

listv3_celllist FromYili() {
    return Sheet<CONST::HEROYILI>{{{"义气", 128, L, heroYili2str}}, {{"一般", {}}}}.fill(yllist);
}

listv3_celllist FromZhanlue() {
    const Sheet<CONST::ZHANLUE> sheet{{{"战略倾向", 128, L, zhanlue2str}},
                                      {{"一般", {{"说明", kRest, L, zhanlueDetail}}}}};
    return sheet.fill(zhanlueqingxianglist);
}

}  // namespace ui_listv3_helper
