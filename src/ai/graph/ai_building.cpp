/*
 * Works out which tiles a building defends and who may use a link, and writes both kinds of record
 * out as text for the logs. The constructor reads the map, so that must be loaded first, and it
 * fills only the defended tiles; the links are added from outside afterwards.
 */
#include "ai/graph/ai_building.h"

#include <algorithm>

#include "ai/config.h"
#include "base/format.h"
#include "base/lists.h"
#include "state/map/map_data.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"

namespace {

// An end without an owner may use plain roads only, whereas CanPass without a force also accepts
// the rough ones.
bool canCross(const ABLink& link, const DataGroup* group) {
    return group ? link.CanPass(group) : link.hasAttr(ABLINKATTR::NORMAL_PATH);
}

bool liesOnSideA(const DataBuilding& building, GridXY xy) {
    const auto* gate = dynamic_cast<const DataStation*>(&building);
    if (!gate) return MapData::getTile(xy)->kindOfWater();
    const GridXY centre = building.sheshi->xy;
    // The gate's own row or column counts as side A. For a gate at y = 10 with HorizantalDirection
    // set, tiles at y = 8 and y = 10 lie on side A and those at y = 11 on side B.
    return gate->HorizantalDirection ? xy.y <= centre.y : xy.x <= centre.x;
}

// The lists keep armies removed since the building was last looked at; those no longer count.
std::size_t countStanding(const std::vector<DataArmy*>& armies) {
    return static_cast<std::size_t>(
        std::ranges::count_if(armies, [](const DataArmy* army) { return !army->removed(); }));
}

}  // namespace

// A link with neither path bit is closed to everyone, even when no force is given.
bool ABLink::CanPass(const DataGroup* group) const {
    if (hasAttr(ABLINKATTR::NORMAL_PATH)) return true;
    return hasAttr(ABLINKATTR::NANSUO_PATH) && (!group || group->hasTech(CONST::TECHID::NANSUOXINGJUN));
}

bool ABLink::sourceCanPass() const { return canCross(*this, sourceAb->building->group); }

bool ABLink::destCanPass() const { return canCross(*this, destAb->building->group); }

std::string ABLink::DebugName() const {
    return strFormat("ABLINK:{0}->{1},attr:{2:X}", sourceAb->sheshi().DebugName(),
                     destAb->sheshi().DebugName(), attr);
}

AIBuilding::AIBuilding(DataBuilding& place) : building(&place) {
    // A city defends its whole area, and its two side lists stay empty.
    if (place.asCity()) {
        defend_range = MapData::getCityXyList(place.id);
        return;
    }
    const GridXY centre = sheshi().xy;
    const int area = sheshi().tile()->cityid;
    // The range around a gate or harbour can reach into a neighbouring area, whose tiles are
    // dropped here.
    defend_range = filtered(MapData::getRange(centre, AI::cfg().front_defend_range, true),
                            [&](GridXY xy) { return MapData::getTile(xy)->cityid == area; });
    for (const GridXY xy : defend_range) {
        // The building's own tile belongs to neither side.
        if (xy != centre) (liesOnSideA(place, xy) ? defend_side_a : defend_side_b).push_back(xy);
    }
}

DataSheshi& AIBuilding::sheshi() const { return *building->sheshi; }

// The result points into nbalink, so it must not be kept while links are still being added to this
// building.
const ABLink* AIBuilding::getLink(const AIBuilding& dest) const {
    const auto found = std::ranges::find(nbalink, &dest, &ABLink::destAb);
    return found == nbalink.end() ? nullptr : &*found;
}

std::string AIBuilding::DebugName() const { return building->DebugName(); }

std::string AIBuilding::ToString() const {
    std::string targets;
    for (const AIAttackTarget& target : sb_attacktargetlist)
        targets += strFormat("{0}:{1}\n", target.ab->DebugName(), target.value);
    return strFormat(
        "{0},state={1},nbab={2},risk={3},war={4},dev={5},enemylist={6},mysidelist={7},attarget={8},wfx={9}\n"
        "targetlist:\n{10}\nneedsoldier:{11}",
        DebugName(), state, nbalink.size(), AI_riskValue, war_value, neizheng_value,
        countStanding(enemy_attack_armylist), countStanding(my_defend_armylist),
        attacktarget ? attacktarget->DebugName() : "null", building->weifaxianlist.size(), targets,
        AI_needsoldier);
}

std::string AIBuilding::StringAsTarget() const {
    return strFormat("{0},risk={1}", sheshi().DebugName(), AI_riskValue);
}
