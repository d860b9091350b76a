// The dialogs of commands, by clicks.
#include "ui/dialogs/command_dialogs.h"

#include <gmock/gmock.h>

#include "base/json_fields.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/translate.h"
#include "combat/facilities/field_works.h"
#include "commands/army/handlers.h"
#include "commands/army/target_lists.h"
#include "ports/windowless/command_answers.h"
#include "ports/windowless/transcript.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/court.h"
#include "setup/lifecycle/armies.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/sound_ids.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/dialogs/candidates.h"
#include "ui/panels/hud/place_details.h"
#include "ui/panels/panel_ports.h"
#include "ui/panels/registry.h"

using CONST::WEAPON;
using testing::ElementsAre;

namespace {

// A test first adds to the world, then calls start(), and only then opens a dialog with
// screen->ask(), which hands back a pending answer. Clicks by widget path drive the dialog, and
// the answer is read once its form has closed. A dialog left by back answers with an empty
// optional or a null pointer, depending on its return type.
class Dialogs : public testing::Test {
protected:
    Dialogs() { world.addTwoRealms(); }

    // The screen is made only after the world has started. English is fixed because many tests
    // compare the shown text word for word.
    void start() {
        world.start();
        screen.emplace(LANG::EN);
    }

    // Clicks in the order given, so a list opened by one path can be used by the next. Paths built
    // at run time go to screen->click() directly, or must outlive the call as a C string.
    void click(std::initializer_list<const char*> paths) {
        for (const char* path : paths) screen->click(path);
    }

    // The form has to be open: find() gives a null pointer for a path that is not there, and it is
    // dereferenced here.
    bool canConfirm(const std::string& form) { return screen->canvas().find(form + "/ok")->enabled(); }
    // Each call makes another army in city 1, so a test that wants to compare the army with its
    // form has to keep the reference.
    DataArmy& draft() { return Datacenter::newDataArmy(world.city(1), {}); }

    World world;
    // Empty until start(). Emplacing again replaces the screen, which is how one test goes through
    // two languages. Members are destroyed in reverse order, so the dialogs go first, then the
    // screen, then the world.
    std::optional<PanelScreen> screen;
    CommandDialogs dialogs;
};

TEST_F(Dialogs, EveryOneOpensAndBackChangesNothing) {
    start();
    DataCity& city = world.city(1);
    DataGroup& force = world.force(1);
    const HeroList officers = world.heroes({2});
    // The dialogs answer with different types, some with an optional and some with a pointer.
    // Negating the answer brings them to one signature, in which true means that nothing was
    // chosen. The name is also the root of the form's path, so it has to match the panel for the
    // back click to find its button.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"kaifa", [&] { return !dialogs.kaifa(city); }},
        {"zhengbing", [&] { return !dialogs.zhengbing(city); }},
        {"bingzhuang", [&] { return !dialogs.bingzhuang(city, WEAPON::JIAN); }},
        {"xuncha", [&] { return !dialogs.xuncha(city); }},
        {"shangren", [&] { return !dialogs.shangren(city); }},
        {"tech", [&] { return !dialogs.tech(city); }},
        {"xunlian", [&] { return !dialogs.xunlian(city); }},
        {"yidong", [&] { return !dialogs.yidong(city); }},
        {"zhaohuan", [&] { return !dialogs.zhaohuan(city); }},
        {"sousuo", [&] { return !dialogs.sousuo(city); }},
        {"dengyong", [&] { return !dialogs.dengyong(city, nullptr); }},
        {"baojiang", [&] { return !dialogs.baojiang(city); }},
        {"qinshan", [&] { return !dialogs.qinshan(city); }},
        {"tongmeng", [&] { return !dialogs.tongmeng(city); }},
        {"tingzhan", [&] { return !dialogs.tingzhan(city); }},
        {"yuanjun", [&] { return !dialogs.yuanjun(city); }},
        {"erhu", [&] { return !dialogs.erhu(city); }},
        {"quhu", [&] { return !dialogs.quhu(city); }},
        {"liuyan", [&] { return !dialogs.liuyan(city); }},
        {"juntuan", [&] { return !dialogs.juntuan(world.legion(1)); }},
        {"adviser", [&] { return !dialogs.setAdviser(city, officers); }},
        {"guanzhi", [&] { return !dialogs.guanzhi(force); }},
        {"jieyi", [&] { return !dialogs.jieyi(force); }},
        {"jieyin", [&] { return !dialogs.jieyin(force); }},
        {"liufang", [&] { return !dialogs.liufang(city, officers); }},
    };
    // Compared once, after both languages and all the dialogs. A failure here tells that something
    // changed but not which dialog did it; shortening the table narrows it down.
    const std::string before = toJsonText(world.game());
    for (const char* language : {LANG::ZHS, LANG::EN}) {
        // A new screen for each language, while the world stays the same one.
        screen.emplace(language);
        for (const auto& [name, open] : cases) {
            const auto wentBack = screen->ask(open);
            // The language is part of the snapshot's name, so that the second pass does not write
            // over the first.
            screen->snapshot(name + "_" + language);
            screen->click(name + "/back");
            EXPECT_TRUE(wentBack.answer()) << name;
        }
    }
    EXPECT_EQ(toJsonText(world.game()), before);
}

// An envoy is picked from the officers' list as it first opens, on the tab of where each serves.
TEST_F(Dialogs, AnEnvoyIsPickedFromTheFirstTab) {
    start();
    DataCity& city = world.city(1);
    // The answers are not needed here, so the lambdas return nothing and ask() is used only to
    // open the form.
    for (const auto& [name, open] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"tongmeng", [&] { dialogs.tongmeng(city); }},
             {"qinshan", [&] { dialogs.qinshan(city); }},
             {"erhu", [&] { dialogs.erhu(city); }}}) {
        screen->ask(open);
        screen->click(std::string(name) + "/officer");
        std::vector<std::string> heads;
        for (const auto& head : screen->canvas().get("list/table/header").children()) {
            // The header also may hold children that are not labels; the cast gives null for those
            // and they are passed over.
            if (const auto* label = dynamic_cast<const engine::Label*>(head.get()))
                heads.push_back(label->text());
        }
        // A superset check: further columns on that tab do no harm, but these three must be on it
        // when the list opens.
        EXPECT_THAT(heads, testing::IsSupersetOf({"Force", "Legion", "Merit"})) << name;
        // The list lies over the form, so it is closed first. Leaving either open would put the
        // next dialog on top of it.
        screen->click("list/back");
        screen->click(std::string(name) + "/back");
    }
}

// Every shown widget below `widget` that juts out of `frame`, by its path.
std::vector<std::string> juttingOut(const engine::Widget& widget, const engine::Rect& frame) {
    // Allows for rounding in the layout. With a frame starting at x 100, a child at 99.6 passes
    // and one at 99.4 is reported.
    constexpr float kSlack = 0.5f;
    std::vector<std::string> found;
    for (const auto& child : widget.children()) {
        // A hidden widget is skipped with everything below it, since none of that is drawn.
        if (!child->visible()) continue;
        const engine::Rect rect = child->screenRect();
        if (rect.x < frame.x - kSlack || rect.y < frame.y - kSlack || rect.right() > frame.right() + kSlack ||
            rect.top() > frame.top() + kSlack)
            found.push_back(child->path());
        // The frame is handed down unchanged, so deeper widgets are measured against the board and
        // not against their own parent. One that fits its parent can still be reported, and a
        // parent and its child can both appear in the result.
        for (std::string& deeper : juttingOut(*child, frame)) found.push_back(std::move(deeper));
    }
    return found;
}

