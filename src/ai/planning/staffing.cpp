/*
 * Finds, wins over and rewards officers for one building. Searching uses the building's best free
 * administrator, while recruiting draws on persuasive officers of the whole legion and spends its
 * command points. Both ask drawConsent() whether the target agrees before anything about him
 * changes. Rewards go out by the ratings stored on the officers, so those must have been
 * calculated beforehand.
 */
#include "ai/planning/staffing.h"

#include <algorithm>

#include "ai/config.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/log.h"
#include "rules/effects/items.h"
#include "rules/effects/personnel.h"
#include "rules/effects/recruiting.h"
#include "rules/effects/sides.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/recruitment.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace AI_NEIZHENG {
namespace {

constexpr float kLeastRate = 0.2f;  // a smaller chance counts as none
constexpr int kPersuasive = 70;     // intelligence or charm
constexpr int kSteadfast = 85;      // loyalty
constexpr int kMonthsBetweenFeasts = 6;

bool drawConsent(float rate) { return DataHelper::isSucc(rate) && rate >= kLeastRate; }

// Recruiters may sit in any of the legion's buildings, not just the one that is recruiting. One of
// the two abilities is enough.
HeroList recruitersOf(const DataSubGroup& legion) {
    return Datacenter::getHeros([&](const DataHero& hero) {
        return hero.inSb(legion) && hero.isFree() && (hero.Zhi() >= kPersuasive || hero.Mei() >= kPersuasive);
    });
}

// The loyalty limit and the bar on rulers and leaders hold only for enemy officers. This
// building's captives and free heroes are added without either test.
HeroList prospectsOf(const DataBuilding& building) {
    HeroList prospects = Datacenter::getHeros([&](const DataHero& hero) {
        return hero.isWork() && hero.Zhong() < kSteadfast && !hero.isMaster() && !hero.isLeader() &&
               LogicHelper::isEnemy(building.groupid, hero.groupid);
    });
    prospects.insert(prospects.end(), building.fululist.begin(), building.fululist.end());
    prospects.insert(prospects.end(), building.zaiyeherolist.begin(), building.zaiyeherolist.end());
    return prospects;
}

// An army's commander brings the whole army with him.
bool takeOn(DataBuilding& building, DataHero& recruiter, DataHero& target) {
    DataArmy* army = target.curarmy;
    // An officer who is neither with an army nor in a building cannot be taken on, even after he
    // has agreed.
    if (!army && !target.isCurInSheshi()) return false;
    // Guards the front() below, which needs at least one officer in the list.
    if (army && army->herolist.empty()) {
        Log::warning("OOPS! ARMY {0} HERO LIST.COUNT = 0", army->DebugName());
        return false;
    }
    // The first officer in the list is the commander. Any other member of an army comes over
    // alone.
    if (army && army->herolist.front() == &target) LogicHelper::armyWork(*army, building, &recruiter);
    else LogicHelper::doDengyongOk(building, recruiter, target);
    return true;
}

}  // namespace

void doSousuo(DataBuilding& building) {
    const HeroList searchers = DataHelper::getTopWorkFreeHeroList(building, CONST::HEROATTR::ZHENG, true, 1);
    // The city test comes first, so the legion's points are read only for a city.
    if (!building.asCity() || building.subgroup->mp < Cfg::MP::SOUSUO || searchers.empty()) return;

    DataHero& searcher = *searchers.front();
    const SearchFind found = LogicHelper::doSousuo(building, searcher);
    // The points are checked anew after the search, against the price of recruiting. If they fall
    // short, a hero who was found is not asked.
    if (found.hero && building.subgroup->mp >= Cfg::MP::DENGYONG) {
        trace(Dbg::AINeizhenglog, "{0} : {1} sousuo found {2}", building, searcher, *found.hero);
        const float rate = DataHelper::calcDengyongRate(searcher, *found.hero);
        Log::info("dengyong succ rate ={0}", rate);  // of the search, on the engine's log
        const bool agrees = drawConsent(rate);
        if (agrees) LogicHelper::doDengyongOk(building, searcher, *found.hero);
        trace(Dbg::AINeizhenglog, "deng yong rs={0}", agrees);
    } else if (found.item) {
        trace(Dbg::AINeizhenglog, "{0} : {1} sousuo found {2}", building, searcher, *found.item);
        LogicHelper::doGetItem(searcher, *found.item);
    }
}

// Works in two steps: updateBestDengyong() pairs the prospects with their best recruiters, then
// the pair with the highest rate gets the single attempt.
void doDengyong(DataBuilding& building) {
    DataSubGroup& legion = *building.subgroup;
    if (legion.mp < Cfg::MP::DENGYONG) return;
    const HeroList recruiters = recruitersOf(legion);
    if (recruiters.empty()) return;

    HeroList prospects = prospectsOf(building);
    DataHelper::updateBestDengyong(recruiters, prospects);
    // Drops prospects for whom no recruiter was found. Without this the recruiter dereferenced
    // below could be null.
    prospects = filtered(prospects, &DataHero::bestDengyongHero);
    if (prospects.empty()) return;

    DataHero& target = **std::ranges::max_element(prospects, {}, &DataHero::bestDengyongSuccRate);
    DataHero& recruiter = *target.bestDengyongHero;
    // Paid before the draw, so a refusal costs as much as a success.
    legion.setMp(legion.mp - Cfg::MP::DENGYONG);
    const float rate = DataHelper::calcDengyongRate(recruiter, target);
    trace(Dbg::AINeizhenglog, "dengyong succ rate ={0}", rate);
    const bool won = drawConsent(rate) && takeOn(building, recruiter, target);
    trace(Dbg::AINeizhenglog, "{0}:{1} dengyong {2} rs={3}", building, recruiter, target, won);
}

// Candidates come from the whole force, as long as they are in their home building, but this
// building's gold limits how many are rewarded.
void doBaojiang(DataBuilding& building) {
    HeroList wavering = Datacenter::getHeros([&](const DataHero& hero) {
        return hero.groupid == building.groupid && hero.isWork() && !hero.isMaster() &&
               hero.isCurInSourceSheshi() && hero.Zhong() <= AI::cfg().rs_baojiang_thld;
    });
    // The sum is negated so that the most valuable officer comes first; between equals, the less
    // loyal one does.
    sortAscending(wavering, [](const DataHero* hero) {
        return std::pair(-(hero->ai_neizheng_value + hero->ai_war_value), hero->Zhong());
    });
    // True in months 1 and 7, as both leave a remainder of 1.
    const bool feast = Datacenter::curGame->setting.month % kMonthsBetweenFeasts == 1;
    // The smallest limit wins. With four waverers and gold for three, month 7 rewards two and
    // month 8 one; with too little gold for a single reward the list shrinks to nothing.
    const int count = std::min({countOf(wavering), building.gold / Cfg::GOLD::BAOJIANG, feast ? 2 : 1});
    wavering.resize(static_cast<std::size_t>(count));
    for (DataHero* hero : wavering) {
        LogicHelper::doBaojiang(building, *hero);
        trace(Dbg::AINeizhenglog, "{0} baojiang :{1},zhong->{2}", building, *hero, hero->Zhong());
    }
}

}  // namespace AI_NEIZHENG
