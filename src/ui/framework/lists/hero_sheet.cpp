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

Cell checkedName(Hero hero) {
    if (!hero.heroinfo)
        throw std::runtime_error(strFormat("FromHeroList error:{0} has no rule record", hero.id));
    return hero.Name();
}

bool isRetainer(Hero hero) { return (hero.isWork() || hero.isFulu()) && !hero.isMaster(); }

const GuanzhiInfo* postOf(Hero hero) { return isRetainer(hero) ? hero.guanzhiInfo : nullptr; }

Cell loyalty(Hero hero) {
    return {hero.group && isRetainer(hero) ? std::to_string(hero.ZhongUI()) : "", hero.ZhongUI()};
}

Cell soldiersLed(Hero hero) {
    if (hero.isMaster() && hero.group->juewei) return hero.group->juewei->soldier;
    return postOf(hero) ? Cell(postOf(hero)->soldier) : Cell("", 0);
}

Cell age(Hero hero) {
    const bool ageless = hero.isRobber() || Datacenter::curGame->setting.life == CONST::LIFE::INFINIT;
    return ageless ? Cell() : Cell(DataHelper::calcHeroAge(hero));
}

HeroColumn attribute(const char* title, std::string (DataHero::*text)() const,
                     int (DataHero::*value)() const) {
    return {title, 64, R, [=](Hero h) { return Cell((h.*text)(), (h.*value)()); }};
}

HeroColumn aptitude(const char* title, std::size_t arm) {
    return {title, 64, M,
            [arm](Hero h) { return Cell(weaponCap2Str(CONST::WEAPONCAP{h.wpcap[arm]}), h.wpcap[arm]); }};
}

HeroColumn itemSlot(const char* title, int slot) {
    return {title, 196, L, [slot](Hero hero) -> Cell {
                const auto items = hero.getItemActives();
                if (slot < std::ssize(items)) return items[slot]->Name();
                return slot < hero.heroinfo->itemactives ? "" : "X";
            }};
}

Tab<DataHero> allegianceTab() {
    return {"所属",
            {{"勢力", 128, L, [](Hero h) { return nameOr(h.group); }},
             {"军团", 128, L, [](Hero h) { return nameOr(h.subgroup); }},
             {"所属", 128, L, [](Hero h) { return nameOr(h.sheshi); }},
             {"所在", 128, L, heroWhereabouts},
             {"身份", 64, M, heroState2str},
             {"太守", 64, M, [](Hero h) { return bool2x(h.isWork() && h.isTaishou() && !h.isRobber()); }},
             {"忠诚", 64, R, loyalty},
             {"功绩", 128, R, [](Hero h) { return h.isWork() ? Cell(h.exp) : Cell(); }}}};
}

Tab<DataHero> abilitiesTab() {
    return {
        "能力",
        {{"身份", 64, L, [](Hero h) { return Cell(heroState2str(h), toInt(h.state)); }},
         attribute("统帅", &DataHero::TongUI, &DataHero::Tong),
         attribute("武力", &DataHero::WuUI, &DataHero::Wu),
         attribute("智力", &DataHero::ZhiUI, &DataHero::Zhi),
         attribute("政治", &DataHero::ZhengUI, &DataHero::Zheng),
         attribute("魅力", &DataHero::MeiUI, &DataHero::Mei),
         {"体力", 64, R, &DataHero::hp},
         {"伤病", 64, M, [](Hero h) { return Cell(heroHurtLevel2Str(h.HurtLevel()), toInt(h.HurtLevel())); }},
         {"道具", 64, R, [](Hero h) { return countCell(h.items); }}}};
}

Tab<DataHero> skillTab() {
    return {"技能",
            {{"技能", 128, L, [](Hero h) { return Cell(nameOr(h.skillInfo), toInt(h.SkillId())); }},
             {"说明", kRest, L, [](Hero h) { return h.skillInfo ? h.skillInfo->Detail() : ""; }}}};
}

Tab<DataHero> aptitudesTab() {
    return {"适性",
            {aptitude("枪兵", 0), aptitude("戟兵", 1), aptitude("弩兵", 2), aptitude("骑兵", 3),
             aptitude("兵器", 4), aptitude("水军", 5)}};
}

Tab<DataHero> ordersTab() {
    return {"命令",
            {{"任务", 144, M, [](Hero h) { return h.task ? taskType2Name(h.task->type) : ""; }},
             {"对象", 144, M, [](Hero h) { return h.task ? taskTarget2Name(*h.task) : ""; }},
             {"期间", 96, R,
              [](Hero h) { return h.task ? daysCell(h.task->pre_xuns + h.task->after_xuns) : Cell(); }},
             {"行动", 64, M, [](Hero h) { return bool2x(h.acted); }}}};
}

Tab<DataHero> personTab() {
    return {"个人",
            {{"官职", 128, L, [](Hero h) { return Cell(nameOr(postOf(h)), toInt(h.guanzhiid)); }},
             {"指挥", 128, R, soldiersLed},
             {"俸禄", 64, R, [](Hero h) { return postOf(h) ? Cell(postOf(h)->pay) : Cell("", 0); }},
             {"性格", 64, M, [](Hero h) { return heroXingge2str(h.Xingge()); }},
             {"年龄", 64, R, age},
             {"性别", 64, M, heroSex2str}}};
}

