/*
 * Writes events as JSON text, lets the game judge and play them, and checks what is said, what
 * changes in the world and what is warned of. The small builders at the top produce that text, and
 * add() stores it in the story before world.start() is called. From there the tests take one of
 * three ways: they judge conditions alone with holds(), play a pass with checkAndPlay(), or fire a
 * trigger. The number of runs kept for each event limits how often it plays. The last tests cover
 * events' BASIC scripts and the store of variables.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/log.h"
#include "ports/windowless/answers.h"
#include "ports/windowless/transcript.h"
#include "state/store/lookups.h"
#include "support/world.h"
#include "turn/events/attributes.h"
#include "turn/events/conditions.h"
#include "turn/events/expression.h"
#include "turn/events/scripted.h"
#include "turn/world/armies.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A negation of nothing holds, so an event with this condition is ready in every pass until its
// count is used up.
const std::string kAlways = R"({"k":"neg","v":[]})";

// Conditions and actions share this form, so the helper builds both. v is pasted in as it is and
// must be valid JSON already: a text needs its own quotes, as in "\"start\"".
std::string action(const std::string& key, const std::string& v) {
    return R"({"k":")" + key + R"(","v":)" + v + "}";
}
// The actions of one event, in order.
std::string actions(std::initializer_list<std::string> each) {
    std::string list;
    // A comma goes only between actions; the brackets around the list are added by add().
    for (const std::string& one : each) list += (list.empty() ? "" : ",") + one;
    return list;
}
// The text lands between JSON quotes unescaped, so it must hold no quote or backslash of its own.
std::string say(const std::string& text) {
    return action("talk", R"({"heroid":1,"msgs":[")" + text + R"("]})");
}
// The text is the trigger's name and its parameters, parted by full stops, as in t_enter_area.3.2.
std::string onTrigger(const std::string& text) { return action("trigger", '"' + text + '"'); }

// The path is read from the game and stands on the left. The value is raw JSON, so "200" is a
// number and R"("start")" a text.
std::string compare(const std::string& op, const std::string& path, const std::string& value) {
    return action(op, "[" + action("obj", '"' + path + '"') + "," + action("value", value) + "]");
}

class Events : public testing::Test {
protected:
    Events() { world.addTwoRealms(); }

    // Stores an enabled event that may play once. The reference is to the stored event, so a test
    // can still set its script or its maxcount, where 0 means no limit, before the world starts.
    EventInfo& add(int id, const std::string& conditions, const std::string& actions) {
        return world.story().events.set(id, {.id = id,
                                             .ver = 1,
                                             .maxcount = 1,
                                             .enable = true,
                                             .conditions = Json::parse(conditions),
                                             .actions = Json::parse("[" + actions + "]")});
    }

    // Judges the conditions on an event made for the purpose, so nothing is played or counted.
    static bool holds(const std::string& conditions, const TriggerParams& params = {}) {
        return EventHelper::isEventReady({.conditions = Json::parse(conditions)}, params);
    }

    // The transcript keeps growing, so this is what has been said since the test began and not
    // just in the last pass.
    static std::vector<std::string> said() { return ports::transcript().texts("talk"); }

    World world;
};

TEST_F(Events, ConditionsReadTheGame) {
    world.start();
    std::string nested = kAlways;
    // Wraps the true condition in 32 levels of "and", a depth that must still be judged properly.
    for (int i = 0; i < 32; ++i) nested = action("and", std::string("[").append(nested).append("]"));
    // What cannot be read makes a comparison false whichever way it is asked: even "neq" fails for
    // hero 99. A force that does not exist is different, as its alive reads -1. An "and" of
    // nothing is false, unlike a "neg" of nothing.
    const std::pair<std::string, bool> cases[] = {
        {compare("eq", "env.pharse", R"("start")"), true},
        {compare("me", "env.year", "200"), true},
        {compare("eq", "group.2.masterid", R"("03")"), false},
        {compare("m", "group.2.masterid", R"("02")"), true},
        {compare("eq", "group.9.alive", "-1"), true},
        {compare("eq", "subgroup.1.2.alive", "0"), true},
        {compare("l", "relation.relation.1.2", "51"), true},
        {compare("eq", "hero.4.sheshiid", "2"), true},
        {compare("neq", "hero.99.age", "0"), false},
        {compare("m", "nothing", "0"), false},
        {action("eq", R"([{"v":"hero.4.sheshiid"},{"k":"value","v":"?"}])"), true},  // no kind reads "?"
        {action("eq", R"([{"k":"int","v":"2"},{"k":"value","v":"?"}])"), true},
        {action("eq", R"([2,{"k":"value","v":"?"}])"), false},  // an operand must be an object
        // which is an error that no "neg" can turn into true
        {action("neg", "[" + action("eq", R"([2,{"k":"value","v":"?"}])") + "]"), false},
        {action("and", "[]"), false},
        {action("or", "[" + action("and", "[]") + "," + nested + "]"), true},
    };
    for (const auto& [conditions, expected] : cases) EXPECT_EQ(holds(conditions), expected) << conditions;
}

TEST_F(Events, TriggersMatchTheirParameters) {
    world.addArmy(1, {10, 8}, {2});
    world.start();
    // In t_sheshi_dead a 0, or the -1 in the last place, accepts anything, while 2.2.2 names
    // exactly these parameters. With a part missing the trigger does not match.
    const TriggerParams conquest{&world.facility(2), world.heroes({2}), 2};
    EXPECT_TRUE(holds(onTrigger("t_sheshi_dead.0.0.-1"), conquest));
    EXPECT_TRUE(holds(onTrigger("t_sheshi_dead.2.2.2"), conquest));
    EXPECT_FALSE(holds(onTrigger("t_sheshi_dead.0.0"), conquest));
    EXPECT_TRUE(holds(onTrigger("t_enter_xy.2.10,8"), {&world.army(1)}));
    // Here 0 is no wildcard: the officer must be named.
    EXPECT_FALSE(holds(onTrigger("t_enter_xy.0.10,8"), {&world.army(1)}));
    // The order counts, winner first: hero 3 over hero 1 is not hero 1 over hero 3. Parameters of
    // another kind, as in the next line, give no match and no error.
    EXPECT_FALSE(holds(onTrigger("t_pk_win.1.3"), {&world.hero(3), &world.hero(1)}));
    EXPECT_FALSE(holds(onTrigger("t_pk_win.1.3"), conquest));
}

TEST_F(Events, EveryArmyIsOfferedToTheEntryEventsOfItsPlaceEachTurn) {
    world.addArmy(1, {10, 8}, {2});
    world.addArmy(2, {20, 8}, {3});  // the computer's, in the area of his city
    add(1, onTrigger("t_enter_xy.2.10,8"), say("here")).maxcount = 0;
    add(2, onTrigger("t_enter_area.3.2"), say("there"));
    add(3, onTrigger("t_enter_area.3.1"), say("elsewhere"));
    world.start();
    for (int turn = 0; turn < 2; ++turn) world.run(TurnLoop::TriggerEventEnterXX);
    // The first event has no limit and speaks in both turns, the second speaks once. The third
    // stays silent, since officer 3 is in the area of city 2 and not of city 1.
    EXPECT_THAT(said(), ElementsAre(HasSubstr("here"), HasSubstr("there"), HasSubstr("here")));
}

TEST_F(Events, AMenuTakesTheChosenBranchAndTheCountSurvivesASave) {
    // The targets count the event's actions from 0: the variable is 0, this menu 1, "no" 2, the
    // exit 3 and the last talk 4. Choice 1 is the second entry, "b", and so leads to 4.
    const std::string menu =
        action("select", R"([{"v":{"title":"a","goto":2}},{"v":{"title":"b","goto":4}}])");
    add(1, kAlways,
        action("var", R"({"name":"who","value":"Ma"})") + "," + menu + "," + say("no") + "," +
            action("exit", "0") + "," + say("{$who} and {$x}"));
    world.start();
    ports::answers().choose = {1};
    world.run(EventHelper::checkAndPlay);
    EXPECT_THAT(said(), ElementsAre(HasSubstr("Ma and ?")));

    // The count is saved with the game, so the second pass does not play the event again. The
    // variable is gone by then, and an unset name reads "?".
    world.saveAndReload();
    world.run(EventHelper::checkAndPlay);
    EXPECT_EQ(Datacenter::getEventData(1)->count, 1);
    EXPECT_EQ(EventHelper::variables().GetVariable("who"), "?");
}

TEST_F(Events, ActionsChangeTheWorldWithinItsLimits) {
    add(1, kAlways,
        actions({action("hero", R"({"heroid":2,"cmd":7,"val":9})"),
                 action("hero", R"({"heroid":4,"cmd":13,"val":1})"),
                 action("hero", R"({"heroid":2,"cmd":12,"val":0})"),
                 action("sheshi", R"({"sheshiid":1,"cmd":4,"val":-2000000000})"),
                 action("relation", R"({"groupid1":1,"groupid2":2,"cmd":1,"state":2,"stoptime":4})")}));
    // The values asked for go beyond what the game allows: the 9 ends as 4, and taking two
    // thousand million from the stock leaves 0 and not a debt. A stoptime of 4 is stored as 4 * 3
    // = 12.
    world.start();
    world.run(EventHelper::checkAndPlay);
    EXPECT_EQ(world.hero(2).wpcap[1], 4);
    EXPECT_TRUE(world.hero(2).isDead());
    EXPECT_EQ(world.hero(4).groupid, 1);
    EXPECT_EQ(world.city(1).stockOf(CONST::WEAPON::QIANG), 0);
    EXPECT_EQ(world.relation(1, 2).stopwar_time, 12);
}

TEST_F(Events, AnEventsWeaponsAreStockedBeyondWhatTheCityCouldMake) {
    add(1, kAlways,
        actions({action("sheshi", R"({"sheshiid":1,"cmd":5,"val":2000000000})"),
                 action("sheshi", R"({"sheshiid":1,"cmd":5,"val":2000000000})"),
                 action("sheshi", R"({"sheshiid":1,"cmd":6,"val":700})"),
                 action("sheshi", R"({"sheshiid":1,"cmd":6,"val":-200})"),
                 action("sheshi", R"({"sheshiid":1,"cmd":7,"val":50})")}));
    world.start();
    world.run(EventHelper::checkAndPlay);
    // Twice 2000000000 is more than an int holds, so the stock stops at 2147483647 instead of
    // wrapping round to a negative number. The others simply add up: 700 - 200 = 500.
    EXPECT_EQ(world.city(1).stockOf(CONST::WEAPON::JI), std::numeric_limits<int>::max());
    EXPECT_EQ(world.city(1).stockOf(CONST::WEAPON::NU), 500);
    EXPECT_EQ(world.city(1).stockOf(CONST::WEAPON::JUNMA), 50);
}

TEST_F(Events, ANewTitleRenamesTheForceAndALeaderWhoLeavesIsReplaced) {
    world.addCity(3, {15, 14}).owner(2, 2);
    world.addHero(5, 3);
    world.addHero(6, 3);
    add(1, kAlways,
        action("group", R"({"groupid":2,"cmd":1,"val":"Jin"})") + "," +
            action("hero", R"({"heroid":5,"cmd":13,"val":1})"));
    world.start();
    // Officer 5 must lead the legion beforehand, or his going over to force 1 would leave no post
    // to fill. Officer 6 is the one who remains.
    ASSERT_EQ(world.legion(2, 2).leaderid, 5);
    world.run(EventHelper::checkAndPlay);
    EXPECT_EQ(world.force(2).Name(), "Jin");
    EXPECT_EQ(world.legion(2, 2).leaderid, 6);
}

// A ruler who is named but does not exist is no ruler: the new force chooses one among the city's officers.
TEST_F(Events, ACityBreaksAwayUnderARulerOfItsOwnWhenTheNamedOneIsNobody) {
    world.addCity(3, {15, 14}).owner(2, 2);
    world.addHero(5, 3);
    // Inactive at the start, so that its being active later is the event's doing.
    world.addForce(3).inactive();
    add(1, kAlways, action("sheshi", R"({"sheshiid":3,"cmd":15,"val":3,"masterid":99})"));
    world.start();
    world.run(EventHelper::checkAndPlay);
    EXPECT_EQ(world.city(3).groupid, 3);
    EXPECT_TRUE(world.force(3).active);
    EXPECT_EQ(world.force(3).masterid, 5);
}

// A legion that surrenders to its own force passes, officers and cities, into its legion 1.
TEST_F(Events, ALegionThatSurrendersToItsOwnForceJoinsItsFirstLegion) {
    world.addCity(3, {15, 14}).owner(2, 2);
    world.addHero(5, 3);
    // val is the force that receives the legion, here the one it already belongs to.
    add(1, kAlways, action("subgroup", R"({"groupid":2,"sbid":2,"cmd":1,"val":2})"));
    world.start();
    const Log::Capture log;
    world.run(EventHelper::checkAndPlay);

    EXPECT_EQ(world.force(2).getSubGroup(2), nullptr);
    EXPECT_EQ(world.city(3).groupid, 2);
    EXPECT_EQ(world.city(3).subgroupid, 1);
    EXPECT_EQ(world.hero(5).groupid, 2);
    EXPECT_EQ(world.hero(5).subgroupid, 1);
    EXPECT_THAT(log.warnings, testing::Not(testing::Contains(HasSubstr("cannot surrender"))));
}

// A malformed action ends its event and the whole pass; the events after it play in the next pass.
TEST_F(Events, ImpossibleActionsWarnAndAMalformedOneEndsThePass) {
    add(1, kAlways,
        action("map", R"({"cmd":2,"x":-1,"y":0,"val":3})") + "," +
            action("group", R"({"groupid":1,"cmd":4,"val":1})") + "," +
            action("subgroup", R"({"groupid":1,"sbid":1,"cmd":2,"val":2})") + "," + action("talk", "{}") +
            "," + say("never"));
    add(2, kAlways, action("select", R"([{"v":{"title":"a","goto":-5}}])") + "," + say("never"));
    add(3, kAlways, say("{0}"));
    world.start();
    const Log::Capture log;
    world.run(EventHelper::checkAndPlay);
    // The first three actions each warn and are passed over; the talk without its fields gives the
    // fourth warning and ends the event.
    EXPECT_EQ(log.warnings.size(), 4u);
    EXPECT_THAT(log.warnings.back(), HasSubstr("event 1 ends early"));
    // An event may have no record yet, which counts as no runs.
    const auto runs = [](int id) {
        const DataEvent* data = Datacenter::getEventData(id);
        return data ? data->count : 0;
    };
    EXPECT_THAT(said(), testing::IsEmpty());
    EXPECT_EQ(runs(1), 1);
    EXPECT_EQ(runs(2), 0);

    // Event 1 was counted although it broke off, so it does not stand in the way again. Event 2
    // jumps to -5, which ends it without a word and without ending the pass, and event 3 still
    // speaks.
    world.run(EventHelper::checkAndPlay);
    EXPECT_THAT(said(), ElementsAre(HasSubstr("{0}")));
    EXPECT_EQ(runs(1), 1);
    EXPECT_EQ(runs(2), 1);
}

TEST_F(Events, AnEventThatFiresItselfIsStopped) {
    world.addItem(1);
    // Taking item 1 fires the event, and its second action gives the item to hero 1 again, which
    // fires it once more from within. With no limit of its own, only the 64 runs allowed by the
    // game stop it.
    add(1, onTrigger("t_take_item.0.1"),
        action("item", R"({"itemid":1,"cmd":2})") + "," +
            action("item", R"({"itemid":1,"cmd":1,"heroid":1})"))
        .maxcount = 0;
    world.start();
    world.run([&] { EventHelper::trigger(TRIGGER_TYPE::TAKE_ITEM, {&world.hero(1), &world.item(1)}); });
    EXPECT_EQ(Datacenter::getEventData(1)->count, 64);
}

TEST_F(Events, OneBadBasicScriptDoesNotStopTheOthers) {
    add(1, kAlways, "").script = "not Base64!";
    add(2, kAlways, "").script = Misc::Base64Encode("DEF on_month()\ngame.env.month = 3\nENDDEF");
    // 200 + 2 = 202, so the assertion holds and adds no warning. The second script fails because
    // env can be read, as here, but not assigned to.
    add(3, kAlways, "").script =
        Misc::Base64Encode("DEF on_month()\nASSERT game.env.year + game.heros.4.groupid = 202\n");
    world.start();
    const Log::Capture log;
    EventHelper2::LoadStoryEvents();
    for (int month = 0; month < 2; ++month) EventHelper2::OnMonth();
    // One warning for each bad script although two months pass.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Base64"), HasSubstr("invalid object 'env'")));
    EXPECT_EQ(Datacenter::getEventData(3)->count, 1);
}

TEST(EventVariables, ExpressionsDrawFollowAndNeverCircle) {
    MyExpression store;
    store.SetVariable("plain", "5");
    store.SetVariable("die", "$randomI(-3,-2)");
    // Followed from name to name until an expression is reached: alias leads to die, and die
    // draws.
    store.SetVariable("alias", "$die");
    store.SetVariable("loop", "$loop");
    EXPECT_EQ(store.ExeExpress("$alias"), "-3");
    EXPECT_EQ(store.ExeExpress("$randomF(1.5,1.5)"), "1.5");
    // A plain value, a name that leads back to itself, a call with something after it and a name
    // without "$" are no expressions to draw from, and each yields "?" rather than an error or an
    // endless search.
    for (const char* nothing : {"$plain", "$loop", "$randomI(1,6)+2", "die"})
        EXPECT_EQ(store.ExeExpress(nothing), "?");
    // format() puts in the stored text without drawing from it, and only where the name stands in
    // braces.
    EXPECT_EQ(store.format("$plain={$plain} {$die}"), "$plain=5 $randomI(-3,-2)");
    // A name is of letters and digits of any script: a full stop ends it, and leaves the braces as they are.
    store.SetVariable("名字", "曹操");
    EXPECT_EQ(store.format("{$名字}与{$名字。}"), "曹操与{$名字。}");
}

}  // namespace
