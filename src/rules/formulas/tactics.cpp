/*
 * Fills an army's land and water tactic slots from the weapons it carries. `calcZhanfa` runs
 * `fillSlots` once for each side, which takes the weapon's list from `getZhanfa` and strikes out
 * what the aptitude does not reach.
 */
#include "rules/formulas/tactics.h"

#include "base/numeric.h"
#include "state/records/army.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"

namespace DataHelper {
namespace {

using CONST::WEAPON;

// A slot with a rule but no id is a tactic the army cannot use yet: a need of 2 against an
// aptitude of 1 leaves exactly that. An empty slot has neither.
void fillSlots(DataArmy::Tactics& ids, DataArmy::TacticInfos& rules, WEAPON wp, CONST::WEAPONCAP aptitude) {
    ids = getZhanfa(wp);
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        const bool empty = ids[slot] == CONST::ZHANFAID::ID_INVALID;
        rules[slot] = empty ? nullptr : Datacenter::getZhanfaInfo(ids[slot]);
        if (!rules[slot] || rules[slot]->need > toInt(aptitude)) ids[slot] = CONST::ZHANFAID::ID_INVALID;
    }
}

}  // namespace

DataArmy::Tactics getZhanfa(WEAPON wp) {
    using enum CONST::ZHANFAID;
    switch (wp) {
        case WEAPON::QIANG: return {TUCI, LUOXUANTUCI, ERDUANTUCI};
        case WEAPON::JI: return {XIONGSHOU, HENGSHAO, XUANFENG};
        case WEAPON::NU: return {HUOSHI, GUANCHUAN, LUANSHE};
        case WEAPON::JUNMA: return {TUJI, TUPO, TUJIN};
        // Slots not named here are zero, so they count as empty only while `ID_INVALID` is 0.
        case WEAPON::CHONGCHE: return {L_POSUI};
        case WEAPON::JINGLAN: return {L_HUOSHI};
        case WEAPON::TOUSHI: return {L_TOUSHI};
        case WEAPON::MUSHOU: return {L_FANGSHE};
        case WEAPON::LOUCHUAN: return {S_HUOSHI, S_MENGZHUANG};
        case WEAPON::DOUJIAN: return {S_HUOSHI, S_MENGZHUANG, S_TOUSHI};
        default: return {};
    }
}

void calcZhanfa(DataArmy& army) {
    fillSlots(army.zhanfaId_l, army.zhanfaInfo_l, army.wp_l, army.wpCap_l);
    fillSlots(army.zhanfaId_w, army.zhanfaInfo_w, army.wp_w, army.wpCap_w);
}

}  // namespace DataHelper
