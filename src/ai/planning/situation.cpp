/*
 * Turns garrisons, links and armies into the figures by which a legion plans its turn.
 * analysisSituation() first gives a risk to every building on the map, because possible targets
 * are priced by it later, then surveys the legion's own buildings, and calls updateAttackTarget()
 * last. Within the survey the officers are rated before their needs are added up, since the needs
 * read those ratings. checkAbNeedHelp() stands apart: it counts afresh from the armies on the map
 * and stores nothing.
 */
#include "ai/planning/situation.h"

#include <algorithm>
#include <optional>

#include "ai/config.h"
#include "ai/decisions/hero_ratings.h"
#include "ai/decisions/legion_policy.h"
#include "ai/graph/ai_map.h"
#include "ai/planning/war_aims.h"
#include "base/lists.h"
#include "rules/effects/sides.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/map_objects.h"
#include "rules/formulas/production.h"
#include "rules/formulas/supplies.h"
#include "rules/formulas/weapon_classes.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace AI {
namespace {

using CONST::WEAPON;
using CONST::WEAPONTYPE;
using GET_OBJ_OPTION::ENEMY;
using State = AI_BUILDING_STATE;

constexpr int kLongTruce = 6;  // turns; with more to go, a neighbour is no worse than an ally

bool isHostile(const DataBuilding& building, const DataBuilding& other) {
    return DataHelper::getGroupRelation(building.groupid, other.groupid) == CONST::GROUPRELATION::ENEMY;
}

// Two forces without a relation record are not at peace. A truce counts only while it has more
// than kLongTruce turns to go: 7 is enough, 6 is not.
bool isAtPeace(int groupA, int groupB) {
    const DataRelation* relation = Datacenter::getRelationFrom(groupA, groupB);
    if (!relation) return false;
    return relation->state == CONST::RELATIONSTATE::ALLIED ||
           (relation->state == CONST::RELATIONSTATE::STOPWAR && relation->stopwar_time > kLongTruce);
}

// Starts below zero by the building's own garrison, so a positive result means that the neighbours
// outweigh it. With 3000 soldiers at home, a counted neighbour of 8000 adds 4000 and gives 1000;
// at peace it adds only 2000 and gives -1000.
int threatTo(const AIBuilding& ab) {
    const DataBuilding& building = *ab.building;
    int risk = -building.soldier;
    for (const ABLink& link : ab.nbalink) {
        const DataBuilding& next = *link.destAb->building;
        if (!next.group || !next.group->active || link.destCanPass()) continue;
        if (next.group == building.group) risk -= next.soldier / 2;
        else risk += next.soldier / (isAtPeace(building.groupid, next.groupid) ? 4 : 2);
    }
    return risk;
}

// How hard another force's building is to take. A garrison of 6000, with 4000 of its own force
// next door and 7000 of the legion's force, gives 6000 + 4000 - 7000 = 3000; the result may be
// negative. The comparison is by groupid, so neighbours held by the force's other legions help
// too.
int strengthAgainst(const DataSubGroup& legion, const AIBuilding& ab) {
    const DataBuilding& building = *ab.building;
    int strength = building.soldier;
    for (const ABLink& link : ab.nbalink) {
        const DataBuilding& next = *link.destAb->building;
        if (!next.group || LogicHelper::isAllied(next.groupid, building.groupid)) continue;
        if (next.groupid == legion.groupid) strength -= next.soldier;
        else if (next.group == building.group) strength += next.soldier;
    }
    return strength;
}

void rateOfficers(AIBuilding& ab) {
    ab.war_value = ab.neizheng_value = 0;
    // Both ratings are refreshed for busy officers as well, because updateNeedInfo() reads them
    // for the whole list. Only the free ones count towards the building's totals.
    for (const auto& [id, hero] : ab.building->herolist) {
        AIHelper::calcHeroWarValue(*hero);
        AIHelper::calcHeroNeizhengValue(*hero);
        if (!hero->isFree()) continue;
        ab.war_value += hero->ai_war_value;
        ab.neizheng_value += hero->ai_neizheng_value;
    }
}

// The building must have an owner, since its group is dereferenced; the legion's own buildings
// meet this.
void surveyArea(AIBuilding& ab) {
    const DataBuilding& building = *ab.building;
    ab.enemy_attack_armylist = LogicHelper::getArmyInArea(ab.defend_range, *building.group, ENEMY);
    ab.my_defend_armylist =
        LogicHelper::getArmyInArea(ab.defend_range, *building.group, GET_OBJ_OPTION::MYSIDE);
    // Harbours are left out, so an enemy harbour alone does not put a city in DEFEND.
    if (const DataCity* city = building.asCity()) {
        ab.enemy_sheshilist =
            filtered(LogicHelper::getSheshiInArea(*city, ENEMY),
                     [](const DataSheshi* sheshi) { return sheshi->type != CONST::SHESHITYPE::HARBOR; });
    }
    // The target here is still the one from an earlier choice, because updateAttackTarget() runs
    // after this survey. It reads this list to see whether that attack is still under way; without
    // a target the list comes out empty.
    ab.my_attack_armylist = Datacenter::getArmys([&](const DataArmy& army) {
        return ab.attacktarget && army.groupid == building.groupid && army.sheshi == building.sheshi &&
               army.delegateType == CONST::ARMYDELEGATE::ATTACK_AREA &&
               army.targetid == ab.attacktarget->sheshi().id;
    });
}

bool touchesEnemy(const AIBuilding& ab) {
    return std::ranges::any_of(
        ab.nbalink, [&](const ABLink& link) { return isHostile(*ab.building, *link.destAb->building); });
}

// Enemies inside the area outrank everything else. A hostile neighbour over a link that can be
// passed from either end settles FIRST_LINE at once, but SECOND_LINE is provisional: the loop must
// go on, since a later link may still lead to an enemy.
State positionOf(const AIBuilding& ab) {
    if (!ab.enemy_attack_armylist.empty() || !ab.enemy_sheshilist.empty()) return State::DEFEND;
    State state = State::THIRD_LINE;
    for (const ABLink& link : ab.nbalink) {
        const DataBuilding& next = *link.destAb->building;
        if (next.group == ab.building->group) {
            if (touchesEnemy(*link.destAb)) state = State::SECOND_LINE;
        } else if (isHostile(*ab.building, next) && (link.sourceCanPass() || link.destCanPass())) {
            return State::FIRST_LINE;
        }
    }
    return state;
}

// Two calls for the same officer may differ, because BINGQI is settled by an even draw. With no
// favourite among these types, the caller adds no weapon need.
std::optional<WEAPON> drawFavouriteWeapon(const DataHero& hero) {
    switch (hero.getStrongWeaponType()) {
        case WEAPONTYPE::QIANG: return WEAPON::QIANG;
        case WEAPONTYPE::JI: return WEAPON::JI;
        case WEAPONTYPE::NU: return WEAPON::NU;
        case WEAPONTYPE::JUNMA: return WEAPON::JUNMA;
        case WEAPONTYPE::BINGQI: return DataHelper::isSucc(0.5f) ? WEAPON::CHONGCHE : WEAPON::JINGLAN;
        case WEAPONTYPE::SHUIJUN: return WEAPON::LOUCHUAN;
        default: return std::nullopt;
    }
}

// Adds one officer to running totals, so updateNeedInfo() has to clear them first.
void addNeedsOf(const DataHero& hero, AIBuilding& ab) {
    if (const std::optional<WEAPON> weapon = drawFavouriteWeapon(hero)) {
        // Big weapons are counted by the piece, others one to a soldier. A need of 6000 plus an
        // officer leading 5000 makes 11000, and stays at 10000 if that is what calcMaxWeapon()
        // allows.
        const int wanted = DataHelper::isBigWp(*weapon) ? 1 : hero.guanzhiInfo->soldier;
        ab.AI_needWp[*weapon] =
            std::min(ab.AI_needWp[*weapon] + wanted, DataHelper::calcMaxWeapon(ab.building, *weapon));
    }
    // Priority grows for each supported weapon by the officer's aptitude, not just for his
    // favourite.
    for (const WEAPON weapon : DataHelper::supportWeapon)
        ab.AI_needWpPriority[weapon] += hero.aptitude(DataHelper::weapon2weaponType(weapon));

    const int command = hero.isMaster() ? hero.group->juewei->soldier : hero.guanzhiInfo->soldier;
    ab.AI_needsoldier = std::min(ab.AI_needsoldier + command, ab.building->MaxSoldier());
}

}  // namespace

