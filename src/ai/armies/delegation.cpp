/*
 * Carries out an army's standing order for one turn: to march, repair or fight. armyDelegate picks
 * the branch from delegateType, and the branches keep their state on the army itself, in targetid,
 * dxy, delegateType and waitturns. When a goal is gone or cannot be had, they rewrite these
 * fields, which sends the army home, hands it back to the player or dismisses it. Entering a
 * building or dismissing the army comes last on its path, because the army may not exist in the
 * field afterwards.
 */
#include "ai/armies/delegation.h"

#include <string>

#include "ai/armies/marching.h"
#include "ai/armies/orders.h"
#include "ai/decisions/homecoming.h"
#include "ai/search/options.h"
#include "ai/search/risk.h"
#include "ai/search/target_search.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/log.h"
#include "combat/facilities/field_works.h"
#include "rules/effects/army_death.h"
#include "rules/effects/captives.h"
#include "rules/effects/garrison.h"
#include "rules/effects/notices.h"
#include "rules/effects/occupation.h"
#include "rules/effects/sides.h"
#include "rules/field/armies.h"
#include "state/map/hex.h"
#include "state/map/map_object.h"
#include "state/map/movement.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/tasks/journeys.h"

namespace AIHelper {
namespace {

using CONST::ARMYDELEGATE;
using LogicHelper::setArmyActed;
using LogicHelper::setArmyDelegate;

constexpr int kPatience = 3;  // further turns that an army waits for a way to its target

bool isPlayers(const DataArmy& army) { return army.subgroup->isPlayerSb1(); }

void reportCancelled(const DataArmy& army) { LogicHelper::say(*army.herolist.front(), "TALK.DELE_CANCELED"); }

// Joins a building of the army's own force and occupies any other. The caller has checked that the
// army stands on it. Captives are dealt with only if the occupation yielded some.
void enter(DataArmy& army, DataBuilding& building) {
    if (building.group == army.group) return LogicHelper::armyJoinBuilding(building, army, true);
    const HeroList captives = LogicHelper::armyOccupyBuilding(building, army);
    if (!captives.empty()) LogicHelper::applyZhanfu(building, captives, false);
}

void dismiss(DataArmy& army) {
    // The names are gathered first, since the trace is written after the army has been disbanded.
    std::string names;
    for (const DataHero* hero : army.herolist) names += hero->Name() + ",";
    if (army.isRobber()) LogicHelper::removeArmy(army);
    else LogicHelper::freeArmy(army);
    trace(Dbg::AIArmyDelegatelog, "no way out,army dismiss and go home:{0}", names);
}

// Null when its force has no building left: the army is then dismissed.
DataBuilding* turnHomewards(DataArmy& army) {
    DataBuilding* home = selectBackBuilding(army);
    if (!home) {
        dismiss(army);
        return nullptr;
    }
    // The order is rewritten here, but nobody marches yet: the caller does that with the new dxy.
    // After a null result the army must not be touched again.
    army.targetid = home->sheshi->id;
    army.dxy = home->sheshi->xy;
    setArmyDelegate(army, ARMYDELEGATE::MOVE);
    return home;
}

// The same, and it will be based there from now on.
DataBuilding* moveBaseHomewards(DataArmy& army) {
    DataBuilding* home = turnHomewards(army);
    if (home && army.sheshi != home->sheshi) LogicHelper::resetArmyBase(army, *home);
    return home;
}

// A transport's officers deliver their load and go back.
void arrive(DataArmy& army, DataBuilding& building) {
    const bool delivers =
        army.type == CONST::ARMYTYPE::TRANS && building.group == army.group && building.sheshi != army.sheshi;
    if (!delivers) return enter(army, building);
    // Copied before the join, because the officers leave the army there and the journey home still
    // needs the list. The way back is chosen beforehand for the same reason.
    const HeroList officers = army.herolist;
    DataBuilding& home = *selectBackBuilding(army);
    LogicHelper::armyJoinBuilding(building, army, false);
    TaskHelper::startMoveTask(building, home, officers, building.groupid);
}

bool armyDelegateMove(DataArmy& army) {
    if (const DataSheshi* sheshi = DataHelper::getSheshiAtTile(army.dxy)) {
        if (!sheshi->building) {
            Log::warning("{0} cant move to DXY:{1}, sheshi={2}", army.DebugName(), army.dxy.ToString(),
                         sheshi->DebugName());
            return true;
        }
        // A building without an owner does not count as foreign, so the army still heads for it.
        // If another force holds it, moveBaseHomewards replaces dxy, and the march below goes
        // there instead.
        const bool isForeign = sheshi->group && sheshi->group != army.group;
        if (isForeign && !moveBaseHomewards(army)) return true;
    }
    if (!doArmyTryToMoving(army, army.dxy)) {
        // The computer's army keeps its order and can try again when it is next called. A player's
        // army is handed back with a notice.
        if (!isPlayers(army)) return false;
        reportCancelled(army);
        setArmyDelegate(army, ARMYDELEGATE::MANUAL);
        return false;
    }
    setArmyActed(army, true);
    // Comes before arrive, which may take the army off the map.
    if (army.cxy == army.dxy && isPlayers(army)) setArmyDelegate(army, ARMYDELEGATE::MANUAL);
    watchAI(army.cxy);

    // Looked up again, because dxy may have changed since the start of the function.
    const DataSheshi* goal = DataHelper::getSheshiAtTile(army.dxy);
    if (goal && LogicHelper::isOnFixSheshi(army, *goal)) arrive(army, *goal->building);
    return true;
}

void armyLostTargetAndTryGoBack(DataArmy& army) {
    DataBuilding* home = moveBaseHomewards(army);
    if (!home) return;
    // An army already on its goal is not sent marching, as there is no route to its own tile.
    if (army.cxy != army.dxy) doArmyTryToMoving(army, army.dxy);
    // The march may have cost the army its existence, hence the look at removed. On arrival the
    // order is cleared; otherwise the MOVE order set by moveBaseHomewards stays for later turns.
    if (!army.removed() && army.cxy == army.dxy) {
        trace(Dbg::AIArmyDelegatelog, "{0} reached DXY:{1}", army, army.dxy);
        army.dxy = GridXY::Invalid;
        setArmyDelegate(army, ARMYDELEGATE::MANUAL);
    }
    if (LogicHelper::isOnFixSheshi(army, *home->sheshi)) enter(army, *home);
}

void approach(DataArmy& army, const DataSheshi& sheshi) {
    std::vector<GridXY> places = MapData::getRange(sheshi.xy, 1, false);
    // The nearest neighbouring tile is tried first. A march that covers only part of the way
    // counts as success too, so the loop ends there and the army may still be short of the
    // building.
    sortAscending(places, [&](GridXY xy) { return xy.distanceFrom(army.cxy); });
    for (const GridXY xy : places) {
        if (MapData::Stayable(xy, &army) && doArmyTryToMoving(army, xy)) return;
    }
    Log::warning("{0} no path to dest:{1}", army.DebugName(), sheshi.xy.ToString());
}

bool armyDelegateBuild(DataArmy& army) {
    DataSheshi* sheshi = Datacenter::getSheshi(army.targetid);
    // This also ends the order of a computer's army that finished the repair on an earlier turn:
    // line by line below, only a player's army is released at once.
    if (!sheshi || sheshi->isMaxHp()) {
        armyLostTargetAndTryGoBack(army);
        return true;
    }
    if (!MapData::isHexNeighor(sheshi->xy, army.cxy)) approach(army, *sheshi);
    // Asked anew, since approach may have brought the army next to the building, in which case it
    // repairs in the same turn.
    if (MapData::isHexNeighor(sheshi->xy, army.cxy)) BattleHelper::doXiubu(army, *sheshi);
    if (army.removed()) return true;
    if (sheshi->isMaxHp() && isPlayers(army)) setArmyDelegate(army, ARMYDELEGATE::MANUAL);
    setArmyActed(army, true);
    return true;
}

// The building that the army was to take, if it is in its area and has nobody left to fight.
const DataSheshi* openTarget(const DataArmy& army) {
    if (army.delegateType != ARMYDELEGATE::ATTACK_SHESHI && army.delegateType != ARMYDELEGATE::ATTACK_AREA)
        return nullptr;
    const DataSheshi* target = Datacenter::getSheshi(army.targetid);
    // The army has to stand in the same area as the building already.
    if (!target || !target->building || target->area != army.tile()->city) return nullptr;
    const DataSubGroup* holder = target->building->subgroup;
    // Open means that no force owns it, or that the army's own subgroup holds it.
    return !target->group || (holder && army.inSb(*holder)) ? target : nullptr;
}

bool waitsForAWay(DataArmy& army) {
    // A negative count starts the wait at 3, and the next calls leave 2, 1 and 0. The call that
    // reaches kNotWaiting ends the wait.
    army.waitturns = army.waitturns < 0 ? kPatience : army.waitturns - 1;
    if (army.waitturns == DataArmy::kNotWaiting) return false;
    trace(Dbg::AIArmyDelegatelog, "{0} wait turns：{1}...", army, army.waitturns);
    Log::warning("{0} wait turns：{1}...", army.DebugInfo(), army.waitturns);
    return true;
}

// The cases are tried in order: the player gets the army back, an open target is entered, a barred
// way is waited for, robbers vanish and the rest go home.
bool doWithoutTarget(DataArmy& army, BestTargetResultType reason) {
    if (isPlayers(army)) {
        army.targetid = 0;
        army.dxy = GridXY::Invalid;
        setArmyDelegate(army, ARMYDELEGATE::MANUAL);
        reportCancelled(army);
        return false;
    }
    if (const DataSheshi* target = openTarget(army)) {
        army.dxy = target->xy;
        setArmyDelegate(army, ARMYDELEGATE::MOVE);
        trace(Dbg::AIArmyDelegatelog, "{0} change dele to move into {1}", army, army.dxy);
        return armyDelegateMove(army);
    }
    // Only an attack on an area whose target is out of reach is worth waiting for. With any other
    // reason the army gives up at once.
    const bool barred =
        army.delegateType == ARMYDELEGATE::ATTACK_AREA && reason == BestTargetResultType::TARGET_NOT_REACH;
    if (barred && waitsForAWay(army)) return true;
    if (army.isRobber()) {
        LogicHelper::removeArmy(army);
        return true;
    }
    trace(Dbg::AIArmyDelegatelog, "{0} fallback", army);
    // If there is no home, the army has just been dismissed, and the short circuit keeps
    // armyDelegateMove away from it.
    return !turnHomewards(army) || armyDelegateMove(army);
}

bool armyDelegateAttack(DataArmy& army) {
    setArmyActed(army, true);
    updateTargetAreaRisk(army);
    const BestTargetResult best = selectBestTarget(army);
    if (!best.target) return doWithoutTarget(army, best.resulttype);

    const ANALYSISOBJ& chosen = *best.target;
    // Finding a target ends any wait, so a later blockage gets its full patience again.
    army.waitturns = DataArmy::kNotWaiting;
    if (army.cxy != chosen.SelfPos) doArmyTryToMovingFollowPath(army, chosen.route.thisTurn());
    // What is left of the route is kept on the army; it is empty if the route ends this turn.
    army.dele_path = chosen.route.later();

    const DataSheshi* sheshi = chosen.Target.sheshi();
    if (sheshi && LogicHelper::isOnFixSheshi(army, *sheshi)) enter(army, *sheshi->building);
    else if (army.cxy == chosen.SelfPos) giveCommand(army, chosen);
    return true;
}

}  // namespace

bool armyDelegate(DataArmy& army) {
    // The check spares the making of DebugInfo while the log is off.
    if (Dbg::AIArmyDelegatelog.on()) Dbg::AIArmyDelegatelog("{0}'s action:", army.DebugInfo());
    switch (army.delegateType) {
        case ARMYDELEGATE::MANUAL: Log::warning("army.dele must not MAN:{0}", army.DebugName()); return false;
        case ARMYDELEGATE::BUILD: return armyDelegateBuild(army);
        case ARMYDELEGATE::MOVE: return armyDelegateMove(army);
        case ARMYDELEGATE::ATTACK_ARMY:
        case ARMYDELEGATE::ATTACK_SHESHI:
        case ARMYDELEGATE::ATTACK_AREA:
        case ARMYDELEGATE::DEFEND_AREA: return armyDelegateAttack(army);
    }
    return false;
}

bool armyLieBack(DataArmy& army) {
    const DataSheshi* home = army.sheshi;
    // With no base, or one in another force's hands, there is nowhere to go: the army returns to
    // its normal state and its turn is spent. A base without an owner still serves.
    if (!home || (home->group && home->group != army.group)) {
        LogicHelper::setArmyState(army, CONST::ARMYSTATE::NORMAL);
        army.setBadcount(0);
        setArmyActed(army, true);
        return false;
    }
    // The result is not needed: the test below looks at where the army stands, which also covers
    // one that was there from the start.
    doArmyTryToMoving(army, home->xy);
    if (!home->building || !LogicHelper::isOnFixSheshi(army, *home)) return false;
    enter(army, *home->building);
    return true;
}

bool HackArmyNoPathAndIntoBuilding(DataArmy& army, DataBuilding& building) {
    // An army that was removed or has left the tile needs no rescue, so calling this after a
    // successful march does nothing.
    if (army.removed() || army.cxy != building.sheshi->xy) return false;
    Log::warning("something wrong {0} cant move from {1}", army.DebugName(), building.DebugName());
    LogicHelper::armyJoinBuilding(building, army, true);
    return true;
}

}  // namespace AIHelper
