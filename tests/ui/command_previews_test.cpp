// What a command's dialog promises is what the command then does.
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "ai/graph/ai_map.h"
#include "ai/turn.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "base/translate.h"
#include "commands/building/domestic.h"
#include "commands/building/missions.h"
#include "commands/building/personnel.h"
#include "commands/building/ruler.h"
#include "commands/building/war.h"
#include "engine/widgets/widgets.h"
#include "ports/windowless/command_answers.h"
#include "rules/effects/legions.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/task.h"
#include "state/store/lookups.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/dialogs/command_dialogs.h"

using namespace BuildingCmd;
using namespace CONST;

namespace {

using Clicks = std::vector<std::string>;

/// A line of a form, and the figure of the game that it speaks of.
struct Preview {
    // Name of the widget below the form: the test reads the text at the form's name, a slash and
    // this, such as "kaifa/mp".
    const char* line;
    // Called twice for a preview: before the form is confirmed, as the base that a cost is taken
    // from, and again once the command has answered, as the outcome. It must therefore read live
    // state and change nothing.
    int (*figure)(DataCity& city);
    bool stated = false;  // the line gives the figure itself, not a cost or a change
};

/// How long the latest task takes, in days.
int daysOfLatestTask(DataCity&) {
    // The newest task is taken to be the last in the list. Its two spans are added and turned into
    // days at ten each, so 1 and 2 give 30; with no task at all the answer is 0.
    const std::vector<DataTask*> tasks = Datacenter::getTasks();
    return tasks.empty() ? 0 : (tasks.back()->pre_xuns + tasks.back()->after_xuns) * 10;
}

// May be null, as long as the force has no such legion, so the two legion figures check it before
// they look inside.
DataSubGroup* secondLegion(DataCity& city) { return city.group->getSubGroup(2); }

const Preview kPoints{"mp", [](DataCity& city) -> int { return city.subgroup->mp; }};
const Preview kTechPoints{"sp", [](DataCity& city) -> int { return city.group->sp; }};
const Preview kGold{"gold", [](DataCity& city) -> int { return city.gold; }};
const Preview kFood{"food", [](DataCity& city) -> int { return city.food; }};
const Preview kSoldiers{"soldiers", [](DataCity& city) -> int { return city.soldier; }};
const Preview kOrder{"order", [](DataCity& city) -> int { return city.zhian; }};
const Preview kMorale{"morale", [](DataCity& city) -> int { return city.qili; }};
const Preview kSpears{"stock", [](DataCity& city) -> int { return city.stockOf(WEAPON::QIANG); }};
// Marked as stated because the task does not exist until the command has run, so there is no
// earlier figure to count from.
const Preview kDays{"time", daysOfLatestTask, true};
const Preview kForceOfficers{"count", [](DataCity& city) -> int { return countOf(city.group->heros); }};
// Stated, since the legion is founded by the command itself: the line has to give the full count
// of its cities. Without a legion the figure is 0, which makes the comparison fail instead of
// crashing.
const Preview kLegionCities{
    "cities",
    [](DataCity& city) -> int { return secondLegion(city) ? countOf(secondLegion(city)->citys) : 0; }, true};
const Preview kLegionOfficers{
    "officers",
    [](DataCity& city) -> int {
        return secondLegion(city) ? countOf(LogicHelper::officersOf(*secondLegion(city))) : 0;
    },
    true};

// One case of the Previews test. The steps run in a fixed order: prepare, then clicks, then lists,
// then granary, and only then are the previews read.
struct Order {
    std::string name;
    std::string form;
    std::function<bool(DataCity&)> command;
    // Full widget paths, unlike the entries of lists, which are given without the form's name.
    Clicks clicks;                   // on the form, before the lists
    std::vector<const char*> lists;  // buttons that open a list, whose first row is taken
    std::vector<Preview> previews;
    // Runs before the dialog opens, so the form is built from the changed city. The default does
    // nothing.
    std::function<void(DataCity&)> prepare = [](DataCity&) {};
    // Position for the granary slider of the trade form; when empty, the slider is not touched.
    std::optional<int> granary = {};
};

// Found by GoogleTest through the argument's namespace. The name also becomes the test's suffix,
// so names must be unique and made of letters and digits.
void PrintTo(const Order& order, std::ostream* out) { *out << order.name; }

/// An army is paid for once it has carried out its first order: to march a little way and stand by.
void lineUpAMarch(DataCity&) {
    // The tile and the menu choice are put down in advance, because the tests click neither. They
    // must be set before the command is asked.
    ports::commandAnswers().tile = {GridXY{8, 8}};
    ports::commandAnswers().menu = {{0}};
}

// Each preview is checked against the state after the command, so a case lists only lines that its
// form has. Three cases press against a limit: ConscriptIntoFullBarracks leaves room for ten
// soldiers, SellIntoAFullTreasury leaves room for ten gold, and Buy starts from 100 food. In the
// first two, a form that ignored the cap would promise more than the city can take in.
const std::vector<Order> kOrders = {
    {"Develop", "kaifa", cmdKaifa, {"kaifa/any_plot"}, {}, {kPoints, kGold, kDays}},
    {"Conscript", "zhengbing", cmdZhengbing, {}, {}, {kPoints, kGold, kSoldiers}},
    {"ConscriptIntoFullBarracks",
     "zhengbing",
     cmdZhengbing,
     {},
     {},
     {kSoldiers},
     [](DataCity& city) { city.soldier = city.MaxSoldier() - 10; }},
    {"Produce",
     "bingzhuang",
     cmdShengchanbingzhuang,
     {"bingzhuang/weapon", "bingzhuang_set/ok"},
     {},
     {kPoints, kGold, kSpears, kDays}},
    {"Patrol", "xuncha", cmdXuncha, {}, {}, {kPoints, kGold, kOrder}},
    {"Buy",
     "shangren",
     cmdShangren,
     {},
     {},
     {kPoints, kGold, kFood},
     [](DataCity& city) { city.food = 100; },
     1100},
    {"Sell", "shangren", cmdShangren, {}, {}, {kGold, kFood}, [](DataCity&) {}, 0},
    {"SellIntoAFullTreasury",
     "shangren",
     cmdShangren,
     {},
     {},
     {kGold, kFood},
     [](DataCity& city) { city.gold = city.MaxGold() - 10; },
     0},
    {"Research",
     "tech",
     cmdYanjiujiqiao,
     {"tech/technology", "tech_set/tech1", "tech_set/ok"},
     {},
     {kPoints, kGold, kTechPoints, kDays}},
    {"Drill", "xunlian", cmdXunlian, {}, {}, {kPoints, kMorale}},
    {"March", "war", cmdZhanzheng, {}, {"officers"}, {kPoints, kSoldiers, kGold, kFood}, lineUpAMarch},
    {"Transport", "trans", cmdYunshu, {}, {"officers"}, {kPoints, kSoldiers, kGold, kFood}, lineUpAMarch},
    {"Move", "yidong", cmdYidong, {}, {"officers", "destination"}, {kPoints, kDays}},
    {"Summon", "zhaohuan", cmdZhaohuan, {}, {"officers"}, {kPoints, kDays}},
    {"Search", "sousuo", cmdSousuo, {}, {}, {kPoints}},
    {"Recruit", "dengyong", cmdDengyong, {}, {"target", "officer"}, {kPoints}},
    {"Reward", "baojiang", cmdBaojiang, {}, {}, {kPoints, kGold}},
    {"Gift", "qinshan", cmdQinshan, {}, {"officer", "force"}, {kPoints, kGold, kDays}},
    {"Ally", "tongmeng", cmdTongmeng, {}, {"officer", "force"}, {kPoints, kGold, kDays}},
    {"CeaseFire", "tingzhan", cmdTingzhan, {}, {"officer", "force"}, {kPoints, kGold, kDays}},
    {"AllyWithGold",
     "tongmeng",
     cmdTongmeng,
     {"tongmeng/gold", "calc/key_3", "calc/key_100", "calc/ok"},
     {"officer", "force"},
     {kPoints, kGold}},
    {"CeaseFireWithGold",
     "tingzhan",
     cmdTingzhan,
     {"tingzhan/gold", "calc/key_2", "calc/key_100", "calc/ok"},
     {"officer", "force"},
     {kPoints, kGold}},
    {"Rivalry", "erhu", cmdErhu, {}, {"officer", "target", "destination"}, {kPoints}},
    {"Revolt", "quhu", cmdQuhu, {}, {"officer", "target"}, {kPoints}},
    {"Rumour", "liuyan", cmdLiuyan, {}, {"officer", "target"}, {kPoints}},
    {"Brothers", "jieyi", cmdJieyi, {}, {"elder", "younger1"}, {kTechPoints}},
    {"Marriage", "jieyin", cmdJieyin, {}, {"husband", "wife"}, {kTechPoints}},
    {"Exile", "liufang", cmdLiufang, {}, {"officers"}, {kForceOfficers}},
    {"Legion", "juntuan", cmdJuntuan, {"list/row1", "list/ok"}, {"cities"}, {kLegionCities, kLegionOfficers}},
};

/// "60->68" names the outcome; "300/2500" and "300" name a cost, unless the line states the figure.
int promisedBy(const std::string& text, int before, bool stated) {
    // Reading stops at the first character that is not a digit, so units or a total after the
    // number do no harm. A text that does not begin with a number throws and fails the test.
    if (stated) return std::stoi(text);
    // With 5000 before, "300/2500" promises 4700, as only the 300 is read; "60->68" promises 68
    // whatever the figure was before.
    const std::size_t arrow = text.find("->");
    return arrow == std::string::npos ? before - std::stoi(text) : std::stoi(text.substr(arrow + 2));
}

// A fresh world for every test, with enough points, officers, cities and forces for the orders in
// the table to have something to choose from.
class OrderWorld : public testing::Test {
protected:
    OrderWorld() {
        world.addTwoRealms();
        world.editForce(1).points(5000);
        world.editBuilding(1).with([](DataBuilding& city) {
            city.asCity()->bingyi = 9000;
            city.asCity()->shijia = 5;
        });
        world.addFacility(SHESHITYPE::BINGSHEL1, {4, 11}, 1);
        world.addFacility(SHESHITYPE::DUANYECHANGL1, {5, 11}, 1);
        world.addHero(5, 1).female().loyalty(80);
        world.addCity(3, {5, 22}, 1);
        world.addHero(6, 3);
        // A further force with its own city and officer, beside the two realms.
        world.addForce(3);
        world.addCity(4, {24, 22}, 3);
        world.addHero(7, 4);
        world.start();
        // Set after the start, so that the tests begin from exactly these values, below what
        // patrolling and drilling raise them to.
        world.city(1).zhian = 60;
        world.city(1).qili = 60;
    }