TEST_F(Dialogs, TheSmallOrdersPutTheirFewLinesBelowTheOfficersAndLeaveNoHollow) {
    start();
    DataCity& city = world.city(1);
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"zhengbing", [&] { return !dialogs.zhengbing(city); }},
        {"bingzhuang", [&] { return !dialogs.bingzhuang(city, WEAPON::JIAN); }},
        {"xuncha", [&] { return !dialogs.xuncha(city); }},
        {"xunlian", [&] { return !dialogs.xunlian(city); }},
        {"sousuo", [&] { return !dialogs.sousuo(city); }},
        {"baojiang", [&] { return !dialogs.baojiang(city); }},
    };
    for (const auto& [name, open] : cases) {
        const auto asked = screen->ask(open);
        // A frame passes before the rectangles are read, so that they are those of the opened
        // form.
        screen->app.step();
        const engine::Widget& board = screen->canvas().get(name + "/board");
        const engine::Rect officers = screen->canvas().get(name + "/left").screenRect();
        const engine::Rect lines = screen->canvas().get(name + "/right").screenRect();
        // top() is the upper edge and y the lower one, so this says that the block of lines ends
        // where the officers begin, or further down.
        EXPECT_LE(lines.top(), officers.y) << name;  // y grows upward
        EXPECT_GT(lines.width, officers.width * 0.9f) << name;
        // Starts at the upper edge and sinks to the lower edge of the lowest visible line. If the
        // block begins at y 100 and its lowest line at y 102, 2 units are left and the check
        // passes; with no visible line the whole height counts as hollow.
        float lowest = lines.top();
        for (const auto& line : screen->canvas().get(name + "/right").children())
            if (line->visible()) lowest = std::min(lowest, line->screenRect().y);
        EXPECT_LT(lowest - lines.y, 4.0f) << name << ": room is left below the lines";
        for (const char* part : {"/body", "/foot"})  // the title's plaque stands out above the board
            EXPECT_THAT(juttingOut(screen->canvas().get(name + part), board.screenRect()),
                        testing::IsEmpty());
        screen->click(name + "/back");
        EXPECT_TRUE(asked.answer()) << name;
    }
    // The same form is opened with both weapons, because the price row has to be hidden for one
    // and shown for the other.
    for (const WEAPON weapon : {WEAPON::JIAN, WEAPON::QIANG}) {  // swords stand for none chosen yet
        screen->ask([&] { return dialogs.bingzhuang(city, weapon); });
        EXPECT_EQ(screen->isShown("bingzhuang/gold_row"), weapon == WEAPON::QIANG)
            << "a coin without a price";
        screen->click("bingzhuang/back");
    }
}

// The figures are read straight after opening, before any click, so they are what the form shows
// of itself.
TEST_F(Dialogs, AnIntrigueShowsNoJourneyUntilItsChoicesAreMadeAndItsGoldAsAFigure) {
    start();
    DataCity& city = world.city(1);
    // The expected texts of one form. The journey is always compared, the gold only where a figure
    // is given.
    struct Case {
        const char* form;
        std::function<bool()> open;
        const char* journey;  // before any choice
        const char* gold;     // null for none
    };
    // Two ways of showing no journey: the first three forms leave the text empty, the last two put
    // a dash. Swapping them for the sake of uniformity would fail here.
    const Case cases[] = {
        {"erhu", [&] { return !dialogs.erhu(city); }, "", nullptr},
        {"quhu", [&] { return !dialogs.quhu(city); }, "", "200"},
        {"liuyan", [&] { return !dialogs.liuyan(city); }, "", "200"},
        {"yuanjun", [&] { return !dialogs.yuanjun(city); }, "-", nullptr},
        {"qinshan", [&] { return !dialogs.qinshan(city); }, "-", nullptr},
    };
    for (const Case& each : cases) {
        const auto asked = screen->ask(each.open);
        EXPECT_EQ(screen->text(std::string(each.form) + "/time"), each.journey) << each.form;
        if (each.gold) {
            EXPECT_EQ(screen->text(std::string(each.form) + "/gold"), each.gold) << each.form;
        }
        screen->click(std::string(each.form) + "/back");
        EXPECT_TRUE(asked.answer()) << each.form;
    }
}

TEST_F(Dialogs, BackingOutOfARequestForAidABrotherhoodOrALegionSoundsAsAButtonAndOfOtherOrdersAsACancel) {
    start();
    DataCity& city = world.city(1);
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"yuanjun", [&] { return !dialogs.yuanjun(city); }},
        {"quhu", [&] { return !dialogs.quhu(city); }},
        {"yuanjun", [&] { return !dialogs.yuanjun(city); }},  // the next one starts from a cancel again
        {"tingzhan", [&] { return !dialogs.tingzhan(city); }},
        {"jieyi", [&] { return !dialogs.jieyi(world.force(1)); }},
        {"jieyin", [&] { return !dialogs.jieyin(world.force(1)); }},
        {"juntuan", [&] { return !dialogs.juntuan(world.legion(1, 1)); }},
    };
    // The three forms named here answer back with the button sound, the others in the table with
    // the cancel sound. A form added to the table without a thought for this rule is expected to
    // cancel.
    const auto sounds = [](std::string_view form) {
        return form == "yuanjun" || form == "jieyi" || form == "juntuan" ? EFFECT::BTN : EFFECT::CANCEL;
    };
    for (const auto& [form, open] : cases) {
        const auto asked = screen->ask(open);
        // Cleared after the form has opened, so that only the sounds of the back click are
        // counted.
        ports::transcript().clear();
        screen->click(std::string(form) + "/back");
        ASSERT_TRUE(asked.answer()) << form;
        const std::vector<ports::Shown> played = ports::transcript().all("PlayEF");
        // Has to hold before front() is read on the next line, and also rules out a second sound
        // played on top of the right one.
        ASSERT_EQ(played.size(), 1u) << form;
        EXPECT_EQ(played.front().value, static_cast<int>(sounds(form))) << form;
    }
}

TEST_F(Dialogs, AWeaponWithNobodyToMakeItShowsADashForItsTimeAndARedPrice) {
    world.addCity(3, {10, 8}, 1);  // no officer stands in it
    start();
    DataCity& city = world.city(3);
    // City 1 gets the same sum further down and shows its price without colour, so it is not the
    // amount of gold alone that turns the price red.
    city.gold = 5000;
    const auto asked = screen->ask([&] { return dialogs.bingzhuang(city, WEAPON::QIANG); });
    EXPECT_EQ(screen->text("bingzhuang/time"), "-");
    EXPECT_EQ(screen->text("bingzhuang/stock"), "");
    // The colour is a tag written into the text itself, so the price has to be matched from its
    // start and not as a bare number.
    EXPECT_THAT(screen->text("bingzhuang/gold"), testing::StartsWith("<color=#ff0000ff>"));
    EXPECT_FALSE(canConfirm("bingzhuang"));
    screen->click("bingzhuang/back");
    EXPECT_EQ(asked.answer(), std::nullopt);

    const auto made = screen->ask([&] { return dialogs.bingzhuang(world.city(1), WEAPON::QIANG); });
    // Set while the form is already open, so what it shows was worked out with the old sum.
    // Opening the officers' list and leaving it makes the form work out its figures anew.
    world.city(1).gold = 5000;
    screen->click("bingzhuang/officers");
    screen->click("list/back");  // the form is worked out again with the same officers
    // The time is given in whole tens of days, such as "30d", and a dash would not pass.
    EXPECT_THAT(screen->text("bingzhuang/time"), testing::EndsWith("0d"));
    EXPECT_THAT(screen->text("bingzhuang/gold"), testing::Not(testing::HasSubstr("<color")));
    screen->click("bingzhuang/weapon");  // spears come first, with their three tactics
    const std::string tactics = screen->text("bingzhuang_set/fact0");
    // Two commas separate three names. The check for a space that follows makes sure the names are
    // joined by the comma alone.
    EXPECT_EQ(std::ranges::count(tactics, ','), 2) << tactics;
    EXPECT_THAT(tactics, testing::Not(testing::HasSubstr(" "))) << tactics;
    screen->click("bingzhuang_set/back");
    screen->click("bingzhuang/back");
    EXPECT_EQ(made.answer(), std::nullopt);
}

