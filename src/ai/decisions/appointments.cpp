/*
 * Picks officers for posts: adviser, governor, leader of a legion or of a group of areas, and
 * ruler. Each selection gathers the candidates, gives precedence to whoever holds a claim by rank
 * or descent, and otherwise lets fittest compare them by the measure of that post. The functions
 * only choose and appoint nobody, and they return null when no candidate is left.
 */
#include "ai/decisions/appointments.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "rules/formulas/geography.h"
#include "rules/formulas/rosters.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/lookups.h"

namespace AIHelper {
namespace {

// Each office ranks its candidates by a pair: the second value breaks ties of the first.
using Fitness = std::pair<int, int>;

// Pairs compare by their first value: (80, 40) beats (79, 95), while (80, 60) beats (80, 40).
Fitness asAdviser(const DataHero* hero) { return {hero->Zhi(), hero->Zheng()}; }
Fitness asGovernor(const DataHero* hero) {
    // Negated because fittest takes the greatest: id 3 becomes -3 and beats id 8, which becomes
    // -8.
    return {-toInt(hero->guanzhiid), hero->Tong()};
}  // low ids rank high
Fitness asLeader(const DataHero* hero) { return {hero->guanzhiInfo->soldier, hero->Tong()}; }
Fitness asRuler(const DataHero* hero) { return {hero->exp, hero->Yexin()}; }

// The first of equals wins.
DataHero* fittest(const HeroList& candidates, Fitness (*fitness)(const DataHero*)) {
    return candidates.empty() ? nullptr : *std::ranges::max_element(candidates, {}, fitness);
}

DataHero* firstOf(const HeroList& heroes, auto matches) {
    const auto found = std::ranges::find_if(heroes, matches);
    return found == heroes.end() ? nullptr : *found;
}

DataHero* designatedSuccessor(const DataGroup& group) {
    // The order of premasters decides, not fitness. Those who are not at work or belong to another
    // force by now are passed over.
    for (const int id : group.groupfix->premasters) {
        DataHero* hero = Datacenter::getHero(id);
        if (hero && hero->isWork() && hero->groupid == group.id) return hero;
    }
    return nullptr;
}

HeroList childrenOf(const DataHero* parent, const HeroList& heroes) {
    if (!parent) return {};
    return filtered(heroes, [=](const DataHero* hero) {
        return hero->Faid() == parent->id || hero->Moid() == parent->id;
    });
}

}  // namespace

DataHero* selectJunshi(const DataGroup& group) {
    HeroList officers = DataHelper::getHerosWork(group);
    // The ruler cannot be his own adviser.
    std::erase_if(officers, std::mem_fn(&DataHero::isMaster));
    return fittest(officers, asAdviser);
}

DataHero* selectTaishou(const DataBuilding& building) {
    const HeroList residents = filtered(building.getWorkHero(), &DataHero::isCurInSourceSheshi);
    // A leader or ruler who is present takes the post without any comparison.
    DataHero* lord =
        firstOf(residents, [](const DataHero* hero) { return hero->isLeader() || hero->isMaster(); });
    return lord ? lord : fittest(residents, asGovernor);
}

DataHero* selectLeader(const DataSubGroup& legion) {
    const HeroList officers =
        Datacenter::getHeros([&](const DataHero& hero) { return hero.isWork() && hero.inSb(legion); });
    DataHero* ruler = firstOf(officers, &DataHero::isMaster);
    return ruler ? ruler : fittest(officers, asLeader);
}

DataHero* selectLeader(const std::vector<DataCity*>& areas) {
    // The first area with an owner settles whose officers count. Buildings of other forces in
    // these areas are skipped below, and areas without any owner give null.
    const auto owned =
        std::ranges::find_if(areas, [](const DataCity* city) { return city->group != nullptr; });
    if (owned == areas.end()) return nullptr;

    HeroList officers;
    for (const DataCity* area : areas) {
        for (const DataBuilding* building : DataHelper::getBuildingsFromArea(area->id)) {
            if (building->group == (*owned)->group)
                std::ranges::copy(building->getWorkHero(), std::back_inserter(officers));
        }
    }
    return fittest(officers, asLeader);
}

DataHero* selectMaster(const DataGroup& group, const DataHero* oldMaster) {
    // A successor named in advance comes first, then the fittest child of the old ruler, then any
    // officer. An unknown old ruler has no children here, so that step falls through.
    if (DataHero* successor = designatedSuccessor(group)) return successor;
    const HeroList officers = DataHelper::getHerosWork(group);
    if (DataHero* heir = fittest(childrenOf(oldMaster, officers), asRuler)) return heir;
    // Only a warning: an error on the big map ends the game, and a force without a ruler plays on.
    if (officers.empty()) Log::warning("no new master");
    return fittest(officers, asRuler);
}

}  // namespace AIHelper
