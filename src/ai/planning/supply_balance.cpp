/*
 * Levels out a legion's stores by writing straight to its buildings. Gold and food are pooled and
 * dealt out anew by garrison and state, whereas weapons and soldiers move in single batches from
 * the greatest surplus to the greatest lack. The needs behind those batches come from
 * updateNeedInfo(), which must have run first.
 */
#include "ai/planning/supply_balance.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ai/config.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace AI {
namespace {

// Both the amount moved and the margin that giver and receiver must each exceed.
constexpr int kBatch = 5000;

// Describes one kind of store by member pointers, so shareOut() can treat gold and food alike.
struct Store {
    int DataBuilding::* amount;
    int (DataBuilding::*capacity)() const;
    AICfg::PerState weights;  // of a soldier
    const char* lossWarning;
};

constexpr std::array kStores{
    Store{&DataBuilding::gold, &DataBuilding::MaxGold, {1, 1, 3, 2, 1}, "sb={0},gold_over:{1}, drop..."},
    Store{&DataBuilding::food, &DataBuilding::MaxFood, {1, 3, 2, 1, 1}, "food_over:{1}"},
};

// Returns what no building has room for.
int shareOut(AIBuildingList buildings, const Store& store) {
    const auto claimOf = [&](const AIBuilding* ab) {
        return byState(store.weights, ab->state) * ab->building->soldier;
    };
    // The pool has to be summed completely before the next loop overwrites the amounts.
    int total = 0;
    int claims = 0;
    for (const AIBuilding* ab : buildings) {
        total += ab->building->*store.amount;
        claims += claimOf(ab);
    }
    // Without soldiers there is nothing to share by, and a division by zero would follow; all
    // stores stay where they are.
    if (claims == 0) return 0;

    int overflow = 0;
    for (const AIBuilding* ab : buildings) {
        DataBuilding& building = *ab->building;
        // Claims of 2000 and 3000 on a pool of 10000 give 4000 and 6000. If the second building
        // holds only 5000, the other 1000 goes to overflow. Multiplying as float keeps large pools
        // from overflowing an int.
        const int share = toInt(static_cast<float>(total) * claimOf(ab) / claims);
        building.*store.amount = std::min(share, (building.*store.capacity)());
        overflow += share - building.*store.amount;
    }
    // Offers the overflow to the largest claims first. In the example the second building is full,
    // so the first takes the 1000 and nothing is lost.
    sortDescending(buildings, claimOf);
    for (const AIBuilding* ab : buildings) {
        DataBuilding& building = *ab->building;
        const int extra = std::min(overflow, (building.*store.capacity)() - building.*store.amount);
        building.*store.amount += extra;
        overflow -= extra;
    }
    return overflow;
}

struct Shift {
    DataBuilding& from;
    DataBuilding& to;
};

// Needs at least one building. A negative lack is a surplus, so after sorting the giver stands in
// front and the receiver at the back. Lacks of -8000 and 8000 become -3000 and 3000: since both
// exceed a batch, the giver still covers its own need and the receiver is not overfilled.
std::optional<Shift> findShift(AIBuildingList buildings, const auto& lackOf) {
    sortAscending(buildings, lackOf);
    if (lackOf(buildings.back()) <= kBatch || -lackOf(buildings.front()) <= kBatch) return std::nullopt;
    return Shift{*buildings.front()->building, *buildings.back()->building};
}

void shiftWeapons(const AIBuildingList& buildings) {
    for (const CONST::WEAPON weapon : DataHelper::supportWeapon) {
        const auto shift = findShift(buildings, [=](const AIBuilding* ab) {
            // Each supported weapon has an entry here, because updateNeedInfo() sets them all,
            // even to 0.
            return ab->AI_needWp.at(weapon) - ab->building->stockOf(weapon);
        });
        if (!shift) continue;
        shift->from.setStock(weapon, shift->from.stockOf(weapon) - kBatch);
        shift->to.setStock(weapon, shift->to.stockOf(weapon) + kBatch);
        // Leaves after the first weapon that can be moved, so earlier entries of supportWeapon
        // take precedence and the rest wait for another call.
        return trace(Dbg::AINeizhenglog, "[TRANS] {0}->{1} wp:{2} amount:{3}", shift->from, shift->to, weapon,
                     kBatch);
    }
}

void shiftSoldiers(const AIBuildingList& buildings) {
    const auto shift =
        findShift(buildings, [](const AIBuilding* ab) { return ab->AI_needsoldier - ab->building->soldier; });
    if (!shift) return;
    shift->from.setSoldier(shift->from.soldier - kBatch);
    shift->to.setSoldier(shift->to.soldier + kBatch);
    trace(Dbg::AINeizhenglog, "[TRANS] {0}->{1} soldier {2}", shift->from, shift->to, kBatch);
}

}  // namespace

void doResourceEqualize(const DataSubGroup& legion, const AIBuildingList& buildings) {
    // A lone building has no partner, and findShift() relies on the list not being empty.
    if (buildings.size() < 2) return;
    if (legion.group) legion.group->dirty = true;  // sharing out loses what no building has room for
    for (const Store& store : kStores) {
        if (const int lost = shareOut(buildings, store); lost > 0)
            Log::warning(store.lossWarning, legion.DebugName(), lost);
    }
    shiftWeapons(buildings);
    shiftSoldiers(buildings);
}

}  // namespace AI
