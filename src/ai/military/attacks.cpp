/*
 * Raises armies from one building and sends them against a target until enough soldiers are on the
 * way. The target first becomes a campaign: an order, a target id and the number of soldiers
 * wanted. Armies already bound for the same goal count towards that number. Each round then draws
 * weapons, a leader, soldiers and food from what the building has left, creates the army and plays
 * its first turn. Such a turn can change the owner of the building or end the game, so both are
 * checked before the next round and stocks are read afresh.
 */
#include "ai/military/attacks.h"

#include <algorithm>
#include <optional>

#include "ai/config.h"
#include "ai/graph/ai_building.h"
#include "ai/graph/ai_map.h"
#include "ai/military/army_turns.h"
#include "ai/military/formation.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "rules/effects/ending.h"
#include "rules/field/armies.h"
#include "rules/formulas/income.h"
#include "rules/formulas/supplies.h"
#include "rules/formulas/weapon_classes.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace AI_JUNSHI {
namespace {

using CONST::ARMYDELEGATE;
using CONST::WEAPON;
using Armies = std::vector<DataArmy*>;

// Applies to attacks alone: an enemy building with 6000 soldiers calls for 12000. A defence takes
// its number from defendersNeeded, without a factor.
constexpr int kSuperiority = 2;  // the attackers wanted for each defender
// Turns of food.
constexpr int kSortieSupply = 10;
constexpr int kSiegeSupply = 10;  // on top of the march there and back
constexpr int kLeastSupply = 20;
constexpr int kDefenceReserve = 6;  // what the garrison keeps
constexpr int kAttackReserve = 9;
// With less than this, a building short of food sends no defenders. At exactly 2001 it may still
// give 1000.
constexpr int kFoodWorthSharing = 2001;

// Fixed for the whole of doAttackV2: soldiersNeeded is counted once, from the enemy as it stood at
// the start, and is not lowered as the fighting goes on.
struct Campaign {
    ARMYDELEGATE order = ARMYDELEGATE::DEFEND_AREA;
    int targetid = 0;
    const AIBuilding* place = nullptr;  // none against an army
    int soldiersNeeded = 0;

    bool isDefence() const { return order == ARMYDELEGATE::DEFEND_AREA; }
};

// An army carries one weapon for land and one for water, so both lists are kept even when no
// battle on water is expected.
struct Arsenal {
    std::vector<WEAPON> land{WEAPON::QIANG, WEAPON::JI, WEAPON::NU, WEAPON::JUNMA};
    std::vector<WEAPON> water{WEAPON::ZOUKE};
    bool waterBattle = false;

