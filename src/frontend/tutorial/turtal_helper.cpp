/*
 * Moves the tutorial forward on two pieces of shared state: cur_tutails is the step being waited
 * on, and m_turtail_completed_list holds the steps whose condition has been met. Init fills that
 * state and has to run before Turtail, which passes control through developments, commands and
 * battle in that order. They test the current step against the tasks, facilities and armies in
 * Datacenter, or against the menu cell, so several steps can pass in one call. A false result
 * stops the groups that follow, and the next call resumes from the stored step.
 */
#include "frontend/tutorial/turtal_helper.h"

#include <algorithm>

#include "base/log.h"
#include "frontend/tutorial/task_bar.h"
#include "ports/hud.h"
#include "ports/menu.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg/colors.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace CONST;

namespace TurtalHelper {
namespace {

constexpr int kActionPointsGiven = 64;
constexpr int kFirstLegion = 0;

// The hash is added here, so `colour` has to come without one.
std::string colouredName(const char* colour, std::string_view key) {
    return strFormat("<color=#{0}>{1}</color>", colour, tr(key));
}

void record(TURTAILS step) { state().m_turtail_completed_list.push_back(step); }

void celebrate() { ports::hud().showCompletion(tr("TUTORIAL.TASK_DONE")); }

// Leaves cur_tutails alone: a step can be completed and still current until teach moves on, which
// lets the lesson after it wait for a building to be finished.
void completeStep(TURTAILS step) {
    record(step);
    celebrate();
    CloseTurtailBar();
}

// Runs a lesson, and tells whether the steps may go on in this run.
bool teach(void (*lesson)(), TURTAILS next) {
    lesson();
    // Set before the hero check, so a run that ends for want of a free hero resumes at `next`
    // instead of repeating the lesson just shown.
    state().cur_tutails = next;
    if (!isNoFreeHero()) return true;
    Turtail_no_mp();
    return false;
}

bool isAt(TURTAILS step) { return state().cur_tutails == step; }

/// The development steps, which pass when their facility is ordered, and for the barracks and forge also
/// when one stands finished.
struct Development {
    TURTAILS step;
    int sheshiType;
    bool finishedCounts;
    void (*lessonAfter)();
    TURTAILS next;
};

// Each row's `next` is the step of the row below, and the last leads to the forge, so one pass of
// the loop can take them all. With market and farm both on order and a hero still free, Turtail_3
// and Turtail_4 play in the same call. A new row has to keep this chain.
constexpr Development kDevelopments[] = {
    {TURTAILS::DEV_SHICHANG, SHESHITYPE::SHICHANGL1, false, Turtail_3, TURTAILS::DEV_NONGCHANG},
    {TURTAILS::DEV_NONGCHANG, SHESHITYPE::NONGCHANGL1, false, Turtail_4, TURTAILS::DEV_BINGSE},
    {TURTAILS::DEV_BINGSE, SHESHITYPE::BINGSHEL1, true, Turtail_5, TURTAILS::DEV_DUANYECHANG},
};

bool isOrdered(const Development& development) {
    const DataGroup& force = *state().m_group_player;
    return DelectTaskBuild(force, TASKTYPE::DEV, development.sheshiType) ||
           (development.finishedCounts && IsSheshiBuildCompeleted(force, development.sheshiType));
}

/// False when the run ends here.
bool developments() {
    for (const Development& development : kDevelopments) {
        if (isAt(development.step) && isOrdered(development) && !isTurialCompleted(development.step))
            completeStep(development.step);
        if (isAt(development.step) && isTurialCompleted(development.step) &&
            !teach(development.lessonAfter, development.next))
            return false;
    }
    const DataGroup& force = *state().m_group_player;
    if (isAt(TURTAILS::DEV_DUANYECHANG) && !isTurialCompleted(TURTAILS::DEV_DUANYECHANG) &&
        (DelectTaskBuild(force, TASKTYPE::DEV, SHESHITYPE::DUANYECHANGL1) ||
         IsSheshiBuildCompeleted(force, SHESHITYPE::DUANYECHANGL1)))
        completeStep(TURTAILS::DEV_DUANYECHANG);
    // Ordering the forge completes its step, but Turtail_6 also needs a finished barracks, so this
    // may first hold in a later call.
    if (isAt(TURTAILS::DEV_DUANYECHANG) && isTurialCompleted(TURTAILS::DEV_DUANYECHANG) &&
        IsSheshiBuildCompeleted(force, SHESHITYPE::BINGSHEL1) && !teach(Turtail_6, TURTAILS::ZHENGBING))
        return false;
    // Also true while a step is still waiting; the isAt tests in commands and battle then keep
    // those idle.
    return true;
}

// At the start of a turn the cell is null and matches no command.
bool isCommand(const ui_dynmenu_cell* cell, int id) { return cell && cell->id == id; }

/// The two commands of the building menu, each followed by its lesson once its facility stands.
bool commands(const ui_dynmenu_cell* cell) {
    const DataGroup& force = *state().m_group_player;
    if (isAt(TURTAILS::ZHENGBING) && !isTurialCompleted(TURTAILS::ZHENGBING) &&
        isCommand(cell, kCmdZhengbing))
        completeStep(TURTAILS::ZHENGBING);
    if (isAt(TURTAILS::ZHENGBING) && isTurialCompleted(TURTAILS::ZHENGBING) &&
        IsSheshiBuildCompeleted(force, SHESHITYPE::DUANYECHANGL1) &&
        !teach(Turtail_7, TURTAILS::SHENGCHANBINGZHUANG))
        return false;
    // A cell carries one id, so the call that completes conscription with 13 cannot also complete
    // this step, which needs 14, even if Turtail_7 has just led here.
    if (isAt(TURTAILS::SHENGCHANBINGZHUANG) && !isTurialCompleted(TURTAILS::SHENGCHANBINGZHUANG) &&
        isCommand(cell, kCmdShengchanbingzhuang))
        completeStep(TURTAILS::SHENGCHANBINGZHUANG);
    return true;
}

bool battle() {
    if (isAt(TURTAILS::SHENGCHANBINGZHUANG) && isTurialCompleted(TURTAILS::SHENGCHANBINGZHUANG)) {
        // Runs again in each call until an enemy army is found. The check comes after it, so an
        // army that appears meanwhile counts at once.
        Turtail_8();
        if (IsEnemeyAttack()) {
            record(TURTAILS::ENEMY_ATTACK);
            // The empty lesson uses teach just for its step change and hero check.
            if (!teach([] {}, TURTAILS::ENEMY_ATTACK)) return false;
        }
    }
    if (isAt(TURTAILS::ENEMY_ATTACK) && isTurialCompleted(TURTAILS::ENEMY_ATTACK) &&
        !teach(Turtail_9, TURTAILS::PLAYER_DEFEND))
        return false;
    // This step is reached only after an attack was seen, so the lack of enemy armies beforehand
    // cannot end the tutorial.
    if (isAt(TURTAILS::PLAYER_DEFEND) && !IsEnemeyAttack() && isTurialCompleted(TURTAILS::ENEMY_ATTACK)) {
        record(TURTAILS::END);
        celebrate();
        Turtail_end();
    }
    return true;
}

// Turtail checks this before any step, because the helpers below dereference the lord, the force
// and the enemy city without testing them.
bool hasItsCast(const State& s) {
    return s.m_hero_eldest && s.m_hero_second && s.m_hero_third && s.m_group_player &&
           !s.m_group_player->subgroups.empty() && s.m_city_player && s.m_city_player->sheshi &&
           s.m_city_enemy;
}

}  // namespace

State& state() {
    static State tutorial;
    return tutorial;
}

bool isTurtailStory(const DataStory& story) { return story.sid == m_storyid; }

void Init() {
    State& s = state();
    s.m_hero_eldest = Datacenter::getHero(HERO::ID_TUTORIAL_LORD);
    s.m_hero_second = Datacenter::getHero(HERO::ID_TUTORIAL_HERO_1);
    s.m_hero_third = Datacenter::getHero(HERO::ID_TUTORIAL_HERO_2);
    s.m_group_player = Datacenter::getGroup(1);
    if (s.m_group_player && !s.m_group_player->subgroups.empty()) {
        DataSubGroup& legion = *s.m_group_player->subgroups[kFirstLegion];
        // Added to what the legion already has, at every Init: 10 points become a request for 74.
        legion.setMp(legion.mp + kActionPointsGiven);
    }
    s.m_city_player = Datacenter::getCity(1);
    s.m_city_enemy = Datacenter::getCity(2);
    s.m_text_nongchang = colouredName(Cfg::COLORS::T_SHESHI, "TUTORIAL.FARM");
    s.m_text_shichang = colouredName(Cfg::COLORS::T_SHESHI, "TUTORIAL.MARKET");
    s.m_text_bingshe = colouredName(Cfg::COLORS::T_SHESHI, "TUTORIAL.BARRACKS");
    s.m_text_duanyechang = colouredName(Cfg::COLORS::T_SHESHI, "TUTORIAL.FORGE");
    s.m_text_zhengbing = colouredName(Cfg::COLORS::T_MENU, "COMMON.ZHENGBING");
    s.m_text_shengchanbingzhuang = colouredName(Cfg::COLORS::T_MENU, "COMMON.SHENGCHANBINGZHUANG");
    // cur_tutails is not reset here; the emptied list makes Turtail play the first lesson again
    // and set the step back to T1.
    s.m_turtail_completed_list.clear();
}

void Turtail(const ui_dynmenu_cell* cell) {
    if (!Datacenter::curGame || !isTurtailStory(*Datacenter::curGame->story)) return;
    State& s = state();
    if (!hasItsCast(s)) return Log::warning("the tutorial lacks its heroes, force or cities");
    if (!isTurialCompleted(TURTAILS::T1)) {
        Turtail_1();
        record(TURTAILS::T1);
        s.cur_tutails = TURTAILS::T1;
    }
    // Comes before the steps are tested, and in every call that gets this far, whatever the
    // current step.
    FastBuilding(*s.m_group_player);
    if (isAt(TURTAILS::T1) && isTurialCompleted(TURTAILS::T1)) {
        Turtail_2();
        s.cur_tutails = TURTAILS::DEV_SHICHANG;
    }
    if (developments() && commands(cell)) battle();
}

bool isTurialCompleted(TURTAILS step) {
    return std::ranges::count(state().m_turtail_completed_list, step) > 0;
}

bool isNoFreeHero() {
    const DataHero* lord = state().m_hero_eldest;
    // The lord counts too if free. With no hero in his legion the result is true.
    return std::ranges::none_of(Datacenter::getHeros(), [&](const DataHero* hero) {
        return hero->groupid == lord->groupid && hero->subgroupid == lord->subgroupid && hero->isFree();
    });
}

void FastBuilding(const DataGroup& force) {
    for (DataSheshi* sheshi : Datacenter::getSheshis()) {
        if (sheshi->groupid != force.id || sheshi->comp) continue;
        // The amount is added to the present hp: from 0 of 200, setHp is passed 190.
        sheshi->setHp(sheshi->hp + sheshi->MaxHp() - kHurriedShortBy);
    }
}

bool DelectTaskBuild(const DataGroup& force, TASKTYPE type, int sheshiType) {
    return std::ranges::any_of(Datacenter::getTasks(), [&](const DataTask* task) {
        // A task names its target only by id, so the facility is looked up for its type; a task
        // whose target is not found is passed over.
        const DataSheshi* target = Datacenter::getSheshi(task->targetid);
        return task->groupid == force.id && task->type == type && target && target->type == sheshiType;
    });
}

bool IsSheshiBuildCompeleted(const DataGroup& force, int sheshiType) {
    return std::ranges::any_of(Datacenter::getSheshis(), [&](const DataSheshi* sheshi) {
        return sheshi->type == sheshiType && sheshi->groupid == force.id && sheshi->comp;
    });
}

bool IsEnemeyAttack() {
    const DataCity& enemy = *state().m_city_enemy;
    return std::ranges::any_of(Datacenter::getArmys(), [&](const DataArmy* army) {
        // Both ids have to match, so armies from another legion of the same force do not count.
        return army->groupid == enemy.groupid && army->subgroupid == enemy.subgroupid;
    });
}

void OpenTurtailBar(std::string text) {
    if (resRef::exists()) panel<ui_turtail_bar>().Show(std::move(text));
}

void CloseTurtailBar() {
    if (resRef::exists()) panel<ui_turtail_bar>().Close();
}

}  // namespace TurtalHelper
