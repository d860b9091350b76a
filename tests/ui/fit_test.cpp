// Whether every text of the tables, the officer's page, the commands' forms and the settings fits its place,
// with the real fonts, in every language: each head, button and tab at its own size within its cell, and each
// value within its column or cut with an ellipsis.
#include <cctype>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "base/numeric.h"
#include "commands/building/domestic.h"
#include "commands/building/missions.h"
#include "commands/building/personnel.h"
#include "commands/building/ruler.h"
#include "commands/building/war.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "rules/formulas/totals.h"
#include "rules/formulas/weapon_classes.h"
#include "services/release/release_version.h"
#include "setup/lifecycle/armies.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/weapons.h"
#include "state/store/rule_lookups.h"
#include "support/built_in_story.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/dialogs/weapons.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/list_view.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/style.h"
#include "ui/panels/contests/debate_screen.h"
#include "ui/panels/hud/details.h"
#include "ui/panels/hud/map_info.h"
#include "ui/panels/hud/place_details.h"
#include "ui/panels/hud/talks.h"
#include "ui/panels/panel_ports.h"
#include "ui/panels/registry.h"
#include "ui/panels/system/settings.h"

namespace {

using namespace Datacenter;
using namespace ui_listv3_helper;
using engine::Label;
using engine::Widget;

// The step from one page of rows to the next. It must not be larger than the number of rows the
// panel shows, or the rows between two pages would never be looked at.
constexpr int kRowsInView = 12;

// A table's builder under the name that its misfits are reported by. Building waits until the
// table's turn comes.
struct NamedTable {
    std::string name;
    std::function<listv3_celllist()> build;
};

// Needs `curGroup` to be set and to own a city. The builders outlive this function, so they hold
// their own copies of the officer lists and refer to the city, which belongs to the game's state.
std::vector<NamedTable> everyTable() {
    const DataCity& source = *curGroup->citys.front();
    const HeroList& officers = curGroup->heros;
    const HeroList everyone = getHerosEx();
    // Wraps the builders that share one signature, a city and its officers. The others need
    // different arguments and are written out in the list.
    const auto picker = [&](const char* name, auto build) {
        return NamedTable{name, [&source, officers, build] { return build(source, officers); }};
    };
    return {
        {"heroes", [everyone] { return FromHerolist(everyone); }},
        {"custom heroes", [officers] { return FromCustomHerolist(officers); }},
        picker("patrol", ForXunchaHeros),
        picker("develop", ForKaifaHeros),
        picker("drill", ForXunlianHeros),
        picker("march", ForChuzhengHeros),
        picker("summon", ForZhaohuanHeros),
        picker("move", ForMoveHeros),
        picker("conscript", ForZhengbingHeros),
        picker("produce", ForShengchanbingzhuanggHeros),
        picker("search", ForSousuoHeros),
        picker("research", ForYanjiujiqiaoHeros),
        {"recruit", [&source, everyone] { return ForDengyongDestHeros(source, everyone); }},
        picker("recruiter", ForDengyongSourceHeros),
        picker("reward", ForBaojiangHeros),
        {"forces", [] { return FromGrouplist(getGroups()); }},
        {"legions", [] { return FromSubgrouplist(std::vector{curGroup->getSubGroup(1)}); }},
        {"ranks", [] { return FromJueweiList(getJueweiList()); }},
        {"posts", [] { return FromGroupGuanzhi(*curGroup, getGuanzhiList(*curGroup)); }},
        {"cities", [] { return FromCitylist(getCitys()); }},
        {"short cities", [] { return FromSimpleCitylist(getCitys()); }},
        {"gates", [] { return FromBuildinglist(getBuildings()); }},
        {"destinations", [&source] { return ForHeroMoveDestBuilding(source, getBuildings()); }},
        {"regions", [] { return FromDifang(getDifangInfos()); }},
        {"provinces", [] { return FromZhou(getZhouInfos()); }},
        {"items", [] { return FromItems(getItems()); }},
        {"skills", [] { return FromSkillList(getSkillids()); }},
        {"events", [] { return FromEventList(getEventInfos()); }},
        {"tempers", [] { return FromXingge(); }},
        {"loyalties", [] { return FromYili(); }},
        {"strategies", [] { return FromZhanlue(); }},
    };
}

// The width of the text on its own at the size of small text, with no column to limit it.
float widthOf(const std::string& text) {
    return engine::layOutText(engine::parseRichText(text), {.fontSize = style::kSmallText}).width;
}

/// The rows first that hold the widest value of some column, so that a few pages show every one of them.
void widestFirst(listv3_celllist& table) {
    // `order` collects row numbers and `taken` remembers which are in it, so that no row is listed
    // twice.
    std::vector<int> order;
    std::set<int> taken;
    for (std::size_t column = 0; column < table.m_title.size(); ++column) {
        // A column whose texts are all empty leaves -1 here and puts no row forward.
        int widest = -1;
        float most = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            const float width = widthOf(table.m_celllist[row][column].m_text);
            // Only a wider value replaces the one found, so the first of several equal rows is
            // kept.
            if (width > most) std::tie(widest, most) = std::pair(row, width);
        }
        // One row may be the widest in several columns. With three columns whose widest values are
        // in rows 7, 2 and 7, the order begins 7, 2.
        if (widest >= 0 && taken.insert(widest).second) order.push_back(widest);
    }
    // The remaining rows follow in their old order, so every row is still in the table exactly
    // once.
    for (int row = 0; row < table.rowCount(); ++row)
        if (!taken.contains(row)) order.push_back(row);
    // Only the order of display changes; the cells themselves stay where they were.
    table.m_celllist_idx = order;
}