    void takeToShips() {
        water = {WEAPON::LOUCHUAN, WEAPON::DOUJIAN, WEAPON::ZOUKE};
        waterBattle = true;
    }
};

int smallestArmy(const AIBuilding& ab) { return AI::byState(AI::cfg().ai_army_start_min_soldier, ab.state); }

// Soldiers that drawLevy leaves at home whatever the campaign. The default covers every type that
// is neither a city nor a station.
int homeGuard(const AIBuilding& ab) {
    const AICfg& cfg = AI::cfg();
    switch (ab.sheshi().type) {
        case CONST::SHESHITYPE::CITY: return AI::byState(cfg.ai_building_city_min_soldier, ab.state);
        case CONST::SHESHITYPE::STATION: return AI::byState(cfg.ai_building_station_min_soldier, ab.state);
        default: return AI::byState(cfg.ai_building_harbour_min_soldier, ab.state);
    }
}

Armies invadersOf(const AIBuilding& place) {
    return filtered(place.enemy_attack_armylist, [](const DataArmy* army) { return !army->removed(); });
}

// Invaders count with their soldiers, enemy buildings with their garrisons, and an enemy work
// without a garrison as one smallest army. Invaders of 8000, a garrison of 5000 and one such work
// at 3000 make 16000.
int defendersNeeded(const AIBuilding& ab, const AIBuilding& place) {
    int soldiers = DataHelper::calcSoldierFromArmylist(invadersOf(place));
    for (const DataSheshi* sheshi : place.enemy_sheshilist) {
        if (sheshi->building) soldiers += sheshi->building->soldier;
        else if (sheshi->sheshiinfo->classs == CONST::SHESHICLASS::JUNSHISHESHI) soldiers += smallestArmy(ab);
    }
    return soldiers;
}

// The target must be an army or a sheshi, as the second is dereferenced when the first is absent.
// Against an army there is no place, so the later steps find no road and no march to reckon with.
std::optional<Campaign> campaignAgainst(const AIBuilding& ab, MapObject target) {
    if (const DataArmy* army = target.army())
        return Campaign{ARMYDELEGATE::ATTACK_ARMY, army->id, nullptr, kSuperiority * army->soldier};

    const DataSheshi& sheshi = *target.sheshi();
    const AIBuilding* place = AIMap::getAIBuilding(sheshi.id);
    if (!place) {
        Log::error("target can only be FIXED,but:{0}", sheshi.sheshiinfo->classs);
        return std::nullopt;
    }
    // A target of the same force turns the call into a defence, whether it is this building or
    // another one that needs help.
    if (sheshi.groupid == ab.building->groupid) {
        if (&sheshi != &ab.sheshi()) trace(Dbg::AIJunshilog, "send army to help sheshi:{0}", sheshi);
        return Campaign{ARMYDELEGATE::DEFEND_AREA, sheshi.id, place, defendersNeeded(ab, *place)};
    }
    return Campaign{ARMYDELEGATE::ATTACK_AREA, sheshi.id, place, kSuperiority * place->building->soldier};
}

// The legion's attackers who have not yet left the city's area.
Armies turnBack(const DataBuilding& building, const Campaign& campaign) {
    // The list is drawn up before the first turn is played. Any of those turns may remove an army
    // further down or end the game, so each entry is checked again when it comes up.
    const Armies leaving = Datacenter::getArmys([&](const DataArmy& army) {
        return army.inSb(*building.subgroup) && army.delegateType == ARMYDELEGATE::ATTACK_AREA &&
               !army.acted && army.tile()->city == &building;
    });
    Armies turned;
    for (DataArmy* army : leaving) {
        if (army->removed() || LogicHelper::GameEnd) continue;
        trace(Dbg::ArmyLog, "turn {0} back to defend:{1}", *army, campaign.targetid);
        // The new target and the new order must both be in place before the turn below is played.
        army->targetid = campaign.targetid;
        LogicHelper::setArmyDelegate(*army, ARMYDELEGATE::DEFEND_AREA);
        doArmyAction(*army);
        turned.push_back(army);  // counted even if its turn was its last
    }
    return turned;
}

// Armies from other buildings are left out even when they share the target, so the total covers
// what this building alone has sent.
Armies alreadySent(const DataBuilding& building, const Campaign& campaign) {
    return Datacenter::getArmys([&](const DataArmy& army) {
        return army.groupid == building.groupid && army.sheshi == building.sheshi &&
               army.delegateType == campaign.order && army.targetid == campaign.targetid;
    });
}

Arsenal arsenalFor(const AIBuilding& ab, const Campaign& campaign) {
    Arsenal arsenal;
    if (campaign.isDefence()) {
        const Armies invaders = invadersOf(*campaign.place);
        // The first invader decides for all of them. A building that is not a harbour keeps the
        // land weapons even if the enemy comes by water.
        if (ab.sheshi().type == CONST::SHESHITYPE::HARBOR && !invaders.empty() &&
            !invaders.front()->onLand()) {
            arsenal.land = {WEAPON::JIAN};
            arsenal.takeToShips();
        }
        return arsenal;
    }
    arsenal.land.insert(arsenal.land.end(),
                        {WEAPON::CHONGCHE, WEAPON::JINGLAN, WEAPON::TOUSHI, WEAPON::MUSHOU});
    // Without a direct link to the place, or against an army, the attack is armed for land.
    const ABLink* road = campaign.place ? ab.getLink(*campaign.place) : nullptr;
    if (road && road->hasAttr(ABLINKATTR::WATER)) arsenal.takeToShips();
    return arsenal;
}

// Foot weapons of the big kind are needed one to a soldier, so their stock must cover a smallest
// army; of other big weapons one is enough. Ordinary weapons stay in the list whatever the stock.
// This runs again for every levy, because the army before may have used up the last of them.
void dropExhausted(Arsenal& arsenal, const AIBuilding& ab) {
    const auto isExhausted = [&](WEAPON weapon) {
        const int stock = ab.building->stockOf(weapon);
        return DataHelper::isFootBigWp(weapon) ? stock < smallestArmy(ab)
                                               : DataHelper::isBigWp(weapon) && stock < 1;
    };
    std::erase_if(arsenal.land, isExhausted);
    std::erase_if(arsenal.water, isExhausted);
}

int supplyTurns(const AIBuilding& ab, const Campaign& campaign) {
    if (campaign.place == &ab) return kSortieSupply;
    const std::optional<int> march =
        campaign.place ? calcMoveXunNeedFromSheshi(ab.sheshi(), campaign.place->sheshi()) : std::nullopt;
    // An unknown march counts as 0 turns and so gives the least, 20. A march of 3 turns needs 2 *
    // 3 + 10 = 16 and is raised to 20; one of 7 needs 24.
    return std::max(2 * march.value_or(0) + kSiegeSupply, kLeastSupply);
}

// Returns nullopt_t so that a caller can give up in one statement, whichever optional it returns.
std::nullopt_t cancel(std::string_view reason, const auto&... args) {
    trace(Dbg::AIJunshilog, reason, args...);
    return std::nullopt;
}

std::optional<int> foodFor(const AIBuilding& ab, const Campaign& campaign, int soldiers) {
    const DataBuilding& building = *ab.building;
    int food = DataHelper::calcArmyNeedFood(soldiers, supplyTurns(ab, campaign), false);
    // An attack goes fully fed or not at all, while a defence may leave with half the stock. If
    // 3000 is needed and 2500 is there, the defenders take 1250.
    if (building.food < food) {
        if (!campaign.isDefence())
            return cancel("not enough food for attack army need={0},act={1}", food, building.food);
        if (building.food < kFoodWorthSharing) return cancel("not enough food for defend army");
        food = building.food / 2;
    }
    const int reserve = campaign.isDefence() ? kDefenceReserve : kAttackReserve;
    // The reserve is checked against the reduced amount too. With an outcome of 200 a turn, a
    // defence must leave 1200, so 1250 out of 2500 still passes.
    if (building.food - food < reserve * DataHelper::calcGoldFoodOutcome(building).food)
        return cancel("not enough food for building live {0} turns", reserve);
    return food;
}

struct Levy {
    DataHero* leader;
    Arms arms;
    Provisions provisions;
};

// Nothing is taken from the building here: the levy is only a plan, and any shortage ends it
// before an army exists.
std::optional<Levy> drawLevy(const AIBuilding& ab, const Campaign& campaign, Arsenal& arsenal) {
    const DataBuilding& building = *ab.building;
    const int spare = building.soldier - homeGuard(ab);
    if (spare < 1)
        return cancel("cancel attack: soldier:{0} less then min_building_soldier:{1}", building.soldier,
                      homeGuard(ab));
    dropExhausted(arsenal, ab);
    if (arsenal.land.empty()) return cancel("{0} no weapon left", building);

    const Arms arms{DataHelper::randomOneInList(arsenal.land), DataHelper::randomOneInList(arsenal.water)};
    // The leader is picked for the weapon of the expected battle, so the draw of weapons has to
    // come first.
    DataHero* leader = calc3HeroForArmy(building, arsenal.waterBattle ? arms.water : arms.land);
    if (!leader) return cancel("no hero left");

    int soldiers = std::min(DataHelper::calcMaxSoldierByHerolist({leader}), spare);
    // This can push the number below the smallest army, which is why that test comes after it.
    if (DataHelper::isFootBigWp(arms.land)) soldiers = std::min(soldiers, building.stockOf(arms.land));
    if (soldiers < smallestArmy(ab))
        return cancel("cancel attack: cursoldier:{0} less then army_need_min_soldier:{1}", soldiers,
                      smallestArmy(ab));

    const std::optional<int> food = foodFor(ab, campaign, soldiers);
    if (!food) return std::nullopt;
    return Levy{leader, arms, {.soldier = soldiers, .food = *food}};
}

std::string textOf(MapObject target) {
    return target.army() ? target.army()->DebugName() : target.sheshi()->DebugName();
}

void traceSending(const DataArmy& army, MapObject target, ARMYDELEGATE order) {
    trace(Dbg::AIJunshilog, "send army {0},delegate={1},target={2},wp={3},{4},soldier={5},food={6}", army,
          order, textOf(target), army.wp_l, army.wp_w, army.soldier, army.food);
    trace(Dbg::AIArmyDelegatelog, "{0} attack {1} delegate={2}", army, textOf(target), order);
}

}  // namespace

