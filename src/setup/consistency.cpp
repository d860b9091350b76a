/*
 * Logs warnings where the records of forces, legions, heroes and offices contradict each other,
 * without writing to them. check_db first sorts the working office holders by force in one walk
 * over the heroes, and then goes through the forces, handing that map to the check of offices. The
 * two other entry points only print: the sizes of the resource caches, and the legions, buildings
 * and heroes of one force.
 */
#include "setup/consistency.h"

#include <unordered_map>

#include "base/dbg.h"
#include "base/log.h"
#include "base/platform.h"
#include "ports/caches.h"
#include "rules/effects/offices.h"
#include "state/records/building.h"
#include "state/records/const.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace Datacenter {
namespace {

using CONST::GUANZHI;

// Null when the hero is in no facility, and also when the facility has no building, so callers
// test the result before using it.
const DataBuilding* homeOf(const DataHero& hero) { return hero.sheshi ? hero.sheshi->building : nullptr; }

// A master is in order when he belongs to the force and to its legion 1. His facility and building
// are looked up only for the message, which shows an empty name and 0 where he has none.
void checkMaster(const DataGroup& group) {
    const DataHero* master = group.master;
    if (!master) return Log::warning("groupid={0} 's master ==null", group.id);
    if (master->groupid == group.id && master->subgroupid == CONST::SUBGROUP::ID_1) return;
    const DataBuilding* home = homeOf(*master);
    Log::warning("{0} 's master {1} now in {2} at master.sb{3} and sheshi.sb{4}", group.DebugName(),
                 master->DebugName(), master->sheshi ? master->sheshi->DebugName() : "", master->subgroupid,
                 home ? home->subgroupid : 0);
}

// A legion without a leader, or whose leader is in no building, passes without a message.
// Otherwise the leader's building has to belong to the legion.
void checkLeader(const DataSubGroup& legion) {
    const DataBuilding* home = legion.leader ? homeOf(*legion.leader) : nullptr;
    if (!home || home->inSb(legion)) return;
    Log::warning("DBCHECK ERR:{0},leader'building {1} group:{2}", legion.DebugName(), home->DebugName(),
                 home->subgroupid);
}

using OfficeHolders = std::unordered_map<int, HeroList>;

// By force, in one walk over all heroes.
OfficeHolders officeHolders() {
    // A force whose heroes hold no office gets no entry, which checkOffices takes as nothing to
    // compare.
    OfficeHolders holders;
    const auto holdsOffice = [](const DataHero& hero) {
        return hero.isWork() && hero.guanzhiid != GUANZHI::NONE;
    };
    for (DataHero* hero : getHeros(holdsOffice)) holders[hero->groupid].push_back(hero);
    return holders;
}

// Goes from the heroes to the force's map of offices: the office a hero claims must name that same
// hero. If two heroes both claim office 5 and the map names the first, the second is logged with
// the first as existhero.
void checkOffices(const DataGroup& group, const OfficeHolders& holders) {
    // NONE stands for having no office, so an entry under it in the map is reported.
    if (const DataHero* holder = group.m_guanzhimap.valueOr(GUANZHI::NONE))
        Dbg::DBCheckLog("{0}'s guanzhi {1} = {2}", group.DebugName(), GUANZHI::NONE, holder->DebugName());

    const auto found = holders.find(group.id);
    if (found == holders.end()) return;
    for (const DataHero* hero : found->second) {
        const DataHero* holder = group.m_guanzhimap.valueOr(hero->guanzhiid);
        if (holder == hero) continue;
        // Prints the force's map ahead of the warning, once for each mismatch.
        LogicHelper::printGroupGuanzhi(group, group.m_guanzhimap);
        Log::warning("group={0},hero={1},guanzhiid={2},existhero={3}", group.DebugName(), hero->DebugName(),
                     hero->guanzhiid, holder ? holder->DebugName() : "null");
    }
}

}  // namespace

void check_db() {
    // Built once and shared by the forces, so that the heroes are not walked again for each of
    // them.
    const OfficeHolders holders = officeHolders();
    for (const DataGroup* group : getGroups()) {
        checkMaster(*group);
        for (const DataSubGroup* legion : group->subgroups) checkLeader(*legion);
        checkOffices(*group, holders);
    }
}

void DumpInfo() {
    // Outside the editor it returns before the cache is even asked for its sizes.
    if (!Platform::inEditor()) return;
    const auto [sprites, textures, sounds] = ports::resourceCache().sizes();
    Log::warning("DATACENTER:sprite_cache:{0},texture_cache:{1},audio_cache:{2}", sprites, textures, sounds);
}

void debug_save() {
    constexpr int kReminders = 4;
    for (int i = 0; i < kReminders; ++i) Log::warning("temp code , need remove");
    const DataGroup* group = getGroup(1);
    if (!group) return;
    for (const DataSubGroup* legion : group->subgroups) Log::warning(legion->DebugName());

    // Generic, because it filters both buildings and heroes; it needs only the members groupid and
    // subgroupid.
    const auto inThirdLegion = [](const auto& record) {
        return record.groupid == 1 && record.subgroupid == 3;
    };
    for (const DataBuilding* building : getBuildings(inThirdLegion)) {
        Log::warning("building={0},groupid={1},sb={2}", building->DebugName(), building->groupid,
                     building->subgroupid);
    }
    for (const DataHero* hero : getHeros(inThirdLegion)) {
        Log::warning("hero={0},groupid={1},sb={2}", hero->DebugName(), hero->groupid, hero->subgroupid);
    }
}

}  // namespace Datacenter