// Digits count as letters here. The bound comes first because `std::isalnum` is defined only for
// values that fit an unsigned char.
bool isLatinLetter(char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); }

/// Whether a wrapped line ends inside a word of Latin letters, which the layout cuts only when it is wider
/// than the line.
bool cutsAWord(const Label& label) {
    // The text is parsed again because a line of the layout gives positions among the parsed
    // characters, not among the bytes of the string.
    const engine::StyledText text = engine::parseRichText(label.text());
    const std::vector<engine::TextLayout::Line>& lines = label.textLayout().lines;
    // The end of the last line is the end of the text and no break, so it is left out. Adding to
    // `i` also keeps a label without lines from wrapping below zero.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // The end is the position just after the line's last character. "transport" broken after
        // "trans" ends at 5, between "s" and "p", and counts as cut; a break beside a space does
        // not.
        const std::size_t end = lines[i].end;
        if (end > 0 && end < text.characters.size() && isLatinLetter(text.characters[end - 1].character) &&
            isLatinLetter(text.characters[end].character))
            return true;
    }
    return false;
}

void collectLabels(const Widget& widget, std::vector<const Label*>& labels) {
    // A hidden widget hides all that is under it, so its children are not visited either.
    if (!widget.isShown()) return;
    // The pointers belong to the panel and are good only while it keeps these widgets.
    if (const auto* label = dynamic_cast<const Label*>(&widget)) labels.push_back(label);
    for (const auto& child : widget.children()) collectLabels(*child, labels);
}

/// Clicks what ends a dialog, and lets the screen run until the dialog has answered, for at most 60 frames.
template <typename Asked>
bool closes(PanelScreen& screen, const std::string& control, const Asked& asked) {
    // A false answer means that the dialog is still open. Most callers stop there, because the
    // next form would open over it.
    screen.click(control);
    for (int frame = 0; frame < 60 && !asked.done(); ++frame) screen.app.step();
    return asked.done();
}

/// What does not fit, each as "where: text (why)".
struct Misfits {
    // Set it before each check: it is copied into every misfit found from then on.
    std::string where;
    std::vector<std::string> found;
    /// Where the texts are a fixture's keys, such as its weapons' names, which may be drawn smaller.
    bool keysAsNames = false;

    /// Each misfit once, however many rows or tabs showed it.
    void report() {
        // `std::ranges::unique` drops only neighbours that are equal, so the list is sorted first.
        std::ranges::sort(found);
        const auto [first, last] = std::ranges::unique(found);
        found.erase(first, last);
        // These failures do not stop the test, so one run lists everything that does not fit in a
        // language.
        for (const std::string& each : found) ADD_FAILURE() << each;
    }

    // The strict rule, for heads, values and buttons: one line, at its own size, and no smaller
    // than small text. A value cut with an ellipsis passes, since nothing here asks about that.
    void check(const Label& label, const char* what) {
        if (label.text().empty()) return;
        // Only the first reason that applies is reported, so a text that runs out and is also
        // drawn smaller is listed as running out.
        const char* why = label.overflows()                      ? "runs out"
                          : label.shrunk()                       ? "drawn smaller"
                          : label.textLayout().lines.size() > 1  ? "broken into lines"
                          : label.fontSize() < style::kSmallText ? "smaller than its neighbours"
                                                                 : nullptr;
        if (why) found.push_back(strFormat("{0} {1}: {2} ({3})", where, what, label.text(), why));
    }

    /// Every text of a panel that is no table's.
    void checkTexts(const Widget& panel) {
        std::vector<const Label*> labels;
        collectLabels(panel, labels);
        for (const Label* label : labels) {
            // A button's text has to meet the strict rule. Other texts may stand on several lines,
            // as long as they do not run out, shrink or break inside a word; `keysAsNames` lifts
            // the last two of these but never the first.
            if (dynamic_cast<const engine::Button*>(label->parent())) check(*label, "button");
            else if (label->overflows())
                found.push_back(strFormat("{0}: {1} (runs out)", where, label->text()));
            else if (label->shrunk() && !keysAsNames)
                found.push_back(strFormat("{0}: {1} (drawn smaller)", where, label->text()));
            else if (cutsAWord(*label) && !keysAsNames)
                found.push_back(strFormat("{0}: {1} (a word cut)", where, label->text()));
        }
    }

    /// The heads, the values in view, and the text of every button and tab of the panel.
    void checkPanel(const Widget& panel) {
        std::vector<const Label*> labels;
        collectLabels(panel, labels);
        for (const Label* label : labels) {
            // The name of the parent tells what a label is. The labels of row buttons and all
            // others not named here are passed over, so this check is for the list panel only.
            const Widget* parent = label->parent();
            if (parent->name() == "header") check(*label, "head");
            else if (parent->name().starts_with("cell")) check(*label, "value");
            else if (dynamic_cast<const engine::Button*>(parent) && !parent->name().starts_with("row"))
                check(*label, "button");
        }
    }
};

