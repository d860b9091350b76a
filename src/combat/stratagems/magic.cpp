// Sorcery and thunder. They strike an area, cost the same for everyone, and neither spread nor are countered.
#include <cstdint>

#include "base/lists.h"
#include "base/numeric.h"
#include "base/random.h"
#include "base/tasks.h"
#include "combat/losses.h"
#include "combat/stratagems/flow.h"
#include "combat/stratagems/stratagems.h"
#include "combat/targets/nearby.h"
#include "ports/effects.h"
#include "rules/field/fires.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/stratagem_chances.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg/limits.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

namespace BattleHelper {
namespace {

using CONST::ARMYSTATE;
using DataHelper::isSucc;

constexpr float kEvenOdds = 0.5f;

constexpr int kArmySpread = 200;
constexpr int kGarrisonSpread = 100;
constexpr int kGarrisonDivisor = 8;  // of the damage to an army
constexpr int kLeastCriticalExtra = 100;
constexpr int kCriticalExtraBound = 500;
constexpr int kWallDamage = 40;
constexpr int kCriticalWallDamage = 65;
constexpr int kWallSpread = 20;
constexpr float kSecondsOfSilence = 0.5f;

void applyYaoshu(const DataArmy& source, DataArmy& dest) {
    cryOut(dest);
    // One turn count, worked out from the original target, holds for all armies struck.
    const bool critical = isSucc(DataHelper::CalcYaoshuCritical(source));
    const int turns = DataHelper::calcBadCount(source, dest);
    ports::effects().playYaoshu(dest, critical);
    for (DataArmy* army : CalcYaoshuRs(dest)) {
        // Each army draws its own state: 0.7 gives CONFUSE, while 0.5 or less gives LIE. One
        // casting can therefore leave neighbours in different states.
        throwIntoDisorder(*army, Rng::rules().value() > kEvenOdds ? ARMYSTATE::CONFUSE : ARMYSTATE::LIE,
                          turns);
    }
}

int baseThunderDamage() { return Datacenter::curGame->story->cfg.luoleibasedamage; }

int drawThunderLosses(int base, int spread, bool critical, int soldiers) {
    // The sum is built in 64 bits and saturated before it is narrowed, so a huge base cannot
    // overflow. The result stays between 0 and the soldiers present: base 300, a draw of 150 and a
    // critical extra of 400 make 850, but an army of 600 loses 600.
    std::int64_t losses = std::int64_t{base} + Rng::rules().range(0, spread);
    if (critical) losses += Rng::rules().range(kLeastCriticalExtra, kCriticalExtraBound);
    return keepWithin(saturate<int>(losses), 0, soldiers);
}

void strikeFacility(DataSheshi& sheshi, GridXY xy, bool critical) {
    // Only a facility with a building has a garrison to lose. Its base is an eighth of the damage
    // to an army, in whole numbers: 1000 gives 125, and 1001 does too.
    if (const DataBuilding* building = sheshi.building) {
        const int base = baseThunderDamage() / kGarrisonDivisor;
        loseGarrison(sheshi, drawThunderLosses(base, kGarrisonSpread, critical, building->soldier), xy);
    }
    const int damage = Rng::rules().range(0, kWallSpread) + (critical ? kCriticalWallDamage : kWallDamage);
    // The damage is capped at the durability left. A facility brought down to nothing stays in
    // place here, and applyLuolei destroys it later.
    loseDurability(sheshi, std::min(damage, sheshi.hp), xy);
}

// The centre tile alone decides the chance: an army there brings in the formula, any other object
// gives even odds, and an empty tile rules a critical strike out.
float criticalChance(const DataArmy& source, MapObject target) {
    if (target.army()) return DataHelper::CalcLuoleiCritical(source);
    return target ? kEvenOdds : 0.0f;
}

// A city is struck once for each of its tiles. Nothing is destroyed until the last bolt has fallen.
void applyLuolei(DataArmy& source, GridXY centre) {
    const MapObject target = DataHelper::getObjAtTile(centre);
    if (target.army()) cryOut(*target.army());
    // Drawn once, so all the bolts of one casting are critical or none is.
    const bool critical = drawCritical(source, criticalChance(source, target));
    const int turns = DataHelper::CalcFireTurns(&source);

    std::vector<DataArmy*> armies;
    std::vector<DataSheshi*> facilities;
    for (const GridXY xy : CalcLuoleiRange(centre)) {
        ports::effects().playLuolei(xy);
        LogicHelper::addFire(xy, turns);
        const MapObject struck = DataHelper::getObjAtTile(xy);
        // The caster is spared, but no side is checked: friends standing in the range are struck
        // like enemies.
        if (DataArmy* army = struck.army(); army && army != &source) {
            loseSoldiers(*army, drawThunderLosses(baseThunderDamage(), kArmySpread, critical, army->soldier));
            armies.push_back(army);
        } else if (DataSheshi* sheshi = struck.sheshi()) {
            strikeFacility(*sheshi, xy, critical);
            // A facility covering several tiles is struck on each of them but listed once, so that
            // it is not destroyed twice below.
            if (!contains(facilities, sheshi)) facilities.push_back(sheshi);
        }
    }

    tasks::delay(kSecondsOfSilence);
    for (DataArmy* army : armies) {
        // Removal waits until here because the loop above looks up what stands on each tile and
        // must find everyone still in place.
        if (army->soldier < 1) destroyArmy(*army, source);
    }
    for (DataSheshi* sheshi : facilities) {
        if (isBeaten(*sheshi)) destroyFacility(*sheshi, source);
    }
}

}  // namespace

std::vector<DataArmy*> CalcYaoshuRs(DataArmy& target) {
    std::vector<DataArmy*> armies = friendsBeside(target);
    // The target goes to the front, which is the order the header promises.
    armies.insert(armies.begin(), &target);
    return armies;
}

std::vector<GridXY> CalcLuoleiRange(GridXY xy) { return MapData::getRange(xy, 1, true); }

void doYaoshu(DataArmy& army, DataArmy& target) {
    // The cost is taken directly and not through payMorale, so no skill changes it.
    army.setQili(army.qili - Cfg::ARMY::QILI_YAOSHU);
    const bool success = attempt(army, DataHelper::CalcYaoshuSucc(army, target));
    if (success) applyYaoshu(army, target);
    else scoff(target);
    rewardStratagem(army, success);
}

void doLuolei(DataArmy& army, GridXY xy) {
    army.setQili(army.qili - Cfg::ARMY::QILI_LUOLEI);
    const MapObject target = DataHelper::getObjAtTile(xy);
    const float chance = DataHelper::CalcLuoleiSucc(army, target);
    // Thunder may be aimed at a tile without an army. Then nobody is there to taunt, so the roll
    // is made without any talk, and a failure passes in silence too.
    const bool success = target.army() ? attempt(army, chance) : isSucc(chance);
    if (success) applyLuolei(army, xy);
    else if (target.army()) scoff(*target.army());
    rewardStratagem(army, success);
}

}  // namespace BattleHelper
