/*
 * Takes dead heroes out of the world and settles what their force becomes. `heroDead` does the
 * removal and `doHeroDead` adds the script's reaction. `onDead` then looks at what is left: a
 * force without cities or officers falls, one without a ruler gets an heir, and otherwise a
 * deserted legion is dissolved. Since removal clears the hero's own links, his legion and ruler
 * have to be noted beforehand and passed in.
 */
#include "rules/effects/succession.h"

#include <algorithm>

#include "ai/decisions/appointments.h"
#include "base/dbg.h"
#include "base/lists.h"
#include "ports/questions.h"
#include "ports/script.h"
#include "rules/effects/ending.h"
#include "rules/effects/force_fall.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/items.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "rules/effects/offices.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/rosters.h"
#include "setup/history.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/store/lookups.h"

namespace LogicHelper {
namespace {

// A mortal wound marks a hero as dead while he still has his place in the world.
bool isBuried(const DataHero& hero) {
    // Being marked dead is not enough: he must also have no force, no place and no items.
    // Otherwise a mortally wounded hero would be skipped and never removed.
    return hero.isDead() && !hero.group && !hero.sheshi && hero.items.empty();
}

// Null for a commander, whose army falls with him.
DataArmy* armyOfDeputy(const DataHero& hero) {
    // Index 0 is the commander, so only later positions count.
    return hero.curarmy && indexOf(hero.curarmy->herolist, &hero) > 0 ? hero.curarmy : nullptr;
}

void dropItems(DataHero& hero, const DataBuilding* place) {
    // Ends because `itemLeave` takes the item from the hero's list. With no building at hand the
    // items still leave him, but are placed nowhere.
    while (!hero.items.empty()) {
        DataItem& item = *hero.items.front();
        itemLeave(item);
        if (!place) continue;
        item.setSheshi(place->sheshi);
        Log::warning("item:{0} drop into {1}", item.DebugName(), place->DebugName());
    }
}

bool isInPlay(const DataSubGroup* legion) {
    return legion && legion->group->active && !legion->group->removed();
}

bool hasNothingLeft(const DataGroup& group) {
    // Losing either is enough: officers without a city fall just as a city without officers does.
    return group.getCitys().empty() || DataHelper::getHerosWork(group).empty();
}

void fall(DataGroup& group) {
    Dbg::AICommonLog("{0} group dead", group.DebugName());
    groupDead(group);
    // The fall of a force may decide the game, so the result is worked out right after it.
    GameEnd = checkGameOverOrWin();
}

DataHero& askForHeir(const DataGroup& group, const DataHero* oldMaster) {
    const HeroList officers = DataHelper::getHerosWork(group);
    const ports::ListAnswer answer = ports::questions().pickFromList({
        .title = Translate::Str("TITLE.SELECT_NEW_MASTER"),
        .rows = officers,
        .min_select = 1,
        .max_select = 1,
        .force_select = true,
    });
    // An empty or missing answer falls back to the first officer. The list must not be empty,
    // which `onDead` ensures by testing `hasNothingLeft` first.
    DataHero& heir = *officers.at(answer && !answer->empty() ? answer->front() : 0);
    if (oldMaster)
        Datacenter::AddHistoryRecord(HistoryRecordType::NEW_MASTER, {oldMaster->Name(), heir.Name()});
    return heir;
}

// The player picks the heir, and the computer's forces have theirs selected.
void succeed(DataGroup& group, const DataHero* oldMaster) {
    DataHero& heir =
        group.isplayer ? askForHeir(group, oldMaster) : *AIHelper::selectMaster(group, oldMaster);
    Dbg::AICommonLog("{0} group reset new master:{1}", group.Name(), heir.DebugName());
    MsgListAdd(nullptr, Translate::StrFormat("MSGLIST.MASTER_CHANGE", heir.NameUI(), group.NameUI()));
    showMessage("MSG.MASTER_CHANGE", heir.NameUI(), group.NameUI());

    enthrone(group, heir);
    // An heir who led or served in another legion does not keep it: that legion is dismissed.
    if (!heir.subgroup->isSub1()) announceAndDismissLegion(*heir.subgroup);
    // The ruler cannot stay his own adviser, so the post goes to somebody else.
    if (heir.isAdvser()) group.setJunshi(AIHelper::selectJunshi(group));
}

// Legion 1 cannot go, so it takes in the last of the others instead.
void dismissIfDeserted(DataSubGroup& legion) {
    const bool hasCity =
        !Datacenter::getCitys([&](const DataCity& city) { return city.inSb(legion); }).empty();
    // A legion needs both a city and an officer to survive.
    if (legion.removed() || (hasCity && !officersOf(legion).empty())) return;
    if (!legion.isSub1()) return announceAndDismissLegion(legion);

    const auto others = filtered(legion.group->subgroups.list(), std::not_fn(&DataSubGroup::isSub1));
    if (others.empty()) return Log::error("invalid branch");
    announceAndDismissLegion(*others.back());
}

}  // namespace

void heroDead(DataHero& hero) {
    if (isBuried(hero)) return;
    // Place and army are read before `heroLeave` cuts the links to them; the items need the place
    // and the army has to be reckoned anew without him.
    const DataBuilding* place = whereaboutsOf(hero);
    DataArmy* army = armyOfDeputy(hero);
    Log::info("{0} dead", hero.DebugName());
    heroLeave(hero, true, true);
    hero.state = CONST::HEROSTATE::DEAD;
    dropItems(hero, place);
    if (army) DataHelper::calcArmyAttr(*army);
}

void doHeroDead(DataHero& hero) {
    if (isBuried(hero)) return;
    heroDead(hero);
    ports::script().Handle_OnHeroDead(hero.id);
}

void onDead(DataSubGroup* legion, const DataHero* oldMaster) {
    // Also covers a second legion of the same force, when the call for the first has already
    // brought the force down.
    if (!isInPlay(legion)) return;
    DataGroup& group = *legion->group;
    if (hasNothingLeft(group)) return fall(group);

    // A missing ruler means that he is the one who was lost. Succession comes before any tidying
    // of legions, as it may dismiss one itself.
    if (group.master) dismissIfDeserted(*legion);
    else succeed(group, oldMaster);
    refreshGroupSubgroups(group);
}

void onDeadV2(DataSubGroup* legion, const DataHero* /*oldMaster*/) {
    if (!isInPlay(legion)) return;
    if (hasNothingLeft(*legion->group)) fall(*legion->group);
    else refreshGroupSubgroups(*legion->group);
}

// Unlike `fall`, this does not check whether the game has ended.
void onLost(DataGroup& group) {
    if (hasNothingLeft(group)) groupDead(group);
}

}  // namespace LogicHelper
