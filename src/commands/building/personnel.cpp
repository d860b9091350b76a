/*
 * Carries out what the player decides about officers, either on the spot or by starting a task
 * that runs on over later turns. The commands first gather the whole decision and change the state
 * only afterwards, which is what makes backing out free. A search is the longest path: an event
 * may replace it, and otherwise it ends in a talent, a treasure or a look for gold. The building
 * must belong to a force, and for cmdYidong to a legion too.
 */
#include "commands/building/personnel.h"

#include "base/random.h"
#include "commands/building/departure.h"
#include "commands/menu_flow.h"
#include "ports/command_dialogs.h"
#include "ports/sound.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/items.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "rules/effects/personnel.h"
#include "rules/effects/recruiting.h"
#include "rules/formulas/city_yields.h"
#include "rules/formulas/travel.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/store/lookups.h"
#include "turn/events/triggers.h"
#include "turn/tasks/envoys.h"
#include "turn/tasks/journeys.h"
#include "turn/tasks/summons.h"

namespace BuildingCmd {
namespace {

void earnPoints(DataGroup& force, int points) {
    force.setSp(force.sp + points);
    LogicHelper::updateGroupBoard(force);
    LogicHelper::markDirty(&force);
}

// The experience is for the find itself, so it is given before the question and kept if the player
// declines. An accepted offer is tried at once, without the check of distance that cmdDengyong
// makes.
void meetTalent(DataBuilding& building, DataHero& searcher, DataHero& talent) {
    LogicHelper::AddExp(searcher, Cfg::Exp::SOUSUO_FIND_HERO);
    ports::sound().PlayEF(EFFECT::ATTENTION);
    if (!ports::questions().confirm(Translate::StrFormat("MSG.FIND_A_HERO_0", talent.NameUI()))) return;
    if (const auto offer = ports::commandDialogs().dengyong(building, &talent))
        LogicHelper::tryDengyong(building, *offer->recruiter, talent, true);
}

// The treasure goes to the searcher himself, while the points go to his force.
void takeTreasure(DataGroup& force, DataHero& searcher, DataItem& treasure) {
    ports::sound().PlayEF(EFFECT::SUCESS);
    LogicHelper::showMessage("MSG.FIND_A_ITEM_0", treasure.NameUI());
    LogicHelper::AddExp(searcher, Cfg::Exp::SOUSUO_FIND_ITEM);
    LogicHelper::doGetItem(searcher, treasure);
    earnPoints(force, Cfg::SP::ADD_SOUSO_ITEM);
}

// A result of 0 changes the sound and the message and gives no experience. The last two lines run
// either way: with 0 the building's gold keeps its value, and the force still earns its points.
void lookForGold(DataBuilding& building, DataHero& searcher) {
    const int gold = DataHelper::calcSousuoGold(searcher);
    if (gold == 0) {
        ports::sound().PlayEF(EFFECT::FAILD);
        LogicHelper::showMessage("MSG.NOTHING_TO_FIND");
    } else {
        ports::sound().PlayEF(EFFECT::SUCESS);
        LogicHelper::showMessage("MSG.FIND_0_GOLD", gold);
        LogicHelper::AddExp(searcher, Cfg::Exp::SOUSUO_FIND_GOLD);
    }
    building.setGold(building.gold + gold);
    earnPoints(*building.group, Cfg::SP::ADD_SOUSUO_GOLD);
}

// Covers the whole force and not one building: an officer counts when he is at work and present in
// the place he belongs to, wherever that is.
HeroList officersAtHome(int groupid) {
    return Datacenter::getHeros([=](const DataHero& hero) {
        return hero.groupid == groupid && hero.isWork() && hero.isCurInSourceSheshi();
    });
}

}  // namespace

bool cmdYidong(DataBuilding& building) {
    const auto move = ports::commandDialogs().yidong(building);
    if (!move) return false;
    // The legion of the building pays for the move, and only once the dialog has been confirmed.
    building.subgroup->setMp(building.subgroup->mp - Cfg::MP::YIDONG);
    TaskHelper::startMoveTask(building, *move->destination, move->herolist, building.groupid);
    LogicHelper::refreshGroupSubgroups(*building.group);
    return true;
}

bool cmdZhaohuan(DataBuilding& building) {
    const auto summoned = ports::commandDialogs().zhaohuan(building);
    if (!summoned) return false;
    TaskHelper::startZhaohuanTask(building, *summoned);
    LogicHelper::refreshGroupSubgroups(*building.group);
    return true;
}

bool cmdSousuo(DataBuilding& building) {
    DataHero* searcher = ports::commandDialogs().sousuo(building);
    if (!searcher) return false;
    // A non-empty result means that an event has happened in place of the search. Nothing more is
    // looked for then, but the command still counts as carried out.
    const bool eventTookItsPlace =
        !EventHelper::trigger(TRIGGER_TYPE::SOUSUO, {searcher, searcher->sheshi}).empty();
    if (eventTookItsPlace) return true;

    const auto [talent, treasure] = LogicHelper::doSousuo(building, *searcher);
    // The order sets the priority: if both a talent and a treasure came back, the talent alone
    // would be dealt with. Gold is looked for when both are null.
    if (talent) meetTalent(building, *searcher, *talent);
    else if (treasure) takeTreasure(*building.group, *searcher, *treasure);
    else lookForGold(building, *searcher);
    return true;
}

bool cmdDengyong(DataBuilding& building) {
    const auto offer = ports::commandDialogs().dengyong(building, nullptr);
    if (!offer) return false;

    // The journey is measured from this building to the target's home. Above 0 the recruiter sets
    // out and the offer is made by his task; at 0 it is tried here and now. Both ways return true,
    // whatever the target answers.
    if (DataHelper::calcMoveXuns(building, *LogicHelper::homeOf(*offer->target)) > 0) {
        taskStartTalk(*offer->recruiter);
        TaskHelper::startDengyongTask(building, *offer->recruiter, *offer->target);
    } else {
        LogicHelper::tryDengyong(building, *offer->recruiter, *offer->target, false);
    }
    return true;
}

bool cmdBaojiang(DataBuilding& building) {
    const auto rewarded = ports::commandDialogs().baojiang(building);
    if (!rewarded) return false;
    for (DataHero* hero : *rewarded) LogicHelper::doBaojiang(building, *hero);
    ports::sound().PlayEF(EFFECT::SUCESS);
    // One of the rewarded officers speaks for the rest. The draw decides nothing but the speaker,
    // hence the cosmetic generator.
    LogicHelper::say(*Rng::cosmetic().pick(*rewarded), "TALK.RENCAI_BAOJIANG");
    return true;
}

bool cmdShouyumoshou(DataBuilding& building) {
    HeroList officers = officersAtHome(building.groupid);
    std::vector<DataItem*> items;
    // Pools the treasures of these officers, so an item can pass between officers in different
    // places without a journey.
    for (const DataHero* holder : officers)
        items.insert(items.end(), holder->items.begin(), holder->items.end());
    DataItem* item = MenuFlow::pickOne(Translate::Str("TITLE.SELECT_SHOUYUMOSHOU_ITEM"), items);
    if (!item) return false;

    // The present holder is struck off so that he can't be given his own treasure. Both choices
    // are made before anything changes hands.
    std::erase(officers, item->owner);
    DataHero* receiver =
        MenuFlow::pickOne(Translate::StrFormat("TITLE.SELECT_SHOUYUMOSHOU_HERO", item->NameUI()), officers);
    if (!receiver) return false;

    // itemLeave is told only the item, so it has to run while the item still belongs to its old
    // holder.
    LogicHelper::itemLeave(*item);
    LogicHelper::doGetItem(*receiver, *item);
    return true;
}

}  // namespace BuildingCmd
