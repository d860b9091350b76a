/*
 * Drives the commands of a building's menu from entry to outcome, with queued answers standing in
 * for the player. The tests add what they need to the world, call world.start(), queue replies for
 * tiles, lists and dialogs, and then issue a command, which returns true only if it was carried
 * out. They judge the result by legion points, city gold, hero and army state, the transcript of
 * what was shown, and the saved text of the whole game. The menu itself is also read directly, to
 * see which entries are open at a given price or for a given owner.
 */
#include "base/random.h"
#include "commands/building/menu.h"
#include "commands_fixture.h"
#include "ports/tutorial.h"
#include "rules/effects/hero_moves.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

using namespace CONST;
using namespace press;
using BuildingCmd::getBuildingMenu;

namespace {

// A city in which every command can be given.
class BuildingCommands : public Commands {
protected:
    // Builds on the two realms of the base fixture. The tests lean on these figures: 1000 points
    // become the force's sp, city 1 stocks 4000 QIANG, item 1 is held by hero 2, and force 3 is
    // allied with force 1 so that there is an alliance to break.
    BuildingCommands() {
        world.editForce(1).points(1000);
        world.editHero(5).loyalty(80);
        world.editBuilding(1).stock(WEAPON::QIANG, 4000).with([](DataBuilding& city) {
            city.asCity()->bingyi = 9000;
            city.asCity()->shangrenmask = 0xFFF;
        });
        world.addFacility(SHESHITYPE::BINGSHEL1, {4, 11}, 1);
        world.addFacility(SHESHITYPE::DUANYECHANGL1, {5, 11}, 1);
        world.addItem(1).heldBy(2);
        world.addCity(3, {5, 22}, 1);
        world.addHero(6, 3);
        world.addCity(4, {24, 22}, 2);
        world.addForce(3);
        world.addCity(5, {15, 25}, 3);
        world.addHero(7, 5);
        world.setRelation(1, 3, 80, RELATIONSTATE::ALLIED);
    }

    // Builds the menu afresh on each call, so changes made to the city or its legion just before
    // are seen. Only the flag of the entry itself counts, not that of the group above it.
    bool possible(const Press& entry) { return at(getBuildingMenu(world.city(1)), entry).interactable; }
    // These are the legion's mp, which commands use up. They are separate from the force's sp,
    // which a search raises and the court's ceremonies spend.
    int points() { return world.legion(1).mp; }

