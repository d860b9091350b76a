/*
 * Gives one facility its shots for the turn. Hostile armies in reach are gathered, cut down to the
 * weakest when a building shoots, and fired at one by one. Both operations end in fireAt, which
 * tests shooter and target before each shot, since an earlier shot may have removed either, and
 * which destroys an army left without soldiers.
 */
#include "combat/facilities/facility_fire.h"

#include "base/lists.h"
#include "combat/attack/reach.h"
#include "combat/attack/strike.h"
#include "combat/losses.h"
#include "combat/targets/nearby.h"
#include "rules/effects/army_death.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"

namespace BattleHelper {
namespace {

using CONST::SKILLID;
using Armies = std::vector<DataArmy*>;
using Shot = int (*)(DataSheshi&, DataArmy&);

Armies enemiesOn(std::span<const GridXY> tiles, const DataSheshi& sheshi) {
    return armiesOn(tiles, sheshi.groupid, GET_OBJ_OPTION::ENEMY);
}

// The weakest `count` of them; a lone enemy takes every shot.
Armies weakest(Armies enemies, std::size_t count) {
    // The padding below copies the first enemy, so there must be one.
    if (enemies.empty()) return {};
    sortAscending(enemies, &DataArmy::soldier);
    // This cuts or pads as needed. For two shots, armies of 300, 500 and 900 soldiers leave 300
    // and 500, while a single army is listed twice.
    enemies.resize(count, enemies.front());
    return enemies;
}

void fireAt(DataSheshi& sheshi, const Armies& targets, Shot shot) {
    for (DataArmy* army : targets) {
        if (sheshi.removed() || !isFighting(*army)) continue;
        shot(sheshi, *army);
        if (army->soldier < 1) LogicHelper::doArmyDead(*army);
    }
}

void dropRocks(DataSheshi& sheshi) {
    const int clearing = sheshi.sheshiinfo->range1;
    const std::vector<GridXY> underTheWalls = MapData::getRangeEx(sheshi.xy, clearing - 1, clearing - 2);
    fireAt(sheshi, weakest(enemiesOn(underTheWalls, sheshi), 1), attackAtomLuoshi);
}

}  // namespace

void doSheshiAttackXun(DataSheshi& sheshi) {
    const DataBuilding* building = sheshi.building;
    // A facility that belongs to nobody and a building without a garrison hold their fire. A tower
    // has no building and passes this test.
    if (sheshi.groupid == CONST::GROUP::ID_INVALID || (building && building->soldier < 1)) return;

    const Armies enemies = enemiesOn(firingRing(sheshi), sheshi);
    if (!building) return fireAt(sheshi, enemies, attackAtom);
    // Leaving here also skips the rocks, even for a building with that skill.
    if (enemies.empty()) return;

    fireAt(sheshi, weakest(enemies, building->hasSkill(SKILLID::LIANNU) ? 2 : 1), attackAtom);
    // The rocks look for their own target on other tiles, after the arrows have taken effect.
    if (building->hasSkill(SKILLID::LUOSHI)) dropRocks(sheshi);
}

void doSheshiToushiAttackXun(DataSheshi& sheshi) {
    fireAt(sheshi, enemiesOn(sheshi.range2, sheshi), attackAtom);
}

}  // namespace BattleHelper
