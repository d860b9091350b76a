/*
 * Applies the results of diplomatic missions: goodwill gifts, cease-fires, alliances, their
 * breach, calls for reinforcements and debates. Whether a mission succeeds is decided before and
 * arrives as `succ`; the functions here move gold, change the relation and credit the envoy.
 * Breaking an alliance runs through `doTongmengBingqi`, which resets the state and then drives the
 * breaker's troops and military facilities from the former ally's lands. Where two forces have no
 * relation record, treaty functions do nothing at all, not even pay.
 */
#include "rules/effects/treaties.h"

#include <algorithm>

#include "ai/graph/ai_map.h"
#include "combat/debate/debate.h"
#include "ports/map.h"
#include "rules/effects/adviser.h"
#include "rules/effects/facilities.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/relations.h"
#include "rules/field/armies.h"
#include "rules/formulas/missions.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg/costs.h"
#include "state/records/cfg/experience.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace LogicHelper {

using CONST::ARMYSTATE;
using CONST::GROUPRELATION;
using CONST::HERO5W;
using CONST::RELATIONSTATE;
using CONST::SHESHICLASS;

namespace {

using namespace Cfg::Exp;

constexpr int kStrandedTurns = 4;
constexpr int kReinforcementTurns = 9;

void creditEnvoy(DataHero& envoy, int merit, int zhengExperience) {
    AddExp(envoy, merit);
    AddH5Exp(envoy, HERO5W::ZHENG, zhengExperience);
}

// The gold lands in the ruler's home building. It is credited nowhere if the force has no ruler or
// he has no home, and the sending side is not charged here.
void payRuler(const DataGroup& group, int gold) {
    DataBuilding* seat = group.master ? homeOf(*group.master) : nullptr;
    if (seat) seat->setGold(seat->gold + gold);
}

void addTreatyPoints(DataGroup& group) { group.setSp(group.sp + Cfg::SP::ADD_TINGZHANXIEDING); }

void adviseOfBreach(const DataGroup& breaker, const DataGroup& betrayed) {
    if (!breaker.isplayer && !betrayed.isplayer) return;
    // When the player is the breaker his own adviser speaks; otherwise it is the adviser of the
    // betrayed player.
    const DataHero* adviser = getGroupAdviser(breaker.isplayer ? breaker : betrayed);
    if (!adviser) return;
    if (breaker.isplayer) say(*adviser, "TALK.ADV_WAIJIAO_BINGQI");
    else say(*adviser, "TALK.ADV_WAIJIAO_AI_BINGQI", breaker.NameUI());
}

// The army stays on the map but has used its action, and its counter starts at 4.
void strand(DataArmy& army) {
    setArmyState(army, ARMYSTATE::LIE);
    setArmyActed(army, true);
    army.setBadcount(kStrandedTurns);
    ports::map().updateArmyHud(army);
}

}  // namespace

void doQinshan(DataHero& envoy, DataGroup& target) {
    payRuler(target, Cfg::GOLD::QINSHAN);
    // Worked out before the envoy is credited, so what he learns on this mission does not raise
    // its own effect.
    const int goodwill = DataHelper::calcQinshanAdd(envoy, target);
    creditEnvoy(envoy, WJ_QINSHAN_EXP_ADD, WJ_QINSHAN_ZHENG_EXP_ADD);
    RelationChange(envoy.groupid, target.id, goodwill);
}

void doTingzhan(DataHero& envoy, DataGroup& target, int gold, int xuns, bool succ) {
    DataRelation* relation = Datacenter::getRelationFrom(envoy.groupid, target.id);
    if (!relation) return;
    DataGroup& sender = *envoy.group;
    if (succ) {
        // Paid only on success; a refused offer moves no gold.
        payRuler(target, gold);
        relation->state = RELATIONSTATE::STOPWAR;
        relation->stopwar_time = xuns;
        creditEnvoy(envoy, WJ_STOPWAR_SUCC_EXP_ADD, WJ_STOPWAR_SUCC_ZHENG_EXP_ADD);
        addTreatyPoints(sender);
        updateGroupBoard(sender);
    } else {
        creditEnvoy(envoy, WJ_STOPWAR_FAILD_EXP_ADD, WJ_STOPWAR_FAILD_ZHENG_EXP_ADD);
        // Set directly rather than through `RelationChange`, so the loss is not halved for the
        // player and no change of level is announced. `doTongmeng` does the same in both its
        // outcomes.
        relation->setRelation(relation->relation - WJ_STOPWAR_FAILD_RELATION_SUB);
    }
}