    World world{30, 30};
    // Declared after the world, so it is built later and destroyed first.
    CommandDialogs dialogs;
};

// The fixture already derives from testing::Test, so only the parameter interface is added here.
class Previews : public OrderWorld, public testing::WithParamInterface<Order> {};

TEST_P(Previews, ComeTrue) {
    const Order& order = GetParam();
    DataCity& city = world.city(1);
    order.prepare(city);
    PanelScreen screen(LANG::ZHS);
    // The command is still waiting for its form when this returns; the clicks below lead it to its
    // end. The lambda holds the order and the city by reference, and both outlive the screen.
    const auto given = screen.ask([&] { return order.command(city); });
    for (const std::string& path : order.clicks) screen.click(path);
    // A button such as "officers" on the form "war" becomes three clicks: war/officers, list/row0,
    // list/ok.
    for (const char* button : order.lists)
        for (const std::string& path : Clicks{order.form + "/" + button, "list/row0", "list/ok"})
            screen.click(path);
    if (order.granary)
        screen.canvas().get<engine::Slider>("shangren/granary/slider").setValue(*order.granary);
    // Lets a frame pass after the last choice, before the picture is taken and the lines are read.
    screen.app.step();
    screen.snapshot(order.name);

    // Must be filled before the form is confirmed: a cost is subtracted from the figure as it
    // stands now. Entry i belongs to preview i.
    std::vector<int> promised;
    promised.reserve(order.previews.size());
    for (const Preview& preview : order.previews)
        promised.push_back(
            promisedBy(screen.text(order.form + "/" + preview.line), preview.figure(city), preview.stated));
    screen.click(order.form + "/ok");
    // Some commands go on to speak or to show a message, and wait until it is clicked away. The
    // limit of 600 frames keeps a command that never ends from hanging the test.
    for (int frame = 0; frame < 600 && !given.done(); ++frame) {
        screen.app.step();
        for (const char* box : {"talk", "msgbox"})
            if (screen.isShown(box)) screen.click(box);
    }

    // A command that was not carried out would leave the figures as they were, so the comparison
    // stops here.
    ASSERT_TRUE(given.answer());
    for (std::size_t i = 0; i < promised.size(); ++i)
        EXPECT_EQ(order.previews[i].figure(city), promised[i]) << order.previews[i].line;
}

INSTANTIATE_TEST_SUITE_P(Commands, Previews, testing::ValuesIn(kOrders), testing::PrintToStringParamName());

/// "34 / 29", perhaps in a colour.
std::pair<int, int> landAndWater(std::string text) {
    // Tags have to go first: in "<color=red>34</color> / 29" the first slash belongs to the
    // closing tag, not to the separator.
    text = std::regex_replace(text, std::regex("<[^>]*>"), "");
    // Without a slash both halves come out as the whole text, because npos + 1 wraps round to 0.
    // "85" thus gives 85 twice, which suits values that are the same on land and water.
    const std::size_t slash = text.find('/');
    return {std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))};
}