void doAttackV2(AIBuilding& ab, MapObject target) {
    DataBuilding& building = *ab.building;
    trace(Dbg::AIJunshilog, "{0}'s attack {1} test", building, textOf(target));
    const std::optional<Campaign> campaign = campaignAgainst(ab, target);
    if (!campaign) return;

    // Remembered because the armies' turns may cost the force this building; the loop must not
    // raise troops for a new owner.
    const DataGroup* owner = building.group;
    Armies sent = campaign->isDefence() ? turnBack(building, *campaign) : Armies{};
    std::ranges::copy(alreadySent(building, *campaign), std::back_inserter(sent));
    trace(Dbg::AIJunshilog, "already send soldier:{0}", DataHelper::calcSoldierFromArmylist(sent));
    Arsenal arsenal = arsenalFor(ab, *campaign);
    // The total is tested at the end, so one levy is tried even when the armies already sent would
    // suffice.
    do {
        if (LogicHelper::GameEnd || building.group != owner) return;
        const std::optional<Levy> levy = drawLevy(ab, *campaign, arsenal);
        if (!levy) return;
        DataArmy& army = newArmy(building, {levy->leader}, levy->arms, levy->provisions);
        traceSending(army, target, campaign->order);
        // False means that the army found no way out and is back inside. Another from the same
        // tile would fare no better, so the campaign stops.
        if (!sendOutOf(building, army, campaign->order, campaign->targetid)) return;
        sent.push_back(&army);
    } while (DataHelper::calcSoldierFromArmylist(sent) < campaign->soldiersNeeded);
    trace(Dbg::AIJunshilog, "send total soldier {0} more then need_soldier {1}",
          DataHelper::calcSoldierFromArmylist(sent), campaign->soldiersNeeded);
}

}  // namespace AI_JUNSHI