// The parameter is the language. The game's state is global, so it is reset on both sides of a
// test, to take nothing from the one before and leave nothing to the next.
struct Fit : testing::TestWithParam<const char*> {
    Fit() { resetGameState(); }
    ~Fit() override { resetGameState(); }
};

TEST_P(Fit, EveryHeadValueAndButtonOfEveryTableFitsItsPlace) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    // The tables are built from the current force, so it is chosen after the story has created the
    // forces and before `everyTable` is called.
    curGroup = getGroup(1);
    DataHelper::updateMetadata(true);

    Misfits misfits;
    for (const NamedTable& table : everyTable()) {
        ListV3Param param{.title = table.name, .celllist = table.build(), .max_select = 1};
        // The rows are put in order before the panel opens, as the pages below look only at the
        // first of them.
        widestFirst(param.celllist);
        const int rows = param.celllist.rowCount();
        const int tabs = static_cast<int>(param.celllist.m_tabs.size());
        const std::size_t columns = param.celllist.m_title.size();
        screen.ask([&] { panel<ui_listv3>().open(param); });
        auto& view = screen.canvas().get<ListView>("list/table");
        for (int tab = 0; tab < tabs; ++tab) {
            // Scrolls the tab's columns away one at a time, so that those beyond the right edge
            // come into view as well.
            for (int skipped = 0; skipped < static_cast<int>(columns); ++skipped) {
                // At most one row per column was put in front, so later rows hold nothing wider.
                // With 30 columns and 200 rows the bound is 31, and the pages start at 0, 12 and
                // 24.
                for (int top = 0; top < std::min(rows, static_cast<int>(columns) + 1); top += kRowsInView) {
                    view.RefreshScrollview(tab, top, skipped);
                    // The row is not part of the place, so the same head found on several pages
                    // becomes a single report.
                    misfits.where = strFormat("{0}/{1}", table.name, param.celllist.m_tabs[tab]);
                    misfits.checkPanel(screen.canvas().get("list"));
                }
                // Without a bar all the columns are already in view, and scrolling further would
                // show nothing new.
                if (!screen.isShown("list/table/columns_bar")) break;
            }
        }
        panel<ui_listv3>().Close();
    }
    misfits.report();
}

TEST_P(Fit, EveryTextOfTheOfficersPageFitsItsPlace) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    // The officers' page takes the list of ids that a table of officers carries, together with a
    // place in it.
    const std::vector<int> everyone = ui_listv3_helper::FromHerolist(getHerosEx()).OrgData;
    Misfits misfits;
    for (int index = 0; index < std::ssize(everyone); ++index) {
        screen.ask([&] { panel<ui_herodetail>().open(everyone, index); });
        // The tabs are numbered without gaps from 0, so the first number that is not found ends
        // the loop.
        for (int tab = 0; screen.canvas().find(strFormat("herodetail/tab{0}", tab)); ++tab) {
            screen.click(strFormat("herodetail/tab{0}", tab));
            misfits.where = strFormat("{0} {1}", getHero(everyone[index])->Name(), tab);
            misfits.checkTexts(screen.canvas().get("herodetail"));
        }
        panel<ui_herodetail>().Close();
    }
    misfits.report();
}

// A command to open through the game's own entry point. `form` is also the name of its widget, by
// which the test finds the way back out of it.
struct Order {
    std::string form;
    std::function<bool(DataCity&)> command;
    std::vector<std::string> clicks;  // to the form, and within it to fill its lines
};

