/*
 * Answers who can reach whom. getAttackRange turns a weapon or tactic into a span of steps,
 * inNormalAttackRange lays that span around the army's tile, and canAttackBack uses it to see
 * whether an army can answer. Facilities are checked against rings of tiles stored with them.
 * Skill auras are a separate search over the tiles around an army.
 */
#include "combat/attack/reach.h"

#include <algorithm>
#include <array>

#include "base/lists.h"
#include "base/log.h"
#include "combat/targets/nearby.h"
#include "rules/formulas/map_objects.h"
#include "rules/formulas/weapon_classes.h"
#include "state/map/map_object.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/const/enum_names.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"

namespace BattleHelper {
namespace {

using CONST::SHESHICLASS;
using CONST::SKILLID;
using CONST::TECHID;
using CONST::WEAPON;
using CONST::ZHANFAID;

// The types that can answer an attack; canAttackBack refuses any other facility.
constexpr std::array kArmedFacilities{CONST::SHESHITYPE::CITY,      CONST::SHESHITYPE::STATION,
                                      CONST::SHESHITYPE::HARBOR,    CONST::SHESHITYPE::JIANLOU,
                                      CONST::SHESHITYPE::LIANNULOU, CONST::SHESHITYPE::TOUSHITAI};

// NU gains the extra step for normal attacks and tactics alike, JUNMA for normal attacks only, and
// JINGLAN and TOUSHI for tactics only.
bool reachesFurtherAshore(const DataArmy& army, ZHANFAID tactic) {
    const bool plain = tactic == ZHANFAID::ID_INVALID;
    switch (army.wp_l) {
        case WEAPON::NU: return army.group->hasTech(TECHID::NU_L3);
        case WEAPON::JUNMA:
            return plain && (army.group->hasTech(TECHID::JUNMA_L3) || army.hasSkill(SKILLID::BAIMA));
        case WEAPON::JINGLAN:
        case WEAPON::TOUSHI: return !plain && army.hasSkill(SKILLID::SHECHENG);
        default: return false;
    }
}

// The bonus belongs to the army that asks, not to the owner of the aura. A range of 3 becomes 4 on
// DIFF_2 and 5 on DIFF_3 or DIFF_4, but stays 3 for a player's army.
int auraBonus(const DataArmy& army) {
    if (army.group->isplayer) return 0;
    switch (Datacenter::curGame->setting.diff) {
        case CONST::STORYDIFF::DIFF_2: return 1;
        case CONST::STORYDIFF::DIFF_3:
        case CONST::STORYDIFF::DIFF_4: return 2;
        default: return 0;
    }
}

}  // namespace

AttackRange getAttackRange(const DataArmy& army, bool onLand, ZHANFAID tactic) {
    // Only the far end moves: a span of 1 to 2 becomes 1 to 3.
    const int bonus = onLand && reachesFurtherAshore(army, tactic) ? 1 : 0;
    if (tactic == ZHANFAID::ID_INVALID) {
        const WeaponInfo& weapon = *(onLand ? army.wpInfo_l : army.wpInfo_w);
        return {weapon.rmax + bonus, weapon.rmin};
    }

    // The id and info lists run in parallel, so the slot found in one indexes the other; they have
    // to be kept in the same order.
    const int slot = indexOf(onLand ? army.zhanfaId_l : army.zhanfaId_w, tactic);
    if (slot < 0) {
        Log::error("invalid zhanfaid:{0}", tactic);
        return {};
    }
    const ZhanfaInfo& rule = *(onLand ? army.zhanfaInfo_l : army.zhanfaInfo_w)[slot];
    return {rule.range_max + bonus, rule.range_min};
}

bool inNormalAttackRange(const DataArmy& army, GridXY xy) {
    const AttackRange range = getAttackRange(army, army.onLand(), ZHANFAID::ID_INVALID);
    // A tile closer than the minimum is out of reach just like one too far away.
    return contains(MapData::getRangeEx(army.cxy, range.max, range.min), xy);
}

bool inSheshiAttackRange(const DataSheshi& sheshi, GridXY xy) {
    const SHESHICLASS kind = sheshi.sheshiinfo->classs;
    if (kind != SHESHICLASS::FIXED && kind != SHESHICLASS::JUNSHISHESHI) return false;
    return contains(sheshi.range2, xy);
}

// Returns a reference to a list inside the facility, so it must not be kept beyond the facility's
// life.
const std::vector<GridXY>& firingRing(const DataSheshi& sheshi) {
    const bool farShots = sheshi.building && sheshi.building->hasSkill(SKILLID::YUANJIAN);
    return farShots ? sheshi.range2_plus_1 : sheshi.range2;
}

bool canAttackBack(MapObject source, GridXY sourceXy, MapObject dest) {
    // Nobody strikes back at a facility.
    if (source.sheshi()) return false;
    if (const DataArmy* army = dest.army()) {
        // The weapon judged is the one for the ground the army stands on now; a big weapon rules
        // out a reply at any distance.
        const bool unwieldy =
            army->onLand() ? DataHelper::isLandBigWp(army->wp_l) : DataHelper::isWaterBigWp(army->wp_w);
        return !unwieldy && inNormalAttackRange(*army, sourceXy);
    }
    const DataSheshi* sheshi = dest.sheshi();
    // A JUNSHISHESHI facility needs comp set before it can answer. For facilities the distance
    // plays no part here.
    if (!sheshi || (sheshi->sheshiinfo->classs == SHESHICLASS::JUNSHISHESHI && !sheshi->comp)) return false;
    return contains(kArmedFacilities, sheshi->type);
}

bool inSkillRangeOf(const DataArmy& army, SKILLID skill, int range) {
    if (army.hasSkill(skill)) return true;
    // The search starts one step out, as the army's own skill has been checked already.
    return MapData::anyAsTheCrowFlies(army.cxy, range + auraBonus(army), 1, [&](GridXY xy) {
        DataArmy* other = DataHelper::getArmyAtTile(xy);
        return other && DataHelper::checkOptions(other, army.groupid, kFriends | GET_OBJ_OPTION::ARMY) &&
               other->state == CONST::ARMYSTATE::NORMAL && other->hasSkill(skill);
    });
}

}  // namespace BattleHelper