// Unlike a cease-fire, an alliance gets no duration, and success also raises the relation itself.
void doTongmeng(DataHero& envoy, DataGroup& target, int gold, bool succ) {
    DataRelation* relation = Datacenter::getRelationFrom(envoy.groupid, target.id);
    if (!relation) return;
    DataGroup& sender = *envoy.group;
    if (succ) {
        payRuler(target, gold);
        relation->state = RELATIONSTATE::ALLIED;
        relation->setRelation(relation->relation + WJ_TONGMENG_SUCC_RELATION_ADD);
        addTreatyPoints(sender);
        creditEnvoy(envoy, WJ_TONGMENG_SUCC_EXP_ADD, WJ_TONGMENG_SUCC_ZHENG_EXP_ADD);
    } else {
        relation->setRelation(relation->relation - WJ_TONGMENG_FAILD_RELATION_SUB);
        creditEnvoy(envoy, WJ_TONGMENG_FAILD_EXP_ADD, WJ_TONGMENG_FAILD_ZHENG_EXP_ADD);
    }
    updateGroupBoard(sender);
}

void doTongmengBingqi(DataGroup& source, DataGroup& dest) {
    DataRelation* relation = Datacenter::getRelationFrom(source.id, dest.id);
    if (!relation) return;
    // Must come first, because `doRelationChange` returns at once unless the state is normal.
    relation->state = RELATIONSTATE::NORMAL;
    doRelationChange(source, dest);
    adviseOfBreach(source, dest);
    RelationChange(source.id, dest.id, -Cfg::RELATION::DEC_BY_BINGQI);
}

// Works in one direction: `source` is the guest who is expelled from the lands of `other`, whose
// own troops are untouched.
void doRelationChange(const DataGroup& source, const DataGroup& other) {
    const DataRelation* relation = Datacenter::getRelationFrom(source.id, other.id);
    if (!relation || relation->state != RELATIONSTATE::NORMAL) return;
    expelFromLands(source, other, [](const DataSheshi& sheshi) {
        return sheshi.sheshiinfo->classs == SHESHICLASS::JUNSHISHESHI;
    });
}

void expelFromLands(const DataGroup& guest, const DataGroup& host,
                    const std::function<bool(DataSheshi&)>& razed) {
    // An object trespasses if it belongs to the guest and stands in an area held by the host.
    // Ground that belongs to no area is left alone.
    const auto trespasses = [&](int groupid, const DataCity* area) {
        return groupid == guest.id && area && area->groupid == host.id;
    };
    for (DataArmy* army : Datacenter::getArmys()) {
        // Armies are only stranded where they stand, whereas facilities accepted by `razed` are
        // removed for good.
        if (trespasses(army->groupid, army->tile()->city)) strand(*army);
    }
    for (DataSheshi* sheshi : Datacenter::getSheshis(razed)) {
        if (trespasses(sheshi->groupid, sheshi->area)) removeSheshi(*sheshi);
    }
}

bool checkCanYuanjunAttack(const DataBuilding& asking, const DataBuilding& helping,
                           const DataBuilding& target) {
    if (!helping.group || !target.group) return false;
    if (DataHelper::getGroupRelation(helping.groupid, target.groupid) != GROUPRELATION::ENEMY) return false;
    // An agreement made by any building of the asking force counts, so a force cannot call the
    // same helper against the same target twice while one is running.
    const bool agreed = std::ranges::any_of(helping.yuanjunlist, [&](const YuanjunInfo& agreement) {
        return agreement.groupid == asking.groupid && agreement.targetid == target.sheshi->id;
    });
    // Help is possible only against an adjoining target.
    return !agreed && AIMap::isNeighbour(helping.sheshi->id, target.sheshi->id);
}

void doYuanjun(DataHero& envoy, DataBuilding& asking, DataBuilding& helping, const DataBuilding& target,
               int gold, bool succ) {
    // On failure no gold changes hands, and the envoy's action is not marked as used here.
    if (!succ) return creditEnvoy(envoy, WJ_YUANJUN_FAILD_EXP_ADD, WJ_YUANJUN_FAILD_ZHENG_EXP_ADD);

    // The asking building pays what it has: with 1000 promised and 600 in store, 600 are paid and
    // the agreement still holds.
    const int paid = std::min(gold, asking.gold);
    asking.setGold(asking.gold - paid);
    helping.setGold(helping.gold + paid);
    envoy.acted = true;
    creditEnvoy(envoy, WJ_YUANJUN_SUCC_EXP_ADD, WJ_YUANJUN_SUCC_ZHENG_EXP_ADD);
    // Kept with the helper, where `checkCanYuanjunAttack` looks for it. It names the target by its
    // facility id.
    helping.yuanjunlist.push_back({.groupid = asking.groupid,
                                   .sourceid = asking.sheshi->id,
                                   .targetid = target.sheshi->id,
                                   .timeremain = kReinforcementTurns});
}

// The result is read from hit points after the debate: true means that `hero2` was beaten, and any
// other end gives false.
bool doShezhan(DataHero& hero1, DataHero& hero2) {
    for (DataHero* hero : {&hero1, &hero2}) {
        // Heroes outside the player's force start at full strength, while the player's own enter
        // with what they have left.
        if (!isPlayerForce(hero->group)) hero->setHp(DataHero::kMaxHp);
    }
    SzManager::StartSZ(hero1, hero2);
    return hero2.hp < 1;
}

}  // namespace LogicHelper
