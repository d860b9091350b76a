// The tables of forces, legions, alliances, ranks, posts and policies.
#include "base/misc.h"
#include "rules/formulas/relation_levels.h"
#include "setup/custom_heroes.h"
#include "state/records/building.h"
#include "state/records/custom.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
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

/// In the order of the technologies' ids, four to a branch. The crossbow and defence branches take the lists'
/// own words, which are not the research dialog's: a tab has no room for "Crossbows".
constexpr const char* kTechBranches[] = {
    "TECH.TYPE_QIANG",  "TECH.TYPE_JI", "LIST.XBOWS",        "TECH.TYPE_QI",       "TECH.TYPE_LIANBING",
    "TECH.TYPE_FAMING", "LIST.DEFENCE", "TECH.TYPE_HUOGONG", "TECH.TYPE_NEIZHENG",
};
// Nine branches of four make 36 technologies, with ids 1 to 36.
constexpr int kTechsPerBranch = 4;

// Null when there is no current force or no relation is found. A result that is not null therefore
// also proves that curGroup is set, and treaty relies on this.
const DataRelation* relationTo(Force force) {
    return curGroup ? getRelationFrom(curGroup->id, force.id) : nullptr;
}

// The relation is tested first, since curGroup is dereferenced without a check of its own. Without
// a relation the cell shows a dash.
Cell treaty(Force force) {
    return relationTo(force) ? relationState2str(DataHelper::getGroupRelation(curGroup->id, force.id)) : "-";
}

// Blank unless the two forces are in a ceasefire.
Cell ceasefireLeft(Force force) {
    const DataRelation* relation = relationTo(force);
    if (!relation || relation->state != CONST::RELATIONSTATE::STOPWAR) return {};
    // The text is in whole months, rounded down, while sorting uses the xuns: 7 xuns read as 2
    // months but still rank above 6. With fewer than 3 xuns left the text says 0 months.
    return {month2str(relation->stopwar_time / kXunsPerMonth), relation->stopwar_time};
}

// Searches the tasks of the whole game for this force's research. The columns of the research tab
// each call it again for their row.
std::vector<DataTask*> researchOf(Force force) {
    return getTasks(
        [&](DataTask& t) { return t.groupid == force.id && t.type == CONST::TASKTYPE::RESEARCH_TECH; });
}

// Turns a function of a task into a cell of a force, blank when nothing is being researched. It
// takes a plain function pointer, so the lambdas handed to it cannot capture anything. Of several
// tasks the first is used, the same one that researchedTech names, so the columns of a row agree.
auto ofResearch(Cell (*cell)(const DataTask&)) {
    return [cell](Force force) {
        const std::vector<DataTask*> tasks = researchOf(force);
        return tasks.empty() ? Cell() : cell(*tasks.front());
    };
}

// A force is expected to research one technology at a time. More than one task is logged as an
// error, and the table still shows the first.
Cell researchedTech(Force force) {
    const std::vector<DataTask*> tasks = researchOf(force);
    if (tasks.size() > 1) Log::error("{0} reserch task count {1} > 1?", force.DebugName(), tasks.size());
    return tasks.empty() ? "" : taskTarget2Name(*tasks.front());
}

// The ids are counted through across the branches and do not start again with each one. The branch
// at index b holds the ids 4b + 1 to 4b + 4, so "LIST.XBOWS" at index 2 covers 9 to 12.
void addTechTabs(Sheet<DataGroup>& sheet) {
    int id = 0;
    for (const char* branch : kTechBranches) {
        Tab<DataGroup> tab{branch, {}};
        for (int i = 0; i < kTechsPerBranch; ++i) {
            // The counter is raised before use, so the first technology is 1 and not 0.
            const CONST::TECHID tech{++id};
            const TechInfo* info = getTechInfo(tech);
            // A technology without a rule record keeps its column, with the id as title, so the
            // later ones stay in their places. The cell copies `tech`, because the loop moves on
            // before any row is filled.
            tab.columns.push_back({info ? info->name : std::to_string(id), 142, M,
                                   [tech](Force f) { return bool2x(f.hasTech(tech)); }});
        }
        sheet.tabs.push_back(std::move(tab));
    }
}

