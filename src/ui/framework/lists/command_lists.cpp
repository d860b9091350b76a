// The hero pickers of the commands: the hero table, and a last tab with the columns that matter to the
// command.
#include "rules/effects/recruiting.h"
#include "rules/formulas/travel.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "ui/framework/lists/common_columns.h"
#include "ui/framework/lists/hero_sheet.h"
#include "ui/framework/lists/lists.h"

using CONST::SKILLID;
using ui_helper::bool2x;

namespace ui_listv3_helper {
namespace {

using Hero = const DataHero&;
using Source = const DataBuilding&;

const HeroColumn& allegiance(const char* title) { return heroColumn("所属", title); }
const HeroColumn& ability(const char* title) { return heroColumn("能力", title); }
const HeroColumn& aptitude(const char* title) { return heroColumn("适性", title); }
HeroColumn standing() { return ability("身份").as("身份", 64, M); }

HeroColumn mark(const char* title, SKILLID skill) {
    return {title, 64, M, [skill](Hero h) { return bool2x(h.SkillId() == skill); }};
}

const DataBuilding* homeOf(Hero hero) { return hero.sheshi ? hero.sheshi->building : nullptr; }

listv3_atom journey(const DataBuilding* from, const DataBuilding* to) {
    return from && to ? daysCell(DataHelper::calcMoveXuns(*from, *to)) : listv3_atom();
}

std::vector<HeroColumn> thenAttributes(std::vector<HeroColumn> columns) {
    for (const char* title : {"统帅", "武力", "智力", "政治", "魅力"}) columns.push_back(ability(title));
    return columns;
}

listv3_celllist picker(const HeroList& heroes, const char* tab, std::vector<HeroColumn> columns) {
    return heroTable(heroSheet().with({tab, std::move(columns)}), heroes);
}

listv3_celllist named(const char* tab, listv3_celllist table) {
    table.m_tabs.back() = tab;
    return table;
}

}  // namespace

listv3_celllist ForTongHeros(Source, const HeroList& heroes) { return picker(heroes, "", {ability("统帅")}); }
listv3_celllist ForWuHeros(Source, const HeroList& heroes) { return picker(heroes, "", {ability("武力")}); }
listv3_celllist ForZhiHeros(Source, const HeroList& heroes) { return picker(heroes, "", {ability("智力")}); }
listv3_celllist ForZhengHeros(Source, const HeroList& heroes) {
    return picker(heroes, "", {ability("政治")});
}
listv3_celllist ForMeiHeros(Source, const HeroList& heroes) { return picker(heroes, "", {ability("魅力")}); }

listv3_celllist ForArmyHeros(Source, const HeroList& heroes) {
    return picker(heroes, "",
                  {heroColumn("个人", "指挥"), ability("统帅"), ability("武力"), ability("智力"),
                   ability("政治"), aptitude("枪兵"), aptitude("戟兵"), aptitude("弩兵"), aptitude("骑兵"),
                   aptitude("兵器"), aptitude("水军"), heroColumn("技能", "技能")});
}

listv3_celllist ForXunchaHeros(Source source, const HeroList& heroes) {
    return named("巡查", ForTongHeros(source, heroes));
}

listv3_celllist ForKaifaHeros(Source source, const HeroList& heroes) {
    return named("开发", ForZhengHeros(source, heroes));
}

listv3_celllist ForShangrenHeros(Source source, const HeroList& heroes) {
    return named("商人", ForZhengHeros(source, heroes));
}

listv3_celllist ForXunlianHeros(Source source, const HeroList& heroes) {
    return named("训练", ForWuHeros(source, heroes));
}

listv3_celllist ForChuzhengHeros(Source source, const HeroList& heroes) {
    return named("出征", ForArmyHeros(source, heroes));
}

listv3_celllist ForYunshuHeros(Source source, const HeroList& heroes) {
    return named("运输", ForArmyHeros(source, heroes));
}

listv3_celllist ForZhaohuanHeros(Source source, const HeroList& heroes) {
    return picker(heroes, "召唤",
                  thenAttributes({allegiance("军团"),
                                  allegiance("所在"),
                                  {"期间", 128, R, [&](Hero h) { return journey(homeOf(h), &source); }},
                                  standing()}));
}

listv3_celllist ForMoveHeros(Source, const HeroList& heroes) {
    return picker(heroes, "移动", thenAttributes({standing(), allegiance("所属")}));
}

listv3_celllist ForZhengbingHeros(Source, const HeroList& heroes) {
    return picker(heroes, "征兵", {ability("魅力"), mark("名声", SKILLID::MINGSHENG)});
}

listv3_celllist ForShengchanbingzhuanggHeros(Source, const HeroList& heroes) {
    return picker(heroes, "生产", {ability("智力"), mark("能使", SKILLID::NENGSHI)});
}

listv3_celllist ForYanjiujiqiaoHeros(Source, const HeroList& heroes) {
    return picker(heroes, "研究", {ability("统帅"), mark("指导", SKILLID::ZHIDAO)});
}

listv3_celllist ForSousuoHeros(Source, const HeroList& heroes) {
    return picker(heroes, "搜索",
                  {{"军师推荐", 128, M, emptyCell<DataHero>}, ability("政治"), mark("眼力", SKILLID::YANLI)});
}

listv3_celllist ForDengyongDestHeros(Source source, const HeroList& heroes) {
    const auto courted = [&](Hero h) { return bool2x(LogicHelper::hasDengyongTask(source.groupid, h.id)); };
    return picker(heroes, "登用",
                  thenAttributes({allegiance("勢力"),
                                  allegiance("身份").as("身份", 64, L),
                                  allegiance("忠诚"),
                                  {"期间", 64, R, [&](Hero h) { return journey(&source, homeOf(h)); }},
                                  allegiance("所属"),
                                  allegiance("所在"),
                                  {"执行", 64, M, courted}}));
}

listv3_celllist ForDengyongSourceHeros(Source, const HeroList& heroes) {
    const auto advised = [](Hero h) { return bool2x(h.bestDengyongHero && h.bestDengyongHero->id == h.id); };
    return picker(heroes, "登用", {{"军师推荐", 128, M, advised}, ability("魅力")});
}

listv3_celllist ForBaojiangHeros(Source, const HeroList& heroes) {
    return picker(heroes, "褒奖",
                  {allegiance("忠诚"), ability("道具"), allegiance("军团"), allegiance("所在"),
                   allegiance("身份"), allegiance("功绩")});
}

}  // namespace ui_listv3_helper