TEST_F(Dialogs, AnArmyNeedsAnOfficerAndBackInTheSetterKeepsItsStrength) {
    // Three different limits, so that the result tells which one was applied: the army ends with
    // 1200 soldiers, the smaller of 3000 men and 1200 spears.
    world.editBuilding(1).soldiers(3000).food(4000).stock(WEAPON::QIANG, 1200);
    start();
    const auto asked = screen->ask([&] { return dialogs.war(draft()); });
    EXPECT_FALSE(canConfirm("war"));
    click({"war/officers", "list/row1", "list/ok", "war/soldiers"});
    EXPECT_THAT(screen->text("zhanli_set/supply"), testing::HasSubstr("140"));
    screen->snapshot("zhanli_set");
    // Changes the food in the setter and then leaves by back. The 4000 expected at the end shows
    // that the zero was thrown away; had it been kept, the army would march without food.
    screen->canvas().get<engine::Slider>("zhanli_set/food/slider").setValue(0);
    // The second card is tried first to see ok refused, then the first card is chosen in the same
    // open grid, so a refused card does not block the next choice.
    click({"zhanli_set/back", "war/weapon", "bingzhuang_set/card2"});
    EXPECT_FALSE(canConfirm("bingzhuang_set"));  // no halberds in store
    screen->snapshot("bingzhuang_set");
    click({"bingzhuang_set/card1", "bingzhuang_set/ok"});
    screen->snapshot("war");
    click({"war/ok"});

    // Binds to the answer for the three checks below. value() throws if the form gave none, which
    // fails the test instead of reading an empty optional.
    const ArmyChoice& army = asked.answer().value();
    EXPECT_EQ(army.wp_l, WEAPON::QIANG);
    EXPECT_EQ(army.soldier, 1200);
    EXPECT_EQ(army.food, 4000);
}