/// Under the data fog a force that shares nothing with the player's shows its name, rank and ties to the
/// player, and none of its figures, as the card of one of its buildings does.
bool underDataFog(Force force) {
    // The setting is read first, so without fog the sharing of data is not looked into. A game
    // must be loaded.
    return curGame->setting.datafog && !DataHelper::isAllyShareData(&force, curGroup);
}

// Goes through the tabs and leaves the frozen column alone, so the force's name stays visible. A
// column added to the sheet is veiled by default and must be named here to show through the fog.
void veilFigures(Sheet<DataGroup>& sheet) {
    for (Tab<DataGroup>& tab : sheet.tabs) {
        for (Column<DataGroup>& column : tab.columns) {
            // The first three are matched by title in whichever tab they stand, the diplomacy
            // columns by the name of their tab.
            if (column.title == "LIST.STATE_NAME" || column.title == "LIST.RANK" ||
                column.title == "LIST.ADVISER" || tab.name == "LIST.DIPLOMACY")
                continue;
            // The original cell moves into the wrapper that replaces it. The fog is tested for
            // each row as it is filled, so one table can hold both veiled and open forces, and for
            // a veiled one the original cell is not run.
            column.cell = [cell = std::move(column.cell)](Force f) {
                return underDataFog(f) ? Cell() : cell(f);
            };
        }
    }
}

// Food outgoings are multiplied by kXunsPerMonth while the income is taken as it stands, so an
// s_foodout of 200 counts as 600 in the forecast. Both budgets use a threshold of 0: the star
// means the stock does not fall below nothing. The weapons tab gets the address of a member, which
// is not null, so no force shows dashes there.
Sheet<DataGroup> forceSheet() {
    Sheet<DataGroup> sheet{
        {{"LIST.FORCE", 128, L, [](Force f) { return nameOr(f.master); }}},
        {{"LIST.NAME",
          {{"LIST.STATE_NAME", 64, M, [](Force f) { return shown(f.guohao); }},
           {"LIST.RANK", 152, M, [](Force f) { return nameOr(f.juewei); }},
           {"LIST.TECHNIQUE", 72, R, &DataGroup::sp},
           {"LIST.ADVISER", 128, L, [](Force f) { return nameOr(f.junshi); }}}},
         {"LIST.STRENGTH",
          {{"LIST.LEGION", 96, R, [](Force f) { return static_cast<int>(f.subgroups.size()); }},
           {"LIST.CITY", 64, R, [](Force f) { return countCell(f.citys); }},
           {"LIST.TROOPS", 128, R, &DataGroup::s_soldier},
           {"LIST.OFFICERS", 64, R, [](Force f) { return countCell(f.heros); }}}},
         weaponsTab<DataGroup>("LIST.WEAPONS", [](Force f) { return &f.s_wp; }),
         {"LIST.DIPLOMACY",
          {{"LIST.FRIENDSHIP", 96, R,
            [](Force f) { return relationTo(f) ? relation2str(*relationTo(f)) : "-"; }},
           {"LIST.TREATY", 96, R, treaty},
           {"LIST.CEASEFIRE_LEFT", 142, R, ceasefireLeft}}},
         budgetTab<DataGroup>(kGoldTitles, 142, 0,
                              [](Force f) { return Budget{f.s_gold, f.s_goldout, f.s_goldin}; }),
         budgetTab<DataGroup>(
             kFoodTitles, 142, 0,
             [](Force f) { return Budget{f.s_food, kXunsPerMonth * f.s_foodout, f.s_foodin}; }),
         facilitiesTab(&DataGroup::s_sheshicount, 128, 128),
         {"LIST.RESEARCH",
          {{"LIST.RESEARCHING", 142, L, researchedTech},
           {"LIST.RESEARCH_DAYS", 142, R, ofResearch([](const DataTask& t) { return daysCell(t.pre_xuns); })},
           {"LIST.ENVOYS", 142, L,
            ofResearch([](const DataTask& t) { return Cell(herolist2str(t.herolist)); })}}}}};
    addTechTabs(sheet);
    // This must follow addTechTabs, or the technologies of a fogged force would stay readable.
    veilFigures(sheet);
    return sheet;
}