TEST_P(Fit, EveryTextOfTheCommandsFormsFitsItsPlace) {
    using namespace BuildingCmd;
    // A small world in which every command listed below has to open its form: the loop ends each
    // one by clicking that form's own back button. A new command may need more goods, officers or
    // forces here.
    World world{30, 30};
    world.addTwoRealms();
    world.editForce(1).points(5000);
    world.editBuilding(1).stock(CONST::WEAPON::QIANG, 1200);
    world.addFacility(CONST::SHESHITYPE::BINGSHEL1, {4, 11}, 1);
    world.addFacility(CONST::SHESHITYPE::DUANYECHANGL1, {5, 11}, 1);
    world.addHero(5, 1).female().loyalty(80);
    world.addHero(8, 1).loyalty(60);
    world.addCity(3, {5, 22}, 1);
    world.addForce(3);
    world.addCity(4, {24, 22}, 3);
    world.addHero(7, 4);
    world.start();
    PanelScreen screen(GetParam());
    CommandDialogs dialogs;
    const std::vector<Order> orders = {
        {"kaifa", cmdKaifa, {"kaifa/officers", "list/row0", "list/ok"}},
        {"bingzhuang",
         cmdShengchanbingzhuang,
         {"bingzhuang/weapon", "bingzhuang_set/card1", "bingzhuang_set/ok"}},
        {"tech", cmdYanjiujiqiao, {"tech/technology", "tech_set/tech1", "tech_set/ok"}},
        {"war", cmdZhanzheng, {"war/officers", "list/row0", "list/ok"}},
        {"trans", cmdYunshu, {"trans/officers", "list/row0", "list/ok"}},
        {"yidong", cmdYidong, {"yidong/officers", "list/row0", "list/ok"}},
        {"dengyong", cmdDengyong, {}},
        {"qinshan", cmdQinshan, {"qinshan/officer", "list/row0", "list/ok"}},
        {"tongmeng", cmdTongmeng, {"tongmeng/officer", "list/row0", "list/ok"}},
        {"liuyan", cmdLiuyan, {}},
        {"zhengbing", cmdZhengbing, {}},
        {"xuncha", cmdXuncha, {}},
        {"xunlian", cmdXunlian, {}},
        {"zhaohuan", cmdZhaohuan, {}},
        {"sousuo", cmdSousuo, {}},
        {"baojiang", cmdBaojiang, {}},
        {"tingzhan", cmdTingzhan, {"tingzhan/officer", "list/row0", "list/ok"}},
        {"guanzhi", cmdGuanzhi, {}},
        {"adviser", cmdSetAdvisor, {}},
        {"liufang", cmdLiufang, {}},
        {"jieyi", cmdJieyi, {}},
        {"jieyin", cmdJieyin, {}},
    };
    Misfits misfits;
    for (const Order& order : orders) {
        // The command goes on waiting for its answer while the test clicks; `given` tells when it
        // has returned.
        const auto given = screen.ask([&] { return order.command(world.city(1)); });
        // Looks before each click and once more after the last. The three clicks of "kaifa" give
        // four looks: the empty form, the list, the list with a row chosen and the filled form.
        for (const std::string& path : order.clicks) {
            misfits.where = path;
            // Set anew for each click, but what the last one set also holds for the look after the
            // loop. The filled "bingzhuang" form is therefore judged by the looser rule too, as it
            // shows the weapon chosen.
            misfits.keysAsNames = path.starts_with("bingzhuang_set");  // the real names: below
            // The whole canvas is looked at, because a click may have opened a list or a picker
            // over the form.
            misfits.checkTexts(screen.canvas());
            screen.click(path);
        }
        misfits.where = order.form;
        misfits.checkTexts(screen.canvas());
        ASSERT_TRUE(closes(screen, order.form + "/back", given)) << order.form;
    }
    misfits.report();
}

/// Stocks the city with every kind of goods, and gives the clicks that load a transport with the most of
/// each.
std::vector<std::string> loadEverything(DataCity& city) {
    // The clicks are only listed here, not made. The stock is changed at once, so this has to be
    // called before the transport's form opens.
    std::vector<std::string> clicks = {"trans/goods"};
    for (const CONST::WEAPON weapon : DataHelper::supportWeapon) {
        city.setStock(weapon, 40000);
        // The number is put in only where a path has a place for it: weapon 3 gives
        // "wuzi_set/weapon3/number", then the calculator's two keys as they stand.
        for (const char* click : {"wuzi_set/weapon{0}/number", "calc/key_max", "calc/ok"})
            clicks.push_back(strFormat(click, static_cast<int>(weapon)));
    }
    // Comes last, since it takes the whole load over into the transport's form.
    clicks.push_back("wuzi_set/ok");
    return clicks;
}

/// One of the game's own forms, opened in a city of the built-in scenario, with the clicks that fill it.
struct Form {
    // Names the form's widget, whose back button ends it, and serves as the place in reports.
    std::string name;
    std::function<void(DataCity&)> open;
    std::vector<std::string> clicks;  // each is looked at after it
};

// With the game's own posts, technologies, weapons and officers, whose names are the longest it shows.
TEST_P(Fit, EveryTextOfTheFormsFitsItsPlaceWithTheGamesOwnNames) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    DataCity& city = *curGroup->citys.front();
    city.gold = 99999;
    const std::vector<std::string> fullLoad = loadEverything(city);
    CommandDialogs dialogs;
    std::vector<std::string> everyTechnology = {"tech/technology"};
    // Each page has twelve technologies, numbered on from the page before: page 1 holds 13 to 24.
    // The page is clicked first because its technologies can be clicked only once it is shown.
    for (int page = 0; page < 3; ++page) {
        everyTechnology.push_back(strFormat("tech_set/page{0}", page));
        for (int tech = 1; tech <= 12; ++tech)
            everyTechnology.push_back(strFormat("tech_set/tech{0}", page * 12 + tech));
    }
    const std::vector<Form> forms = {
        {"guanzhi", [](DataCity& home) { ports::commandDialogs().guanzhi(*home.group); }, {"guanzhi/auto"}},
        {"tech", [](DataCity& home) { ports::commandDialogs().tech(home); }, everyTechnology},
        {"shangren", [](DataCity& home) { ports::commandDialogs().shangren(home); }, {}},
        {"zhengbing", [](DataCity& home) { ports::commandDialogs().zhengbing(home); }, {}},
        {"xuncha", [](DataCity& home) { ports::commandDialogs().xuncha(home); }, {}},
        {"xunlian", [](DataCity& home) { ports::commandDialogs().xunlian(home); }, {}},
        {"baojiang", [](DataCity& home) { ports::commandDialogs().baojiang(home); }, {}},
        {"trans", [](DataCity& home) { BuildingCmd::cmdYunshu(home); }, fullLoad},
    };
    Misfits misfits;
    for (const Form& form : forms) {
        const auto given = screen.ask([&] { form.open(city); });
        misfits.where = form.name;
        // The form is looked at as it opens, then again after each click.
        misfits.checkTexts(screen.canvas());
        for (const std::string& path : form.clicks) {
            screen.click(path);
            misfits.where = path;
            misfits.checkTexts(screen.canvas());
        }
        // The technology clicks end inside their picker, with nothing that closes it. What still
        // lies over the form is left first, so that the form's own back button can be clicked.
        for (const char* detail : {"tech_set", "wuzi_set"})
            if (screen.isShown(detail)) screen.click(strFormat("{0}/back", detail));
        ASSERT_TRUE(closes(screen, form.name + "/back", given)) << form.name;
    }
    // Every officer takes a turn as the captive, so each name is seen in this dialog. Release is
    // allowed because its button is what ends the question.
    for (DataHero* captive : getHerosEx()) {
        const auto fate =
            screen.ask([captive] { return askCaptiveFate({.destHero = captive, .releaseEnable = true}); });
        misfits.where = strFormat("captive {0}", captive->Name());
        misfits.checkTexts(screen.canvas().get("zhanfu"));
        ASSERT_TRUE(closes(screen, "zhanfu/release", fate)) << misfits.where;
    }
    misfits.report();
}

