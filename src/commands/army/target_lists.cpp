/*
 * Records on the army what each of its commands could hit from its present tile. The menu reads
 * these lists to grey its entries, so they have to be refilled whenever the army has moved.
 */
#include "commands/army/target_lists.h"

#include "combat/targets/attack_targets.h"
#include "combat/targets/stratagem_targets.h"
#include "combat/targets/work_targets.h"
#include "state/records/army.h"

namespace ArmyCmd {
namespace {

void fillAttacks(DataArmy& army) {
    // An army that cannot attack gets an empty list, which clears the targets of an earlier call.
    army.pre_gongji = army.canNormalAttack() ? checkGongji(army) : TargetList{};
    army.pre_qigong = army.canNormalAttack() ? checkQigong(army) : TargetList{};
    // The numbers 0 to 2 are the tactic slots, in the order that the menu's table uses.
    army.pre_zhanfa1 = checkZhanfa(army, 0, *army.tile(), army.cxy);
    army.pre_zhanfa2 = checkZhanfa(army, 1, *army.tile(), army.cxy);
    army.pre_zhanfa3 = checkZhanfa(army, 2, *army.tile(), army.cxy);
    army.pre_dantiao = checkDantiao(army);
}

void fillStratagems(DataArmy& army) {
    // Worked out once and shared by the eight checks below that take an area.
    const StratagemAreas areas = stratagemAreas(army);
    army.pre_huoji = checkHuoji(army, army.cxy);
    army.pre_miehuo = checkMiehuo(army, areas.dousing);
    army.pre_raoluan = checkRaoluan(army, areas.wiles);
    army.pre_weibao = checkWeibao(army, areas.wiles);
    army.pre_zhenjing = checkZhenjing(army, areas.wiles);
    army.pre_fubing = checkFubing(army, areas.wiles);
    army.pre_neihong = checkNeihong(army, areas.wiles);
    // Without the officer who knows the magic its entries are hidden, and the targets last found stay.
    if (knowsSorcery(army)) army.pre_yaoshu = checkYaoshu(army, areas.magic);
    if (knowsThunder(army)) army.pre_luolei = checkLuolei(army, areas.magic);
}

}  // namespace

void fillTargetLists(DataArmy& army) {
    fillAttacks(army);
    fillStratagems(army);
    army.pre_shezhi = checkShezhi(army, army.cxy);
    army.pre_xiubu = checkXiubu(army, army.cxy);
}

// Thunder includes sorcery: GUIMEN opens both magic entries, YAOSHU alone only the first.
bool knowsSorcery(const DataArmy& army) {
    return army.hasSkill(CONST::SKILLID::YAOSHU) || knowsThunder(army);
}

bool knowsThunder(const DataArmy& army) { return army.hasSkill(CONST::SKILLID::GUIMEN); }

}  // namespace ArmyCmd
