/*
 * Adds up what a legion earns in a turn from its leader, its cities and their officers, then
 * scales the sum by the adviser and by the computer's advantage. The advantage's flat part and the
 * item bonus come in after the scaling, so neither is multiplied. Rounding happens between the two
 * factors, so merging or reordering them can change the result.
 */
#include "rules/formulas/command_points.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "base/lists.h"
#include "base/numeric.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace DataHelper {
namespace {

constexpr int kBasePoints = 17;
constexpr float kLeaderAbilityPerPoint = 6.0f;
constexpr int kPointsPerExtraCity = 10;
constexpr int kMaxCityPoints = 50;
constexpr int kMaxOfficersPerCity = 10;
constexpr std::size_t kStaffedCitiesCounted = 6;

struct Advantage {
    int flat = 0;
    float factor = 1.0f;
};

Advantage advantageOf(const DataGroup& group) {
    // The player's forces get the neutral advantage at every difficulty.
    if (group.isplayer) return {};
    switch (Datacenter::curGame->setting.diff) {
        case CONST::STORYDIFF::DIFF_2: return {10, 1.2f};
        case CONST::STORYDIFF::DIFF_3: return {20, 1.5f};
        case CONST::STORYDIFF::DIFF_4: return {30, 2.0f};
        default: return {};
    }
}

float leaderPoints(const DataHero* leader) {
    // The better of the two abilities counts, not their sum: 90 gives 15 points.
    return leader ? std::max(leader->Tong(), leader->Mei()) / kLeaderAbilityPerPoint : 0.0f;
}

int cityPoints(const DataSubGroup& legion) {
    // The first city earns nothing extra: 3 cities give 20 points, and from 6 on the limit of 50
    // holds. The lower bound keeps a legion without cities from losing 10.
    return keepWithin(kPointsPerExtraCity * (countOf(legion.citys) - 1), 0, kMaxCityPoints);
}

// A point for each officer in the legion's best staffed cities.
int staffPoints(const DataSubGroup& legion) {
    std::vector<int> staffs;
    for (const DataCity* city : Datacenter::getCitys()) {
        if (city->inSb(legion)) staffs.push_back(std::min(countOf(city->herolist), kMaxOfficersPerCity));
    }
    std::ranges::sort(staffs, std::greater{});
    // Cuts a longer list and pads a shorter one with zeros. It must follow the sort, so that the
    // largest staffs are the ones kept.
    staffs.resize(kStaffedCitiesCounted);
    return std::reduce(staffs.begin(), staffs.end());
}

// From 0.7 for a fool to 1.2 for a genius: a poor adviser is worse than none.
float adviserFactor(const DataHero* adviser) {
    if (!adviser) return 1.0f;
    // The integer division drops an odd point: 80 and 81 both give 40 and a factor of 1.1. The
    // factor reaches 1.0 at 60.
    const int halfWits = adviser->Zhi() / 2;
    return 1.2f - static_cast<float>(50 - halfWits) / 100.0f;
}

int itemPoints(const DataSubGroup& legion) {
    int best = 0;
    for (const DataHero* hero :
         Datacenter::getHeros([&](const DataHero& h) { return h.isWork() && h.inSb(legion); })) {
        // Bonuses do not add up: only the highest among the legion's working officers counts.
        best = std::max(best, hero->getItemAttrVal(CONST::ITEMATTR::TURN_ADD_MP));
    }
    return best;
}

}  // namespace

int calcMpAdd(const DataSubGroup& legion) {
    // A leader of 90, 3 cities and 12 officers earn 15 + 17 + 20 + 12 = 64. An adviser of 80 makes
    // that 70, and a computer force at DIFF_3 gets 20 + 105 = 125 before items.
    const float earned = leaderPoints(legion.leader) + kBasePoints + cityPoints(legion) + staffPoints(legion);
    const int advised = toInt(earned * adviserFactor(legion.group->junshi));
    const Advantage advantage = advantageOf(*legion.group);
    return advantage.flat + floorToInt(advised * advantage.factor) + itemPoints(legion);
}

}  // namespace DataHelper
