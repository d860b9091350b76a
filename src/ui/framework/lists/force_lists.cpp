// The tables of forces, legions, alliances, ranks, posts and policies.
#include "base/misc.h"
#include "setup/custom_heroes.h"
#include "state/records/building.h"
#include "state/records/custom.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "ui/framework/lists/common_columns.h"
#include "ui/framework/lists/lists.h"

using namespace Datacenter;
using namespace ui_helper;

namespace ui_listv3_helper {
namespace {

using Force = const DataGroup&;
using Cell = listv3_atom;

struct TechBranch {
    const char* name;
    std::array<const char*, 4> techs;
};

/// In the order of the technologies' ids.
constexpr TechBranch kTechBranches[] = {
    {"枪兵", {"锻炼枪兵", "袭击兵粮", "奇袭", "精锐枪兵"}},
    {"戟兵", {"锻炼戟兵", "箭盾", "大盾", "精锐戟兵"}},
    {"弩兵", {"锻炼弩兵", "远射", "强弩", "精锐弩兵"}},
    {"骑兵", {"锻炼骑兵", "出产良马", "骑射", "精锐骑兵"}},
    {"练兵", {"熟练兵", "难所行军", "军制改革", "云梯"}},
    {"发明", {"强化车轴", "石造建筑", "开发投石", "霹雳"}},
    {"防御", {"培训工兵", "强化设施", "强化城墙", "强化防卫"}},
    {"火攻", {"开发木兽", "神火计", "炼成火药", "炼成炸药"}},
    {"内政", {"木流牛马", "扩展港关", "整备政令", "掌握人心"}},
};

const DataRelation* relationTo(Force force) {
    return curGroup ? getRelationFrom(curGroup->id, force.id) : nullptr;
}

Cell treaty(Force force) {
    return relationTo(force) ? relationState2str(DataHelper::getGroupRelation(curGroup->id, force.id)) : "-";
}

Cell ceasefireLeft(Force force) {
    const DataRelation* relation = relationTo(force);
    if (!relation || relation->state != CONST::RELATIONSTATE::STOPWAR) return {};
    return {month2str(relation->stopwar_time / kXunsPerMonth), relation->stopwar_time};
}

std::vector<DataTask*> researchOf(Force force) {
    return getTasks(
        [&](DataTask& t) { return t.groupid == force.id && t.type == CONST::TASKTYPE::RESEARCH_TECH; });
}

auto ofResearch(Cell (*cell)(const DataTask&)) {
    return [cell](Force force) {
        const std::vector<DataTask*> tasks = researchOf(force);
        return tasks.empty() ? Cell() : cell(*tasks.front());
    };
}

Cell researchedTech(Force force) {
    const std::vector<DataTask*> tasks = researchOf(force);
    if (tasks.size() > 1) Log::error("{0} reserch task count {1} > 1?", force.DebugName(), tasks.size());
    return tasks.empty() ? "" : taskTarget2Name(*tasks.front());
}

void addTechTabs(Sheet<DataGroup>& sheet) {
    int id = 0;
    for (const TechBranch& branch : kTechBranches) {
        Tab<DataGroup> tab{branch.name, {}};
        for (const char* title : branch.techs) {
            const CONST::TECHID tech{++id};
            tab.columns.push_back({title, 142, M, [tech](Force f) { return bool2x(f.hasTech(tech)); }});
        }
        sheet.tabs.push_back(std::move(tab));
    }
}

Sheet<DataGroup> forceSheet() {
    Sheet<DataGroup> sheet{
        {{"势力", 128, L, [](Force f) { return nameOr(f.master); }}},
        {{"姓名",
          {{"国号", 64, M, [](Force f) { return shown(f.guohao); }},
           {"爵位", 152, M, [](Force f) { return nameOr(f.juewei); }},
           {"技巧", 72, R, &DataGroup::sp},
           {"军师", 128, L, [](Force f) { return nameOr(f.junshi); }}}},
         {"战力",
          {{"军团", 96, R, [](Force f) { return static_cast<int>(f.subgroups.size()); }},
           {"都市", 64, R, [](Force f) { return countCell(f.citys); }},
           {"士兵", 128, R, &DataGroup::s_soldier},
           {"武将", 64, R, [](Force f) { return countCell(f.heros); }}}},
         weaponsTab<DataGroup>("兵装", [](Force f) { return &f.s_wp; }),
         {"外交",
          {{"交情", 96, R, [](Force f) { return relationTo(f) ? relation2str(*relationTo(f)) : "-"; }},
           {"关系", 96, R, treaty},
           {"停战期间", 142, R, ceasefireLeft}}},
         budgetTab<DataGroup>(kGoldTitles, 142, 0,
                              [](Force f) { return Budget{f.s_gold, f.s_goldout, f.s_goldin}; }),
         budgetTab<DataGroup>(
             kFoodTitles, 142, 0,
             [](Force f) { return Budget{f.s_food, kXunsPerMonth * f.s_foodout, f.s_foodin}; }),
         facilitiesTab(&DataGroup::s_sheshicount, 128, 128),
         {"研究",
          {{"研究技巧", 142, L, researchedTech},
           {"研究期间", 142, R, ofResearch([](const DataTask& t) { return daysCell(t.pre_xuns); })},
           {"执行武将", 142, L,
            ofResearch([](const DataTask& t) { return Cell(herolist2str(t.herolist)); })}}}}};
    addTechTabs(sheet);
    return sheet;
}

std::string holdersOf(const JueweiInfo& rank) {
    std::string names = namesOf(getGroups([&](DataGroup& force) { return force.jueweiid == rank.id; }));
    if (!names.empty()) names.pop_back();
    return names;
}

}  // namespace

listv3_celllist FromGrouplist(const std::vector<DataGroup*>& forces) { return forceSheet().fill(forces); }

listv3_celllist FromSubgrouplist(const std::vector<DataSubGroup*>& legions) {
    using Legion = const DataSubGroup&;
    const auto policy = [](Legion l) { return l.isPlayerSb1() ? "---" : fangzhen2str(l.fangzheng1); };
    const auto target = [](Legion l) {
        return l.isPlayerSb1() ? "---" : sbFangzhenTarget2str(l.fangzheng1, l.targetid1);
    };
    const Sheet<DataSubGroup> sheet{{{"军团", 142, L, &DataSubGroup::sbName}},
                                    {{"状态",
                                      {{"势力", 128, L, [](Legion l) { return nameOr(l.group); }},
                                       {"编号", 64, M, &DataSubGroup::id},
                                       {"城市", 64, R, [](Legion l) { return countCell(l.citys); }},
                                       {"武将", 64, R, [](Legion l) { return countCell(l.heros); }},
                                       {"前期方针", 142, L, policy},
                                       {"前期对象", 142, L, target},
                                       {"行动力", 96, R, &DataSubGroup::mp}}}}};
    return sheet.fill(legions);
}

listv3_celllist FromAllyGroup(const std::vector<DataAllyGroup*>& alliances) {
    using Alliance = const DataAllyGroup&;
    const Sheet<DataAllyGroup> sheet{
        {},
        {{"一般",
          {{"编号", 64, L, &DataAllyGroup::id},
           {"盟主", 144, L, [](Alliance a) { return nameOr(a.LeaderGroup); }},
           {"方针", 144, L, [](Alliance a) { return allyGroupFangzhen2str(a.fangzhen); }},
           {"目标", 144, L, [](Alliance a) { return allyGroupFangzhenTarget2str(a.fangzhen, a.targetid); }},
           {"期限", 96, L, [](Alliance a) { return Cell(month2str(a.RemainMonth()), a.RemainMonth()); }},
           {"成员", kRest, L,
            [](Alliance a) { return namesOf(a.membergroupids | std::views::transform(getGroup)); }}}}}};
    return sheet.fill(alliances);
}

listv3_celllist FromJueweiList(const std::vector<CONST::JUEWEI>& ranks) {
    const Sheet<JueweiInfo> sheet{{},
                                  {{"一般",
                                    {{"爵位", 152, L, &JueweiInfo::Name},
                                     {"指挥", 144, R, &JueweiInfo::soldier},
                                     {"都市数量", 144, R, &JueweiInfo::needcity},
                                     {"当前势力", kRest, L, holdersOf}}}}};
    return sheet.fill(ranks | std::views::transform(getJueweiInfo));
}

listv3_celllist FromGroupGuanzhi(const DataGroup& force, const std::vector<CONST::GUANZHI>& posts) {
    const auto holder = [&](const GuanzhiInfo& post) { return nameOr(force.m_guanzhimap.valueOr(post.id)); };
    const Sheet<GuanzhiInfo> sheet{{{"官职名", 128, L, &GuanzhiInfo::Name}},
                                   {{"一般",
                                     {{"功绩", 128, R, &GuanzhiInfo::gj},
                                      {"指挥", 128, R, &GuanzhiInfo::soldier},
                                      {"俸禄", 64, R, &GuanzhiInfo::pay},
                                      {"效果", 128, M, guanzhiAttr2str},
                                      {"武将", 128, L, holder}}}}};
    return sheet.fill(posts | std::views::transform(getGuanzhiInfo));
}

listv3_celllist FromSbFangzhen(std::span<const CONST::SB_FANGZHEN> policies) {
    const Sheet<CONST::SB_FANGZHEN> sheet{{{"方针", 128, L, fangzhen2str}},
                                          {{"一般", {{"说明", kRest, L, fangzhenDetail}}}}};
    return sheet.fill(policies);
}

listv3_celllist FromCustomGrouplist(const std::vector<DataCustomGroup*>& forces) {
    using Custom = const DataCustomGroup&;
    const Sheet<DataCustomGroup> sheet{
        {{"CUSTOMGROUP.COL_ID", 64, L, &DataCustomGroup::id}},
        {{"EDITOR.TAB_GENERAL",
          {{"CUSTOMGROUP.MASTER", 128, L, [](Custom c) { return nameOr(getCustomHero(c.masterid)); }},
           {"CUSTOMGROUP.GUOHAO", 128, R, &DataCustomGroup::guohao},
           {"CUSTOMGROUP.COLOR", 64, M, [](Custom c) { return Misc::RichText("■", c.color_uint); }},
           {"CUSTOMGROUP.CITY", 128, R, [](Custom c) { return curGame ? nameOr(getCity(c.cityid)) : ""; }},
           {"CUSTOMGROUP.HEROS", 64, R, [](Custom c) { return countCell(c.heroidlist); }}}}}};
    return translatedHeads(sheet.fill(forces));
}

listv3_celllist pre_customgroup_sheshi_celllist() {
    const Sheet<DataCustomGroup> sheet{
        {{"", 64, L, {}}},
        {{"一般", {{"君主", 128, L, {}}, {"国号", 128, R, {}}, {"都市", 64, R, {}}, {"部下", 64, R, {}}}}}};
    return sheet.header();
}

}  // namespace ui_listv3_helper
