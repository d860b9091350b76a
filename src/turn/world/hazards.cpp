/*
 * Lets fires burn down and dangerous ground take its toll. Burning tiles come first: each loses
 * fire, and whatever stands on one still alight is burnt, army or facility. The fire counters that
 * facilities keep for their own tiles follow in a second loop. Armies lose men to fire and terrain
 * through the same function, which destroys an army left with none.
 */
#include "turn/world/hazards.h"

#include "base/random.h"
#include "rules/effects/army_death.h"
#include "rules/field/facilities.h"
#include "rules/field/fires.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/world/flying_numbers.h"

namespace TurnLoop {
namespace {

using CONST::FLYNUMBERTYPE;
using CONST::SKILLID;

constexpr int kLeastTerrainLoss = 90;
constexpr int kMostTerrainLoss = 159;

void loseSoldiers(DataArmy& army, int loss) {
    if (loss < 1) return;
    // Shown first, while the army still stands at this position.
    playNumber(army.cxy, -loss, FLYNUMBERTYPE::SOLDIER);
    army.setSoldier(army.soldier - loss);
    if (army.soldier == 0) LogicHelper::doArmyDead(army);
}

void burn(DataArmy& army) {
    if (!army.hasSkill(SKILLID::HUOSHEN)) loseSoldiers(army, DataHelper::CalcHuoDamage(nullptr, &army));
}

// Fire alone never destroys a facility, even when it has no durability left.
void burn(DataSheshi& facility) {
    const int casualties = DataHelper::CalcHuoDamage(nullptr, &facility);
    const int wear = DataHelper::CalcHuoNaijiuDamage();
    DataBuilding* building = facility.building;
    // The smaller of the two is above zero only if both are, so an empty garrison shows no loss.
    // The durability below is tested in the same way.
    if (building && std::min(casualties, building->soldier) > 0) {
        building->setSoldier(building->soldier - casualties);
        playNumber(facility.xy, -casualties, FLYNUMBERTYPE::SOLDIER);
    }
    if (std::min(wear, facility.hp) > 0) {
        facility.setHp(facility.hp - wear);
        playNumber(facility.xy, -wear, FLYNUMBERTYPE::NAIJIU);
    }
}

void burnDown(const TileData& tile, GridXY xy) {
    // On water the full span is taken off at once instead of a single turn.
    LogicHelper::subFire(xy, tile.kindOfWater() ? Cfg::FIRE::MAX_FIRE_TURNS : 1);
    // The tile is a reference into the grid and so shows the fire as subFire left it. A fire in
    // its last turn goes out here and harms nobody.
    if (!tile.burning()) return;
    const MapObject victim = DataHelper::getObjAtTile(xy);
    if (victim.army()) burn(*victim.army());
    else if (victim.sheshi()) burn(*victim.sheshi());
}

void coolDown(DataSheshi& facility) {
    // The two lists run in parallel: state[i] is the fire on tile range1[i]. The shorter one sets
    // the bound.
    for (std::size_t i = 0; i < std::min(facility.state.size(), facility.range1.size()); ++i) {
        if (facility.state[i] > 0) LogicHelper::subSheshiFire(facility, facility.range1[i], 1);
    }
}

// Each of the two terrains has one skill that makes an army immune to it.
bool isOnHostileGround(const DataArmy& army) {
    switch (army.tile()->terrain) {
        case CONST::TERRAIN::ZHANDAO: return !army.hasSkill(SKILLID::TAPO);
        case CONST::TERRAIN::DUQUAN: return !army.hasSkill(SKILLID::JIEDU);
        default: return false;
    }
}

}  // namespace

void updateFire() {
    const std::vector<TileData>& tiles = MapData::grid.tiles;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (tiles[index].burning()) burnDown(tiles[index], MapData::positionOf(index));
    }
    for (DataSheshi* facility : Datacenter::getSheshis()) coolDown(*facility);
}

void updateTerrainDamage() {
    for (DataArmy* army : Datacenter::getArmys()) {
        // An army may have been destroyed earlier in this same loop.
        if (army->removed() || !isOnHostileGround(*army)) continue;
        // The upper end of the range is left out of the draw, hence the 1 added to make 159
        // possible.
        const int loss = Rng::rules().range(kLeastTerrainLoss, kMostTerrainLoss + 1);
        // With 100 men and a draw of 150 the loss is 100, which brings the army to exactly zero,
        // the value at which loseSoldiers destroys it.
        loseSoldiers(*army, std::min(loss, army->soldier));
    }
}

}  // namespace TurnLoop