/// The officers of the game whose names are the widest in the language shown, the widest first.
HeroList longestNamed(std::size_t count) {
    HeroList named = getHerosEx();
    // The sort is stable, so names of equal width keep their order and every run picks the same
    // officers.
    std::ranges::stable_sort(named, std::greater{}, [](const DataHero* hero) {
        // Measured in the language now shown, so the screen has to be made before this is called.
        return engine::layOutText(engine::parseRichText(hero->Name()), {.fontSize = 24, .bold = true}).width;
    });
    // There must be at least `count` officers, or the list would be filled up with null pointers.
    named.resize(count);
    return named;
}

TEST_P(Fit, TheTransportWritesEachWeaponThatItNamesOnOneLineWithItsAmount) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    DataCity& city = *curGroup->citys.front();
    // Fills the stock as well, so it comes before the form opens.
    const std::vector<std::string> fullLoad = loadEverything(city);
    CommandDialogs dialogs;
    const auto given = screen.ask([&] { BuildingCmd::cmdYunshu(city); });
    for (const std::string& path : fullLoad) screen.click(path);
    using CONST::WEAPON;
    for (const WEAPON weapon : {WEAPON::QIANG, WEAPON::JI, WEAPON::NU, WEAPON::JUNMA, WEAPON::CHONGCHE,
                                WEAPON::JINGLAN, WEAPON::LOUCHUAN}) {
        // The highest amount is set by what a transport may carry, which differs for big weapons,
        // and not by the 40000 in stock.
        const int most = DataHelper::isBigWp(weapon) ? Cfg::ARMY::TRANS_MAX_BIGWP : Cfg::ARMY::TRANS_MAX_WP;
        // A weapon that was not loaded has no line of its own, so the search may find nothing and
        // is checked before use.
        const auto* goods = dynamic_cast<const Label*>(
            screen.canvas().find(strFormat("trans/cargo/weapon{0}", toInt(weapon))));
        ASSERT_NE(goods, nullptr) << nameOr(getWeaponInfo(weapon));
        EXPECT_EQ(goods->text(), strFormat("{0} {1}", nameOr(getWeaponInfo(weapon)), most));
        EXPECT_EQ(goods->textLayout().lines.size(), 1u) << goods->text();
        // An ellipsis would also keep the text on one line, so it is ruled out separately.
        EXPECT_FALSE(goods->elided() || goods->shrunk()) << goods->text();
    }
    screen.snapshot(strFormat("trans_full_{0}", GetParam()));
    EXPECT_TRUE(closes(screen, "trans/back", given));
}

TEST_P(Fit, TheThreeOfficersWithTheLongestNamesKeepTheirSizeInAFormOfOneColumn) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    const HeroList crew = longestNamed(3);
    // Builds a form directly, without a command, to see the crew in the narrow layout of one
    // column.
    const auto given = screen.ask([&crew] {
        OrderForm& form = beginOrder("crew", "");
        form.stacked();
        form.crew(crew, [] {});
        form.ask();
    });
    Misfits misfits{.where = "crew"};
    misfits.checkTexts(screen.canvas().get("crew"));
    EXPECT_TRUE(closes(screen, "crew/back", given));
    misfits.report();
}

