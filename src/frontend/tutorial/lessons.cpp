// What each lesson of the tutorial shows. The guide, the second brother, speaks every line.

#include "base/log.h"
#include "commands/info_menu.h"
#include "commands/system_menu.h"
#include "frontend/tutorial/turtal_helper.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "ports/messages.h"
#include "ports/questions.h"
#include "ports/scenes.h"
#include "rules/effects/garrison.h"
#include "rules/effects/hero_moves.h"
#include "rules/field/armies.h"
#include "rules/formulas/army_attributes.h"
#include "setup/lifecycle/armies.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg/colors.h"
#include "state/records/hero.h"
#include "state/records/names.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "ui/framework/style.h"
#include "ui/panels/hud/main_board.h"
#include "ui/panels/hud/menu.h"
#include "ui/panels/hud/talks.h"
#include "ui/panels/registry.h"

using namespace CONST;

namespace TurtalHelper {
namespace {

constexpr float kCameraSpeed = 100;
// sendEnemy throws if the scenario has no officer with this id.
constexpr int kCaptainId = 5001;
constexpr int kEnemySoldiers = 2500;
constexpr int kEnemyFood = 8000;
constexpr int kEnemyTarget = 1;  // the area it marches on: the player's city

// Returns the translated word inside a colour tag, ready to be put into a sentence by say. Since
// the word is translated here, pass a key and not a finished text.
std::string menuWord(std::string_view key) {
    return strFormat("<color=#{0}>{1}</color>", Cfg::COLORS::T_MENU, tr(key));
}

std::string facilityWord(std::string_view key) {
    return strFormat("<color=#{0}>{1}</color>", Cfg::COLORS::T_SHESHI, tr(key));
}

// The arguments fill the places in the translated text, so their number and order must suit the
// text of each key. The speaker is fixed; lines of others go through conversation, as in
// Turtail_8.
void say(std::string_view key, const auto&... args) {
    ports::messages().talk(*state().m_hero_second, Translate::StrFormat(key, args...));
}

void taskBox(std::string text) { ports::messages().msgbox(std::move(text)); }

GridXY cityTile() { return state().m_city_player->sheshi->xy; }

// Without animation the camera is placed at once, which lesson 8 uses to come back from the enemy.
void lookAtCity(bool animate = true) { ports::map().CamMoveTo(cityTile(), animate, kCameraSpeed); }

/// The opening of lessons 2 to 7.
void beginLesson() {
    CloseTurtailBar();
    lookAtCity();
}

/// The close of lessons 2 to 7: what to do, in a box and then on the bar.
void setTask(std::string_view boxKey, std::string_view barKey, const std::string& name) {
    taskBox(Translate::StrFormat(boxKey, name));
    OpenTurtailBar(Translate::StrFormat(barKey, name));
}

// The screen's parts, which the first lesson points out. Without a screen there is nothing to point at.
void showBottomBar() {
    if (!resRef::exists()) return;
    ui_mainboard& board = panel<ui_mainboard>();
    board.showUserInterface(true);
    board.SetShortcurBoardOnOff(true);
}

// Passes on only the name and the active and interactable flags of each cell, enough to show the
// menu while the guide talks about it.
void showMenu(const Menu& menu) {
    if (!resRef::exists()) return;
    std::vector<MenuButton> buttons;
    for (const ui_dynmenu_cell& cell : menu) buttons.push_back({cell.name, cell.active, cell.interactable});
    panel<uiDynMenu1>().Show(buttons);
}

/// The first lesson points at the buttons along the foot of the screen, so its box must not hide them.
class TalkAboveButtons {
public:
    // The foot is cleared for as long as the object lives, and the destructor gives it back on
    // every way out of the lesson, an exception included. Copying is forbidden because the end of
    // a copy would give the foot back too early.
    TalkAboveButtons() { clearFoot(true); }
    TalkAboveButtons(const TalkAboveButtons&) = delete;
    TalkAboveButtons& operator=(const TalkAboveButtons&) = delete;
    ~TalkAboveButtons() { clearFoot(false); }

private:
    static void clearFoot(bool clear) {
        if (resRef::exists()) panel<ui_talk>().clearFoot(clear);
    }
};

void closeMenu() {
    if (resRef::exists()) panel<uiDynMenu1>().Close();
}

// With a screen this is the very text of the main board, so that the guide says what the player
// sees; without one the year alone has to do.
std::string shownDate() {
    if (resRef::exists()) return panel<ui_mainboard>().dateText();
    return strFormat("{0}", Datacenter::curGame->setting.year);
}

// Turtail_1 speaks one line for each key in this order, after announcing that it goes from left to
// right, so the order has to match the bar.
constexpr const char* kSwitchKeys[] = {"TUTORIAL.NAVIGATOR", "TUTORIAL.GRID",   "TUTORIAL.NEWS",
                                       "TUTORIAL.MINIMAP",   "TUTORIAL.LABELS", "TUTORIAL.WATCH"};

/// The captain of the enemy city sets out, already on his way to the player's city. A game that has
/// his army already, as a loaded one may, gets no second army; nor does one in which he was beaten and
/// serves the enemy no more, as a captive or a free man.
void sendEnemy() {
    if (IsEnemeyAttack()) return;
    DataCity& enemy = *state().m_city_enemy;
    DataHero* captain = Datacenter::getHero(kCaptainId);
    // A missing captain means that the scenario itself does not fit the lesson, so this throws,
    // whereas a captain who has changed sides is only logged and the lesson goes on.
    if (!captain) throw std::runtime_error("the tutorial has no enemy captain");
    // Both conditions are needed: he may have joined another group, or still be listed under the
    // enemy's without being in service.
    if (captain->groupid != enemy.groupid || !captain->isWork()) {
        return Log::warning("the tutorial's enemy captain no longer serves {0}", enemy.DebugName());
    }
    // The captain is the only officer named for the army. Its strength, order and target are set
    // before addArmy brings it into the game.
    DataArmy& army = Datacenter::newDataArmy(enemy, {captain});
    DataHelper::calcArmyAttr(army);
    army.setSoldier(kEnemySoldiers);
    // The order and the target belong together: targetid is read here as the number of an area,
    // not of a city or an army.
    army.delegateType = ARMYDELEGATE::ATTACK_AREA;
    army.targetid = kEnemyTarget;
    army.setFood(kEnemyFood);
    LogicHelper::addArmy(army);
    // Officers and army are both marked as having acted, so that the army counts as having used
    // its turn when it appears.
    LogicHelper::setHeroActed(army.herolist, true);
    // Puts the army at kEnemyArrival, the tile to which lesson 8 then moves the camera.
    LogicHelper::setArmyPos(army, kEnemyArrival);
    LogicHelper::buildingRes2Army(enemy, army);
    LogicHelper::setArmyActed(army, true);
}

}  // namespace

void Turtail_1() {
    // The lesson can be called without a game, or in another scenario, and then does nothing. The
    // check has to come first, since state() and the date below rely on the tutorial's game.
    if (!Datacenter::curGame || !isTurtailStory(*Datacenter::curGame->story)) return;
    ports::hud().setGroup(state().m_group_player);
    // Needs its name: an unnamed temporary would be destroyed at the end of this statement, and
    // the box would cover the buttons again.
    const TalkAboveButtons aboveButtons;
    say("TUTORIAL.L1_TOP");
    say("TUTORIAL.L1_DATE", strFormat("<color=#{0}>{1}</color>", Cfg::COLORS::T_MENU, shownDate()));
    say("TUTORIAL.L1_FORCE", menuWord("TUTORIAL.FORCE_MARK"));
    say("TUTORIAL.L1_ORDERS", menuWord("TUTORIAL.ORDERS_MARK"));
    say("TUTORIAL.L1_ORDERS_COST");
    say("TUTORIAL.L1_ORDERS_BACK");
    say("TUTORIAL.L1_ORDERS_MORE");
    say("TUTORIAL.L1_TECH", menuWord("TUTORIAL.TECH_MARK"));
    say("TUTORIAL.L1_TECH_GAIN");
    say("TUTORIAL.L1_TECH_LIKE");
    say("TUTORIAL.L1_TECH_USE");
    say("TUTORIAL.L1_BOTTOM");
    // Shown only now, after the line that introduces the foot of the screen, so that the switches
    // are there when the loop below names them.
    showBottomBar();
    say("TUTORIAL.L1_LEFT_TO_RIGHT");
    for (const char* key : kSwitchKeys) say("TUTORIAL.L1_ITEM", menuWord(key));
    // The button for ending the turn has to be visible before the guide speaks of the corner.
    ports::hud().showRunButton(true);
    say("TUTORIAL.L1_CORNER");
    say("TUTORIAL.L1_THEY_ARE");
    // Each menu is opened before the line about it; the second Show reuses the same panel, and
    // closeMenu follows once both have been explained.
    showMenu(BigMapCmd::getSysMenu());
    say("TUTORIAL.L1_SYSTEM", facilityWord("TUTORIAL.SYSTEM"));
    showMenu(BigMapCmd::getInfoMenu());
    say("TUTORIAL.L1_REPORTS", facilityWord("TUTORIAL.REPORTS"));
    closeMenu();
    say("TUTORIAL.L1_END_TURN", facilityWord("TUTORIAL.END_TURN"));
    closeMenu();
}

void Turtail_2() {
    const State& s = state();
    beginLesson();
    say("TUTORIAL.L2_MONEY");
    say("TUTORIAL.L2_BUILD", s.m_text_shichang);
    say("TUTORIAL.L2_HOW", menuWord("TUTORIAL.DEVELOP"));
    say("TUTORIAL.L2_CHOOSE", s.m_text_shichang);
    // Lessons 2 to 5 share these two keys and differ only in the name put in, so a change to the
    // texts alters four lessons.
    setTask("TUTORIAL.TASK_BUILD", "TUTORIAL.BAR_BUILD", s.m_text_shichang);
}

void Turtail_3() {
    const State& s = state();
    beginLesson();
    say("TUTORIAL.L3_GOOD", s.m_text_shichang);
    say("TUTORIAL.L3_INCOME", s.m_text_shichang);
    say("TUTORIAL.L3_FOOD");
    say("TUTORIAL.L3_FED");
    say("TUTORIAL.L3_HUNGRY");
    say("TUTORIAL.L3_BUILD", s.m_text_nongchang);
    say("TUTORIAL.L3_SAME", s.m_text_shichang);
    say("TUTORIAL.L3_HOW", menuWord("TUTORIAL.DEVELOP"));
    // Borrows the line of lesson 2 with another name; its text must therefore suit both.
    say("TUTORIAL.L2_CHOOSE", s.m_text_nongchang);
    setTask("TUTORIAL.TASK_BUILD", "TUTORIAL.BAR_BUILD", s.m_text_nongchang);
}

void Turtail_4() {
    const State& s = state();
    beginLesson();
    say("TUTORIAL.L4_INCOME");
    say("TUTORIAL.L4_SAFETY");
    say("TUTORIAL.L4_NEED", s.m_text_bingshe);
    say("TUTORIAL.L4_START");
    // The facility set as the task here is the one that lesson 5 speaks of waiting for and lesson
    // 6 of as done.
    setTask("TUTORIAL.TASK_BUILD", "TUTORIAL.BAR_BUILD", s.m_text_bingshe);
}

void Turtail_5() {
    const State& s = state();
    beginLesson();
    say("TUTORIAL.L5_WAIT", s.m_text_bingshe);
    say("TUTORIAL.L5_ALSO", s.m_text_duanyechang);
    say("TUTORIAL.L5_USE", s.m_text_duanyechang);
    say("TUTORIAL.L5_WITHOUT");
    say("TUTORIAL.L5_BUILD", s.m_text_duanyechang);
    // Lesson 7 opens by naming this facility as done, so the two must keep the same name from the
    // state.
    setTask("TUTORIAL.TASK_BUILD", "TUTORIAL.BAR_BUILD", s.m_text_duanyechang);
}

void Turtail_6() {
    const State& s = state();
    beginLesson();
    say("TUTORIAL.L6_DONE", s.m_text_bingshe);
    say("TUTORIAL.L6_RESERVE");
    say("TUTORIAL.L6_GO");
    // This task is an order to give, not a facility to build, hence its own pair of keys.
    setTask("TUTORIAL.TASK_ONCE", "TUTORIAL.BAR_ONCE", s.m_text_zhengbing);
}

void Turtail_7() {
    const State& s = state();
    beginLesson();
    say("TUTORIAL.L7_DONE", s.m_text_duanyechang);
    say("TUTORIAL.L7_WHICH");
    say("TUTORIAL.L7_SUIT");
    say("TUTORIAL.L7_ME");
    say("TUTORIAL.L7_ASK");
    say("TUTORIAL.L7_LEAD");
    // The box has a text of its own here, while the bar shares its text with lesson 6.
    setTask("TUTORIAL.TASK_ONCE_BARE", "TUTORIAL.BAR_ONCE", s.m_text_shengchanbingzhuang);
}

// Does without beginLesson, because the camera goes to the enemy first. It sets no task either:
// the bar closed here stays closed until lesson 9 opens it.
void Turtail_8() {
    const State& s = state();
    CloseTurtailBar();
    // Before the camera moves, so that the army is already standing there when the view arrives.
    // It may add nothing, as in a loaded game, and the talk goes on all the same.
    sendEnemy();
    ports::map().CamMoveTo(kEnemyArrival, true, kCameraSpeed);
    say("TUTORIAL.L8_SCOUT");
    lookAtCity(false);
    say("TUTORIAL.L8_CAREFUL");
    say("TUTORIAL.L8_NO_FEAR");
    say("TUTORIAL.L8_INVINCIBLE");
    // Each entry pairs a speaker with his lines, in the order of speaking. The third brother takes
    // part, so say, which has one fixed speaker, cannot be used.
    const TalksContent exchange[] = {{s.m_hero_third, {tr("TUTORIAL.L8_ME_TOO")}},
                                     {s.m_hero_second, {tr("TUTORIAL.L8_HALBERD")}},
                                     {s.m_hero_third, {tr("TUTORIAL.L8_ME_TOO")}}};
    ports::messages().conversation(exchange);
    say("TUTORIAL.L8_TOGETHER");
}

// Closes no bar, since lesson 8 left none open. The task has no name to fill in, so its texts are
// translated directly instead of going through setTask.
void Turtail_9() {
    lookAtCity();
    say("TUTORIAL.L9_ASK");
    say("TUTORIAL.L9_HOW", menuWord("TUTORIAL.MILITARY"), menuWord("TUTORIAL.MARCH"));
    ports::messages().msgbox(tr("TUTORIAL.TASK_MARCH"));
    OpenTurtailBar(tr("TUTORIAL.BAR_MARCH"));
}

void Turtail_end() {
    CloseTurtailBar();
    for (const char* key : {"TUTORIAL.END_WON", "TUTORIAL.END_MORE", "TUTORIAL.END_BASICS",
                            "TUTORIAL.END_BEWARE", "TUTORIAL.END_FORUM", "TUTORIAL.END_OTHERS"})
        say(key);
    // The title comes from the current game's story, so a game must still be loaded at this point.
    const std::string title = shown(Datacenter::curGame->story->info.title);
    // A refusal leaves the player in the scenario, free to play on; only a yes leads to the main
    // menu.
    if (!ports::questions().confirm(Translate::StrFormat("TUTORIAL.END_LEAVE", title))) return;
    ports::scenes().loadScene(SCENE_NAME::MAINMENU);
}

// Only speaks: the camera and the task on the bar stay as they were, so the current lesson can go
// on afterwards.
void Turtail_no_mp() {
    say("TUTORIAL.NO_MP");
    say("TUTORIAL.NO_MP_NEXT");
}

}  // namespace TurtalHelper