TEST_F(OrderWorld, AnArmyMarchesWithTheStrengthThatItsFormShowed) {
    struct Line {
        const char* name;
        // Pointers to members, so that one loop can compare every line with its two fields of the
        // army.
        int DataArmy::* ashore;
        int DataArmy::* afloat;
    };
    const Line lines[] = {{"attack", &DataArmy::atk_l, &DataArmy::atk_w},
                          {"defence", &DataArmy::def_l, &DataArmy::def_w},
                          {"intellect", &DataArmy::zhi, &DataArmy::zhi},
                          {"construction", &DataArmy::devspeed, &DataArmy::devspeed},
                          {"movement", &DataArmy::yidong_l, &DataArmy::yidong_w}};
    // Stock for the weapon that is picked below.
    world.city(1).weapons[WEAPON::QIANG] = 3000;
    lineUpAMarch(world.city(1));
    PanelScreen screen(LANG::EN);
    const auto given = screen.ask([&] { return cmdZhanzheng(world.city(1)); });
    // The second officer is taken here, and then a weapon card; the check of wp_l below confirms
    // that the card was the spears put in stock.
    for (const char* path :
         {"war/officers", "list/row1", "list/ok", "war/weapon", "bingzhuang_set/card1", "bingzhuang_set/ok"})
        screen.click(path);
    // Read while the form is still open, in the order of the lines above, so that an index serves
    // both.
    std::vector<std::pair<int, int>> shown;
    for (const Line& line : lines)
        shown.push_back(landAndWater(screen.text(std::string("war/") + line.name)));
    screen.click("war/ok");
    for (int frame = 0; frame < 600 && !given.done(); ++frame) screen.app.step();

    ASSERT_TRUE(given.answer());
    const std::vector<DataArmy*> armies = Datacenter::getArmys();
    // Asserted, since the checks below use the first element.
    ASSERT_EQ(armies.size(), 1);
    EXPECT_EQ(armies[0]->wp_l, WEAPON::QIANG);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(armies[0]->*lines[i].ashore, shown[i].first) << lines[i].name;
        EXPECT_EQ(armies[0]->*lines[i].afloat, shown[i].second) << lines[i].name;
    }
}

