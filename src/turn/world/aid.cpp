/*
 * Helps the computer's forces once a month. The difficulty selects a row of kAid, each force's
 * cities that are short of soldiers are sorted by their shortfall, and those at the front are
 * supplied according to their finished facilities.
 */
#include "turn/world/aid.h"

#include "ai/turn.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "base/random.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/store/lookups.h"
#include "turn/world/difficulty.h"

namespace TurnLoop {
namespace {

struct Aid {
    int cities;
    int soldiers;  // for each barracks, at most
    int gold;      // a share of this for each market
    int food;      // and of this for each farm
};

constexpr ByDifficulty<Aid> kAid{{
    {.cities = 1, .soldiers = 1000, .gold = 0, .food = 2000},
    {.cities = 2, .soldiers = 2000, .gold = 1000, .food = 4000},
    {.cities = 4, .soldiers = 4000, .gold = 2000, .food = 8000},
    {.cities = 8, .soldiers = 8000, .gold = 4000, .food = 16000},
}};
// Five finished facilities bring the full amount of the row, and further ones go beyond it.
constexpr float kSharePerFacility = 0.2f;
constexpr float kLeastTurnout = 0.3f;

// Serves both as the filter and as the sorting key, so the neediest city comes first.
int shortfallOf(const DataCity* city) { return AI::neededSoldiers(*city) - city->soldier; }

void give(DataCity& city, const Aid& aid) {
    using namespace CONST::SHESHITYPE;
    const auto finished = [&](int type) {
        return city.getSpecSheshiCount(type, QUERY_SHESHI_COMPLETE::COMPLETED);
    };
    // Drawn once for the whole city, and applied to soldiers only. In the last row, 3 markets give
    // 3 * 4000 * 0.2 = 2400 gold, and 2 barracks at a turnout of 0.5 give 8000 soldiers.
    const float turnout = Rng::rules().range(kLeastTurnout, 1.0f);
    city.setGold(city.gold + toInt(finished(SHICHANGL1) * aid.gold * kSharePerFacility));
    city.setFood(city.food + toInt(finished(NONGCHANGL1) * aid.food * kSharePerFacility));
    city.setSoldier(city.soldier + toInt(turnout * finished(BINGSHEL1) * aid.soldiers));
}

}  // namespace

void updateAIResourceHackPerMonth() {
    const Aid aid = atPresentDifficulty(kAid, kAid.front());
    for (const DataGroup* group : Datacenter::getGroups()) {
        if (group->isplayer) continue;
        auto needy = filtered(group->getCitys(), [](const DataCity* city) { return shortfallOf(city) > 0; });
        sortDescending(needy, shortfallOf);
        for (int i = 0; i < std::min(aid.cities, countOf(needy)); ++i) give(*needy[i], aid);
    }
}

}  // namespace TurnLoop