// Looks through the forces of the game once for each rank in the table.
std::string holdersOf(const JueweiInfo& rank) {
    std::string names = namesOf(getGroups([&](DataGroup& force) { return force.jueweiid == rank.id; }));
    // Removes the comma that namesOf leaves at the end. The test matters for a rank nobody holds,
    // since pop_back on an empty string is undefined.
    if (!names.empty()) names.pop_back();
    return names;
}

}  // namespace

// The sheet is built afresh for each table and is needed only while the rows are filled.
listv3_celllist FromGrouplist(const std::vector<DataGroup*>& forces) { return forceSheet().fill(forces); }

listv3_celllist FromSubgrouplist(const std::vector<DataSubGroup*>& legions) {
    using Legion = const DataSubGroup&;
    // A legion for which isPlayerSb1 holds shows dashes for both its plan and its target.
    const auto policy = [](Legion l) { return l.isPlayerSb1() ? "---" : fangzhen2str(l.fangzheng1); };
    const auto target = [](Legion l) {
        // The policy is passed along with the target's id, because it tells what kind of thing the
        // id refers to.
        return l.isPlayerSb1() ? "---" : sbFangzhenTarget2str(l.fangzheng1, l.targetid1);
    };
    const Sheet<DataSubGroup> sheet{{{"LIST.LEGION", 142, L, &DataSubGroup::sbName}},
                                    {{"LIST.STATE",
                                      {{"LIST.FORCE", 128, L, [](Legion l) { return nameOr(l.group); }},
                                       {"LIST.ID", 64, M, &DataSubGroup::id},
                                       {"LIST.CITIES", 64, R, [](Legion l) { return countCell(l.citys); }},
                                       {"LIST.OFFICERS", 64, R, [](Legion l) { return countCell(l.heros); }},
                                       {"LIST.PLAN", 142, L, policy},
                                       {"LIST.PLAN_TARGET", 142, L, target},
                                       {"LIST.ACTION_POINTS", 96, R, &DataSubGroup::mp}}}}};
    return sheet.fill(legions);
}

// There is no frozen column, so everything stands in the one tab. The remaining months are shown
// as text and sorted as a number. Members are stored as ids and looked up while the row is filled;
// an id that finds no force is left out, and the list keeps the comma after its last name.
listv3_celllist FromAllyGroup(const std::vector<DataAllyGroup*>& alliances) {
    using Alliance = const DataAllyGroup&;
    const Sheet<DataAllyGroup> sheet{
        {},
        {{"LIST.GENERAL",
          {{"LIST.ID", 64, L, &DataAllyGroup::id},
           {"LIST.LEADER", 144, L, [](Alliance a) { return nameOr(a.LeaderGroup); }},
           {"LIST.POLICY", 144, L, [](Alliance a) { return allyGroupFangzhen2str(a.fangzhen); }},
           {"LIST.GOAL", 144, L,
            [](Alliance a) { return allyGroupFangzhenTarget2str(a.fangzhen, a.targetid); }},
           {"LIST.LASTS", 96, L,
            [](Alliance a) { return Cell(month2str(a.RemainMonth()), a.RemainMonth()); }},
           {"LIST.MEMBERS", kRest, L,
            [](Alliance a) { return namesOf(a.membergroupids | std::views::transform(getGroup)); }}}}}};
    return sheet.fill(alliances);
}

