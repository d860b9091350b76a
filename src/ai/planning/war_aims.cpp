/*
 * Decides which of a legion's buildings help a besieged neighbour and which enemy building the
 * legion goes for. The legion's order yields a list of places, which is narrowed to enemies that
 * can be reached and then sorted by price, cheapest first. Risks, army lists and states must be
 * fresh, so this runs at the end of the situation analysis.
 */
#include "ai/planning/war_aims.h"

#include <algorithm>

#include "ai/graph/ai_map.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace AI {
namespace {

using CONST::SB_FANGZHEN;

constexpr float kNeutralRelation = 50.0f;      // doubles a target's price
constexpr int kCoalitionZealPerVirtue = 5000;  // how much cheaper the ruler finds his coalition's enemy

bool isBesieged(const AIBuilding& ab) { return !ab.enemy_attack_armylist.empty(); }

void assignHelp(const DataSubGroup& legion, const AIBuildingList& own) {
    const AIBuildingList besieged = filtered(own, [](const AIBuilding* ab) { return isBesieged(*ab); });
    // Old ties are cleared before new ones are made: a besieged building helps nobody, and help
    // ends once its target is no longer besieged. Other ties are kept.
    for (AIBuilding* ab : own) {
        if (isBesieged(*ab) || !contains(besieged, ab->helptarget)) ab->helptarget = nullptr;
    }
    for (AIBuilding* needy : besieged) {
        for (const ABLink& link : needy->nbalink) {
            AIBuilding& helper = *link.destAb;
            // A helper serves one building only, so the besieged building that comes first in the
            // list gets it.
            if (helper.building->inSb(legion) && helper.state != AI_BUILDING_STATE::DEFEND &&
                !helper.helptarget)
                helper.helptarget = needy;
        }
    }
}

// One passable link from any of the legion's buildings is enough, and the target's force must be
// an enemy.
bool canMarchOn(const AIBuilding& target, const DataSubGroup& legion, const AIBuildingList& own) {
    const auto leadsThere = [&](const AIBuilding* ab) {
        const ABLink* link = ab->getLink(target);
        return link && link->sourceCanPass();
    };
    return std::ranges::any_of(own, leadsThere) &&
           DataHelper::getGroupRelation(legion.groupid, target.building->groupid) ==
               CONST::GROUPRELATION::ENEMY;
}

int priceOf(const AIBuilding& target, const DataGroup& attacker) {
    const DataGroup* owner = target.building->group;
    const DataRelation* relation = owner ? Datacenter::getRelationFrom(attacker.id, owner->id) : nullptr;
    const int risk = target.AI_riskValue;
    // A better relation makes an attack dearer. At a risk of 1000, relation 0 costs 1000, relation
    // 50 costs 2000 and relation 100 costs 3000; without a relation record the price is the same
    // as at 50.
    const int price = relation ? toInt(relation->relation * risk / kNeutralRelation + risk) : 2 * risk;

    const DataAllyGroup* coalition = attacker.allyGroup;
    const bool isCommonEnemy = owner && coalition && coalition->TargetGroup == owner && attacker.master;
    // A ruler whose Yili() is 2 finds the coalition's enemy 10000 cheaper, which can push the
    // price below zero.
    return isCommonEnemy ? price - toInt(attacker.master->Yili()) * kCoalitionZealPerVirtue : price;
}

// The meaning of targetid1 depends on the order: a force, a region or a province. The last two
// orders take in the whole map and ignore it.
AIBuildingList orderedTargets(const DataSubGroup& legion) {
    switch (legion.fangzheng1) {
        case SB_FANGZHEN::SHILIGONGLUE: return AIMap::getAbListFromGroup(legion.targetid1);
        case SB_FANGZHEN::DIFANGGONGLUE: return AIMap::getAbListFromDifang(legion.targetid1);
        case SB_FANGZHEN::ZHOUGONGLUE: return AIMap::getAbListFromZhou(legion.targetid1);
        case SB_FANGZHEN::BAOHUHUANGDI:
        case SB_FANGZHEN::ZHONGHUATONGYI: return AIMap::getAIBuildings();
        default: return {};
    }
}

bool namesTerritory(SB_FANGZHEN order) {
    using enum SB_FANGZHEN;
    return order == DIFANGGONGLUE || order == ZHOUGONGLUE || order == BAOHUHUANGDI || order == ZHONGHUATONGYI;
}

AIBuildingList buildingsOfOwnProvinces(const DataSubGroup& legion) {
    std::vector<int> provinces;
    AIBuildingList buildings;
    for (const AIBuilding* ab : AIMap::getAbListFromSb(legion)) {
        const DataCity* area = ab->sheshi().area;
        // Each province is added once, however many of the legion's buildings lie in it; otherwise
        // its targets would appear several times.
        if (!area || contains(provinces, area->cityinfo->zhouid)) continue;
        provinces.push_back(area->cityinfo->zhouid);
        std::ranges::copy(AIMap::getAbListFromZhou(provinces.back()), std::back_inserter(buildings));
    }
    return buildings;
}

}  // namespace

void updateAttackTarget(const DataSubGroup& legion) {
    const AIBuildingList own = AIMap::getAbListFromSb(legion);
    assignHelp(legion, own);
    // While any attack is still under way the old aim stands. Help has been assigned by then, so
    // it is renewed either way.
    if (std::ranges::any_of(own, [](const AIBuilding* ab) { return !ab->my_attack_armylist.empty(); }))
        return;

    for (AIBuilding* ab : own) ab->attacktarget = nullptr;
    std::vector<AIAttackTarget> targets;
    for (AIBuilding* target : getTargetList(legion)) {
        if (canMarchOn(*target, legion, own)) targets.push_back({target, priceOf(*target, *legion.group)});
    }
    if (targets.empty()) return;

    sortAscending(targets, &AIAttackTarget::value);
    AIBuilding* chosen = targets.front().ab;
    // Links are seen from the target's side here, so destCanPass() answers for the legion's end.
    // Only these neighbours get attacktarget; the loop below tells all the legion's buildings of
    // the common aim.
    for (const ABLink& link : chosen->nbalink) {
        if (link.destCanPass() && link.destAb->building->inSb(legion)) link.destAb->attacktarget = chosen;
    }
    for (AIBuilding* ab : own) {
        ab->sb_attacktargetlist = targets;
        ab->sb_attacktarget = chosen;
    }
}

AIBuildingList getTargetList(const DataSubGroup& legion) {
    AIBuildingList targets = orderedTargets(legion);
    const auto isForeign = [&](const AIBuilding* ab) { return ab->building->groupid != legion.groupid; };
    // A player's order and an order for a territory stand even if they yield nothing to attack. An
    // order against a force falls back on the legion's own provinces once no foreign building is
    // left in the list, which includes an empty list.
    if (legion.group->isplayer || namesTerritory(legion.fangzheng1) ||
        std::ranges::any_of(targets, isForeign))
        return targets;
    return buildingsOfOwnProvinces(legion);
}

}  // namespace AI
