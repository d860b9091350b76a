// Backing out of a command, from however deep in its pickers, leaves the game as it was.
#include <gmock/gmock.h>

#include "base/json_fields.h"
#include "base/translate.h"
#include "commands/building/domestic.h"
#include "commands/building/missions.h"
#include "commands/building/personnel.h"
#include "commands/building/ruler.h"
#include "commands/building/war.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/dialogs/command_dialogs.h"

using namespace BuildingCmd;
using namespace CONST;

namespace {

using Clicks = std::vector<std::string>;

constexpr char kTalk[] = "talk";  // clicked away for as long as someone speaks

// One row of the table. The command reports whether it was carried out, so a retreat expects
// false. The name becomes part of the test's name, where googletest accepts only letters, digits
// and underscores and wants each name to be unique.
struct Retreat {
    std::string name;
    std::function<bool(DataCity&)> command;
    Clicks clicks;  // choices made deep inside, and the Backs that climb out of them
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Retreat. PrintToStringParamName goes through it too, which is how the bare name, and not a dump
// of bytes, ends up in the test's name.
void PrintTo(const Retreat& retreat, std::ostream* out) { *out << retreat.name; }

// The last click of a row has to close the outermost panel, or the command is still waiting when
// the test asks for its answer. Clicks before it mix choices confirmed by ok with choices dropped
// by back, so that both kinds are shown to leave no trace. The legion command opens on a list
// before its form, hence the row that ends with list/back alone.
const std::vector<Retreat> kRetreats = {
    {"DevelopAfterChoosingCrewAndFacility",
     cmdKaifa,
     {"kaifa/officers", "list/row1", "list/ok", "kaifa/facility", "select_sheshi/card2", "select_sheshi/ok",
      "kaifa/any_plot", "kaifa/officers", "list/row0", "list/back", "kaifa/back"}},
    {"ProduceFromTheWeaponGrid",
     cmdShengchanbingzhuang,
     {"bingzhuang/weapon", "bingzhuang_set/card1", "bingzhuang_set/back", "bingzhuang/weapon",
      "bingzhuang_set/card2", "bingzhuang_set/ok", "bingzhuang/back"}},
    {"ResearchFromTheTree",
     cmdYanjiujiqiao,
     {"tech/technology", "tech_set/tech1", "tech_set/ok", "tech/technology", "tech_set/page1",
      "tech_set/back", "tech/back"}},
    {"MarchWithStrengthAndWeaponSet",
     cmdZhanzheng,
     {"war/officers", "list/row0", "list/ok", "war/soldiers", "zhanli_set/ok", "war/weapon",
      "bingzhuang_set/card1", "bingzhuang_set/ok", "war/gold", "zhanli_set/back", "war/back"}},
    {"TransportWithGoods",
     cmdYunshu,
     {"trans/officers", "list/row0", "list/ok", "trans/goods", "wuzi_set/ok", "trans/goods", "wuzi_set/back",
      "trans/back"}},
    {"MoveWithADestination",
     cmdYidong,
     {"yidong/officers", "list/row0", "list/ok", "yidong/destination", "list/row0", "list/ok",
      "yidong/back"}},
    {"RecruitWithATarget",
     cmdDengyong,
     {"dengyong/target", "list/row0", "list/ok", "talk", "dengyong/officer", "list/row0", "list/back",
      "dengyong/back"}},
    {"GiftWithAnEnvoyAndForce",
     cmdQinshan,
     {"qinshan/officer", "list/row0", "list/ok", "qinshan/force", "list/row0", "list/ok", "qinshan/back"}},
    {"AllianceWithGold",
     cmdTongmeng,
     {"tongmeng/officer", "list/row0", "list/ok", "tongmeng/force", "list/row0", "list/ok", "tongmeng/gold",
      "calc/key_3", "calc/key_100", "calc/ok", "tongmeng/gold", "calc/key_9", "calc/back", "tongmeng/back"}},
    {"RumourWithATarget",
     cmdLiuyan,
     {"liuyan/officer", "list/row0", "list/ok", "liuyan/target", "list/row0", "list/ok", "liuyan/back"}},
    {"ConscriptWithAnotherCrew",
     cmdZhengbing,
     {"zhengbing/officers", "list/row0", "list/ok", "zhengbing/back"}},
    {"PatrolWithAnotherCrew", cmdXuncha, {"xuncha/officers", "list/row1", "list/ok", "xuncha/back"}},
    {"DrillWithAnotherCrew", cmdXunlian, {"xunlian/officers", "list/row0", "list/ok", "xunlian/back"}},
    {"SummonChosen", cmdZhaohuan, {"zhaohuan/officers", "list/row0", "list/ok", "zhaohuan/back"}},
    {"SearchWithAnotherOfficer", cmdSousuo, {"sousuo/officer", "list/row0", "list/ok", "sousuo/back"}},
    {"RewardChosen", cmdBaojiang, {"baojiang/officers", "list/row0", "list/ok", "baojiang/back"}},
    {"CeaseFireForLonger",
     cmdTingzhan,
     {"tingzhan/officer", "list/row0", "list/ok", "tingzhan/force", "list/row0", "list/ok", "tingzhan/period",
      "calc/key_max", "calc/ok", "tingzhan/back"}},
    {"RivalryAimed",
     cmdErhu,
     {"erhu/officer", "list/row0", "list/ok", "erhu/target", "list/row0", "list/ok", "erhu/destination",
      "list/row0", "list/ok", "erhu/back"}},
    {"RevoltAimed",
     cmdQuhu,
     {"quhu/officer", "list/row0", "list/ok", "quhu/target", "list/row0", "list/back", "quhu/back"}},
    {"LegionAfterChoosingItsCities",
     cmdJuntuan,
     {"list/row1", "list/ok", "juntuan/cities", "list/row0", "list/ok", "juntuan/policy", "list/row1",
      "list/ok", "juntuan/back"}},
    {"LegionListItself", cmdJuntuan, {"list/back"}},
    {"PostsFilledAutomatically", cmdGuanzhi, {"guanzhi/auto", "guanzhi/back"}},
    {"PostsClearedAndReset", cmdGuanzhi, {"guanzhi/clear", "guanzhi/reset", "guanzhi/clear", "guanzhi/back"}},
    {"AdviserChosen", cmdSetAdvisor, {"adviser/officer", "list/row0", "list/ok", "adviser/back"}},
    {"ExileChosen", cmdLiufang, {"liufang/officers", "list/row0", "list/ok", "liufang/back"}},
    {"BrothersChosen",
     cmdJieyi,
     {"jieyi/elder", "list/row0", "list/ok", "jieyi/younger1", "list/row0", "list/back", "jieyi/back"}},
    {"MarriageChosen", cmdJieyin, {"jieyin/husband", "list/row0", "list/ok", "jieyin/back"}},
};

class BackOut : public testing::TestWithParam<Retreat> {
protected:
    // The pickers can only be clicked through if they have rows and cards to offer, so the two
    // realms get more officers, a second city, a third force, stores and points. Taking something
    // away here can break a row of the table that seems unrelated. start() comes last, once
    // everything has been added.
    BackOut() {
        world.addTwoRealms();
        world.editForce(1).points(5000);
        world.editBuilding(1).with([](DataBuilding& city) {
            city.asCity()->bingyi = 9000;
            city.asCity()->shijia = 5;
        });
        world.editBuilding(1).stock(WEAPON::QIANG, 1200);
        world.addFacility(SHESHITYPE::BINGSHEL1, {4, 11}, 1);
        world.addFacility(SHESHITYPE::DUANYECHANGL1, {5, 11}, 1);
        world.addHero(5, 1).female().loyalty(80);
        world.addHero(8, 1).loyalty(60);
        world.addCity(3, {5, 22}, 1);
        world.addHero(6, 3);
        world.addForce(3);
        world.addCity(4, {24, 22}, 3);
        world.addHero(7, 4);
        world.addHero(9, 1).unattached();
        world.start();
    }