listv3_celllist FromJueweiList(const std::vector<CONST::JUEWEI>& ranks) {
    const Sheet<JueweiInfo> sheet{{},
                                  {{"LIST.GENERAL",
                                    {{"LIST.RANK", 152, L, &JueweiInfo::Name},
                                     {"LIST.LEADS", 144, R, &JueweiInfo::soldier},
                                     {"LIST.CITIES_NEEDED", 144, R, &JueweiInfo::needcity},
                                     {"LIST.HELD_BY", kRest, L, holdersOf}}}}};
    // The ids become rule records through a lazy view, so no list of records is built in between.
    return sheet.fill(ranks | std::views::transform(getJueweiInfo));
}

listv3_celllist FromGroupGuanzhi(const DataGroup& force, const std::vector<CONST::GUANZHI>& posts) {
    // The reference to the force is held only while the table is filled within this call. The
    // post's id is the key to its holder.
    const auto holder = [&](const GuanzhiInfo& post) { return nameOr(force.m_guanzhimap.valueOr(post.id)); };
    const Sheet<GuanzhiInfo> sheet{{{"LIST.POST_NAME", 128, L, &GuanzhiInfo::Name}},
                                   {{"LIST.GENERAL",
                                     {{"LIST.MERIT", 128, R, &GuanzhiInfo::gj},
                                      {"LIST.LEADS", 128, R, &GuanzhiInfo::soldier},
                                      {"LIST.PAY", 64, R, &GuanzhiInfo::pay},
                                      {"LIST.EFFECT", 128, M, guanzhiAttr2str},
                                      {"LIST.OFFICERS", 128, L, holder}}}}};
    return sheet.fill(posts | std::views::transform(getGuanzhiInfo));
}

// The policy value itself is the record of the row, and both columns derive their text from it.
// The span owns nothing, so the caller's policies must last until the call returns.
listv3_celllist FromSbFangzhen(std::span<const CONST::SB_FANGZHEN> policies) {
    const Sheet<CONST::SB_FANGZHEN> sheet{
        {{"LIST.POLICY", 128, L, fangzhen2str}},
        {{"LIST.GENERAL", {{"LIST.DESCRIPTION", kRest, L, fangzhenDetail}}}}};
    return sheet.fill(policies);
}

// These forces come from the editor, so the ruler is looked up among the custom heroes. The city's
// name needs a running game: without one the cell is empty, and getCity is not called.
listv3_celllist FromCustomGrouplist(const std::vector<DataCustomGroup*>& forces) {
    using Custom = const DataCustomGroup&;
    const Sheet<DataCustomGroup> sheet{
        {{"id", 64, L, &DataCustomGroup::id}},
        {{"LIST.GENERAL",
          {{"LIST.RULER", 128, L, [](Custom c) { return nameOr(getCustomHero(c.masterid)); }},
           {"LIST.STATE_NAME", 128, R, &DataCustomGroup::guohao},
           {"LIST.COLOUR", 64, M, [](Custom c) { return Misc::RichText("■", c.color_uint); }},
           {"CUSTOMGROUP.CITY", 64, R, [](Custom c) { return curGame ? nameOr(getCity(c.cityid)) : ""; }},
           {"LIST.FOLLOWERS", 64, R, [](Custom c) { return countCell(c.heroidlist); }}}}}};
    return sheet.fill(forces);
}

// Supplies the headings alone. The columns have no cell functions, so this sheet must go through
// header() and not be filled with records.
listv3_celllist pre_customgroup_sheshi_celllist() {
    const Sheet<DataCustomGroup> sheet{{{"", 64, L, {}}},
                                       {{"LIST.GENERAL",
                                         {{"LIST.RULER", 128, L, {}},
                                          {"LIST.STATE_NAME", 128, R, {}},
                                          {"LIST.CITY", 64, R, {}},
                                          {"LIST.FOLLOWERS", 64, R, {}}}}}};
    return sheet.header();
}

}  // namespace ui_listv3_helper
