// The hero pickers of the commands: the hero table, and a last tab with the columns that matter to the
// command.
#include "rules/effects/recruiting.h"
#include "rules/formulas/hero_ranking.h"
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

// These three helpers fetch ready-made columns of the hero table by the tab and title they stand
// under there, so the pickers show the same cells as the main table. A pair that matches no column
// makes heroColumn throw.
const HeroColumn& allegiance(const char* title) { return heroColumn("LIST.HOME", title); }
const HeroColumn& ability(const char* title) { return heroColumn("LIST.ABILITIES", title); }
const HeroColumn& aptitude(const char* title) { return heroColumn("LIST.APTITUDE", title); }
// The abilities tab's status is taken, since its cell pairs the text with the number of the state;
// here it is centred.
HeroColumn standing() { return ability("LIST.STATUS").as("LIST.STATUS", 64, M); }

// The skill is captured by value, because the cell is called after this function has returned.
HeroColumn mark(const char* title, SKILLID skill) {
    return {title, 64, M, [skill](Hero h) { return bool2x(h.SkillId() == skill); }};
}

// A hero without a sheshi has no home, and the null travels on to journey, which leaves the cell
// blank.
const DataBuilding* homeOf(Hero hero) { return hero.sheshi ? hero.sheshi->building : nullptr; }

// Both ends are tested before they are dereferenced. The order of the arguments is the direction
// of travel, and the callers differ: a summons runs from the hero's home to the source, a
// recruiting mission from the source to the hero's home.
listv3_atom journey(const DataBuilding* from, const DataBuilding* to) {
    return from && to ? daysCell(DataHelper::calcMoveXuns(*from, *to)) : listv3_atom();
}

// The five attributes go behind the given columns in a fixed order, so four columns of a command
// become nine.
std::vector<HeroColumn> thenAttributes(std::vector<HeroColumn> columns) {
    for (const char* title : {"LIST.LEADERSHIP", "LIST.WAR", "LIST.INTELLECT", "LIST.POLITICS", "LIST.CHARM"})
        columns.push_back(ability(title));
    // The parameter is the function's own vector, so it is moved out and not copied.
    return columns;
}

// The command's tab is put behind those of the shared hero sheet, which is const and stays as it
// is for the next picker. heroTable then fills the rows and leaves out the heroes that fail.
listv3_celllist picker(const HeroList& heroes, const char* tab, std::vector<HeroColumn> columns) {
    return heroTable(heroSheet().with({tab, std::move(columns)}), heroes);
}

// Renames the last tab of a table that is already filled. It relies on the picker's own tab being
// the last one, and on the table having at least one tab. The title is translated here, because
// the table is past the stage of column and tab keys.
listv3_celllist named(const char* tab, listv3_celllist table) {
    table.m_tabs.back() = Translate::Str(tab);
    return table;
}

}  // namespace

// This and the next four pickers differ just in the attribute they show. Some also serve as the
// base of a command's picker further down, which gives the last tab its title through named.
listv3_celllist ForTongHeros(Source, const HeroList& heroes) {
    return picker(heroes, "", {ability("LIST.LEADERSHIP")});
}
listv3_celllist ForWuHeros(Source, const HeroList& heroes) {
    return picker(heroes, "", {ability("LIST.WAR")});
}
listv3_celllist ForZhiHeros(Source, const HeroList& heroes) {
    return picker(heroes, "", {ability("LIST.INTELLECT")});
}
listv3_celllist ForZhengHeros(Source, const HeroList& heroes) {
    return picker(heroes, "", {ability("LIST.POLITICS")});
}
listv3_celllist ForMeiHeros(Source, const HeroList& heroes) {
    return picker(heroes, "", {ability("LIST.CHARM")});
}

// Twelve columns borrowed from four tabs of the hero table: what the hero may lead, four
// attributes, the six aptitudes and the skill. Marching and transport share it, so a change here
// shows in both.
listv3_celllist ForArmyHeros(Source, const HeroList& heroes) {
    return picker(heroes, "",
                  {heroColumn("LIST.PERSONAL", "LIST.LEADS"), ability("LIST.LEADERSHIP"), ability("LIST.WAR"),
                   ability("LIST.INTELLECT"), ability("LIST.POLITICS"), aptitude("LIST.SPEARMEN"),
                   aptitude("LIST.HALBERDIERS"), aptitude("LIST.CROSSBOWMEN"), aptitude("LIST.CAVALRY"),
                   aptitude("LIST.SIEGE"), aptitude("LIST.NAVY"), heroColumn("LIST.SKILL", "LIST.SKILL")});
}

listv3_celllist ForXunchaHeros(Source source, const HeroList& heroes) {
    return named("LIST.PATROL", ForTongHeros(source, heroes));
}

listv3_celllist ForKaifaHeros(Source source, const HeroList& heroes) {
    return named("LIST.DEVELOP", ForZhengHeros(source, heroes));
}

// Trade and development both rest on politics, so the two tables differ in the title of the last
// tab alone.
listv3_celllist ForShangrenHeros(Source source, const HeroList& heroes) {
    return named("LIST.TRADE", ForZhengHeros(source, heroes));
}