// The pieces in store bound the soldiers as soon as the weapon is chosen, before any officer is.
TEST_F(Dialogs, TheSpearsInStoreBoundTheSoldiersBeforeAnOfficerIsChosen) {
    world.editBuilding(1).soldiers(3000).food(4000).stock(WEAPON::QIANG, 1200);
    start();
    const auto asked = screen->ask([&] { return dialogs.war(draft()); });
    // With no weapon chosen yet, the soldiers of the city are the limit; after the spears it falls
    // from 3000 to 1200.
    EXPECT_EQ(screen->text("war/soldiers"), "3000");
    click({"war/weapon", "bingzhuang_set/card1", "bingzhuang_set/ok"});
    EXPECT_EQ(screen->text("war/soldiers"), "1200");
    click({"war/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

// Before any officer is chosen the form shows the figures of the army as it stands, as it does after.
TEST_F(Dialogs, AnArmyWithoutAnOfficerShowsItsStrengthAsItStands) {
    start();
    // Kept by reference, because the figures on the form are compared with the fields of this very
    // army.
    DataArmy& army = draft();
    const auto asked = screen->ask([&] { return dialogs.war(army); });
    // Each line of the form shows two figures. Intellect and construction have just one field,
    // which stands on both sides, so a zhi of 70 reads "70 / 70", while an attack of 80 and 60
    // reads "80 / 60".
    const std::pair<const char*, std::pair<int, int>> lines[] = {
        {"war/attack", {army.atk_l, army.atk_w}},
        {"war/defence", {army.def_l, army.def_w}},
        {"war/intellect", {army.zhi, army.zhi}},
        {"war/construction", {army.devspeed, army.devspeed}},
        {"war/movement", {army.yidong_l, army.yidong_w}},
    };
    for (const auto& [line, figures] : lines)
        EXPECT_EQ(screen->text(line), strFormat("{0} / {1}", figures.first, figures.second)) << line;
    click({"war/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

TEST_F(Dialogs, TheEnvoyListMarksAnOfficerFoundTheBestRecruiterOfHimselfNotTheCandidatesBest) {
    world.addHero(9, 1).female().unattached();
    start();
    // The marriage makes hero 2 the better choice for this candidate, so the star on hero 1 cannot
    // come from judging the two against her.
    world.hero(2).wiid = 9;  // her husband cannot fail
    // The star depends on whether an officer's own field points back at himself. Hero 1 points at
    // himself and is marked; hero 2 points at hero 1 and is not. The candidate's field names hero
    // 2, and the list is expected to take no notice of it.
    world.hero(1).bestDengyongHero = &world.hero(1);
    world.hero(2).bestDengyongHero = &world.hero(1);
    world.hero(9).bestDengyongHero = &world.hero(2);
    const auto asked = screen->ask([&] { return dialogs.dengyong(world.city(1), &world.hero(9)); });
    click({"dengyong/officer"});
    EXPECT_EQ(screen->text("list/row0/cell0/label"), "Hero1");
    EXPECT_EQ(screen->text("list/row0/cell1/label"), "★");
    EXPECT_EQ(screen->text("list/row1/cell0/label"), "Hero2");
    EXPECT_EQ(screen->text("list/row1/cell1/label"), "");
    click({"list/back", "dengyong/back"});
    EXPECT_FALSE(asked.answer());
}

TEST_F(Dialogs, TheAdviserJudgesTheChanceOfARecruitWithoutHoldingUpTheChoice) {
    world.addHero(9, 1).unattached();
    // Without an adviser nobody would comment on the choice, and the checks for the speech below
    // would have nothing to find.
    world.editHero(1).adviser();
    start();
    const auto asked = screen->ask([&] { return dialogs.dengyong(world.city(1), &world.hero(9)); });
    click({"dengyong/officer", "list/row0", "list/ok"});
    EXPECT_TRUE(screen->isShown("talk")) << "he says what he thinks";
    // The form has gone on while he speaks.
    EXPECT_THAT(screen->text("dengyong/rate"), testing::EndsWith("%"));
    EXPECT_TRUE(canConfirm("dengyong"));
    // His box hides nothing by which the player decides: the title, the two officers' cards with their
    // headings, portraits and figures, what is known of the candidate, the chance, and the buttons.
    const engine::Rect box = screen->canvas().get("talk/speaker").screenRect();
    // When the form gains a figure the player decides by, its path belongs in this list; one that
    // is not listed may end up under the box unnoticed.
    for (const char* figure : {"dengyong/plaque", "dengyong/target_card", "dengyong/officer_card",
                               "dengyong/force", "dengyong/loyalty", "dengyong/home", "dengyong/time",
                               "dengyong/rate", "dengyong/back", "dengyong/ok"})
        EXPECT_TRUE(box.intersection(screen->canvas().get(figure).screenRect()).empty()) << figure;
    // The click alone does not close the box. Five seconds are let pass so that the line can
    // finish and the speaker leave.
    const auto hearOut = [&] {
        click({"talk/speaker"});
        screen->app.stepFor(5);  // the rest of the line is typed out first
        EXPECT_FALSE(screen->isShown("talk"));
    };
    hearOut();
    // Another officer brings another judgement, and he is picked again after it: choosing the same
    // one a second time makes the adviser speak once more.
    click({"dengyong/officer", "list/row1", "list/ok"});
    EXPECT_TRUE(screen->isShown("talk"));
    hearOut();
    click({"dengyong/officer", "list/row1", "list/ok"});
    ASSERT_TRUE(screen->isShown("talk"));
    // The form is confirmed with the speech still open. The box must disappear along with the
    // form, and the recruiter must be the officer picked last.
    click({"dengyong/ok"});  // while he speaks, and his word goes with the form
    ASSERT_TRUE(asked.answer());
    EXPECT_EQ(asked.answer()->recruiter, &world.hero(2));
    EXPECT_FALSE(screen->isShown("talk"));
}

TEST_F(Dialogs, TheCandidateIsShownBeforeHisBestEnvoyOffersToGo) {
    world.addHero(9, 1).unattached();
    start();
    // A null candidate opens the form with nobody chosen, so the player has to pick the target
    // first. The tests above pass hero 9 and skip this step.
    const auto asked = screen->ask([&] { return dialogs.dengyong(world.city(1), nullptr); });
    click({"dengyong/target"});
    // The name is read from the list before it closes and compared with the card, so the test does
    // not depend on which candidate comes first.
    const std::string candidate = screen->text("list/row0/cell0/label");
    click({"list/row0", "list/ok"});
    // The moment between the two updates: the target's card is already filled while the envoy's is
    // still empty, because he is entered only after he has spoken.
    ASSERT_TRUE(screen->isShown("talk")) << "the best envoy offers to go";
    EXPECT_EQ(screen->text("dengyong/target_card/name"), candidate);
    EXPECT_EQ(screen->text("dengyong/officer_card/name"), "") << "until he has spoken";
    click({"talk"});
    screen->app.stepFor(5);
    EXPECT_NE(screen->text("dengyong/officer_card/name"), "");
    // More than one speech can follow, one after another, so the box is clicked away until none is
    // left.
    while (screen->isShown("talk")) {  // and the adviser has judged the chance
        click({"talk"});
        screen->app.stepFor(5);
    }
    click({"dengyong/back"});
    EXPECT_FALSE(asked.answer());
}

// The adviser's word on a searcher is said with him already in the form, not the officer chosen before.
TEST_F(Dialogs, TheChosenSearcherIsShownBeforeTheAdviserSpeaksOfHim) {
    world.editHero(1).adviser();
    start();
    const auto asked = screen->ask([&] { return dialogs.sousuo(world.city(1)); });
    const std::string before = screen->text("sousuo/officer_card/name");
    click({"sousuo/officer"});
    const std::string chosen = screen->text("list/row1/cell0/label");
    // Without this the test could prove nothing: if the second row were the searcher already on
    // the form, his name would be there whether or not the card had been updated.
    ASSERT_NE(chosen, before);
    click({"list/row1", "list/ok"});
    ASSERT_TRUE(screen->isShown("talk")) << "the adviser speaks of the searcher";
    // Read while the adviser is still speaking; after the speech the card would be right even if
    // it were filled too late.
    EXPECT_EQ(screen->text("sousuo/officer_card/name"), chosen);
    click({"talk"});
    screen->app.stepFor(5);
    click({"sousuo/back"});
    // The search dialog answers with a pointer to the officer, so having been left shows as null
    // and not as an empty optional.
    EXPECT_EQ(asked.answer(), nullptr);
}

// A summon picks at least one and at most all of its candidates: with none to call, the counter says so.
TEST_F(Dialogs, ASummonWithNoOneToCallCountsNoneOfNone) {
    start();  // every officer of the realm is already in its one city
    const auto asked = screen->ask([&] { return dialogs.zhaohuan(world.city(1)); });
    // The picker still opens when it has nobody to offer; it must cope with an empty list and not
    // insist on its minimum of one.
    click({"zhaohuan/officers"});
    EXPECT_EQ(screen->text("list/count"), "0/0");
    EXPECT_FALSE(screen->isShown("list/row0"));
    click({"list/back", "zhaohuan/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

TEST_F(Dialogs, AMoveSaysThatItsDestinationsAreNotCheckedForAWay) {
    start();
    const auto asked = screen->ask([&] { return dialogs.yidong(world.city(1)); });
    // Declared just before the click, so the message has to come from opening the destinations and
    // not from opening the form.
    Log::Capture log;
    click({"yidong/destination"});
    EXPECT_TRUE(log.contains("need calc reachable"));
    click({"list/back", "yidong/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

TEST_F(Dialogs, TheSearchListMarksTheSearcherWithAnEyeForTalentAboveAnAblerOne) {
    // The abler officer gets 90 and the one with the skill only 60, so a star given for the higher
    // figure would land on the wrong row.
    world.editHero(1).zheng(90);
    world.editHero(2).zheng(60).skill(CONST::SKILLID::YANLI);
    start();
    const auto asked = screen->ask([&] { return dialogs.sousuo(world.city(1)); });
    click({"sousuo/officer"});
    EXPECT_EQ(screen->text("list/row0/cell1/label"), "");
    // The name is checked along with the star, since the star means something only if the second
    // row really is the officer with the skill.
    EXPECT_EQ(screen->text("list/row1/cell0/label"), "Hero2");
    EXPECT_EQ(screen->text("list/row1/cell1/label"), "★");
    click({"list/back", "sousuo/back"});
    EXPECT_EQ(asked.answer(), nullptr);
}

TEST_F(Dialogs, TheMarchOutAndTheTransportChooseInSilenceAndTheirSettersBackAsAButton) {
    start();
    // One form with the buttons that open a panel over it. Each button is paired with the path
    // that closes its panel again, so that the form is bare before the next one is clicked.
    struct Case {
        const char* form;
        std::function<bool()> open;
        std::vector<std::pair<const char*, const char*>> choices;  // a button and what closes its panel
    };
    const Case cases[] = {
        {"war",
         [&] { return !dialogs.war(draft()); },
         {{"war/officers", "list/back"},
          {"war/weapon", "bingzhuang_set/back"},
          {"war/ship", "bingzhuang_set/back"},
          {"war/soldiers", "zhanli_set/back"},
          {"war/gold", "zhanli_set/back"},
          {"war/food", "zhanli_set/back"}}},
        {"trans",
         [&] { return !dialogs.trans(draft()); },
         {{"trans/officers", "list/back"},
          {"trans/goods", "wuzi_set/back"},
          {"trans/soldiers", "zhanli_set/back"}}},
    };
    for (const Case& each : cases) {
        const auto asked = screen->ask(each.open);
        for (const auto& [choice, closer] : each.choices) {
            // Cleared before the opening click and again before the closing one: the first must be
            // silent, while the second may sound, depending on the panel.
            ports::transcript().clear();
            click({choice});
            EXPECT_EQ(ports::transcript().count("PlayEF"), 0) << choice;
            ports::transcript().clear();
            click({closer});
            const std::string_view setter = closer;
            // Just the strength and the goods setter are held to one button sound on back. What
            // the officers' list and the weapon grid play when they close is not checked here.
            if (setter.starts_with("zhanli_set") || setter.starts_with("wuzi_set")) {
                const std::vector<ports::Shown> played = ports::transcript().all("PlayEF");
                ASSERT_EQ(played.size(), 1u) << closer;
                EXPECT_EQ(played.front().value, static_cast<int>(EFFECT::BTN)) << closer;
            }
        }
        ports::transcript().clear();
        screen->click(strFormat("{0}/back", each.form));
        ASSERT_TRUE(asked.answer()) << each.form;
        EXPECT_EQ(ports::transcript().count("PlayEF"), 0) << each.form;
    }
    // Confirming has to be as silent as backing out, which the loop above has already checked. A
    // form that gave no answer would also be silent, so the answer is checked first.
    const auto marched = screen->ask([&] { return dialogs.war(draft()); });
    click({"war/officers", "list/row0", "list/ok"});
    ports::transcript().clear();
    click({"war/ok"});
    ASSERT_TRUE(marched.answer().has_value());
    EXPECT_EQ(ports::transcript().count("PlayEF"), 0);
}

TEST_F(Dialogs, ATransportCarriesOneEngineOfAKind) {
    // More than one of each kind is in store, so that the single engine carried in the end is the
    // rule at work and not a shortage.
    world.editBuilding(1).stock(WEAPON::CHONGCHE, 3).stock(WEAPON::TOUSHI, 2);
    start();
    const auto asked = screen->ask([&] { return dialogs.trans(draft()); });
    EXPECT_EQ(screen->text("trans/cargo/weapon6"),
              strFormat("{0} 0", Datacenter::getWeaponInfo(WEAPON::CHONGCHE)->Name()))
        << "named while none is loaded";
    click({"trans/officers", "list/row0", "list/ok", "trans/goods"});
    // Asks for 3, yet the form names 1 and the cargo holds 1: the surplus is dropped on the way
    // and not refused.
    screen->canvas().get<engine::Slider>("wuzi_set/weapon6/slider").setValue(3);
    screen->canvas().get<engine::Slider>("wuzi_set/weapon8/slider").setValue(1);
    screen->snapshot("wuzi_set");
    click({"wuzi_set/ok"});
    EXPECT_EQ(screen->text("trans/cargo/weapon6"),
              strFormat("{0} 1", Datacenter::getWeaponInfo(WEAPON::CHONGCHE)->Name()));
    EXPECT_EQ(screen->canvas().find("trans/cargo/weapon8"), nullptr) << "a catapult travels unnamed";
    // The number of entries is fixed as well, so the loaded catapult cannot show up under another
    // path without being noticed.
    EXPECT_EQ(screen->canvas().get("trans/cargo").children().size(), 7u);
    click({"trans/ok"});
    EXPECT_EQ(asked.answer()->cargo.at(WEAPON::CHONGCHE), 1);
    EXPECT_EQ(asked.answer()->cargo.at(WEAPON::TOUSHI), 1);
    // Nothing in the clicks touched the food; it is what the draft already carried.
    EXPECT_EQ(asked.answer()->food, 5000);
}

TEST_F(Dialogs, TheStrengthSetterSoundsOnceForEachMoveOfASliderAndTheGoodsSetterNotForItsKeypad) {
    world.editBuilding(1).stock(WEAPON::QIANG, 2000);
    start();
    const auto asked = screen->ask([&] { return dialogs.trans(draft()); });
    // Counts the sounds of one action. The frame is inside the count, so that a sound played on
    // the next step and not at the click itself is not missed.
    const auto sounds = [&](const std::function<void()>& act) {
        ports::transcript().clear();
        act();
        screen->app.step();
        return ports::transcript().count("PlayEF");
    };
    click({"trans/officers", "list/row0", "list/ok", "trans/soldiers"});
    auto& soldiers = screen->canvas().get<engine::Slider>("zhanli_set/soldiers/slider");
    // The drag runs from nine tenths of the slider to two tenths and changes the value on its way,
    // but the whole movement must sound once.
    EXPECT_EQ(sounds([&] { engine::driver::drag(soldiers, {0.9f, 0.5f}, {0.2f, 0.5f}); }), 1);
    EXPECT_EQ(sounds([&] { screen->click("zhanli_set/food/number"); }), 1) << "the keypad's button";
    click({"calc/back", "zhanli_set/ok", "trans/goods"});
    // The same two actions as in the strength setter, with the opposite result: neither the
    // keypad's button nor the slider makes a sound in the goods setter.
    EXPECT_EQ(sounds([&] { screen->click("wuzi_set/weapon2/number"); }), 0);
    click({"calc/back"});
    EXPECT_EQ(sounds([&] {
                  engine::driver::drag(screen->canvas().get<engine::Slider>("wuzi_set/weapon2/slider"),
                                       {0.9f, 0.5f}, {0.2f, 0.5f});
              }),
              0);
    click({"wuzi_set/back", "trans/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

TEST_F(Dialogs, ResearchIsChosenInTheTreeAndAnotherPageForgetsTheChoice) {
    // Gives the force points enough to start the first technology. The second stays out of reach
    // in spite of them, and both are needed below.
    world.editForce(1).points(5000);
    start();
    const auto asked = screen->ask([&] { return dialogs.tech(world.city(1)); });
    // A technology that cannot be started still shows its cost when clicked, but does not let the
    // tree be confirmed.
    click({"tech/technology", "tech_set/tech2"});
    EXPECT_FALSE(canConfirm("tech_set"));
    EXPECT_NE(screen->text("tech_set/gold"), "");
    // Clicking the page already open is not without effect: it empties the texts of a technology
    // that was merely looked at.
    click({"tech_set/page0"});  // the page shown: one that cannot be started is forgotten
    EXPECT_EQ(screen->text("tech_set/gold"), "");
    // Turning to another page drops even a choice that could have been confirmed.
    click({"tech_set/tech1", "tech_set/page1"});
    EXPECT_FALSE(canConfirm("tech_set"));
    // Back on the first page the choice has to be made anew. The last click on the page already
    // shown must then leave it standing, in contrast to the one above.
    click({"tech_set/page0", "tech_set/tech1", "tech_set/page0"});  // and one that can is kept
    EXPECT_TRUE(canConfirm("tech_set"));
    screen->snapshot("tech_set");
    click({"tech_set/ok", "tech/ok"});
    EXPECT_EQ(asked.answer()->tech, CONST::TECHID::QIANG_L1);
}

TEST_F(Dialogs, OnlyATechnologyThatCanBeStartedGlowsAsChosen) {
    world.editForce(1).points(5000);
    start();
    const auto asked = screen->ask([&] { return dialogs.tech(world.city(1)); });
    click({"tech/technology", "tech_set/tech2"});  // beyond reach: its texts show, but it is not chosen
    // Time is let pass before the colour is read, since a glow that had just begun would still
    // look white.
    screen->app.stepFor(1);
    const auto& out = screen->canvas().get<engine::Button>("tech_set/tech2");
    EXPECT_EQ(out.look().name(), "button_paper");
    EXPECT_EQ(out.color(), engine::kWhite);
    EXPECT_NE(screen->text("tech_set/gold"), "");

    click({"tech_set/tech1"});
    const auto& chosen = screen->canvas().get<engine::Button>("tech_set/tech1");
    EXPECT_EQ(chosen.look().name(), "button");
    // From white to yellow in a second and back in the next: a second apart, the two mixes add up to one.
    screen->app.stepFor(0.3f);
    const engine::Color first = chosen.color();
    screen->app.stepFor(1);
    const engine::Color second = chosen.color();
    EXPECT_NEAR(first.g + second.g, 1 + 235.f / 255, 0.02f);
    EXPECT_NEAR(first.b + second.b, 1 + 4.f / 255, 0.02f);
    // Each starts at the far end of its range, so that the first frame already replaces it.
    float bluest = 0, yellowest = 1;
    // The sum above would also hold for a colour standing still halfway, so the whole swing is
    // watched as well. Blue is the channel to look at: it runs from 1 down to 4/255, while green
    // moves by only 20/255. The frames must cover a full two-second swing, which 130 do at sixty a
    // second.
    for (int frame = 0; frame < 130; ++frame) {
        screen->app.step();
        bluest = std::max(bluest, chosen.color().b);
        yellowest = std::min(yellowest, chosen.color().b);
    }
    EXPECT_GT(bluest, 0.95f);
    EXPECT_LT(yellowest, 0.05f);
    click({"tech_set/back", "tech/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

TEST_F(Dialogs, ACaptiveMeetsOneOfTheFatesOnOffer) {
    start();
    // Leaves a place's card open on purpose; the question about the captive has to put it away.
    panel<ui_cityinfoDetail>().Show(world.city(1));  // the card of the last tap, of another place
    // Only the fates switched on in the request can be clicked. Employing him is not among them,
    // so its button is there but disabled.
    const auto fate = screen->ask([&] {
        return askCaptiveFate({.destHero = &world.hero(4), .releaseEnable = true, .killEnable = true});
    });
    screen->snapshot("zhanfu");
    EXPECT_FALSE(screen->canvas().find("zhanfu/employ")->enabled());
    EXPECT_FALSE(screen->isShown("citydetail")) << "the card would show around the form";
    click({"zhanfu/execute"});
    EXPECT_EQ(fate.answer(), ZHANFU_RS::KILL);
}

TEST_F(Dialogs, ACaptivesFateIsChosenInSilence) {
    start();
    // The flags decide which buttons work: fuluEnable is the one behind zhanfu/keep, and choosing
    // it answers FULU.
    const auto fate = screen->ask(
        [&] { return askCaptiveFate({.destHero = &world.hero(4), .killEnable = true, .fuluEnable = true}); });
    // Cleared once the form is up. After the details it is cleared again, so what their list plays
    // on closing does not count against the form.
    ports::transcript().clear();
    click({"zhanfu/detail"});
    EXPECT_EQ(ports::transcript().count("PlayEF"), 0);
    click({"list/back"});
    ports::transcript().clear();
    click({"zhanfu/keep"});
    EXPECT_EQ(fate.answer(), ZHANFU_RS::FULU);
    EXPECT_EQ(ports::transcript().count("PlayEF"), 0);
}

TEST_F(Dialogs, ACaptivesFatesStandDownTheHeightOfHisCardAndDetails) {
    start();
    const auto fate = screen->ask([&] {
        return askCaptiveFate({.destHero = &world.hero(4), .releaseEnable = true, .killEnable = true});
    });
    screen->app.step();
    const engine::Rect captive = screen->canvas().get("zhanfu/left").screenRect();
    const engine::Rect first = screen->canvas().get("zhanfu/employ").screenRect();
    const engine::Rect last = screen->canvas().get("zhanfu/execute").screenRect();
    const engine::Rect details = screen->canvas().get("zhanfu/detail").screenRect();
    // First and last button are compared with the upper edge of the card and the lower edge of the
    // details, so the column has to fill the same height as what stands beside it.
    EXPECT_NEAR(first.top(), captive.top(), 4.0f);  // y grows upward
    EXPECT_NEAR(last.y, details.y, 4.0f) << "room is left below the fates";
    // Below zero means that no distance has been measured yet; the first pass through the loop
    // only records one.
    float gap = -1;
    const char* const order[] = {"zhanfu/employ", "zhanfu/keep", "zhanfu/release", "zhanfu/execute"};
    // Goes down the column in pairs. The distance is the lower edge of the upper button less the
    // upper edge of the next, so 300 and 290 give 10, and each pair must match the one before to
    // within one unit.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        const float between = screen->canvas().get(order[i - 1]).screenRect().y -
                              screen->canvas().get(order[i]).screenRect().top();
        if (gap >= 0) {
            EXPECT_NEAR(between, gap, 1.0f) << order[i];
        }
        gap = between;
    }
    // Equal distances could also be equal overlaps, which this rules out.
    EXPECT_GT(gap, 0.0f);
    screen->click("zhanfu/release");
    EXPECT_EQ(fate.answer(), ZHANFU_RS::RELEASE);
}

TEST_F(Dialogs, AnAdviserIsChosenInSilence) {
    start();
    const HeroList candidates = world.heroes({2});
    // Counts the sounds of the given clicks alone, with whatever came before cleared away.
    const auto played = [&](std::initializer_list<const char*> paths) {
        ports::transcript().clear();
        click(paths);
        return ports::transcript().count("PlayEF");
    };
    const auto chosen = screen->ask([&] { return dialogs.setAdviser(world.city(1), candidates); });
    EXPECT_EQ(played({"adviser/officer"}), 0);
    // Goes through click() and not played(): the list is a panel of its own, and its sounds are
    // not under test here.
    click({"list/row0", "list/ok"});
    EXPECT_EQ(played({"adviser/ok"}), 0);
    EXPECT_EQ(chosen.answer(), &world.hero(2));

    // The form is opened a second time because the first ended with ok, and back has to be silent
    // too. Its answer is then a null pointer.
    const auto dropped = screen->ask([&] { return dialogs.setAdviser(world.city(1), candidates); });
    EXPECT_EQ(played({"adviser/back"}), 0);
    EXPECT_EQ(dropped.answer(), nullptr);
}

TEST_F(Dialogs, AMarriageWhosePickerWasLeftByBackWaitsForAnotherPick) {
    // The wife has to come from somewhere: hero 9 is the woman added for it, and the answer below
    // is checked against her.
    world.addHero(9, 1).female();
    start();
    const auto asked = screen->ask([&] { return dialogs.jieyin(world.force(1)); });
    click({"jieyin/husband", "list/row0", "list/ok", "jieyin/wife", "list/row0", "list/ok"});
    EXPECT_TRUE(canConfirm("jieyin"));
    // Leaves the second picker without choosing. The wife chosen before is not asked for again,
    // yet ok goes dark until some picker is confirmed.
    click({"jieyin/wife", "list/back"});
    EXPECT_FALSE(canConfirm("jieyin")) << "both are chosen, but the last pick was not made";
    // Picking the husband again is enough to free ok, though it was the wife's picker that had
    // been left.
    click({"jieyin/husband", "list/row0", "list/ok"});
    EXPECT_TRUE(canConfirm("jieyin"));
    click({"jieyin/ok"});
    ASSERT_TRUE(asked.answer());
    EXPECT_EQ(asked.answer()->wife, &world.hero(9));
}

TEST_F(Dialogs, AppointingAndDismissingFollowTheClickedPostAndNotTheAutomaticFilling) {
    start();
    DataGroup& force = world.force(1);
    // The rank and the officers' figures are raised so that the automatic filling finds posts to
    // give. Whether it did is checked before the form is opened.
    force.jueweiid = CONST::JUEWEI{4};
    for (const int id : {1, 2}) {
        world.hero(id).exp = 60000;
        world.hero(id).heroinfo->wu = 95;
    }
    const auto filled = DataHelper::calcAutoGuanzhi(force);
    // Looks for a post that the filling would give to someone, that the force may fill at its
    // rank, and that nobody holds now. valueOr() gives null for a post without an entry, so a
    // missing entry counts as vacant.
    const auto post = std::ranges::find_if(filled, [&](const auto& entry) {
        return entry.second && force.isGuanzhiAvalid(entry.first) && !force.m_guanzhimap.valueOr(entry.first);
    });
    ASSERT_NE(post, filled.end()) << "a vacant post that the automatic filling fills";
    const auto asked = screen->ask([&] { return dialogs.guanzhi(force); });
    // The row's path ends in the number of the post, so post 3 would be guanzhi/post3. It is kept
    // in a string because click() takes C strings and the row is clicked twice.
    const std::string row = strFormat("guanzhi/post{0}", toInt(post->first));
    const auto enabled = [&](const char* path) { return screen->canvas().get(path).enabled(); };
    // Reads the pair as appoint, then dismiss. No step below expects both to be enabled, and
    // before a post is clicked neither is.
    const auto buttons = [&] { return std::pair(enabled("guanzhi/appoint"), enabled("guanzhi/dismiss")); };
    EXPECT_EQ(buttons(), std::pair(false, false));
    click({row.c_str()});
    EXPECT_EQ(buttons(), std::pair(true, false));
    click({"guanzhi/auto"});
    EXPECT_EQ(buttons(), std::pair(true, false)) << "the filled post may still be given to another";
    // The automatic filling is cleared and the row clicked again, so that the appointment by hand
    // starts from a post without a holder.
    click({"guanzhi/clear", row.c_str()});
    EXPECT_EQ(buttons(), std::pair(true, false));
    // Only an appointment made by hand turns the pair round: the post can now be dismissed and no
    // longer appointed.
    click({"guanzhi/appoint", "list/row0", "list/ok"});
    EXPECT_EQ(buttons(), std::pair(false, true));
    // Clearing the posts leaves the buttons as the click had set them; resetting, by contrast,
    // switches both off, as if no post had been clicked.
    click({"guanzhi/clear"});
    EXPECT_EQ(buttons(), std::pair(false, true));
    click({"guanzhi/reset"});
    EXPECT_EQ(buttons(), std::pair(false, false));
    click({"guanzhi/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

TEST_F(Dialogs, OneClosedByForceInTheMiddleOfAChoiceGivesNoAnswer) {
    start();
    const auto asked = screen->ask([&] { return dialogs.xuncha(world.city(1)); });
    // Leaves a list open above the form, so that the dialog is waiting on its inner panel when
    // everything is closed.
    click({"xuncha/officers"});
    resRef::Inst().closeDynUI();
    // The dialog learns of the closing while the app runs, so a frame has to pass before its
    // answer is read.
    screen->app.step();
    EXPECT_EQ(asked.answer(), std::nullopt);

    screen->ask([&] { return dialogs.war(draft()); });
    click({"war/soldiers"});
    // The second way to be cut off: the whole screen is loaded anew with a setter open. No answer
    // is read here; what counts is that no waiting task is left behind.
    screen->reload();
    EXPECT_EQ(tasks::taskCount(), 0);
}

TEST_F(Dialogs, TheForcesOwnLegionShowsTheLeaderItHas) {
    // Makes hero 2 the tempting choice. The card has to show the leader stored in the legion and
    // not one picked afresh by ability or office.
    world.editHero(2).tong(99).office(CONST::GUANZHI{1});  // whom the legion's cities would choose
    start();
    const DataSubGroup& own = world.legion(1);
    // Checks the starting point: if the legion were not led by hero 1, the card below would say
    // nothing about the rule.
    ASSERT_EQ(own.leader, &world.hero(1));
    screen->ask([&] { return dialogs.juntuan(world.legion(1)); });
    EXPECT_EQ(screen->text("juntuan/leader_card/name"), world.hero(1).Name());
    // Opening the form is not a change, so there is nothing to confirm.
    EXPECT_FALSE(canConfirm("juntuan"));
}

TEST_F(Dialogs, ALegionThatExchangesACityForAnotherHasNotChanged) {
    // City 3 belongs to the second legion of force 1 from the start, while city 4 is added to the
    // force without being handed to it. These are the two that get exchanged.
    world.addCity(3, {10, 8}, 1).owner(1, 2);
    world.addHero(5, 3);
    world.addCity(4, {12, 8}, 1);
    world.addHero(6, 4);
    start();
    ASSERT_EQ(world.legion(1, 2).citys.size(), 1u);
    const auto asked = screen->ask([&] { return dialogs.juntuan(world.legion(1, 2)); });
    EXPECT_EQ(screen->text("juntuan/target"), "") << "a policy without a target names none";
    click({"juntuan/cities"});
    ASSERT_EQ(screen->text("list/row0/cell0/label"), world.city(3).Name());
    // The legion's own city is already ticked, so the first click takes it out and the second puts
    // the other in. One city before and one after: the count stays at 1, and the form sees no
    // change.
    click({"list/row0", "list/row1", "list/ok"});
    EXPECT_EQ(screen->text("juntuan/cities"), "1");
    EXPECT_FALSE(canConfirm("juntuan"));
    // The new policy is a change, but this one needs a target. Only when the force is named as
    // well does ok come on, and the exchange of cities then goes through with it.
    click({"juntuan/policy", "list/row1", "list/ok"});
    EXPECT_EQ(screen->text("juntuan/target"), "");
    EXPECT_FALSE(canConfirm("juntuan")) << "an attack on a force needs the force";
    click({"juntuan/target", "list/row0", "list/ok"});
    EXPECT_EQ(screen->text("juntuan/target"), world.force(2).Name());
    EXPECT_TRUE(canConfirm("juntuan"));
    click({"juntuan/ok"});
    ASSERT_TRUE(asked.answer());
    EXPECT_THAT(asked.answer()->citys, ElementsAre(&world.city(4)));
}

// Whatever a scenario lets fit the tile, an army picks among the military works alone.
TEST_F(Dialogs, AnArmyCannotChooseACityThatFitsTheTile) {
    world.addArmy(1, {14, 10}, {2}).gold(700);
    start();
    const std::vector<const SheshiInfo*> kinds = DataHelper::getSupportJunshiSheshiList();
    // The list of fitting kinds holds a city and nothing else, and the military works passed
    // beside it do not include one, so the two lists have nothing in common.
    const std::vector<const SheshiInfo*> fitting = {Datacenter::getSheshiInfo(CONST::SHESHITYPE::CITY)};
    ASSERT_NE(fitting.front(), nullptr);
    auto asked = screen->ask([&] { return dialogs.shezhi(world.army(1), fitting, kinds); });
    EXPECT_FALSE(screen->shows(fitting.front()->Name()));
    // Cards are numbered from zero, so with five kinds the last is card4; a card5 would be the
    // city slipped in after them.
    EXPECT_EQ(screen->canvas().find("shezhi/card" + std::to_string(kinds.size())), nullptr);
    // The card can be clicked, but its kind does not fit the tile, and so it cannot be confirmed.
    click({"shezhi/card0"});
    EXPECT_FALSE(canConfirm("shezhi"));
    click({"shezhi/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
}

TEST_F(Dialogs, TheFacilityGridsChooseInSilenceAndFieldWorksShowTheArmysGoldBeforeAChoice) {
    world.addArmy(1, {14, 10}, {2}).gold(700);
    start();
    DataArmy& army = world.army(1);
    const std::vector<const SheshiInfo*> kinds = DataHelper::getSupportJunshiSheshiList();
    ASSERT_FALSE(kinds.empty());
    // Both lists are the same here, so every kind fits. The variable is not const because the form
    // is opened a second time below.
    auto asked = screen->ask([&] { return dialogs.shezhi(army, kinds, kinds); });
    // The army's gold is shown from the start, with a cost of 0 as long as no card is chosen.
    EXPECT_EQ(screen->text("shezhi/fact0"), "0/700");
    EXPECT_FALSE(canConfirm("shezhi"));
    ports::transcript().clear();
    click({"shezhi/back"});
    EXPECT_EQ(asked.answer(), std::nullopt);
    EXPECT_EQ(ports::transcript().count("PlayEF"), 0);

    asked = screen->ask([&] { return dialogs.shezhi(army, kinds, kinds); });
    click({"shezhi/card0"});
    EXPECT_THAT(screen->text("shezhi/fact0"), testing::EndsWith("/700"));
    ports::transcript().clear();
    click({"shezhi/ok"});
    EXPECT_EQ(asked.answer(), kinds.front()->id);
    EXPECT_EQ(ports::transcript().count("PlayEF"), 0);

    // The grid of the development order has to be left in silence too, as opposed to the weapon
    // grid checked last.
    const auto developed = screen->ask([&] { return dialogs.kaifa(world.city(1)); });
    click({"kaifa/facility"});
    ports::transcript().clear();
    click({"select_sheshi/back"});
    EXPECT_EQ(ports::transcript().count("PlayEF"), 0);
    click({"kaifa/back"});
    EXPECT_EQ(developed.answer(), std::nullopt);

    const auto made = screen->ask([&] { return dialogs.bingzhuang(world.city(1), WEAPON::JIAN); });
    click({"bingzhuang/weapon"});
    ports::transcript().clear();
    click({"bingzhuang_set/back"});  // the weapons' grid keeps its sounds
    EXPECT_EQ(ports::transcript().count("PlayEF"), 1);
    click({"bingzhuang/back"});
    EXPECT_EQ(made.answer(), std::nullopt);
}

TEST_F(Dialogs, TheDevelopOrdersSwitchForAnyFreePlotKeepsItsPlaceFromOneOrderToTheNext) {
    start();
    DataCity& city = world.city(1);
    city.gold = 5000;
    // Places one order and gives back two things: how the switch stood when the form opened, and
    // what the order carried. The answer is tested before it is read, so a form without one fails
    // the expectation and does not read an empty optional.
    const auto order = [&](std::initializer_list<const char*> clicks) {
        const auto asked = screen->ask([&] { return dialogs.kaifa(city); });
        const std::string shown = screen->canvas().find("kaifa/any_plot")->describe();
        click(clicks);
        click({"kaifa/ok"});
        EXPECT_TRUE(asked.answer().has_value());
        return std::pair{shown, asked.answer().has_value() && asked.answer()->autoselectdev};
    };
    // The four calls build on each other and cannot be reordered. The first switches on, the
    // second finds it on and leaves it, the third switches off, and the fourth finds it off, so
    // the place of the switch outlives the form.
    EXPECT_EQ(order({"kaifa/any_plot"}), std::pair(std::string("off"), true));
    EXPECT_EQ(order({}), std::pair(std::string("on"), true));
    EXPECT_EQ(order({"kaifa/any_plot"}), std::pair(std::string("on"), false));
    EXPECT_EQ(order({}), std::pair(std::string("off"), false));
}

TEST_F(Dialogs, FieldWorksTakeTheDaysThatTheirCardShows) {
    world.addArmy(1, {14, 10}, {2}).gold(5000);
    start();
    DataArmy& army = world.army(1);
    // Fills the list of sites where the army can build. Without it pre_shezhi would have no entry
    // to take a tile and a kind from.
    ArmyCmd::fillTargetLists(army);
    ASSERT_FALSE(army.pre_shezhi.empty());
    // A copy, not a reference, because the site is still needed after the command has run and the
    // army's lists may have changed by then.
    const GridXY site = army.pre_shezhi.front().pos;
    // The command asks for a tile before it shows its cards; the answer is laid ready beforehand
    // so that it need not be clicked on the map.
    ports::commandAnswers().tile = {site};
    const auto built = screen->ask([&] { return ArmyCmd::cmdShezhi(army); });
    const std::vector<const SheshiInfo*> kinds = DataHelper::getSupportJunshiSheshiList();
    // The cards stand in the order of the military works, so the position of the kind in that list
    // is the number of its card.
    const int card =
        indexOf(kinds, Datacenter::getSheshiInfo(army.pre_shezhi.front().associateTypes.front()));
    screen->click("shezhi/card" + std::to_string(card));
    // stoi() stops at the first character that is not a digit, so only the cost before the slash
    // is read.
    const int cost = std::stoi(screen->text("shezhi/fact0"));  // "500/5000"
    // Read now, because the card with the promised days is gone once the order is confirmed.
    const std::string promised = screen->text("shezhi/fact1");
    screen->snapshot("shezhi");
    click({"shezhi/ok"});
    screen->app.step();
    ASSERT_TRUE(built.answer());
    EXPECT_EQ(army.gold, 5000 - cost);

    DataSheshi& works =
        *Datacenter::getSheshis([&](const DataSheshi& each) { return each.xy == site; }).front();
    // Starts at 1 and not at 0 for the turn already worked. If two more passes finish the
    // building, that makes 3 turns, and the card must have said "30d". The limit of 20 keeps the
    // loop from running on if the work does not progress.
    int turns = 1;  // the army set to work at once
    for (; !works.comp && turns < 20; ++turns) BattleHelper::doXiubu(army, works);  // as it does each turn
    EXPECT_EQ(promised, strFormat("{0}d", turns * 10));
}

TEST_F(Dialogs, FoodBeyondTheGranaryCannotBeBought) {
    start();
    DataCity& city = world.city(1);
    city.shijia = 5;
    // Leaves room for only 100 more, so a trade that brings in more than that has to stop at the
    // granary's limit.
    city.food = city.MaxFood() - 100;
    EXPECT_EQ(Candidates::mostFoodAfterTrade(city, 1), city.MaxFood());
}

TEST_F(Dialogs, KinAndEldersAreNotOfferedAsYoungerBrothers) {
    // Each added officer fails for a reason of his own: hero 5 is the son of hero 2, hero 6 was
    // born a year earlier, and hero 7 is a woman. Only hero 1 is left to be offered.
    world.addHero(5, 1).father(2);
    world.addHero(6, 1).info([](HeroInfo& info) { --info.byear; });
    world.addHero(7, 1).female();
    start();
    EXPECT_THAT(Candidates::youngerBrothers(world.hero(2), nullptr), ElementsAre(&world.hero(1)));
}

}  // namespace
