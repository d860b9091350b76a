/*
 * Applies the outcome of personnel commands: searching a building for hidden heroes or items,
 * moving a hero who has agreed into a new force, raising loyalty for gold, and exile. Command
 * points are charged to the building's legion through `spendPoints`, while gold comes from the
 * building itself. Nothing here tests whether the points or the gold suffice, so that has to be
 * settled before the call. A transfer notes the hero's old post and home first, moves him, and
 * only then resets his loyalty and fills the gap he left.
 */
#include "rules/effects/personnel.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/random.h"
#include "base/translate.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/vacancy.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_traits.h"
#include "rules/formulas/loyalty.h"
#include "rules/formulas/totals.h"
#include "setup/history.h"
#include "state/records/building.h"
#include "state/records/cfg/costs.h"
#include "state/records/cfg/limits.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "turn/tasks/journeys.h"

namespace LogicHelper {

using CONST::HEROSTATE;
using CONST::SKILLID;
using CONST::STORYDIFF;

namespace {

constexpr int kCharmAllowance = 10;  // a searcher brings out heroes who outshine him by no more than this
constexpr float kItemFindRate = 0.15f;
constexpr float kKeenItemFindRate = 0.25f;
// Added in full only to a hero with no distance at all to his ruler, see `rewardCeiling`.
constexpr int kGreatestAffinityBonus = 7;

void spendPoints(DataBuilding& building, int mp) { building.subgroup->setMp(building.subgroup->mp - mp); }

// Qualifies only while nobody owns the item, it lies at this very building and its year has come.
// With several, the first in the order of `getItems` is taken.
DataItem* firstItemHiddenIn(const DataBuilding& building) {
    const auto items = Datacenter::getItems([&](const DataItem& item) {
        return !item.owner && item.sheshi == building.sheshi &&
               item.itemInfo->ayear <= Datacenter::curGame->setting.year;
    });
    return items.empty() ? nullptr : items.front();
}

void recordRecruitment(const DataBuilding& building, const DataHero& recruiter, const DataHero& target) {
    // A free hero has no force, so a missing record yields an empty value in the text.
    const auto nameOf = [](const auto* record) { return record ? LooseValue(record->Name()) : LooseValue(); };
    const auto record = [&](HistoryRecordType type) {
        Datacenter::AddHistoryRecord(
            type, {recruiter.Name(), nameOf(target.group), nameOf(target.sheshi), target.Name()});
    };
    using enum HistoryRecordType;
    if (isPlayerForce(building.group))
        record(target.group ? HERO_GET_BY_DENGYONG_GROUP : HERO_GET_BY_DENGYONG_ZAIYE);
    else if (isPlayerForce(target.group) && target.sheshi == building.sheshi) record(HERO_LOST_BY_DENGYONG);
}

// The computer's gifts go further, the more so the harder the game.
int rewardCeiling(const DataGroup& group, const DataHero& hero) {
    using DataHelper::kFarthestAffinity;
    const STORYDIFF diff = Datacenter::curGame->setting.diff;
    const bool favoured = !group.isplayer && diff >= STORYDIFF::DIFF_1 && diff <= STORYDIFF::DIFF_4;
    // Without a ruler there is nobody to be fond of, so the distance counts as the farthest and
    // the bonus is 0.
    const int distance = group.master ? DataHelper::calcLikeCycle(hero, *group.master) : kFarthestAffinity;
    // For the player the ceiling runs from 1 at the farthest distance to 1 + 7 = 8 at distance 0.
    // The division rounds down, so the slightest distance already costs a whole point of the
    // bonus.
    return (favoured ? toInt(diff) + 2 : 1) +
           (kFarthestAffinity - distance) * kGreatestAffinityBonus / kFarthestAffinity;
}

}  // namespace

// Changes nothing, so it can also serve as a forecast. The first match in list order wins, not the
// most charming: a searcher with 60 brings out a hero of 70, but not one of 71.
DataHero* preSousuo(const DataBuilding& building, const DataHero& searcher) {
    for (DataHero* hero : building.weifaxianlist) {
        if (hero->Mei() <= searcher.Mei() + kCharmAllowance) return hero;
    }
    return nullptr;
}

SearchFind doSousuo(DataBuilding& building, DataHero& searcher) {
    // The search is paid for and uses up the searcher's action even if it finds nothing.
    spendPoints(building, Cfg::MP::SOUSUO);
    searcher.acted = true;
    updateGroupBoard(*building.group);

    const bool keen = searcher.hasSkill(SKILLID::YANLI);
    const HeroList& hidden = building.weifaxianlist;
    // A keen searcher takes the first hidden hero whatever his charm. A found hero ends the
    // search, so items get their chance only when no hero comes out.
    if (DataHero* found = keen && !hidden.empty() ? hidden.front() : preSousuo(building, searcher)) {
        heroGoWild(*found);
        building.group->setSp(building.group->sp + Cfg::SP::ADD_SOUSUO_FOUND_HERO);
        return {.hero = found};
    }
    DataItem* item = firstItemHiddenIn(building);
    if (item && DataHelper::isSucc(keen ? kKeenItemFindRate : kItemFindRate)) return {.item = item};
    return {};
}

void doDengyongOk(DataBuilding& building, DataHero& recruiter, DataHero& target) {
    markDirty(building.group);
    markDirty(target.group);
    target.acted = true;
    target.dy_succ_deny = Cfg::HERO::DENGYONG_SUCC_DENY_XUNS;
    // Has to come before the move, since it reads the force and place that the target is about to
    // leave.
    recordRecruitment(building, recruiter, target);

    // Both are read while he still holds his old place; after the move they would describe the new
    // one.
    const Vacancy vacancy = vacancyOf(target);
    DataBuilding* oldHome = homeOf(target);
    if (!oldHome || oldHome == &building) {
        heroWork(target, building);
    } else {
        heroLeave(target, true, true);
        // He belongs to the new building at once but still stands at his old home, from where the
        // move task brings him over.
        heroJoin(target, building, HEROSTATE::YIBAN, oldHome->sheshi);
        TaskHelper::startMoveTask(*oldHome, building, {&target, &recruiter}, building.groupid);
    }
    // Replaces the old loyalty outright, so a bonus such as the one in `tryDengyong` must be added
    // after this function returns.
    target.setZhong(DataHelper::recalcZhong(target));
    fillVacancy(vacancy);
}

void doBaojiang(DataBuilding& building, DataHero& hero) {
    const int discount = building.group->isplayer ? 1 : 2;
    spendPoints(building, Cfg::MP::BAOJIANG / discount);
    building.setGold(building.gold - Cfg::GOLD::BAOJIANG / discount);

    // At or above the maximum the room is 0: loyalty stays as it is, though the cost is still
    // charged. With 3 points of room, a roll of 5 gains 3.
    const int room = std::max(Cfg::HERO::MAX_UI_ZHONG - hero.zhong, 0);
    const int gain = std::min(Rng::rules().range(1, rewardCeiling(*building.group, hero)), room);
    hero.setZhong(hero.zhong + gain);
    if (isPlayerLegion1(hero.subgroup))
        MsgListAdd(hero.subgroup,
                   Translate::StrFormat("MSGLIST.BAOJIANG", hero.NameUI(), hero.ZhongUI(), gain));
}

void doShouyumoshou(DataCity& city) { spendPoints(city, Cfg::MP::SHOUYU); }

void doSetJunshi(DataGroup& group, DataHero* hero) { group.setJunshi(hero); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as going home changes the lists a hero is in
void doLiufang(DataGroup& group, HeroList heroes) {
    for (DataHero* hero : heroes) heroGoHome(*hero);
    markDirty(&group);
    // Once for the whole batch, after the last hero has gone.
    DataHelper::updateMetadata();
}

}  // namespace LogicHelper