listv3_celllist ForXunlianHeros(Source source, const HeroList& heroes) {
    return named("LIST.DRILL", ForWuHeros(source, heroes));
}

listv3_celllist ForChuzhengHeros(Source source, const HeroList& heroes) {
    return named("LIST.MARCH", ForArmyHeros(source, heroes));
}

listv3_celllist ForYunshuHeros(Source source, const HeroList& heroes) {
    return named("LIST.TRANSPORT", ForArmyHeros(source, heroes));
}

// The days count the way from the hero's home to the summoning building, and stay blank for a hero
// without a home.
listv3_celllist ForZhaohuanHeros(Source source, const HeroList& heroes) {
    return picker(heroes, "LIST.SUMMON",
                  thenAttributes({allegiance("LIST.LEGION"),
                                  allegiance("LIST.WHERE"),
                                  {"LIST.DAYS", 128, R, [&](Hero h) { return journey(homeOf(h), &source); }},
                                  standing()}));
}

listv3_celllist ForMoveHeros(Source, const HeroList& heroes) {
    return picker(heroes, "LIST.MOVE", thenAttributes({standing(), allegiance("LIST.HOME")}));
}

// Charm decides here, and the star marks the heroes whose skill is MINGSHENG.
listv3_celllist ForZhengbingHeros(Source, const HeroList& heroes) {
    return picker(heroes, "LIST.CONSCRIPT", {ability("LIST.CHARM"), mark("LIST.RENOWN", SKILLID::MINGSHENG)});
}

listv3_celllist ForShengchanbingzhuanggHeros(Source, const HeroList& heroes) {
    return picker(heroes, "LIST.PRODUCE",
                  {ability("LIST.INTELLECT"), mark("LIST.ABLE_CLERK", SKILLID::NENGSHI)});
}

listv3_celllist ForYanjiujiqiaoHeros(Source, const HeroList& heroes) {
    return picker(heroes, "LIST.RESEARCH",
                  {ability("LIST.LEADERSHIP"), mark("LIST.MENTOR", SKILLID::ZHIDAO)});
}

// The adviser recommends the searcher whom the dialog offers first.
listv3_celllist ForSousuoHeros(Source source, const HeroList& heroes) {
    // The ranking is worked out once, before the rows are filled, and not again for each hero.
    const HeroList best =
        DataHelper::getTopWorkFreeHeroList(source, CONST::HEROATTR::ZHENG, true, 1, SKILLID::YANLI);
    // An empty ranking marks nobody, and the test for it must come before front(). Heroes are
    // compared by id, not by pointer.
    const auto advised = [best](Hero h) { return bool2x(!best.empty() && best.front()->id == h.id); };
    return picker(heroes, "LIST.SEARCH",
                  {{"LIST.ADVISED", 128, M, advised},
                   ability("LIST.POLITICS"),
                   mark("LIST.EYE_FOR_TALENT", SKILLID::YANLI)});
}

// A hero counts as courted when the source's own force already has a recruiting task aimed at him,
// whichever building sent it. The days run from the source to the hero's home, the reverse of a
// summons.
listv3_celllist ForDengyongDestHeros(Source source, const HeroList& heroes) {
    const auto courted = [&](Hero h) { return bool2x(LogicHelper::hasDengyongTask(source.groupid, h.id)); };
    return picker(heroes, "LIST.RECRUIT",
                  thenAttributes({allegiance("LIST.FORCE_OF"),
                                  allegiance("LIST.STATUS").as("LIST.STATUS", 64, L),
                                  allegiance("LIST.LOYALTY"),
                                  {"LIST.DAYS", 64, R, [&](Hero h) { return journey(&source, homeOf(h)); }},
                                  allegiance("LIST.HOME"),
                                  allegiance("LIST.WHERE"),
                                  {"LIST.COURTED", 64, M, courted}}));
}

// The mark is for an officer whom the last search for the best recruiter found best against himself.
listv3_celllist ForDengyongSourceHeros(Source, const HeroList& heroes) {
    // The hero's pointer may be null, which gives no star. Otherwise the star appears when the
    // recruiter noted on the target is the target himself, compared by id.
    const auto advised = [](Hero h) { return bool2x(h.bestDengyongHero && h.bestDengyongHero->id == h.id); };
    return picker(heroes, "LIST.RECRUIT", {{"LIST.ADVISED", 128, M, advised}, ability("LIST.CHARM")});
}

// No new cells are needed: loyalty, items and merit come straight from the hero table, with the
// same rules on when they are blank.
listv3_celllist ForBaojiangHeros(Source, const HeroList& heroes) {
    return picker(heroes, "LIST.REWARD",
                  {allegiance("LIST.LOYALTY"), ability("LIST.ITEMS_HELD"), allegiance("LIST.LEGION"),
                   allegiance("LIST.WHERE"), allegiance("LIST.STATUS"), allegiance("LIST.MERIT")});
}

}  // namespace ui_listv3_helper