Tab<DataHero> familyTab() {
    return {"血缘",
            {{"父亲", 128, L, [](Hero h) { return Cell(nameOr(h.fa), h.Faid()); }},
             {"母亲", 128, L, [](Hero h) { return Cell(nameOr(h.mo), h.Moid()); }},
             {"义兄", 128, L, [](Hero h) { return Cell(nameOr(h.br), h.brid); }},
             {"配偶", 128, L, [](Hero h) { return Cell(nameOr(h.wi), h.wiid); }}}};
}

Tab<DataHero> itemsTab() {
    return {"装备",
            {{"最大装备", 128, R, [](Hero h) { return h.heroinfo->itemactives; }},
             itemSlot("装备1", 0),
             itemSlot("装备2", 1),
             itemSlot("装备3", 2)}};
}

/// The editor's heroes are in no game, so their skill and kin are looked up. Its tabs and heads are text
/// keys.
Sheet<DataHero> customHeroSheet() {
    const auto ability = [](const char* title, const char* key) {
        const HeroColumn& column = heroColumn("能力", title);
        return column.as(key, column.width, column.align);
    };
    const auto person = [](const char* title, const char* key) {
        const HeroColumn& column = heroColumn("个人", title);
        return column.as(key, column.width, column.align);
    };
    const auto skillOf = [](Hero h) { return Datacenter::getSkillInfo(h.SkillId()); };
    return {
        {heroSheet().frozen.at(0).as("EDITOR.COL_NAME", 128, L)},
        {{"EDITOR.TAB_GENERAL",
          {ability("统帅", "EDITOR.COL_TONG"), ability("武力", "EDITOR.COL_WU"),
           ability("智力", "EDITOR.COL_ZHI"), ability("政治", "EDITOR.COL_ZHENG"),
           ability("魅力", "EDITOR.COL_MEI")}},
         {"EDITOR.TAB_SKILL",
          {{"EDITOR.COL_SKILL", 128, L, [=](Hero h) { return nameOr(skillOf(h)); }},
           {"EDITOR.COL_DETAIL", kRest, L, [=](Hero h) { return skillOf(h) ? skillOf(h)->Detail() : ""; }}}},
         {"EDITOR.APTITUDES",
          {aptitude("EDITOR.COL_QIANG", 0), aptitude("EDITOR.COL_JI", 1), aptitude("EDITOR.COL_NU", 2),
           aptitude("EDITOR.COL_QI", 3), aptitude("EDITOR.COL_BINGQI", 4),
           aptitude("EDITOR.COL_SHUIJUN", 5)}},
         {"EDITOR.TAB_PERSON",
          {person("性别", "EDITOR.SEX"),
           {"EDITOR.COL_DEBUT_AGE", 128, R, &DataHero::Ayear},
           person("性格", "EDITOR.XINGGE"),
           {"EDITOR.FATHER", 128, L, [](Hero h) { return nameOr(Datacenter::getCustomHero(h.Faid())); }},
           {"EDITOR.MOTHER", 128, L, [](Hero h) { return nameOr(Datacenter::getCustomHero(h.Moid())); }},
           {"EDITOR.LIKE", 64, M, &DataHero::Like}}}}};
}

void showHeroDetail(ui_listv3& list, const std::vector<int>& ids) {
    if (list.LastClicked >= 0) panel<ui_herodetail>().open(ids, list.LastClicked, &list);
}

}  // namespace

const Sheet<DataHero>& heroSheet() {
    static const Sheet<DataHero> sheet{{{"姓名", 128, L, checkedName}},
                                       {allegianceTab(), abilitiesTab(), skillTab(), aptitudesTab(),
                                        ordersTab(), personTab(), familyTab(), itemsTab()}};
    return sheet;
}

const HeroColumn& heroColumn(std::string_view tab, std::string_view title) {
    for (const Tab<DataHero>& each : heroSheet().tabs) {
        for (const HeroColumn& column : each.columns) {
            if (each.name == tab && column.title == title) return column;
        }
    }
    throw std::out_of_range(strFormat("the hero table has no column {0}/{1}", tab, title));
}

listv3_celllist heroTable(const Sheet<DataHero>& sheet, const HeroList& heroes) {
    listv3_celllist table = sheet.fill(heroes);
    table.OrgData = idsOf(heroes);
    table.OnDetail = showHeroDetail;
    return table;
}

ListRow HeroToAtomList(const DataHero& hero) { return heroSheet().row(hero); }

listv3_celllist FromHerolist(const HeroList& heroes) { return heroTable(heroSheet(), heroes); }

listv3_celllist FromCustomHerolist(const HeroList& heroes) {
    return translatedHeads(customHeroSheet().fill(heroes, Translate::Str("EDITOR.NONE").c_str()));
}

std::vector<int> makeDefaultSelected(const HeroList& all, const HeroList& selected) {
    const std::vector<int> ids = idsOf(all);
    std::vector<int> rows;
    for (int id : idsOf(selected)) {
        const auto found = std::ranges::find(ids, id);
        if (found != ids.end()) rows.push_back(static_cast<int>(found - ids.begin()));
    }
    return rows;
}

}  // namespace ui_listv3_helper
