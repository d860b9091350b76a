/*
 * Sends a single convoy from a city to the one that its legion is told to supply. The legion's
 * order decides between arms (soldiers and weapons) and stores (gold and food), and
 * calcTransAmount sets each amount from what one side can spare and the other can hold. Food for
 * the march is then added to the cargo, and each check that fails ends the attempt. The army is
 * raised only after the last of them, so a cancelled convoy costs the city nothing.
 */
#include "ai/military/transport.h"

#include <algorithm>
#include <optional>

#include "ai/config.h"
#include "ai/graph/ai_map.h"
#include "ai/military/army_turns.h"
#include "ai/military/formation.h"
#include "ai/trace.h"
#include "base/log.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/production.h"
#include "rules/formulas/supplies.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace AI_JUNSHI {
namespace {

using AI::byState;
using AI::cfg;
using CONST::SB_FANGZHEN;

constexpr int kEscort = 1000;
constexpr int kLongestMarch = 100;  // turns
constexpr int kSpareTurns = 2;
// The least that is worth a journey.
constexpr int kLeastSoldiers = 10000;
constexpr int kLeastWeapons = 10000;
constexpr int kLeastGold = 2000;
constexpr int kLeastFood = 20000;

struct Cargo {
    Provisions provisions{};
    TransResource load{};

    // The map has an entry for every weapon considered, even at 0, so its size says nothing and
    // the amounts must be looked at.
    bool empty() const {
        return provisions.soldier == 0 && provisions.gold == 0 && provisions.food == 0 &&
               std::ranges::none_of(load.weapons, [](const auto& entry) { return entry.second > 0; });
    }
};

// A single big weapon is worth sending, while ordinary ones go only from 10000 up.
int weaponsToSend(const AIBuilding& ab, const DataCity& dest, CONST::WEAPON weapon) {
    const int stock = ab.building->stockOf(weapon);
    const int room = DataHelper::calcMaxWeapon(&dest, weapon) - dest.stockOf(weapon);
    if (DataHelper::isBigWp(weapon))
        return calcTransAmount(stock, byState(cfg().ai_building_min_bigwp, ab.state), 1, room,
                               Cfg::ARMY::TRANS_MAX_BIGWP);
    return calcTransAmount(stock, byState(cfg().ai_building_min_wp, ab.state), kLeastWeapons, room,
                           Cfg::ARMY::TRANS_MAX_WP);
}

Cargo armsFor(const AIBuilding& ab, const DataCity& dest) {
    Cargo cargo;
    cargo.provisions.soldier =
        calcTransAmount(ab.building->soldier, byState(cfg().ai_building_city_min_soldier, ab.state),
                        kLeastSoldiers, dest.MaxSoldier() - dest.soldier, Cfg::ARMY::TRANS_MAX_SOLDIER);
    for (const CONST::WEAPON weapon : DataHelper::supportWeapon)
        cargo.load.weapons[weapon] = weaponsToSend(ab, dest, weapon);
    return cargo;
}

Cargo storesFor(const AIBuilding& ab, const DataCity& dest) {
    const DataBuilding& city = *ab.building;
    Cargo cargo;
    cargo.provisions.gold =
        calcTransAmount(city.gold, byState(cfg().ai_building_min_gold, ab.state), kLeastGold,
                        dest.MaxGold() - dest.gold, Cfg::ARMY::TRANS_MAX_GOLD);
    cargo.provisions.food =
        calcTransAmount(city.food, byState(cfg().ai_building_min_food, ab.state), kLeastFood,
                        dest.MaxFood() - dest.food, Cfg::ARMY::TRANS_MAX_FOOD);
    return cargo;
}

}  // namespace

bool suppliesOneCity(const DataSubGroup& legion) {
    return legion.fangzheng1 == SB_FANGZHEN::CHONGSHIJUNBEI ||
           legion.fangzheng1 == SB_FANGZHEN::CHONGSHINEIZHENG;
}

// Too little to spare or too little room means 0 and not a smaller load. With a stock of 30000,
// 15000 to keep, a least of 10000, room for 12000 and a limit of 20000, 12000 go; with a stock of
// 24000 only 9000 are spare and nothing goes.
int calcTransAmount(int stock, int keep, int least, int room, int most) {
    const int spare = stock - keep;
    return spare < least || room < least ? 0 : std::max(std::min({spare, room, most}), 0);
}