// Every free officer of the city takes the name of one of the three officers of the game with the widest
// names, and every form that shows three officers shows three of them.
TEST_P(Fit, EveryFormOfThreeOfficersFitsTheLongestNames) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    DataCity& city = *curGroup->citys.front();
    const HeroList longest = longestNamed(3);
    // The names are dealt out in turn: officers 0, 1 and 2 get the three names, officer 3 the
    // first again. Any three neighbours in this order therefore differ.
    for (int i = 0; DataHero * hero : city.getFreeHero()) {
        const HeroInfo& named = *longest[i++ % longest.size()]->heroinfo;
        // The officer gets a copy of his record, so that giving him new names does not write into
        // one that others may hold.
        auto info = std::make_shared<HeroInfo>(*hero->heroinfo);
        info->fnames = named.fnames;
        info->lnames = named.lnames;
        hero->heroinfo = std::move(info);
    }
    // With fewer than three free officers no form could show a full crew.
    ASSERT_GE(city.getFreeHero().size(), 3u);
    city.gold = city.soldier = city.food = 99999;
    // The form's name replaces the mark in the first path; the paths of the list have no mark and
    // stay the same.
    const std::vector<std::string> chooseThree = {"{0}/officers", "list/row0", "list/row1", "list/row2",
                                                  "list/ok"};
    // A form without clicks is expected to open with three officers already chosen. Only the last
    // two have to be filled from the list.
    const std::vector<Form> forms = {
        {"kaifa", [](DataCity& home) { ports::commandDialogs().kaifa(home); }, {}},
        {"bingzhuang",
         [](DataCity& home) { ports::commandDialogs().bingzhuang(home, CONST::WEAPON::QIANG); },
         {}},
        {"tech", [](DataCity& home) { ports::commandDialogs().tech(home); }, {}},
        {"zhengbing", [](DataCity& home) { ports::commandDialogs().zhengbing(home); }, {}},
        {"xuncha", [](DataCity& home) { ports::commandDialogs().xuncha(home); }, {}},
        {"xunlian", [](DataCity& home) { ports::commandDialogs().xunlian(home); }, {}},
        {"war", [](DataCity& home) { BuildingCmd::cmdZhanzheng(home); }, chooseThree},
        {"trans", [](DataCity& home) { BuildingCmd::cmdYunshu(home); }, chooseThree},
    };
    CommandDialogs dialogs;
    Misfits misfits;
    for (const Form& form : forms) {
        const auto given = screen.ask([&] { form.open(city); });
        for (const std::string& path : form.clicks) screen.click(strFormat(path, form.name));
        misfits.where = form.name;
        // Checked before the texts, as a form with an empty place would fit without showing the
        // longest names.
        ASSERT_EQ(screen.canvas().get<ui_3hero>(form.name + "/heroes").herolist.size(), 3u) << form.name;
        screen.snapshot(strFormat("{0}_longest_{1}", form.name, GetParam()));
        misfits.checkTexts(screen.canvas().get(form.name));
        ASSERT_TRUE(closes(screen, form.name + "/back", given)) << form.name;
    }
    misfits.report();
}

/// The texts and pictures of a panel, where nothing may cover them.
void collectLeaves(const Widget& widget, std::vector<const Widget*>& leaves) {
    if (!widget.isShown()) return;
    // Only widgets without children count. A container's box takes in the empty space between its
    // children, which may well be covered.
    if (widget.children().empty()) leaves.push_back(&widget);
    for (const auto& child : widget.children()) collectLeaves(*child, leaves);
}

/// The size in pixels of a label's letters as drawn.
float drawnSize(const Label& label) { return label.textLayout().fontSize * label.toScreen().yAxis.y; }

// The adviser with the widest name says each of his words on a recruit's chance while the form is open.
TEST_P(Fit, TheAdvisersWordOnARecruitsChanceStandsAsLargeAsTheFormsTextsInTheRoomThatItLeaves) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    DataCity& city = *curGroup->citys.front();
    // The list is a temporary, but the officer it points to belongs to the game's state, so the
    // reference stays good.
    const DataHero& adviser = *longestNamed(1).front();
    CommandDialogs dialogs;
    const auto asked = screen.ask([&] { return dialogs.dengyong(city, nullptr); });
    const Widget& canvas = screen.canvas();
    // The free space that the form leaves for the adviser, noted while nobody is speaking.
    const engine::Rect room = canvas.get("dengyong/adviser_room").screenRect();
    std::vector<const Widget*> form;
    // Gathered once before the first word. The form stays open through all four verdicts, so the
    // pointers stay good.
    collectLeaves(canvas.get("dengyong"), form);
    Misfits misfits;
    for (const char* verdict : {"TALK.ADV_DENGYONG_RATE_1", "TALK.ADV_DENGYONG_RATE_2",
                                "TALK.ADV_DENGYONG_RATE_3", "TALK.ADV_DENGYONG_RATE_4"}) {
        screen.ask([&] {
            // The object needs a name: it then lasts until the talk call has returned, while an
            // unnamed one would be gone before the talk began.
            const ui_talk::Aside aside(room);
            ports::messages().talk(adviser, tr(verdict));
        });
        // The words appear bit by bit, and a text that is half written could fit where the whole
        // does not.
        screen.app.stepFor(5);  // typed out
        misfits.where = verdict;
        misfits.checkTexts(canvas.get("talk"));
        const auto& line = canvas.get<Label>("talk/text");
        // Both sizes are in pixels on the screen, so different scales of the two panels are taken
        // into account. Against a form's text of 30 pixels, 29.5 is still accepted.
        EXPECT_GE(drawnSize(line), drawnSize(canvas.get<Label>("dengyong/home")) - 0.5f)
            << verdict << " is drawn smaller than the form's texts";
        const engine::Rect box = canvas.get("talk/speaker").screenRect();
        // What the two boxes share equals the speaker's box only when that box lies wholly within
        // the room.
        EXPECT_EQ(box.intersection(room), box) << verdict << " leaves its room";
        for (const Widget* covered : form) {
            const bool clear =
                covered->name() == "adviser_room" || box.intersection(covered->screenRect()).empty();
            EXPECT_TRUE(clear) << verdict << " covers " << covered->name();
        }
    }
    // The form goes on while he speaks: a click on it is not taken by his word, which goes with the form.
    ASSERT_TRUE(closes(screen, "dengyong/back", asked));
    EXPECT_FALSE(canvas.get("talk").isShown());
    misfits.report();
}

