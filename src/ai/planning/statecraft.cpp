/*
 * Makes the decisions that belong to a whole force: its stand towards the strongest player, and
 * its next technique. Diplomacy ranks all forces by soldiers and acts only if this force hates
 * that player; the ranking then decides between breaking an alliance, joining a coalition and
 * founding one. Research pairs a random affordable technique with the least threatened city that
 * can start it, relying on the states and risks left on the graph by the situation analysis.
 */
#include "ai/planning/statecraft.h"

#include <algorithm>

#include "ai/graph/ai_map.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/random.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/treaties.h"
#include "rules/effects/workshops.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/relation_levels.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "turn/tasks/domestic.h"

namespace AI {
namespace {

using Forces = std::vector<DataGroup*>;

// Counts all the haters found, including the founder if it passes the same test.
constexpr int kLeastCoalition = 3;

bool hates(const DataGroup& group, const DataGroup& other) {
    return DataHelper::getGroupRelationLevel(group.id, other.id) == CONST::RELATIONLEVEL::XIANE;
}

bool hasAlly(const DataGroup& group) {
    return !Datacenter::getRelations([&](const DataRelation& relation) {
                return relation.state == CONST::RELATIONSTATE::ALLIED && relation.containGroup(group.id);
            }).empty();
}

// Breaks the alliance only from twice the player's strength: 40000 soldiers against 20000 will do,
// 39999 will not.
void considerBetrayal(DataGroup& group, DataGroup& player, const DataRelation& relation) {
    if (group.s_soldier >= 2 * player.s_soldier && relation.state == CONST::RELATIONSTATE::ALLIED)
        LogicHelper::doTongmengBingqi(group, player);
}

void considerFounding(DataGroup& group, DataGroup& player, const DataRelation& relation,
                      const Forces& forces) {
    // Members must be at enmity with the player, hate him and be free to join. An ally of the
    // player therefore never counts, however much it hates him.
    const Forces haters = filtered(forces, [&](const DataGroup* force) {
        return DataHelper::getGroupRelation(force->id, player.id) == CONST::GROUPRELATION::ENEMY &&
               hates(*force, player) && LogicHelper::canJoinLianhejun(*force);
    });
    const float rate = (Cfg::RELATION::MAX_RELATION - relation.relation) * 0.5f * Cfg::RELATION::MAX_RELATION;
    if (countOf(haters) < kLeastCoalition || !DataHelper::isSucc(rate)) return;

    DataAllyGroup& coalition =
        LogicHelper::doAddLianhejun(group, CONST::ALLYGROUP_FANGZHEN::SHILIGONGLUE, &player);
    // The founder is passed over because the coalition was created with it. The others are tested
    // again, this time against this very coalition, just before each joins.
    for (DataGroup* force : haters) {
        if (force != &group && LogicHelper::canJoinLianhejun(*force, coalition))
            LogicHelper::doJoinLianhejun(*force, coalition);
    }
}

// Only filters by price and by what the force already has; whether a given city can take up the
// technique is tested later by techCanSelect().
std::vector<CONST::TECHID> affordableTechs(const DataGroup& group) {
    return filtered(Datacenter::getTechs(), [&](CONST::TECHID tech) {
        return DataHelper::isTechSupport(tech) && !group.hasTech(tech) &&
               Datacenter::getTechInfo(tech)->sp <= group.sp;
    });
}

// Leaves out cities in DEFEND, so research does not tie up an officer where enemies are in the
// area. The lowest risk comes first.
AIBuildingList quietCitiesSafestFirst(const DataGroup& group) {
    AIBuildingList cities = AIMap::getAIBuildings([&](const AIBuilding& ab) {
        return ab.building->group == &group && ab.building->asCity() &&
               ab.state != AI_BUILDING_STATE::COMMON && ab.state != AI_BUILDING_STATE::DEFEND;
    });
    sortAscending(cities, &AIBuilding::AI_riskValue);
    return cities;
}

}  // namespace

void doWaijiao(DataGroup& group) {
    Forces forces = Datacenter::getGroups();
    sortDescending(forces, &DataGroup::s_soldier);
    // The list is sorted by soldiers, so the first player found is also the strongest one.
    const auto strongestPlayer = std::ranges::find_if(forces, &DataGroup::isplayer);
    if (strongestPlayer == forces.end()) return;
    DataGroup& player = **strongestPlayer;
    const DataRelation* relation = Datacenter::getRelationFrom(group.id, player.id);
    if (!relation || !hates(group, player)) return;

    // If a third force leads the ranking, neither this line nor the next lets anything happen.
    if (forces.front() == &group) return considerBetrayal(group, player, *relation);
    // A force that already has an ally or a coalition stays out, whoever that partner is.
    if (forces.front() != &player || hasAlly(group) || group.allyGroup) return;

    const auto coalitions = Datacenter::getAllyGroups(
        [&](const DataAllyGroup& coalition) { return coalition.targetid == player.id; });
    // An existing coalition against the player is joined rather than rivalled. Only the second
    // strongest force, at index 1 right behind the player, may found a new one.
    if (!coalitions.empty()) LogicHelper::doJoinLianhejun(group, *coalitions.front());
    else if (indexOf(forces, &group) == 1) considerFounding(group, player, *relation, forces);
}

void doResearchTech(DataGroup& group) {
    // One technique at a time: nothing new starts while another is being researched.
    if (group.curReaserchTechId != CONST::TECHID::INVALID) return;
    // Shuffled once, before the cities are visited, so all cities try the techniques in the same
    // random order.
    const std::vector<CONST::TECHID> techs = DataHelper::randomList(affordableTechs(group));
    if (techs.empty()) return;

    // The city order outweighs the technique order: a safer city with any suitable technique wins
    // over a riskier one that could take the first in the list. Cities without a free officer are
    // skipped.
    for (const AIBuilding* ab : quietCitiesSafestFirst(group)) {
        DataCity& city = *ab->building->asCity();
        const HeroList scholars = DataHelper::getTopWorkFreeHeroList(city, CONST::HEROATTR::ZHENG, true, 1);
        if (scholars.empty()) continue;
        for (const CONST::TECHID tech : techs) {
            if (!LogicHelper::techCanSelect(city, tech)) continue;
            trace(Dbg::AINeizhenglog, "{0} start reserch {1} hero={2}", city, tech, *scholars.front());
            TaskHelper::startTechTask(city, tech, scholars);
            return;
        }
    }
}

}  // namespace AI