/// The officer column of each post's row, where a post that changes hands is marked with a coloured arrow.
std::map<int, std::string> holdersShown(PanelScreen& screen, const DataGroup& force) {
    std::map<int, std::string> shown;
    for (const auto& [post, holder] : force.m_guanzhimap) {
        // Post 7 is looked up as "guanzhi/post7". A post without a row in the table is passed
        // over.
        const engine::Widget* row = screen.canvas().find(strFormat("guanzhi/post{0}", toInt(post)));
        if (!row) continue;
        // The officer's name is the last child of the row. The cast to a reference throws if that
        // child is not a label, so a changed layout shows up at once.
        const std::string text = dynamic_cast<const engine::Label&>(*row->children().back()).text();
        // Cuts off the coloured arrow and what follows it; a text without a tag is kept whole.
        // Empty posts are left out, just as they are from the map of held posts that this is
        // compared with.
        if (!text.empty()) shown[toInt(post)] = text.substr(0, text.find('<'));
    }
    return shown;
}

TEST_F(OrderWorld, PostsAreFilledAsTheirTableShowed) {
    world.force(1).jueweiid = CONST::JUEWEI{4};
    // Raises two officers of the force, so that the automatic choice has candidates to appoint.
    for (const int id : {2, 5}) {
        world.hero(id).exp = 60000;
        world.hero(id).heroinfo->wu = 95;  // for the military posts
    }
    PanelScreen screen(LANG::EN);
    const auto given = screen.ask([&] { return cmdGuanzhi(world.city(1)); });
    screen.click("guanzhi/auto");
    // Taken after the automatic choice but before it is confirmed, so it holds what the table
    // proposes and not what the force has.
    const std::map<int, std::string> shown = holdersShown(screen, world.force(1));
    screen.click("guanzhi/ok");
    screen.app.step();

    ASSERT_TRUE(given.answer());
    // Two empty maps would be equal, so without this the test could pass with no post filled.
    ASSERT_FALSE(shown.empty());
    std::map<int, std::string> held;
    for (const auto& [post, holder] : world.force(1).m_guanzhimap)
        if (holder) held[toInt(post)] = holder->Name();
    EXPECT_EQ(held, shown);
}

/// A free woman in the city, whom either officer may try to win over, and how the first of them stands to
/// her.
class Recruiting : public testing::TestWithParam<std::pair<const char*, void (*)(DataHero& candidate)>> {
protected:
    Recruiting() {
        world.addTwoRealms();
        world.addHero(9, 1).female().unattached();
        world.start();
    }