TEST_P(Fit, EveryTextOfTheWeaponPickersFitsItsPlace) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    const DataCity& city = *curGroup->citys.front();
    Misfits misfits;
    using enum ui_bingzhuang_set::MODE;
    for (const auto mode : {SHENGCHAN, CHUZHEN_BZ, CHUZHEN_SHIP}) {
        const auto picked =
            screen.ask([&] { return ui_bingzhuang_set::Open(city, mode, CONST::WEAPON::ID_INVALID); });
        // Each card is clicked, not just looked at, as the picker may show other texts for the
        // weapon chosen. The cards are numbered from 0 without gaps.
        for (int card = 0; screen.canvas().find(strFormat("bingzhuang_set/card{0}", card)); ++card) {
            screen.click(strFormat("bingzhuang_set/card{0}", card));
            misfits.where = strFormat("weapons {0}, card {1}", static_cast<int>(mode), card);
            misfits.checkTexts(screen.canvas().get("bingzhuang_set"));
        }
        ASSERT_TRUE(closes(screen, "bingzhuang_set/back", picked)) << misfits.where;
    }
    misfits.report();
}

/// The widest of what a text may be, in the language shown.
template <class Value>
Value widest(const std::vector<Value>& values, const std::function<std::string(Value)>& text) {
    // The list must not be empty, since the result is read through the iterator. Callers name the
    // type themselves, because it cannot be deduced from a lambda passed as a `std::function`.
    return *std::ranges::max_element(values, {}, [&](Value value) { return widthOf(text(value)); });
}

/// Every free officer of the city is named by one of the longest names and has the longest skill, and the
/// city holds every weapon and all that an army may take.
void lineUpTheWidestMarch(DataCity& city) {
    // Zhang Zhongjing, Zhang Mancheng and Jinhuan Sanjie: the widest in English, and one of four characters.
    static constexpr std::pair<const char*, const char*> kLongNames[] = {
        {"张", "机"}, {"张", "曼成"}, {"金环", "三结"}};
    const CONST::SKILLID skill =
        widest<CONST::SKILLID>(getSkillids(), [](CONST::SKILLID id) { return nameOr(getSkillInfo(id)); });
    for (int i = 0; DataHero * hero : city.getFreeHero()) {
        // The officer gets his own copy of the record before it is changed, so nobody else is
        // renamed.
        auto info = std::make_shared<HeroInfo>(*hero->heroinfo);
        const auto& [family, given] = kLongNames[i++ % std::size(kLongNames)];
        info->fnames.set(kNameLanguage, family);
        info->lnames.set(kNameLanguage, given);
        // The skill is kept in two places, as an id in the record and as a pointer on the officer,
        // and both are set so that they agree.
        info->skillid = skill;
        hero->heroinfo = std::move(info);
        hero->skillInfo = getSkillInfo(skill);
    }
    for (auto& [weapon, amount] : city.weapons) amount = 99999;
    city.soldier = city.gold = city.food = 99999;
}

/// The cards of the weapon picker, in its order, and the one of them with the widest name.
std::string widestWeaponCard(std::vector<CONST::WEAPON> weapons) {
    // The place in the list is used as the number of the card, so the list has to name the weapons
    // exactly as the picker orders them.
    const CONST::WEAPON chosen =
        widest<CONST::WEAPON>(weapons, [](CONST::WEAPON weapon) { return nameOr(getWeaponInfo(weapon)); });
    // If the second of three ships has the widest name, the card to click is
    // "bingzhuang_set/card1".
    return strFormat("bingzhuang_set/card{0}", std::ranges::find(weapons, chosen) - weapons.begin());
}

TEST_P(Fit, EveryTextOfTheMarchOutAndOfTheArmysCardFitsWithTheWidestValues) {
    using enum CONST::WEAPON;
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    DataCity& city = *curGroup->citys.front();
    // Comes before the draft and the dialog, so that both already find the new names, skills and
    // stocks.
    lineUpTheWidestMarch(city);
    CommandDialogs dialogs;
    DataArmy& draft = newDataArmy(city, {});
    const auto asked = screen.ask([&] { return dialogs.war(draft); });
    Misfits misfits;
    // Officers, weapon and ship are chosen in the order of the form. The last click opens the
    // panel for the soldiers and leaves it open for the check that follows.
    for (const std::string& path : std::vector<std::string>{
             "war/officers", "list/row0", "list/row1", "list/row2", "list/ok", "war/weapon",
             widestWeaponCard({JIAN, QIANG, JI, NU, JUNMA, CHONGCHE, JINGLAN, TOUSHI, MUSHOU}),
             "bingzhuang_set/ok", "war/ship", widestWeaponCard({ZOUKE, LOUCHUAN, DOUJIAN}),
             "bingzhuang_set/ok", "war/soldiers"}) {
        screen.click(path);
    }
    misfits.where = "zhanli_set";
    misfits.checkTexts(screen.canvas().get("zhanli_set"));
    screen.click("zhanli_set/ok");
    misfits.where = "war";
    screen.snapshot(strFormat("war_widest_{0}", GetParam()));
    misfits.checkTexts(screen.canvas().get("war"));
    // Ended with ok and not back, because the choice made here is needed for the army's card
    // below.
    ASSERT_TRUE(closes(screen, "war/ok", asked));
    const ArmyChoice choice = asked.answer().value();
    ASSERT_EQ(choice.herolist.size(), 3u);

    // Puts the choice into the draft, so that the card shows the same officers, weapon and ship as
    // the form did.
    BuildingCmd::equip(draft, choice);
    screen.ask([&] { panel<ui_armyinfo>().open(draft); });
    misfits.where = "armyinfo";
    screen.snapshot(strFormat("armyinfo_widest_{0}", GetParam()));
    misfits.checkTexts(screen.canvas().get("armyinfo"));
    misfits.report();
}

