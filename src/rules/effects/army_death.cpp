/*
 * Carries out the end of an army. doArmyDead goes through fixed steps: script, effects and reward,
 * release of its captives, an attempt to capture one officer, flight of the rest, then relations,
 * triggers and succession. Calls along the way may remove the army, so removed() is asked again
 * between steps. punish1Soldier can also lead to doArmyDead, while freeArmy disbands without a
 * victor; in the end removeArmy takes the army away.
 */
#include "rules/effects/army_death.h"

#include "base/dbg.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/scoped.h"
#include "ports/effects.h"
#include "ports/questions.h"
#include "ports/script.h"
#include "rules/effects/captives.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/items.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "rules/effects/relations.h"
#include "rules/effects/succession.h"
#include "rules/field/armies.h"
#include "rules/formulas/capture.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/totals.h"
#include "setup/lifecycle/armies.h"
#include "state/map/hex.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/sheshi.h"
#include "state/store/hero_place.h"
#include "turn/events/triggers.h"

using CONST::SKILLID;

namespace LogicHelper {
namespace {

constexpr float kPlunderChance = 0.15f;
constexpr ProcZhanfuParam kFatesInTheField{.releaseEnable = true, .killEnable = true, .fuluEnable = true};

std::vector<const DataArmy*> dying;  // a script that hears of a death may cause it again

// What a capture has cost the beaten force.
struct Loss {
    DataSubGroup* legion = nullptr;
    DataHero* executedRuler = nullptr;
    bool leaderTaken = false;
};

void takeHeart(DataArmy& victor) {
    const int before = victor.qili;
    victor.setQili(before + Cfg::SKILL_EFFECT::ANYANG_QILI_ADD);
    // Shows what was really gained: if the setter stops a rise from 95 at 100, the number is 5.
    if (victor.qili > before)
        ports::effects().playFlyNumber(victor.cxy, victor.qili - before, CONST::FLYNUMBERTYPE::QILI, true);
}

void plunder(const DataArmy& victor, const DataArmy& beaten) {
    if (beaten.isRobber() || !MapData::isHexNeighor(victor.cxy, beaten.cxy)) return;
    // Needs at least one officer with the skill; reward has checked that before calling.
    DataHero& looter = *DataHelper::randomOneInList(victor.whoSkill(SKILLID::LUEDUO));
    if (!DataHelper::isSucc(kPlunderChance)) return;
    DataItem* item = DataHelper::calcLueduoRandomItem(beaten);
    if (!item) return;

    // Comes before itemLeave because it names the owner who is about to lose the item.
    if (isPlayerForce(victor.group) || isPlayerForce(beaten.group))
        showMessage("MSG.LUEDUO_0_GET_1_FROM_2", looter.NameUI(), item->NameUI(), item->owner->NameUI());
    itemLeave(*item);
    doGetItem(looter, *item);
}

void reward(DataArmy& victor, const DataArmy& beaten) {
    DataGroup& force = *victor.group;
    force.setSp(force.sp + Cfg::SP::ADD_ARMY_KILL * (victor.hasSkill(SKILLID::JINMIAO) ? 2 : 1));
    if (victor.hasSkill(SKILLID::ANYANG)) takeHeart(victor);
    if (victor.hasSkill(SKILLID::LUEDUO)) plunder(victor, beaten);
    updateGroupBoard(force);
}

std::string obituary(const DataArmy& army, MapObject source) {
    // A source that is set but is no army is taken to be a facility.
    if (!source) return Translate::StrFormat("MSGLIST.ARMY_DEAD_SELF", army.NameUI());
    return Translate::StrFormat("MSGLIST.ARMY_DEAD_WITH", army.NameUI(),
                                source.army() ? source.army()->NameUI() : source.sheshi()->NameUI());
}

HeroList survivorsOf(const DataArmy& army) { return filtered(army.herolist, &DataHero::isWork); }

Loss tryCapture(DataArmy& victor, const DataArmy& beaten, CONST::ZHANFAID tactic) {
    const HeroList survivors = survivorsOf(beaten);
    if (victor.removed() || victor.isRobber() || beaten.isRobber() || survivors.empty()) return {};

    // Clears verdicts of earlier captures from all survivors, since procZhanfu sets only the
    // target's.
    initZhanfuState(survivors);
    DataHero* target = DataHelper::calcCatchDestHero(victor, beaten);
    if (!target || !target->isWork()) return {};
    if (!DataHelper::isSucc(DataHelper::calcCatchRate(victor, beaten, *target, tactic))) return {};

    const HeroList captives{target};
    procZhanfu(victor.herolist, captives, kFatesInTheField);
    const bool rulerDies = target->isMaster() && target->zhanfu_rs == ZHANFU_RS::KILL;
    // Read before applyZhanfu, which may kill him or move him out of his legion. A leader kept as
    // a captive gives leaderTaken true, one released gives false.
    const Loss loss{target->subgroup, rulerDies ? target : nullptr, checkNeedRefreshSubGroup(captives)};
    applyZhanfu(victor, captives);
    return loss;
}

void makeGood(const Loss& loss) {
    // An executed ruler is handled by onDead alone, even if he led the legion as well.
    if (loss.executedRuler) onDead(loss.legion, loss.executedRuler);
    else if (loss.leaderTaken) refreshGroupSubgroups(*loss.legion->group);
}

void scatter(DataArmy& army) {
    // Asked anew after the capture, so officers no longer with the army or in service are not sent
    // home; kept in a list because the army is gone by the time they set out.
    const HeroList survivors = survivorsOf(army);
    setHeroActed(survivors, true);
    removeArmy(army);
    if (!army.isRobber()) backBuilding(areaOf(army), survivors);
}

void loseCommander(DataArmy& army) {
    DataHero& commander = *army.herolist.front();
    // Imprisoned before the army dies, because scatter would otherwise send him home with the
    // rest.
    fulu2Building(commander, areaOf(army));
    doArmyDead(army);
    if (commander.isLeader()) refreshGroupSubgroups(*commander.group);
}

}  // namespace

void doArmyDead(DataArmy& army, MapObject source, CONST::ZHANFAID tactic) {
    // The dying list stops a second run begun by a script while the first is under way, when
    // removed() is still false.
    if (army.removed() || contains(dying, &army)) return;
    dying.push_back(&army);
    // Takes the army off the list on every way out, the early returns included.
    const Finally done([&] { std::erase(dying, &army); });
    Dbg::ActionLog("{0} dead!", army.DebugName());

    DataArmy* victor = source.army();
    // Built while the army still has its officers, for the trigger fired after they have
    // scattered.
    const TriggerParams combatants{victor ? victor->herolist : HeroList{}, army.herolist};
    ports::script().Handle_OnArmyDead(army.id, victor ? victor->id : CONST::ARMY::ID_INVALID,
                                      source.sheshi() ? source.sheshi()->id : CONST::SHESHI::ID_INVALID);
    if (army.removed()) return;

    ports::effects().playArmyDead(army);
    if (victor) reward(*victor, army);
    MsgListAdd(army.subgroup, obituary(army, source));
    if (army.removed()) return;

    // Goes before scatter, since removeArmy puts captives still on the list into prison instead of
    // freeing them.
    freeFulu(army.fululist);
    const Loss loss = victor ? tryCapture(*victor, army, tactic) : Loss{};
    if (!army.removed()) scatter(army);

    if (!army.isRobber()) RelationChange(source.groupid(), army.groupid, -Cfg::RELATION::DEC_BY_KILL_ARMY);
    if (victor) EventHelper::trigger(TRIGGER_TYPE::ARMY_DEAD, combatants);
    makeGood(loss);
    DataHelper::updateMetadata();
}

void punish1Soldier(DataArmy& army) {
    if (army.removed() || army.herolist.empty()) return;
    const DataHero& commander = *army.herolist.front();
    switch (DataHelper::calcPulish1Soldier(army)) {
        case CONST::PULISH_1SOLDIER::NOTHING: break;
        case CONST::PULISH_1SOLDIER::CONFUSE:
            say(commander, "TALK.PULISH_CONFUSE");
            setArmyState(army, CONST::ARMYSTATE::CONFUSE);
            setArmyActed(army, true);
            break;
        case CONST::PULISH_1SOLDIER::CATCH:
            say(commander, "TALK.PULISH_CATCH");
            // Checked here because loseCommander imprisons him before doArmyDead makes its own
            // check; ESCAPE can rely on that one alone.
            if (!army.removed()) loseCommander(army);
            break;
        case CONST::PULISH_1SOLDIER::ESCAPE:
            say(commander, "TALK.PULISH_ESCAPE");
            doArmyDead(army);
            break;
    }
}

void freeArmy(DataArmy& army) {
    if (army.removed()) return;
    freeFulu(army.fululist);
    // Walks over a copy, as going home may take the hero off the army's list.
    for (DataHero* hero : HeroList(army.herolist)) heroGoHome(*hero);
    removeArmy(army);
}

void removeArmy(DataArmy& army) {
    if (army.removed()) return;
    for (DataHero* captive : army.fululist) Datacenter::setHeroCurInSheshi(*captive, captive->sheshi);
    army.fululist.clear();
    markDirty(army.group);
    delArmy(army);
    Datacenter::removeDataArmy(army);
}

}  // namespace LogicHelper