    World world;
    CommandDialogs dialogs;
};

TEST_P(Recruiting, SucceedsWithTheChanceShown) {
    DataHero& candidate = world.hero(9);
    // Changes the candidate's ties after the world has started and before the form works out a
    // chance.
    GetParam().second(candidate);
    PanelScreen screen(LANG::EN);
    const auto given = screen.ask([&] { return cmdDengyong(world.city(1)); });
    // Clicks away one speech after another, with a frame between them, until none is shown. It
    // runs after each choice, as a speech left open would stand before the next click.
    const auto hearAdviser = [&] {
        for (; screen.isShown("talk"); screen.app.step()) screen.click("talk");
    };
    for (const char* picker : {"dengyong/target", "dengyong/officer"}) {
        for (const char* path : {picker, "list/row0", "list/ok"}) screen.click(path);
        hearAdviser();
    }
    // Kept as text, because the form is confirmed before the outcome is known.
    const std::string chance = screen.text("dengyong/rate");
    screen.click("dengyong/ok");
    for (int frame = 0; frame < 600 && !given.done(); ++frame) {
        screen.app.step();
        for (const char* box : {"talk", "msgbox"})
            if (screen.isShown(box)) screen.click(box);
    }

    ASSERT_TRUE(given.answer());
    // Both cases are meant to be certain, so the shown chance has to be exactly 100% if she joined
    // force 1 and 0% if she did not. Any chance in between fails.
    EXPECT_EQ(chance, candidate.groupid == 1 ? "100%" : "0%");
    // Compared as a string_view, since comparing two plain character pointers would compare
    // addresses.
    EXPECT_EQ(candidate.groupid == 1, GetParam().first == std::string_view("Spouse"));
}

// The plus signs turn the lambdas into plain function pointers, the type that the parameter holds.
// The first of each pair names the test.
INSTANTIATE_TEST_SUITE_P(Chances, Recruiting,
                         testing::Values(std::pair{"Spouse",
                                                   +[](DataHero& candidate) {
                                                       // Both officers are tied to her, so the result does
                                                       // not depend on which of them the list puts first.
                                                       for (const int id : {1, 2})
                                                           Datacenter::getHero(id)->wiid = candidate.id;
                                                   }},
                                         std::pair{"JustRefused",
                                                   +[](DataHero& candidate) { candidate.dy_succ_deny = 3; }}),
                         [](const auto& info) { return std::string(info.param.first); });

/// The ally's city stands beside the rival's.
class Aid : public testing::Test {
protected:
    Aid() {
        world.addTwoRealms();
        world.addForce(3);
        world.addCity(3, {24, 24}, 3);
        world.addHero(5, 3);
        world.setRelation(1, 3, 90, RELATIONSTATE::ALLIED);
        world.start();
        // Comes after the start, when the cities are in place; the test asks AIMap about
        // neighbours.
        world.run(AI::init);
    }
    // The body runs before the members are destroyed, so the AI is shut down while the world still
    // exists.
    ~Aid() override { AI::deInit(); }

    World world{30, 30};
    CommandDialogs dialogs;
};

TEST_F(Aid, IsAskedForWithThePointsAndJourneyShown) {
    DataCity& city = world.city(1);
    // A precondition of the scene: the target, city 2, must border the ally's city 3.
    ASSERT_TRUE(AIMap::isNeighbour(2, 3));
    PanelScreen screen(LANG::EN);
    const auto given = screen.ask([&] { return cmdYuanjun(city); });
    for (const char* picker : {"yuanjun/officer", "yuanjun/target", "yuanjun/ally"})
        for (const char* path : {picker, "list/row0", "list/ok"}) screen.click(path);
    const int points = promisedBy(screen.text("yuanjun/mp"), city.subgroup->mp, false);
    // The 0 is not used, because a stated line ignores the figure before.
    const int days = promisedBy(screen.text("yuanjun/time"), 0, true);
    // Noted before confirming, to show that the request by itself costs no gold.
    const int gold = city.gold;
    screen.click("yuanjun/ok");
    for (int frame = 0; frame < 600 && !given.done(); ++frame) {
        screen.app.step();
        if (screen.isShown("talk")) screen.click("talk");
    }

    ASSERT_TRUE(given.answer());
    EXPECT_EQ(city.subgroup->mp, points);
    EXPECT_EQ(daysOfLatestTask(city), days);
    EXPECT_EQ(city.gold, gold);  // paid only if the ally agrees
}

}  // namespace