// A city holds at most five figures of each.
TEST_P(Fit, EveryTextOfTheCitysCardsFitsWithTheLargestFigures) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    // One city of the player's force and one of another, as the two are shown by different panels.
    for (DataCity* city : {curGroup->citys.front(), getGroup(2)->citys.front()}) {
        city->gold = city->food = city->soldier = city->bingyi = 99999;
        city->sheshi->hp = 99999;
        // These two are set to 100 and not to five figures.
        city->qili = city->zhian = 100;
        for (const CONST::WEAPON weapon : DataHelper::supportWeapon) city->setStock(weapon, 99999);
    }
    Misfits misfits;
    screen.ask([&] { panel<ui_cityinfoDetail>().Show(*curGroup->citys.front()); });
    misfits.where = "own city";
    screen.snapshot(strFormat("citydetail_largest_{0}", GetParam()));
    misfits.checkTexts(screen.canvas().get("citydetail"));
    // The first card is taken away before the other is shown, so that each is looked at alone.
    panel<ui_cityinfoDetail>().hide();
    screen.ask([&] { panel<ui_buildinginfo>().Show(*getGroup(2)->citys.front()); });
    misfits.where = "other city";
    screen.snapshot(strFormat("buildinginfo_largest_{0}", GetParam()));
    misfits.checkTexts(screen.canvas().get("buildinginfo"));
    misfits.report();
}

TEST_P(Fit, EveryTextOfTheSettingsFitsItsPlace) {
    const ReleaseVersion release;  // which the panel asks whether this is a developer's build
    PanelScreen screen(GetParam());
    const auto shown = screen.ask([] { panel<ui_setting>().Show(); });
    Misfits misfits;
    // Ends at the first tab number that is not found, as in the officers' page.
    for (int tab = 0; screen.canvas().find(strFormat("setting/tab{0}", tab)); ++tab) {
        screen.click(strFormat("setting/tab{0}", tab));
        misfits.where = strFormat("settings {0}", tab);
        misfits.checkTexts(screen.canvas().get("setting"));
    }
    // The place is still empty if the loop never ran, so this catches a panel without tabs, which
    // would otherwise pass with nothing checked.
    ASSERT_GT(misfits.where.size(), 0u) << "the settings show no tabs";
    EXPECT_TRUE(closes(screen, "setting/ok", shown));
    misfits.report();
}

TEST_P(Fit, EveryDebateCardNamesItselfAtTheSizeOfTheOthers) {
    PanelScreen screen(GetParam());
    startBuiltInStory(3);
    curGroup = getGroup(1);
    std::vector<const SzCardInfo*> cards;
    // The ids are followed from 1 until one has no card, so a gap would end the list early. The
    // count below guards against a list that is far too short.
    for (int id = 1; const SzCardInfo* card = getSzCardInfo(CONST::SZ_CARD_ID{id}); ++id)
        cards.push_back(card);
    ASSERT_GT(cards.size(), 10u);
    // The panels are switched to those of the debate before it opens, and back to the map's at the
    // end, as the mode is shared.
    resRef::Inst().showMode(PanelRoot::Debate);
    ui_sz& debate = panel<ui_sz>();
    debate.open(*curGroup->heros[0], *curGroup->heros[1]);
    // All the cards are laid in one hand at once, without a debate being played, so every name is
    // seen together.
    debate.setHand(ports::Side::A, cards);
    Misfits misfits{.where = "debate card"};
    std::vector<const Label*> labels;
    collectLabels(screen.canvas().get("debate/a/hand"), labels);
    // One visible label for each card; a hand that left some cards out would otherwise seem to
    // fit.
    EXPECT_EQ(labels.size(), cards.size());
    for (const Label* label : labels) {
        // A card's name may stand on several lines, one word to a line.
        if (label->overflows() || label->shrunk() || label->elided() || cutsAWord(*label))
            misfits.found.push_back(strFormat("{0}: {1}", misfits.where, label->text()));
    }
    debate.hide();
    resRef::Inst().showMode(PanelRoot::BigMap);
    misfits.report();
}

// Each language becomes a test of its own, with its code at the end of the name, so a failure
// shows at once which language does not fit.
INSTANTIATE_TEST_SUITE_P(, Fit, testing::Values("zh", "en", "jp", "kr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
