/*
 * Rebuilds the cached lists and sums of forces and their legions from the records themselves.
 * `updateMetadata` picks the stale forces, refreshes the income of all buildings, groups the
 * officers once, and then rebuilds each picked force legion by legion. Incomes must come first,
 * because the holdings add up the figures stored in the buildings.
 */
#include "rules/formulas/totals.h"

#include <cstdint>
#include <unordered_map>

#include "rules/formulas/income.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace DataHelper {
namespace {

using FacilityCounts = Table<int, int>;

// The store lists cities first, and a gate or harbour earns a share of what its city does.
void refreshIncomes() {
    // Income is stored before the next building is computed, so a later building can read the
    // fresh figures of an earlier one.
    for (DataBuilding* building : Datacenter::getBuildings()) {
        const GoldFood income = calcGoldFoodIncome(*building);
        const GoldFood upkeep = calcGoldFoodOutcome(*building);
        building->goldincome = income.gold;
        building->foodincome = income.food;
        building->goldoutcome = upkeep.gold;
        building->foodoutcome = upkeep.food;
    }
}

// Adds to whatever the holdings already contain, so they must be cleared before the first
// building.
void addBuilding(Holdings& holdings, DataBuilding& building) {
    if (DataCity* city = building.asCity()) holdings.citys.push_back(city);
    holdings.s_gold += building.gold;
    holdings.s_food += building.food;
    holdings.s_soldier += building.soldier;
    holdings.s_goldin += building.goldincome;
    holdings.s_goldout += building.goldoutcome;
    holdings.s_foodin += building.foodincome;
    holdings.s_foodout += building.foodoutcome;
    for (const CONST::WEAPON weapon : supportWeapon) holdings.s_wp[weapon] += building.stockOf(weapon);
}

// A captive still counts as an officer of the legion he was taken from.
using OfficersByLegion = std::unordered_map<std::uint64_t, HeroList>;

// The force fills the high half and the legion the low half: force 2 with legion 3 gives
// 0x200000003. The casts to 32 bits keep a negative legion id from spilling into the force's half.
std::uint64_t legionKey(int groupid, int subgroupid) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(groupid)) << 32 |
           static_cast<std::uint32_t>(subgroupid);
}

// One walk over all heroes, however many legions there are; each keeps the heroes' order in the store.
OfficersByLegion officersByLegion() {
    OfficersByLegion officers;
    for (DataHero* hero :
         Datacenter::getHeros([](const DataHero& hero) { return hero.isWork() || hero.isFulu(); }))
        officers[legionKey(hero->groupid, hero->subgroupid)].push_back(hero);
    return officers;
}

// Enters what belongs to the legion in its own holdings and in its force's.
void takeStock(DataSubGroup& legion, DataGroup& group, const OfficersByLegion& officers) {
    const auto found = officers.find(legionKey(legion.groupid, legion.id));
    const HeroList heroes = found == officers.end() ? HeroList{} : found->second;
    const auto armies = Datacenter::getArmys([&](const DataArmy& army) { return army.inSb(legion); });
    const auto buildings =
        Datacenter::getBuildings([&](const DataBuilding& building) { return building.inSb(legion); });

    // Assigns only the `Holdings` part, so the legion's id and other fields survive. The force is
    // not cleared here, since its earlier legions have already been added to it.
    static_cast<Holdings&>(legion) = {};
    for (Holdings* holdings : std::array<Holdings*, 2>{&legion, &group}) {
        holdings->heros.insert(holdings->heros.end(), heroes.begin(), heroes.end());
        holdings->armys.insert(holdings->armys.end(), armies.begin(), armies.end());
        for (DataBuilding* building : buildings) addBuilding(*holdings, *building);
    }
}

// Every known type starts at 0, so readers also find an entry for a facility nobody has built.
FacilityCounts noFacilities() {
    FacilityCounts counts;
    for (const int type : Datacenter::getSheshiTypes()) counts[type] = 0;
    return counts;
}

// Walks `group.citys`, which `takeStock` must have filled. Unfinished facilities count in the
// force's table and the city's `all` table, but not in its `comp` table.
void countFacilities(DataGroup& group) {
    const FacilityCounts none = noFacilities();
    group.s_sheshicount = none;
    for (DataCity* city : group.citys) {
        city->s_sheshicount_all = city->s_sheshicount_comp = none;
        for (const DataSheshi* facility : city->neizhengSheshilist) {
            ++group.s_sheshicount[facility->type];
            ++city->s_sheshicount_all[facility->type];
            if (facility->comp) ++city->s_sheshicount_comp[facility->type];
        }
    }
}

// The force is cleared once, before its legions add their shares, or a second refresh would double
// every sum.
void refreshForce(DataGroup& group, const OfficersByLegion& officers) {
    group.dirty = false;
    static_cast<Holdings&>(group) = {};
    for (DataSubGroup* legion : group.subgroups) takeStock(*legion, group, officers);
    countFacilities(group);
}

}  // namespace

// Nothing is recomputed when no force is stale, so calling this before each read costs little more
// than the search.
void updateMetadata(bool all) {
    const auto stale = Datacenter::getGroups([=](const DataGroup& group) { return all || group.dirty; });
    if (stale.empty()) return;
    refreshIncomes();
    const OfficersByLegion officers = officersByLegion();
    for (DataGroup* group : stale) refreshForce(*group, officers);
}

}  // namespace DataHelper