void doTrans(const AIBuilding& ab) {
    DataBuilding& city = *ab.building;
    const DataSubGroup& legion = *city.subgroup;
    const DataCity* dest = Datacenter::getCity(legion.targetid1);
    // The turn has already dropped an order whose city is gone; there is nobody to name in the log.
    if (!dest) return;
    trace(Dbg::AIJunshilog, "{0} test trans to {1}", city, *dest);
    // The target may have changed hands since the order was given.
    if (dest->group != city.group) return;
    // A city on the defensive gets no convoys.
    if (AIMap::getAIBuilding(dest->sheshi->id)->state == AI_BUILDING_STATE::DEFEND) return;
    const auto cancel = [&](const char* reason) {
        trace(Dbg::AIJunshilog, "{0} canceled trans to {1} {2}", city, *dest, reason);
    };

    if (!suppliesOneCity(legion)) return cancel("caused 0 res");
    // suppliesOneCity has let only two orders through, so whatever is not CHONGSHIJUNBEI is
    // CHONGSHINEIZHENG.
    Cargo cargo =
        legion.fangzheng1 == SB_FANGZHEN::CHONGSHIJUNBEI ? armsFor(ab, *dest) : storesFor(ab, *dest);
    // Must come before the escort is set, as 1000 soldiers would make an empty cargo look full.
    if (cargo.empty()) return cancel("caused 0 res");
    Provisions& provisions = cargo.provisions;
    // Arms travel with the soldiers sent along with them, however few; stores with an escort, who must be
    // there to be sent.
    if (legion.fangzheng1 == SB_FANGZHEN::CHONGSHINEIZHENG) provisions.soldier = kEscort;
    if (city.soldier < provisions.soldier) return cancel("caused no escort left");

    const std::optional<int> march = calcMoveXunNeed(*city.sheshi, *dest->sheshi, city.group);
    if (!march || *march > kLongestMarch) {
        return trace(Dbg::AIJunshilog, "{0} canceled trans to {1} because cant reach need xun:{2}", city,
                     *dest, march.value_or(-1));
    }
    const int supply = DataHelper::calcArmyNeedFood(provisions.soldier, *march + kSpareTurns, true);
    Log::warning("try trans from {0} to {1} xun={2} trans_food={3} needfood = {4}", city.DebugName(),
                 dest->DebugName(), *march + kSpareTurns, provisions.food, supply);
    // Without food in the cargo the city need only cover the rations, and may go below its usual
    // minimum for them.
    if (provisions.food == 0 && city.food < supply) {
        return trace(Dbg::AIJunshilog, "{0} canceled trans to {1} caused not enough food,need={2},act={3}",
                     city, *dest, supply, city.food);
    }
    const int foodKept = byState(cfg().ai_building_min_food, ab.state);
    // Cargo and rations together must leave the minimum. From 100000, a cargo of 40000 and rations
    // of 3000 leave 57000, which passes if 50000 is to be kept.
    if (provisions.food > 0 && city.food - (provisions.food + supply) < foodKept) {
        return trace(Dbg::AIJunshilog, "{0} canceled trans to {1} because {2} is lessthen cfgmin:{3}", city,
                     *dest, city.food - (provisions.food + supply), foodKept);
    }
    // From here on the field holds cargo and rations in one, so the checks above have to come
    // first.
    provisions.food += supply;

    const HeroList leader = DataHelper::getTopWorkFreeHeroList(city, CONST::HEROATTR::TONG, true, 1);
    if (leader.empty()) return cancel("caused no free hero left");

    DataArmy& army = newTransArmy(city, leader, provisions, cargo.load);
    // The order below carries 0 as its target id, so the destination is given by this tile. It
    // must be set before sendOutOf, which already plays the first turn.
    army.dxy = dest->sheshi->xy;
    trace(Dbg::AIJunshilog, "send transarmy {0},delegate={1},to {2} with g={3},food={4},{5}", army,
          CONST::ARMYDELEGATE::MOVE, *dest->sheshi, army.gold, army.food, cargo.load);
    trace(Dbg::AIArmyDelegatelog, "{0} trans to {1}", army, *dest->sheshi);
    sendOutOf(city, army, CONST::ARMYDELEGATE::MOVE, 0);
}

}  // namespace AI_JUNSHI
