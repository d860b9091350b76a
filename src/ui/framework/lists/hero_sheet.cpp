/*
 * Builds the tables of heroes from one shared sheet, made at first use and kept for good: a frozen
 * name and eight tabs of columns, many of which pair a text to show with a number to sort by.
 * Other tables borrow single columns from it through heroColumn or add a tab of their own, then
 * hand the sheet to heroTable. That fills the rows, drops heroes that fail and records the id
 * behind each remaining row, which the detail panel needs. The editor's heroes get a smaller sheet
 * that looks up skill and parents by id.
 */
#include "ui/framework/lists/hero_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "base/numeric.h"
#include "rules/formulas/hero_traits.h"
#include "setup/custom_heroes.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "ui/framework/lists/common_columns.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/hud/details.h"
#include "ui/panels/registry.h"

using namespace ui_helper;

namespace ui_listv3_helper {
namespace {

using Hero = const DataHero&;
using Cell = listv3_atom;

// Other columns read heroinfo without a test, so a hero lacking it is turned away with an error
// that names his id. In heroTable this costs him his row and not the whole list.
Cell checkedName(Hero hero) {
    if (!hero.heroinfo) throw std::runtime_error(strFormat("hero {0} has no rule record", hero.id));
    return hero.Name();
}

// The master of a force is excluded even while he works, since he has neither a post nor a loyalty
// to show.
bool isRetainer(Hero hero) { return (hero.isWork() || hero.isFulu()) && !hero.isMaster(); }

// A post counts for retainers alone: for others the result is null even if guanzhiInfo is set.
// Post name, pay and soldiers go through here, so they go blank together.
const GuanzhiInfo* postOf(Hero hero) { return isRetainer(hero) ? hero.guanzhiInfo : nullptr; }

// Where loyalty does not apply the text is blank, but the number still goes into the cell for
// sorting.
Cell loyalty(Hero hero) {
    return {hero.group && isRetainer(hero) ? std::to_string(hero.ZhongUI()) : "", hero.ZhongUI()};
}

// A master leads what his force's rank allows, and is expected to have a force. Without a rank he
// falls through to the last line, where postOf is null for him, and he gets a blank that sorts as
// 0.
Cell soldiersLed(Hero hero) {
    if (hero.isMaster() && hero.group->juewei) return hero.group->juewei->soldier;
    return postOf(hero) ? Cell(postOf(hero)->soldier) : Cell("", 0);
}

Cell age(Hero hero) {
    // Robbers are tested first, so the game's settings are read for other heroes only. With
    // endless life an age would mean nothing, and the cell stays blank.
    const bool ageless = hero.isRobber() || Datacenter::curGame->setting.life == CONST::LIFE::INFINIT;
    return ageless ? Cell() : Cell(DataHelper::calcHeroAge(hero));
}

// Takes two methods of the hero, one for the text and one for the number, so that 100 sorts above
// 99 and not by its first digit.
HeroColumn attribute(const char* title, std::string (DataHero::*text)() const,
                     int (DataHero::*value)() const) {
    return {title, 64, R, [=](Hero h) { return Cell((h.*text)(), (h.*value)()); }};
}

// `arm` is an index into wpcap. The grade is shown as text and sorted by its stored number.
HeroColumn aptitude(const char* title, std::size_t arm) {
    return {title, 64, M,
            [arm](Hero h) { return Cell(weaponCap2Str(CONST::WEAPONCAP{h.wpcap[arm]}), h.wpcap[arm]); }};
}

// Slots count from 0. An item shows its name, a slot the hero could still fill is empty, and one
// beyond his limit shows "X". With a limit of 2 and one item the three cells read name, blank,
// "X".
HeroColumn itemSlot(const char* title, int slot) {
    return {title, 196, L, [slot](Hero hero) -> Cell {
                const auto items = hero.getItemActives();
                if (slot < std::ssize(items)) return items[slot]->Name();
                return slot < hero.heroinfo->itemactives ? "" : "X";
            }};
}

// Merit is blank for a hero who is not at work, and a robber does not get the governor's star even
// if isTaishou holds.
Tab<DataHero> allegianceTab() {
    return {"LIST.HOME",
            {{"LIST.FORCE_OF", 128, L, [](Hero h) { return nameOr(h.group); }},
             {"LIST.LEGION", 128, L, [](Hero h) { return nameOr(h.subgroup); }},
             {"LIST.HOME", 128, L, [](Hero h) { return nameOr(h.sheshi); }},
             {"LIST.WHERE", 128, L, heroWhereabouts},
             {"LIST.STATUS", 64, M, heroState2str},
             {"LIST.GOVERNOR", 64, M,
              [](Hero h) { return bool2x(h.isWork() && h.isTaishou() && !h.isRobber()); }},
             {"LIST.LOYALTY", 64, R, loyalty},
             {"LIST.MERIT", 128, R, [](Hero h) { return h.isWork() ? Cell(h.exp) : Cell(); }}}};
}

// State and health are sorted by their underlying numbers, so heroes line up by condition and not
// by the spelling of the words.
Tab<DataHero> abilitiesTab() {
    return {"LIST.ABILITIES",
            {{"LIST.STATUS", 64, L, [](Hero h) { return Cell(heroState2str(h), toInt(h.state)); }},
             attribute("LIST.LEADERSHIP", &DataHero::TongUI, &DataHero::Tong),
             attribute("LIST.WAR", &DataHero::WuUI, &DataHero::Wu),
             attribute("LIST.INTELLECT", &DataHero::ZhiUI, &DataHero::Zhi),
             attribute("LIST.POLITICS", &DataHero::ZhengUI, &DataHero::Zheng),
             attribute("LIST.CHARM", &DataHero::MeiUI, &DataHero::Mei),
             {"LIST.STAMINA", 64, R, &DataHero::hp},
             {"LIST.HEALTH", 64, M,
              [](Hero h) { return Cell(heroHurtLevel2Str(h.HurtLevel()), toInt(h.HurtLevel())); }},
             {"LIST.ITEMS_HELD", 64, R, [](Hero h) { return countCell(h.items); }}}};
}

// Sorting by the skill's id brings heroes with the same skill together. A hero without one gets an
// empty description.
Tab<DataHero> skillTab() {
    return {
        "LIST.SKILL",
        {{"LIST.SKILL", 128, L, [](Hero h) { return Cell(nameOr(h.skillInfo), toInt(h.SkillId())); }},
         {"LIST.DESCRIPTION", kRest, L, [](Hero h) { return h.skillInfo ? h.skillInfo->Detail() : ""; }}}};
}

// The numbers are positions in wpcap and must keep to its order; the titles here are what gives
// each position its name.
Tab<DataHero> aptitudesTab() {
    return {"LIST.APTITUDE",
            {aptitude("LIST.SPEARMEN", 0), aptitude("LIST.HALBERDIERS", 1), aptitude("LIST.CROSSBOWMEN", 2),
             aptitude("LIST.CAVALRY", 3), aptitude("LIST.SIEGE", 4), aptitude("LIST.NAVY", 5)}};
}

// A task's length is its pre_xuns and after_xuns together: 2 and 1 count as 3 xuns, which daysCell
// turns into days. Without a task these three cells are blank.
Tab<DataHero> ordersTab() {
    return {"LIST.ORDERS",
            {{"LIST.TASK", 144, M, [](Hero h) { return h.task ? taskType2Name(h.task->type) : ""; }},
             {"LIST.TARGET", 144, M, [](Hero h) { return h.task ? taskTarget2Name(*h.task) : ""; }},
             {"LIST.DAYS", 96, R,
              [](Hero h) { return h.task ? daysCell(h.task->pre_xuns + h.task->after_xuns) : Cell(); }},
             {"LIST.ACTED", 64, M, [](Hero h) { return bool2x(h.acted); }}}};
}

// The post's text follows postOf, but its sorting number is the raw guanzhiid, which is there even
// when the text is blank.
Tab<DataHero> personTab() {
    return {"LIST.PERSONAL",
            {{"LIST.POST", 128, L, [](Hero h) { return Cell(nameOr(postOf(h)), toInt(h.guanzhiid)); }},
             {"LIST.LEADS", 128, R, soldiersLed},
             {"LIST.PAY", 64, R, [](Hero h) { return postOf(h) ? Cell(postOf(h)->pay) : Cell("", 0); }},
             {"LIST.TEMPER", 64, M, [](Hero h) { return heroXingge2str(h.Xingge()); }},
             {"LIST.AGE", 64, R, age},
             {"LIST.SEX", 64, M, heroSex2str}}};
}

// Sorting goes by the relative's id, so children of the same father stand next to each other even
// if two fathers share a name.
Tab<DataHero> familyTab() {
    return {"LIST.KIN",
            {{"LIST.FATHER", 128, L, [](Hero h) { return Cell(nameOr(h.fa), h.Faid()); }},
             {"LIST.MOTHER", 128, L, [](Hero h) { return Cell(nameOr(h.mo), h.Moid()); }},
             {"LIST.SWORN_BROTHER", 128, L, [](Hero h) { return Cell(nameOr(h.br), h.brid); }},
             {"LIST.SPOUSE", 128, L, [](Hero h) { return Cell(nameOr(h.wi), h.wiid); }}}};
}

Tab<DataHero> itemsTab() {
    return {"LIST.ITEMS",
            {{"LIST.MOST_ITEMS", 128, R, [](Hero h) { return h.heroinfo->itemactives; }},
             itemSlot("LIST.ITEM_1", 0),
             itemSlot("LIST.ITEM_2", 1),
             itemSlot("LIST.ITEM_3", 2)}};
}

/// The editor's heroes are in no game, so their skill and kin are looked up.
Sheet<DataHero> customHeroSheet() {
    // These columns are borrowed from the main sheet, because they need nothing but the hero
    // himself. The frozen name comes along too, and with it the demand for a rule record.
    const auto ability = [](const char* title) { return heroColumn("LIST.ABILITIES", title); };
    const auto skillOf = [](Hero h) { return Datacenter::getSkillInfo(h.SkillId()); };
    return {
        heroSheet().frozen,
        {{"LIST.GENERAL",
          {ability("LIST.LEADERSHIP"), ability("LIST.WAR"), ability("LIST.INTELLECT"),
           ability("LIST.POLITICS"), ability("LIST.CHARM")}},
         {"LIST.SKILL",
          {{"LIST.SKILL", 128, L, [=](Hero h) { return nameOr(skillOf(h)); }},
           {"LIST.DESCRIPTION", kRest, L, [=](Hero h) { return skillOf(h) ? skillOf(h)->Detail() : ""; }}}},
         aptitudesTab(),
         {"LIST.PERSONAL",
          {heroColumn("LIST.PERSONAL", "LIST.SEX"),
           {"LIST.COMES_AT", 128, R, &DataHero::Ayear},
           heroColumn("LIST.PERSONAL", "LIST.TEMPER"),
           {"LIST.FATHER", 128, L, [](Hero h) { return nameOr(Datacenter::getCustomHero(h.Faid())); }},
           {"LIST.MOTHER", 128, L, [](Hero h) { return nameOr(Datacenter::getCustomHero(h.Moid())); }},
           {"LIST.AFFINITY", 64, M, &DataHero::Like}}}}};
}

void showHeroDetail(ui_listv3& list, const std::vector<int>& ids) {
    // A negative LastClicked means that no row was clicked, and then no panel opens.
    if (list.LastClicked >= 0) panel<ui_herodetail>().open(ids, list.LastClicked, &list);
}

}  // namespace

// Built at the first call and then shared, so references to its columns stay valid. The cells must
// read the game when they run and hold on to nothing from it, since the sheet outlives any one
// game.
const Sheet<DataHero>& heroSheet() {
    static const Sheet<DataHero> sheet{{{"LIST.NAME", 128, L, checkedName}},
                                       {allegianceTab(), abilitiesTab(), skillTab(), aptitudesTab(),
                                        ordersTab(), personTab(), familyTab(), itemsTab()}};
    return sheet;
}

// Both keys are needed, as a title such as "LIST.STATUS" stands in more than one tab with
// different cells.
const HeroColumn& heroColumn(std::string_view tab, std::string_view title) {
    for (const Tab<DataHero>& each : heroSheet().tabs) {
        for (const HeroColumn& column : each.columns) {
            if (each.name == tab && column.title == title) return column;
        }
    }
    // A misspelt key stops here, rather than leaving a table with a column missing.
    throw std::out_of_range(strFormat("the hero table has no column {0}/{1}", tab, title));
}

// A hero whose row cannot be made is left out of the list, and the developers are told why and where.
listv3_celllist heroTable(const Sheet<DataHero>& sheet, const HeroList& heroes) {
    const auto report = [](const DataHero* hero, const Sheet<DataHero>::Failure& failure) {
        // A null hero and one without a rule record are told apart. The latter is named by his id,
        // so that DebugName is not asked of a hero without a record.
        const std::string name = !hero            ? "null"
                                 : hero->heroinfo ? hero->DebugName()
                                                  : strFormat("{0}:", hero->id);
        Log::warning("FromHeroList error:{0}", name);
        Log::warning("{0}", failure.what);
        Log::warning("in the column {0}", failure.column);
    };
    listv3_celllist table = sheet.fillLeavingOut(heroes, report);
    // OrgData must run parallel to the rows. Once a hero is left out, row and list position
    // differ, and entryOf leads back: if the second of three is dropped, row 1 belongs to entry 2,
    // the third hero.
    for (int row = 0; row < table.rowCount(); ++row) table.OrgData.push_back(heroes[table.entryOf(row)]->id);
    table.OnDetail = showHeroDetail;
    return table;
}

// Makes the row of a single hero from the shared sheet, without the reporting that heroTable adds.
ListRow HeroToAtomList(const DataHero& hero) { return heroSheet().row(hero); }

listv3_celllist FromHerolist(const HeroList& heroes) { return heroTable(heroSheet(), heroes); }

// Uses plain fill, so OrgData and the detail panel that heroTable sets up are not attached here.
listv3_celllist FromCustomHerolist(const HeroList& heroes) {
    return customHeroSheet().fill(heroes, "LIST.NONE");
}

// Turns chosen heroes into positions in `all`, matched by id. With ids 5, 8, 9 in the list and 9,
// 5 selected the result is 2, 0: the order follows the selection, not the list.
std::vector<int> makeDefaultSelected(const HeroList& all, const HeroList& selected) {
    const std::vector<int> ids = idsOf(all);
    std::vector<int> rows;
    for (int id : idsOf(selected)) {
        const auto found = std::ranges::find(ids, id);
        // A chosen hero who is not in the list is skipped, so the result can be shorter than the
        // selection.
        if (found != ids.end()) rows.push_back(static_cast<int>(found - ids.begin()));
    }
    return rows;
}

}  // namespace ui_listv3_helper
