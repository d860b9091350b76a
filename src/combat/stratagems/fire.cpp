// Lighting a fire, and putting one out.
#include "base/lists.h"
#include "base/random.h"
#include "base/tasks.h"
#include "combat/losses.h"
#include "combat/stratagems/flow.h"
#include "combat/stratagems/stratagems.h"
#include "combat/targets/nearby.h"
#include "rules/effects/growth.h"
#include "rules/field/fires.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/stratagem_chances.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/sheshi.h"

namespace BattleHelper {
namespace {

// The soldiers lost and the turns the tile will burn. It is worked out once, so a second victim
// suffers the same blaze, with any critical increase included.
struct Blaze {
    int damage;
    int turns;
};

void applyHuoji(DataArmy& source, DataArmy& dest, Blaze blaze) {
    cryOut(dest);
    // The fire is lit on the victim's tile before the losses, which may destroy the army. The tile
    // burns in either case.
    LogicHelper::addFire(dest.cxy, blaze.turns);
    loseSoldiers(dest, blaze.damage, Wait::No);
    if (dest.soldier < 1) destroyArmy(dest, source);
}

void burnFacility(DataArmy& source, DataSheshi& sheshi, GridXY xy, Blaze blaze) {
    // Durability has a damage of its own, apart from the blaze, so a critical success raises only
    // the loss of the garrison.
    const int durability = DataHelper::CalcHuoNaijiuDamage();
    // A loss of zero is passed over, so that no empty number rises from the tile.
    if (blaze.damage > 0) loseGarrison(sheshi, blaze.damage, xy);
    if (durability > 0) loseDurability(sheshi, durability, xy);
    if (isBeaten(sheshi)) destroyFacility(sheshi, source);
    // Lit after the facility may have been destroyed, so the ground burns whether or not it still
    // stands.
    LogicHelper::addFire(xy, blaze.turns);
}

void setAlight(DataArmy& army, MapObject target, GridXY xy) {
    const int turns = DataHelper::CalcFireTurns(&army);
    // With nothing on the tile there is only a fire: no damage, no critical draw and no
    // experience.
    if (!target) return LogicHelper::addFire(xy, turns);

    Blaze blaze{DataHelper::CalcHuoDamage(&army, target), turns};
    if (drawCritical(army, DataHelper::CalcHuojiCritical(army, xy)))
        blaze.damage = criticalDamage(blaze.damage);
    if (DataArmy* enemy = target.army()) {
        applyHuoji(army, *enemy, blaze);
        // The fire may spread to one more army, which burns on its own tile. Null means that none
        // was drawn.
        if (DataArmy* second = drawSecondVictim(army, *enemy)) applyHuoji(army, *second, blaze);
    } else {
        burnFacility(army, *target.sheshi(), xy, blaze);
    }
    LogicHelper::AddH5Exp(army, CONST::HERO5W::ZHI, Cfg::Exp::JIMOU_HUOJI_ZHI_ADD);
    rewardStratagem(army, true);
}

void backfire(DataArmy& army, DataArmy& enemy) {
    scoff(enemy);
    if (drawCounter(enemy)) {
        // The roles are reversed: the enemy is now the source, its own values set damage and
        // duration, and the fire burns under the army that tried to light it.
        applyHuoji(enemy, army,
                   {DataHelper::CalcHuoDamage(&enemy, &army), DataHelper::CalcFireTurns(&enemy)});
    }
    rewardStratagem(army, false);
}

// Takes off the greatest number of turns a fire can have, so that none are left.
void douse(GridXY xy) { LogicHelper::subFire(xy, Cfg::FIRE::MAX_FIRE_TURNS); }

void douseOneBeside(GridXY xy) {
    // Tiles that do not burn are left out first, so the draw cannot be wasted on one; with none
    // burning there is no draw.
    const auto burning = filtered(ringOf(xy), [](GridXY next) { return MapData::getTile(next)->burning(); });
    if (!burning.empty()) douse(DataHelper::randomOneInList(burning));
}

}  // namespace

void doHuoji(DataArmy& army, GridXY xy) {
    payMorale(army, Cfg::ARMY::QILI_HUOJI);
    const float chance = DataHelper::CalcHuojiSucc(army, xy);
    const MapObject target = DataHelper::getObjAtTile(xy);
    // An empty tile has nobody to resist, so a plain draw decides.
    const bool success = target ? attempt(army, chance) : DataHelper::isSucc(chance);
    if (success) setAlight(army, target, xy);
    else if (target.army()) backfire(army, *target.army());
}

void doMiehuo(DataArmy& army, GridXY xy) {
    payMorale(army, Cfg::ARMY::QILI_MIEHUO);
    const bool success = attemptAid(army, DataHelper::CalcMiehuoSucc(army));
    if (success) {
        douse(xy);
        // The skill puts out one more fire, on a burning tile chosen by chance from the ring
        // around this one.
        if (army.hasSkill(CONST::SKILLID::LIANHUAN)) douseOneBeside(xy);
    }
    rewardStratagem(army, success);
    tasks::breathe();
}

}  // namespace BattleHelper