    World world{30, 30};
    // The test body does not name this member; it does its work by existing, so it is not to be
    // dropped as unused. It is declared after the world and is therefore destroyed before it.
    CommandDialogs dialogs;  // answers the commands' questions with the real panels
};

// Runs one command to its first question, plays the clicks, and compares the whole game as JSON
// text from before and after. A change anywhere in what is written out fails the test, not only
// one in the fields the command is about.
TEST_P(BackOut, ChangesNothing) {
    const Retreat& retreat = GetParam();
    PanelScreen screen(LANG::EN);
    // Taken after the screen is made and before the command starts, so that the comparison covers
    // the command alone.
    const std::string before = toJsonText(world.game());
    // The call comes back while the command is still waiting for its first panel; the clicks below
    // carry it on.
    const auto given = screen.ask([&] { return retreat.command(world.city(1)); });
    for (const std::string& path : retreat.clicks) {
        // A "talk" entry is not clicked here but left to the loop below, which clicks for as long
        // as a speaker is shown and does nothing if there is none. Speech is therefore cleared
        // after every click, whether or not the row mentions it.
        if (path != kTalk) screen.click(path);
        for (; screen.isShown(kTalk); screen.app.step()) screen.click(kTalk);
    }
    // One more frame after the last click lets the command come to its end before it is asked for
    // an answer.
    screen.app.step();

    // An assertion and not an expectation: with a panel still open there is no answer to read on
    // the next line.
    ASSERT_TRUE(given.done());
    EXPECT_FALSE(given.answer());
    EXPECT_EQ(toJsonText(world.game()), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, BackOut, testing::ValuesIn(kRetreats), testing::PrintToStringParamName());

}  // namespace