    // Takes heroes 1 and 2 and leaves hero 5 behind. The odd 3333 makes the remainders easy to
    // recognise: 10000 soldiers become 6667, and 4000 QIANG become 667.
    ArmyChoice spearmen() {
        return {.herolist = world.heroes({1, 2}),
                .soldier = 3333,
                .gold = 100,
                .food = 7000,
                .wp_l = WEAPON::QIANG};
    }
};

// The least a city must have for an entry to be open, which need not be what the command finally
// charges. For example, kAskAid opens at 1000 gold, yet the case below that carries it out takes
// none.
struct Price {
    Press entry;
    int points;
    int gold = 0;
    // False for entries that stay open although heroes 1, 2 and 5 have all acted.
    bool needsHero = true;
};

// Also supplies the entries for the test of backing out, so a row added here is tried there too.
// For kReward the row is the price of a single hero.
const std::vector<Price> kPrices = {
    {kDevelop, 20},
    {kConscript, 20, 300},
    {kProduce, 20},
    {kPatrol, 20, 100},
    {kTrade, 20},
    {kResearch, 0, 1000, false},
    {kDrill, 20},
    {kMarch, 10},
    {kTransport, 10},
    {kMove, 20},
    {kSummon, 20, 0, false},
    {kSearch, 20},
    {kRecruit, 20},
    {kReward, 5, 100, false},
    {kGift, 30, 1000},
    {kAlly, 30},
    {kBreakAlliance, 30, 0, false},
    {kCeaseFire, 30},
    {kAskAid, 30, 1000},
    {kRivalry, 30},
    {kRevolt, 30},
    {kRumour, 30},
};

// Probes both sides of each threshold. kConscript must be open at 20 points and 300 gold, but
// closed at 19 points, at 299 gold, or with its heroes spent.
TEST_F(BuildingCommands, EntriesOpenExactlyAtTheirPrice) {
    world.start();
    for (const Price& price : kPrices) {
        SCOPED_TRACE(testing::PrintToString(price.entry));
        // Sets points, gold and heroes together on each call, so no probe inherits anything from
        // the one before.
        const auto possibleWith = [&](int mp, int gold, bool heroesFree) {
            world.legion(1).mp = mp;
            world.city(1).gold = gold;
            LogicHelper::setHeroActed(world.heroes({1, 2, 5}), !heroesFree);
            return possible(price.entry);
        };
        EXPECT_TRUE(possibleWith(price.points, price.gold, true));
        // A price of zero cannot be undercut. The maximum keeps the probe at 0, the same as the
        // first one, and the entry is then expected to stay open.
        EXPECT_EQ(possibleWith(std::max(price.points - 1, 0), price.gold, true), price.points == 0);
        EXPECT_EQ(possibleWith(price.points, std::max(price.gold - 1, 0), true), price.gold == 0);
        EXPECT_EQ(possibleWith(price.points, price.gold, false), !price.needsHero);
    }
}

TEST_F(BuildingCommands, AnEnemyAtTheWallsStopsBuildingAndTravel) {
    // Hero 4 of force 2 stands two columns from city 1 at (5, 8). Marching out remains possible,
    // so the garrison can still respond.
    world.addArmy(1, {7, 8}, {4});
    world.start();
    for (const Press& entry : {kDevelop, kMove, kSummon, kRecruit}) EXPECT_FALSE(possible(entry));
    EXPECT_TRUE(possible(kMarch));
}

TEST_F(BuildingCommands, GatesAndOtherLegionsShowLess) {
    world.addGate(6, {12, 3}, 1);
    // City 3 and its officer pass to legion 2 of force 1 together. The player's force still owns
    // the city, but not through legion 1.
    world.editBuilding(3).owner(1, 2);
    world.editHero(6).serves(1, 2);
    world.start();
    // Draws one letter for each top-level entry: '-' is inactive, 'g' is shown but cannot be
    // pressed, and 'x' can be pressed. Thus "-gxxgxx" hides the first group and greys the second
    // and fifth.
    const auto shownOf = [&](int id) {
        std::string flags;
        for (const auto& entry : getBuildingMenu(world.building(id)))
            flags += !entry.active ? '-' : entry.interactable ? 'x' : 'g';
        return flags;
    };
    EXPECT_EQ(shownOf(1), "xxxxgxx");
    EXPECT_EQ(shownOf(6), "-gxxgxx");
    EXPECT_EQ(shownOf(3), "-----xx");

    // Plugged in only after the flags above were read, since it edits menus from the moment it
    // exists. It forces kPatrol open at the gate, and the command must still be refused before a
    // dialog appears, so an edited menu does not override the command's own check.
    MenuScript script;
    script.edit = [](Menu& menu) { menu[0].active = menu[0].l2[4].interactable = true; };
    EXPECT_FALSE(command(kPatrol, world.heroes({2}), 6));
    EXPECT_THAT(shown("dialog"), IsEmpty());
}

// Compares the saved text of the game before and after, which catches a change to any saved field,
// not just to points or gold. The first round leaves at the first window, the second round one
// step later.
TEST_F(BuildingCommands, BackingOutOfAnyCommandLeavesTheGameAsItWas) {
    world.start();
    MenuScript script;
    script.edit = [](Menu& menu) { menu[BuildingCmd::JILUE].interactable = true; };
    const std::string before = saved();

    // Commands without a row in kPrices are listed by hand. The last one, {6}, is a top-level
    // entry with no second level.
    std::vector<Press> entries = {kTreasure, kLegions, kAdviser, kOffices, kBrothers, kMarriage, kExile, {6}};
    for (const Price& price : kPrices) entries.push_back(price.entry);
    for (const Press& entry : entries) {
        SCOPED_TRACE(testing::PrintToString(entry));
        // Cleared so that the count below covers this command alone: exactly one dialog or list
        // may open before the command gives up.
        ports::transcript().clear();
        EXPECT_FALSE(command(entry));
        EXPECT_EQ(shown("dialog").size() + shown("pickFromList").size(), 1u);
        EXPECT_EQ(saved(), before);
    }

    // And from the second step.
    EXPECT_FALSE(command(kDevelop, KaifaRs{SHESHITYPE::SHICHANGL1, world.heroes({2})}));
    // The first two answers belong to kTreasure, which picks row 0 and then closes the second
    // list. The third picks a legion slot for kLegions, whose dialog then gets an empty answer.
    ports::answers().pickFromList = {std::vector{0}, std::nullopt, std::vector{3}};
    EXPECT_FALSE(command(kTreasure));
    EXPECT_FALSE(command(kLegions));
    EXPECT_EQ(saved(), before);
}

// The army gets as far as choosing its tile, but its own menu is then cancelled. Soldiers, stock
// and heroes must all be back in the city, for a march as well as a transport.
TEST_F(BuildingCommands, AnArmyThatNeverLeftChangesNothing) {
    world.start();
    const std::string before = saved();
    ArmyChoice convoy = spearmen();
    convoy.wp_l = WEAPON::JIAN;
    convoy.cargo.set(WEAPON::QIANG, 1234);

    for (const auto& [entry, choice] : {std::pair{kMarch, spearmen()}, {kTransport, convoy}}) {
        ports::transcript().clear();
        // Queued anew in each round because command() empties these answers when it returns.
        ports::commandAnswers().tile = {GridXY{8, 8}};
        EXPECT_FALSE(command(entry, choice));
        // One menu is the building's and the other the army's. Only the first has an answer, so
        // the second counts as cancelled.
        EXPECT_EQ(ports::transcript().count("pickFromMenu"), 2);
        EXPECT_EQ(saved(), before);
        // Heroes 1, 2 and 5 are all free again, including the two who were to lead the army.
        EXPECT_EQ(world.city(1).getFreeHeroCount(), 3);
    }
}

TEST_F(BuildingCommands, AnArmyTakesItsSuppliesAndIsPaidForOnceItIsOut) {
    world.start();
    ports::commandAnswers().tile = {GridXY{8, 8}};
    // Answers the army's own menu. command() puts the building's entry in front of it, so the
    // order is kMarch and then kStandBy.
    ports::commandAnswers().menu = {kStandBy};

    EXPECT_TRUE(command(kMarch, spearmen()));
    EXPECT_EQ(world.army(1).cxy, (GridXY{8, 8}));
    EXPECT_EQ(world.hero(2).curarmy, &world.army(1));
    EXPECT_EQ(world.city(1).soldier, 6667);
    EXPECT_EQ(world.city(1).stockOf(WEAPON::QIANG), 667);
    // Heroes 1 and 2 are in the field, which leaves hero 5 to hold the post.
    EXPECT_EQ(world.city(1).taishou, &world.hero(5));
    EXPECT_EQ(points(), 90);
}

// Fixes the order of events a script can observe: the army is created, then reported, and only
// afterwards do its 3333 soldiers leave the garrison. Both calls therefore see 10000 in the city.
TEST_F(BuildingCommands, TheScriptSeesTheNewArmyInPlaceBeforeTheGarrisonHandsOverItsSupplies) {
    struct Script : ports::ScriptPort {
        explicit Script(World& world) : world(world) {}
        void Handle_OnArmyCreate(int) override { seen.push_back({"created", world.city(1).soldier}); }
        void UpdateArmyInfo(DataArmy& army) override {
            seen.push_back({army.cxy.ToString(), world.city(1).soldier});
            // Read inside the callback, because checking after the command could not tell whether
            // the hero was marked before or after the script was called.
            officerActed = world.hero(2).acted;
        }
        World& world;
        std::vector<std::pair<std::string, int>> seen;
        bool officerActed = false;
    } script{world};
    world.start();
    // Declared after the script, so it is unplugged before the script is destroyed.
    const ports::Plug<ports::ScriptPort> plug{script};
    ports::commandAnswers().tile = {GridXY{8, 8}};
    ports::commandAnswers().menu = {kStandBy};

    EXPECT_TRUE(command(kMarch, spearmen()));
    // The second entry names (5, 8), the tile of the city, although the army is bound for (8, 8).
    const std::vector<std::pair<std::string, int>> expected = {{"created", 10000},
                                                               {GridXY{5, 8}.ToString(), 10000}};
    EXPECT_EQ(script.seen, expected);
    EXPECT_TRUE(script.officerActed);
    EXPECT_EQ(world.city(1).soldier, 6667);
}

TEST_F(BuildingCommands, EachCommandChargesOnce) {
    world.start();
    MenuScript script;
    // City 1 has this group greyed by default, as the flags "xxxxgxx" show. Without the edit the
    // last three cases could not be pressed.
    script.edit = [](Menu& menu) { menu[BuildingCmd::JILUE].interactable = true; };
    // Unlike Price, this holds what is actually taken from the legion and the city.
    struct Case {
        Press entry;
        ports::DialogAnswer answer;
        int points;
        int gold;
    };
    // A function rather than a list, because the answers hold pointers into the world. Calling it
    // after world.start() takes them from the world of that round.
    const auto cases = [&]() -> std::vector<Case> {
        DataHero* hero = &world.hero(2);
        DataGroup* enemy = &world.force(2);
        return {
            {kDevelop, KaifaRs{SHESHITYPE::SHICHANGL1, {hero}, true}, 20, 200},
            {kPatrol, HeroList{hero}, 20, 100},
            {kTrade, TradeChoice{hero, 4400, 53000}, 20, 600},
            {kResearch, ResearchChoice{TECHID{1}, {hero}}, 20, 1000},
            {kDrill, HeroList{hero}, 20, 0},
            {kMove, MoveChoice{&world.city(3), world.heroes({2, 5})}, 20, 0},
            {kSummon, world.heroes({6}), 20, 0},
            {kRecruit, RecruitChoice{hero, &world.hero(4)}, 20, 0},
            {kReward, world.heroes({2, 5, 6}), 15, 300},
            {kGift, EnvoyChoice{hero, enemy}, 30, 1000},
            {kCeaseFire, EnvoyChoice{hero, enemy, 450, 2}, 30, 450},
            {kAskAid, ReinforcementChoice{hero, &world.city(5), &world.city(4)}, 30, 0},
            {kRivalry, RivalryChoice{hero, enemy, &world.force(3)}, 30, 0},
            {kRevolt, RevoltChoice{hero, &world.city(4)}, 30, 0},
            {kRumour, RumourChoice{hero, &world.city(2)}, 30, 0},
        };
    };
    for (std::size_t i = 0; i < cases().size(); ++i) {
        world.start();
        const Case tried = cases()[i];
        SCOPED_TRACE(testing::PrintToString(tried.entry));
        EXPECT_TRUE(command(tried.entry, tried.answer));
        // Each round starts from 100 points and 5000 gold. Rewarding three heroes takes 3 x 5 = 15
        // points and 3 x 100 = 300 gold. The trade names 4400, which is what the city has left
        // after paying 600.
        EXPECT_EQ(points(), 100 - tried.points);
        EXPECT_EQ(world.city(1).gold, 5000 - tried.gold);
    }
}

TEST_F(BuildingCommands, TheTeacherHearsOfEachCommandCarriedOutAndOfNoOther) {
    struct Teacher : ports::TutorialPort {
        void Turtail(const ui_dynmenu_cell* carriedOut) override { heard.push_back(carriedOut->id); }
        std::vector<int> heard;
        // Must stay the last member: it is destroyed first, so the port is unplugged while the
        // list still exists.
        ports::Plug<ports::TutorialPort> plug{*this};
    } teacher;
    world.start();

    EXPECT_TRUE(command(kConscript, ZhengbingRs{2000, world.heroes({5})}));
    EXPECT_FALSE(command(kProduce));
    EXPECT_TRUE(command(kProduce, BingzhuangRs{WEAPON::QIANG, world.heroes({2})}));
    // Two ids for three attempts: kProduce without an answer was abandoned and is not reported.
    // The ids are those of the menu cells, not positions in the menu.
    EXPECT_THAT(teacher.heard, ElementsAre(13, 14));
}

TEST_F(BuildingCommands, AFruitlessSearchStillEarnsItsPoints) {
    world.start();
    // Fixes the rolls so that the search comes up empty. It still costs 20 points and raises sp
    // from 1000 to 1002.
    Rng::rules().forceAll(1);
    EXPECT_TRUE(command(kSearch, &world.hero(2)));
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.NOTHING_TO_FIND"));
    EXPECT_EQ(world.force(1).sp, 1002);
    EXPECT_EQ(points(), 80);
}

// Both events wait for a search, but only the one whose trigger names hero 2 may speak. It
// replaces the search entirely: no points are charged, sp stays at 1000, and the hero may act
// again at once.
TEST_F(BuildingCommands, AnEventThatAnswersASearchTakesItsPlace) {
    addEvent(1, "t_sousuo.2.1", "not here");
    addEvent(2, "t_sousuo.5.1", "not him");
    world.start();

    EXPECT_TRUE(command(kSearch, &world.hero(2)));
    EXPECT_THAT(shown("talk"), ElementsAre("not here"));
    EXPECT_THAT(shown("msgbox"), IsEmpty());
    EXPECT_EQ(points(), 100);
    EXPECT_FALSE(world.hero(2).acted);
    EXPECT_EQ(world.force(1).sp, 1000);

    // The event has a maxcount of 1, so the same hero now makes an ordinary search and 20 points
    // are charged.
    EXPECT_TRUE(command(kSearch, &world.hero(2)));  // it happens once
    EXPECT_EQ(points(), 80);
}

TEST_F(BuildingCommands, ASearcherWhoFindsAnOfficerGainsEvenIfHeIsNotTakenOn) {
    world.editHero(2).skill(SKILLID::YANLI);
    world.addHero(8, 1).unattached(HEROSTATE::WEIFAXIAN);
    world.start();
    const int merit = world.hero(2).exp;
    // Declines the offer to take the officer on. The searcher still gains 100, and hero 8 leaves
    // the list of the undiscovered for the state ZAIYE.
    ports::answers().confirm = {false};

    EXPECT_TRUE(command(kSearch, &world.hero(2)));
    EXPECT_THAT(shown("confirm"), ElementsAre("MSG.FIND_A_HERO_0"));
    EXPECT_EQ(world.hero(2).exp, merit + 100);
    EXPECT_EQ(world.hero(8).state, HEROSTATE::ZAIYE);
    EXPECT_THAT(world.city(1).weifaxianlist, IsEmpty());
}

TEST_F(BuildingCommands, ATreasurePassesToAnotherOfficer) {
    world.start();
    // Rows count from 0, and the present holder, hero 2, is not offered. Row 1 is therefore hero
    // 5.
    ports::answers().pickFromList = {std::vector{0}, std::vector{1}};  // of heroes 1, 5 and 6
    EXPECT_TRUE(command(kTreasure));
    EXPECT_EQ(world.item(1).owner, &world.hero(5));
    EXPECT_THAT(world.hero(2).items, IsEmpty());
}

TEST_F(BuildingCommands, ALegionIsFoundedInAnEmptySlotAndDismissed) {
    world.start();
    // Row 3 is the fourth slot, hence legion(1, 4) below. Both picks can be queued at once because
    // command() clears only its own answers, not these.
    ports::answers().pickFromList = {std::vector{3}, std::vector{3}};

    EXPECT_TRUE(command(kLegions, LegionChoice{.citys = {&world.city(3)}}));
    EXPECT_EQ(world.legion(1, 4).leader, &world.hero(6));
    EXPECT_THAT(shown("talk"), ElementsAre("TALK.JUNTUAN_SET_LEAD"));

    // The same slot confirmed with no cities dissolves the legion, and city 3 falls back to legion
    // 1.
    EXPECT_TRUE(command(kLegions, LegionChoice{}));
    EXPECT_EQ(world.city(3).subgroupid, 1);
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.SUBGROUP_DISMISS"));
}

TEST_F(BuildingCommands, TheCourtsDecisionsTakeEffectAndAreAnnounced) {
    // Prepares hero 5 for two roles, adviser and bride of hero 2.
    world.editHero(5).zhi(80).female();
    world.start();
    DataGroup& force = world.force(1);

    EXPECT_TRUE(command(kAdviser, &world.hero(5)));
    EXPECT_EQ(force.junshiid, 5);
    EXPECT_TRUE(command(kBrothers, world.heroes({1, 2})));
    // The brotherhood and the marriage take 500 sp each, so the fixture's 1000 covers exactly
    // these two.
    EXPECT_EQ(force.sp, 500);
    EXPECT_TRUE(command(kMarriage, MarriageChoice{&world.hero(2), &world.hero(5)}));
    EXPECT_EQ(force.sp, 0);
    EXPECT_THAT(shown("msgbox"),
                ElementsAre("MSG.GROUP_SET_JUNSHI", "MSG.JIEYI_0_WITH_1", "MSG.JIEYIN_0_WITH_1"));

    // Checked beforehand, since the inequality after the command would prove nothing if the
    // alliance had never existed.
    ASSERT_EQ(DataHelper::getGroupRelation(1, 3), GROUPRELATION::ALLIED);
    ports::answers().pickFromList = {std::vector{0}};
    EXPECT_TRUE(command(kBreakAlliance));
    EXPECT_NE(DataHelper::getGroupRelation(1, 3), GROUPRELATION::ALLIED);
    ASSERT_EQ(world.hero(6).groupid, 1);
    EXPECT_TRUE(command(kExile, world.heroes({6})));
    EXPECT_NE(world.hero(6).groupid, 1);
}

TEST_F(BuildingCommands, ExecutingARulerBringsOnHisHeir) {
    world.addHero(8, 1).captiveFrom(2);
    world.addHero(9, 1).captiveFrom(2);
    world.start();
    // Hero 3, who rules force 2, is captured after the start, so he joins heroes 8 and 9 as the
    // third captive.
    LogicHelper::fulu2Building(world.hero(3), world.city(1));
    // Used in the order of the captives: hero 8 is released, hero 9 is kept and hero 3 is killed.
    ports::answers().captiveFate = {ZHANFU_RS::RELEASE, ZHANFU_RS::FULU, ZHANFU_RS::KILL};

    EXPECT_TRUE(command(kCaptives));
    EXPECT_TRUE(world.hero(8).isWork());
    EXPECT_EQ(world.hero(8).sheshi->groupid, 2);
    EXPECT_THAT(world.city(1).fululist, ElementsAre(&world.hero(9)));
    EXPECT_TRUE(world.hero(3).isDead());
    // An assertion rather than an expectation, because the next line follows the pointer.
    ASSERT_NE(world.force(2).master, nullptr);
    EXPECT_TRUE(world.force(2).master->isWork());
}

// Held in a gate beside his own city, he is home as soon as he is let go.
TEST_F(BuildingCommands, AReleasedCaptiveSetsOutFromTheCityOfTheArea) {
    // The gate belongs to force 1 but lies three columns from city 2, the captive's home.
    world.addGate(6, {21, 8}, 1);
    world.start();
    LogicHelper::fulu2Building(world.hero(4), world.building(6));
    ports::answers().captiveFate = {ZHANFU_RS::RELEASE};

    EXPECT_TRUE(command(kCaptives, {}, 6));
    const std::vector<DataTask*> journeys = Datacenter::getTasks();
    ASSERT_EQ(journeys.size(), 1u);
    // Tasks point at buildings, so the target is compared with the id of the city's building
    // record.
    EXPECT_EQ(journeys[0]->targetid, world.city(2).sheshi->id);
    EXPECT_EQ(journeys[0]->pre_xuns, 0);
}

}  // namespace
