/*
 * Turns the events of a battle into experience for an army's officers. The amounts stand in fixed
 * tables, picked by role, by kind of attack or by what was destroyed, and learn hands them all
 * out. settleBlow is the step after a strike: a surviving army learns from it, and a beaten one
 * goes to claimVictory, which first rewards the victor and then destroys it.
 */
#include "combat/rewards.h"

#include "combat/losses.h"
#include "rules/effects/growth.h"
#include "state/records/army.h"
#include "state/records/cfg/experience.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"

namespace BattleHelper {
namespace {

using CONST::HERO5W;
using CONST::ZHANFAID;
using namespace Cfg::Exp;

// One award. A weapon or merit of 0 is skipped by learn, while growth is passed on whatever its
// value.
struct Lesson {
    int weapon;
    HERO5W attribute;
    int growth;
    int merit;
};

// What one kind of attack teaches. The defender's rows below carry no merit, so being struck
// trains officers without advancing them.
struct Lessons {
    Lesson attacker;
    Lesson critical;  // on top of that
    Lesson defender;
};

constexpr Lessons kNormalAttack{
    {NORMAL_ATTACK_WP_ADD, HERO5W::WU, NORMAL_ATTACK_WU_ADD, NORMAL_ATTACK_EXP_ADD},
    {CRITICAL_ATTACK_WP_ADD, HERO5W::WU, CRITICAL_ATTACK_WU_ADD, NORMAL_ATTACK_CRITICAL_EXP_ADD},
    {BE_NORMAL_ATTACK_WP_ADD, HERO5W::TONG, BE_NORMAL_ATTACK_TONG_ADD, 0},
};
constexpr Lessons kTactic{
    {ZHANFA_ATTACK_WP_ADD, HERO5W::WU, ZHANFA_ATTACK_WU_ADD, ZHANFA_ATTACK_SUCC_EXP_ADD},
    {CRITICAL_ATTACK_WP_ADD, HERO5W::WU, CRITICAL_ATTACK_WU_ADD, ZHANFA_CRITICAL_EXP_ADD},
    {BE_ZHANFA_ATTACK_WP_ADD, HERO5W::TONG, BE_ZHANFA_ATTACK_TONG_ADD, 0},
};
constexpr Lesson kAssist{ASSIT_ATTACK_WP_ADD, HERO5W::WU, ASSIT_ATTACK_WU_ADD, ASSIT_ATTACK_EXP_ADD};

// Destruction trains no weapon, hence the 0.
constexpr Lesson trophy(int command, int merit) { return {0, HERO5W::TONG, command, merit}; }

// The object must not be empty: whatever is not an army is taken for a facility. Types without a
// case of their own share the default.
Lesson trophyFor(MapObject destroyed) {
    using namespace CONST::SHESHITYPE;
    if (destroyed.army()) return trophy(DESTORY_ARMY_TONG_ADD, DESTROY_ARMY_EXP_ADD);
    switch (destroyed.sheshi()->type) {
        case CITY: return trophy(DESTROY_CITY_TONG_ADD, DESTROY_CITY_EXP_ADD);
        case STATION: return trophy(DESTROY_STATION_TONG_ADD, DESTROY_STATION_EXP_ADD);
        case HARBOR: return trophy(DESTROY_HARBOUR_TONG_ADD, DESTROY_HARBOUR_EXP_ADD);
        case TAIGUTAI: return trophy(DESTROY_TAIGU_TONG_ADD, DESTROY_SHESHI_EXP_ADD);
        case CHENGZHAI: return trophy(DESTROY_CHENGZHAI_TONG_ADD, DESTROY_SHESHI_EXP_ADD);
        default: return trophy(DESTROY_SHESHI_TONG_ADD, DESTROY_SHESHI_EXP_ADD);
    }
}

void learn(const DataArmy& army, const Lesson& lesson) {
    // Scripts or a counterblow may have removed the army before its award is due.
    if (army.removed()) return;
    if (lesson.weapon > 0) LogicHelper::AddWpExp(army, lesson.weapon);
    LogicHelper::AddH5Exp(army, lesson.attribute, lesson.growth);
    if (lesson.merit > 0) AddExp(army, lesson.merit);
}

}  // namespace

void AddExp(const DataArmy& army, int amount) {
    for (DataHero* hero : HeroList(army.herolist)) {
        // The dead stay in the list but earn nothing.
        if (!hero->isDead()) LogicHelper::AddExp(*hero, amount);
    }
}

void doAddAttackExp(const DataArmy& army, Role role, ZHANFAID tactic, bool critical) {
    // No tactic means an ordinary attack.
    const Lessons& lessons = tactic == ZHANFAID::ID_INVALID ? kNormalAttack : kTactic;
    // Defender and helper leave before `critical` is looked at. A critical attacker gets two
    // awards, the usual one and the extra.
    if (role == Role::Defender) return learn(army, lessons.defender);
    if (role == Role::Assisted) return learn(army, kAssist);
    learn(army, lessons.attacker);
    if (critical) learn(army, lessons.critical);
}

void doAddKillExp(const DataArmy& army, MapObject destroyed) {
    if (destroyed) learn(army, trophyFor(destroyed));
}

void claimVictory(DataArmy& victor, DataArmy& beaten, ZHANFAID tactic) {
    // This keeps the same army from being rewarded twice.
    if (beaten.removed()) return;
    // The reward comes first because destroyArmy waits for everything that follows. The victor
    // might be removed in that time, and learn gives nothing to a removed army.
    doAddKillExp(victor, &beaten);
    destroyArmy(beaten, victor, tactic);
}

void settleBlow(DataArmy& striker, DataArmy& struck, ZHANFAID tactic) {
    // The defender's lesson is for survivors only; at 0 soldiers or fewer the army is beaten.
    if (struck.soldier > 0) doAddAttackExp(struck, Role::Defender, tactic);
    else claimVictory(striker, struck);
}

}  // namespace BattleHelper