void analysisSituation(DataSubGroup& legion) {
    AIHelper::refreshAISubgroupFangzhen_Shiligonglue(legion);
    for (AIBuilding* ab : AIMap::getAIBuildings()) updateBuildingRisk(legion, *ab);
    for (AIBuilding* ab : AIMap::getAbListFromSb(legion)) {
        ab->update_turn_gone = Datacenter::curGame->TurnGone();
        updateBuildingState(*ab);
        updateNeedInfo(*ab);
    }
    updateAttackTarget(legion);
}

// One field carries two meanings: for another force's building it is the strength to overcome, for
// the legion's own the danger it is in. Buildings of the same force under another legion get 0.
void updateBuildingRisk(const DataSubGroup& legion, AIBuilding& ab) {
    if (ab.building->groupid != legion.groupid) ab.AI_riskValue = strengthAgainst(legion, ab);
    else ab.AI_riskValue = ab.building->inSb(legion) ? threatTo(ab) : 0;
}

void updateBuildingState(AIBuilding& ab) {
    rateOfficers(ab);
    surveyArea(ab);
    // Must follow surveyArea(), whose fresh enemy lists decide between DEFEND and the rest.
    ab.state = positionOf(ab);
}

void updateNeedInfo(AIBuilding& ab) {
    for (const WEAPON weapon : DataHelper::supportWeapon)
        ab.AI_needWp[weapon] = ab.AI_needWpPriority[weapon] = 0;
    ab.AI_needsoldier = 0;
    for (const auto& [id, hero] : ab.building->herolist) {
        // An officer with equal ratings counts as an administrator and adds no need.
        if (hero->ai_war_value > hero->ai_neizheng_value) addNeedsOf(*hero, ab);
    }
}

// An ownerless building gives 0 against 0, for which needHelp() is false. The building's own
// garrison is not part of the count, only armies in the field.
Odds checkAbNeedHelp(const AIBuilding& ab) {
    const DataBuilding& building = *ab.building;
    if (!building.group) return {};
    const DataCity* city = building.asCity();
    const std::vector<GridXY> tiles =
        city ? ab.defend_range : MapData::getRange(ab.sheshi().xy, cfg().front_defend_range, true);
    const auto soldiersOf = [&](int sides) {
        return DataHelper::calcSoldierFromArmylist(LogicHelper::getArmyInArea(tiles, *building.group, sides));
    };
    Odds odds{.mine = soldiersOf(GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ALLIES),
              .enemy = soldiersOf(ENEMY)};
    if (!city) return odds;
    // An enemy structure without a garrison of its own still weighs in, by its hit points.
    for (const DataSheshi* sheshi : LogicHelper::getSheshiInArea(*city, ENEMY))
        odds.enemy += sheshi->building ? sheshi->building->soldier : sheshi->hp;
    return odds;
}

}  // namespace AI
