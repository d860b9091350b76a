/*
 * Carries out the event actions that change the game's records: heroes, forces, legions,
 * facilities, relations and items. Each play function finds its record by the id in the action,
 * reads the command's number, and either sets a field directly or checks the conditions and hands
 * over to the LogicHelper rules. What the conditions refuse is dropped, in some cases with a
 * warning, while a record that must exist throws and so ends the event. Later actions see the
 * changes of earlier ones, as nothing is put off.
 */
#include "turn/events/changes.h"

#include <algorithm>

#include "base/numeric.h"
#include "rules/effects/army_death.h"
#include "rules/effects/defection.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/items.h"
#include "rules/effects/recruiting.h"
#include "rules/effects/succession.h"
#include "rules/effects/vacancy.h"
#include "rules/formulas/loyalty.h"
#include "rules/formulas/totals.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "turn/events/syntax.h"

namespace EventHelper {
namespace {

// Scenarios give a command by its number, so an entry put in the middle would shift the meaning of
// those after it. The six MOD_WPCAP entries, 6 to 11, must also stay together and in the order of
// the hero's wpcap array.
enum class MOD_HERO {
    ADD_TONG = 1,
    ADD_WU,
    ADD_ZHI,
    ADD_ZHENG,
    ADD_MEI,
    MOD_WPCAP_QIANG,
    MOD_WPCAP_JI,
    MOD_WPCAP_NU,
    MOD_WPCAP_JUNMA,
    MOD_WPCAP_BINGQI,
    MOD_WPCAP_SHUIJUN,
    DEAD,
    JOIN,
    MOD_ZHONG,
    ADD_EXP,
};
enum class MOD_GROUP { MOD_GUOHAO = 1, ADD_SP, MOD_JUEWEI, DO_TOUXIANG };
enum class MOD_SUBGROUP { DO_TOUXIANG = 1, DO_DULI };
// The stocks take the numbers 4 to 13. Those between, 5 to 12, have no names here and are valid
// all the same; playSheshi finds their weapon by position in kStocks.
enum class MOD_SHESHI {
    ADD_GOLD = 1,
    ADD_FOOD,
    ADD_SOLDIER,
    ADD_WP_QIANG,
    ADD_WP_DOUJIAN = 13,
    ADD_ZHIAN,
    DO_DULI
};
enum class MOD_RELATION { MOD_STATE = 1, MOD_QINMI };
enum class MOD_ITEM { TAKE_ITEM = 1, GIVE_ITEM };

using CONST::WEAPON;

/// The stocks of the commands from ADD_WP_QIANG to ADD_WP_DOUJIAN.
constexpr WEAPON kStocks[] = {WEAPON::QIANG,    WEAPON::JI,     WEAPON::NU,     WEAPON::JUNMA,
                              WEAPON::CHONGCHE, WEAPON::MUSHOU, WEAPON::TOUSHI, WEAPON::JINGLAN,
                              WEAPON::LOUCHUAN, WEAPON::DOUJIAN};
constexpr int kTurnsPerMonth = 3;
constexpr int kFarBeyondAnyAttribute = 1'000'000;  // keeps the sums that attributes go into from overflowing

// Adds in 64 bits, because the sum of two ints may not fit in an int, and converts back
// afterwards.
int plus(int value, int change) { return toInt(std::int64_t{value} + change); }

void raise(int& bonus, int change) {
    // A bonus of 999,990 raised by 50 stops at 1,000,000. The limit applies to the running total,
    // so repeated events cannot creep past it.
    bonus = keepWithin(plus(bonus, change), -kFarBeyondAnyAttribute, kFarBeyondAnyAttribute);
}

// A missing or unreadable value is logged and becomes 0 instead of ending the event. DEAD takes no
// value and still works without one, and raising an attribute by 0 changes nothing.
int heroValue(const Json& v) {
    try {
        return parseValueInt(required(v, "val").asString());
    } catch (const std::exception& error) {
        Log::warning("playhero exp:{0}", error.what());
        return 0;
    }
}

// The first in herolist leads the army. For its other officers, and for a hero in no army, the
// result is null.
DataArmy* armyLedBy(const DataHero& hero) {
    return hero.curarmy && hero.curarmy->herolist.front() == &hero ? hero.curarmy : nullptr;
}

void kill(DataHero& hero) {
    if (hero.isDead()) return;
    // Legion, ruler and army are noted before the death, so that the later steps work with the
    // hero's place as it was. A hero in no force's service leaves legion and ruler null.
    DataSubGroup* legion = hero.isWork() ? hero.subgroup : nullptr;
    const DataHero* master = legion ? legion->group->master : nullptr;
    DataArmy* army = armyLedBy(hero);

    LogicHelper::doHeroDead(hero);
    // The army may be gone already as a result of its leader's death, and must not die a second
    // time.
    if (army && !army->removed()) LogicHelper::doArmyDead(*army);
    LogicHelper::onDead(legion, master);
    DataHelper::updateMetadata();
}

bool canBeSummoned(const DataHero& hero) {
    // A ruler cannot be called away from his own force, and a serving hero must be present in a
    // facility or an army. Of those not in service, just the two states below qualify.
    if (hero.isWork()) return !hero.isMaster() && (hero.isCurInSheshi() || hero.isCurInArmy());
    return hero.state == CONST::HEROSTATE::WEIDENGCHANG || hero.state == CONST::HEROSTATE::WEIFAXIAN;
}

void join(DataHero& hero, int groupid) {
    const DataGroup* force = Datacenter::getGroup(groupid);
    // Joining the force he already serves is dropped here too, so an event that runs twice does
    // not move him again.
    if (!force || groupid == hero.groupid || !canBeSummoned(hero)) return;
    // Throws when the force has no ruler or the ruler no home, before anything has been changed.
    DataBuilding& court = existing(LogicHelper::homeOf(existing(force->master, "ruler")), "capital");

    // A leader brings his whole army over to the new court. An officer who merely rides along
    // takes the other branch and comes alone.
    if (DataArmy* army = armyLedBy(hero)) {
        LogicHelper::armyWork(*army, court, nullptr);
    } else {
        // Must be taken before heroWork, which gives him a new place; it is filled last, when he
        // has left it.
        const LogicHelper::Vacancy vacancy = LogicHelper::vacancyOf(hero);
        LogicHelper::heroWork(hero, court);
        // Comes after the move, so that the loyalty is worked out for his service at the new
        // court.
        hero.setZhong(DataHelper::recalcZhong(hero));
        LogicHelper::fillVacancy(vacancy);
    }
    DataHelper::updateMetadata();
}

void proclaim(DataGroup& force, std::string title) {
    force.guohao = std::move(title);
    force.setMaster(force.master);  // which names the force afresh
}

void surrenderLegion(DataSubGroup& legion, int receiverid) {
    if (legion.isSub1()) return Log::warning("sb1 not allowed surrender");
    if (receiverid == CONST::GROUP::ID_INVALID) return Log::warning("newgroupid = {0}", receiverid);
    DataGroup* receiver = Datacenter::getGroup(receiverid);
    if (!receiver) return Log::warning("newgroup = null");
    // Its own force takes it into legion 1. A force out of play would hold cities and officers that nobody
    // counts or moves.
    if (!receiver->active)
        return Log::warning("{0} cannot surrender to force {1}", legion.DebugName(), receiverid);
    // The surrendered legion is merged into the receiver's legion 1, whichever number it had
    // itself.
    LogicHelper::doSubGroupTouxiang(*legion.group, legion, *receiver,
                                    existing(receiver->getSubGroup(CONST::SUBGROUP::ID_1), "legion"));
}

/// The force that a city or legion is to become, or after a warning null.
DataGroup* forceToFound(const Json& v) {
    DataGroup* force = Datacenter::getGroup(intField(v, "val"));
    // Only a force out of play can be founded; one that is active already has its own ruler and
    // cities.
    if (force && !force->active) return force;
    Log::warning(force ? "ref group must be deactived" : "ref group = null");
    return nullptr;
}

/// The hero who is to rule it; null when the force is to choose.
DataHero* founderOf(const Json& v) {
    // 0 leaves the choice to the force. Any other id must name a hero, or this throws.
    const int id = intField(v, "masterid");
    return id == 0 ? nullptr : &existing(Datacenter::getHero(id), "hero");
}

/// The same for a city, where an id that names no hero leaves the choice to the force as well.
DataHero* cityFounderOf(const Json& v) { return Datacenter::getHero(intField(v, "masterid")); }

void freeLegion(DataSubGroup& legion, const Json& v) {
    // The later checks run from the legion to the force and then to the founder, and nothing is
    // changed until all have passed.
    if (legion.isSub1()) return Log::warning("legion 1 cannot leave its force");
    if (intField(v, "val") == CONST::GROUP::ID_INVALID) return Log::warning("ref groupid = {0}", 0);
    DataGroup* force = forceToFound(v);
    if (!force) return;
    DataHero* founder = founderOf(v);
    // The new ruler must serve in the very legion that leaves. A null founder passes, since the
    // choice is then made later.
    if (founder && !founder->inSb(legion))
        return Log::warning("ref master:{0} not in sb:{1}", founder->DebugName(), legion.DebugName());
    LogicHelper::doSubgroupNewGroup(legion, *force, founder);
}

void freeCity(DataCity& city, const Json& v) {
    DataGroup* force = forceToFound(v);
    if (!force) return;
    // A city without an owner has no force to break away from.
    if (!city.group) return Log::warning("building's group must not null");
    DataHero* founder = cityFounderOf(v);
    // The founder must be among this city's own officers; a hero of the same force in another city
    // is refused.
    if (founder && !city.herolist.contains(founder->id))
        return Log::warning("{0} is no officer of {1}", founder->DebugName(), city.DebugName());
    LogicHelper::doCityNewGroup(city, *force, founder);
}

// A scenario may stock a city beyond what it could make or store itself; only a debt is refused.
void addStock(DataBuilding& building, WEAPON weapon, int change) {
    // A stock of 300 changed by -500 becomes 0, not -200; there is no upper limit here.
    building.weapons.set(weapon, std::max(plus(building.stockOf(weapon), change), 0));
}

void changeState(DataRelation& relation, const Json& v) {
    using enum CONST::RELATIONSTATE;
    // While either side has an allyGroup the relation is left alone, whatever state was asked for.
    if (existing(relation.groupa, "force").allyGroup || existing(relation.groupb, "force").allyGroup) return;
    const auto state = static_cast<CONST::RELATIONSTATE>(intField(v, "state"));
    const bool fromNormal = relation.state == NORMAL;
    // NORMAL can be reached from any state, ALLIED and STOPWAR from NORMAL alone. To turn a truce
    // into an alliance an event needs two actions: first NORMAL, then ALLIED. Other states are
    // ignored.
    if (state == NORMAL || (fromNormal && state == ALLIED)) relation.state = state;
    if (fromNormal && state == STOPWAR) {
        relation.state = state;
        // The scenario counts in months and the record in turns: a stoptime of 4 is stored as 12.
        // The product is formed in 64 bits so that a large number of months does not overflow on
        // the way.
        relation.stopwar_time = toInt(std::int64_t{intField(v, "stoptime")} * kTurnsPerMonth);
    }
}

}  // namespace

void playHero(const Json& v) {
    using enum MOD_HERO;
    // Read ahead of the command, as most of them use it; for JOIN it is the id of the force to
    // join.
    const int val = heroValue(v);
    DataHero* hero = Datacenter::getHero(intField(v, "heroid"));
    if (!hero) return;

    switch (const auto command = commandOf<MOD_HERO>(v)) {
        case ADD_TONG: return raise(hero->tong_add, val);
        case ADD_WU: return raise(hero->wu_add, val);
        case ADD_ZHI: return raise(hero->zhi_add, val);
        case ADD_ZHENG: return raise(hero->zheng_add, val);
        case ADD_MEI: return raise(hero->mei_add, val);
        case DEAD: return kill(*hero);
        case JOIN: return join(*hero, val);
        // Sets the loyalty to the value, where the ADD commands add to what is there.
        case MOD_ZHONG: return hero->setZhong(val);
        case ADD_EXP: return LogicHelper::AddExp(*hero, val);
        default:
            // The weapon commands are told by their range, not by a case each. This check keeps
            // the index below within 0 to 5.
            if (command < MOD_WPCAP_QIANG || command > MOD_WPCAP_SHUIJUN) return warnOfCommand(v);
            // MOD_WPCAP_NU is 8 and MOD_WPCAP_QIANG 6, so it sets wpcap[2]. The value replaces the
            // old grade and is kept between C and S.
            hero->wpcap[toInt(command) - toInt(MOD_WPCAP_QIANG)] =
                keepWithin(val, toInt(CONST::WEAPONCAP::C), toInt(CONST::WEAPONCAP::S));
    }
}

void playGroup(const Json& v) {
    DataGroup* force = Datacenter::getGroup(intField(v, "groupid"));
    if (!force) return;
    switch (commandOf<MOD_GROUP>(v)) {
        case MOD_GROUP::MOD_GUOHAO: return proclaim(*force, v["val"].asString());
        // The value is a text for this command and a number for the others, so each case reads it
        // for itself.
        case MOD_GROUP::ADD_SP: return force->setSp(plus(force->sp, intField(v, "val")));
        case MOD_GROUP::MOD_JUEWEI:
            return force->setJuewei(
                Datacenter::getJueweiInfo(static_cast<CONST::JUEWEI>(intField(v, "val"))));
        case MOD_GROUP::DO_TOUXIANG: {
            DataGroup* receiver = Datacenter::getGroup(intField(v, "val"));
            // Checked ahead of the active test, because an active force would pass that one as its
            // own receiver.
            if (receiver == force) return Log::warning("{0} cannot surrender to itself", force->DebugName());
            // A receiver that is unknown or out of play leaves the force as it is, without a
            // warning.
            if (receiver && receiver->active)
                LogicHelper::doGroupTouxiang(*force, *receiver, CONST::SUBGROUP::ID_1);
            return;
        }
    }
    warnOfCommand(v);
}

void playSubGroup(const Json& v) {
    const DataGroup* force = Datacenter::getGroup(intField(v, "groupid"));
    if (!force) return;
    DataSubGroup* legion = force->getSubGroup(intField(v, "sbid"));
    // A missing legion is warned of, while a missing force above is passed over in silence.
    if (!legion) return Log::warning("sbid = {0}", intField(v, "sbid"));
    switch (commandOf<MOD_SUBGROUP>(v)) {
        case MOD_SUBGROUP::DO_TOUXIANG: return surrenderLegion(*legion, intField(v, "val"));
        case MOD_SUBGROUP::DO_DULI: return freeLegion(*legion, v);
    }
    warnOfCommand(v);
}

void playSheshi(const Json& v) {
    using enum MOD_SHESHI;
    // An unknown facility throws; a known one without a building is left alone further down, after
    // the command has been checked.
    DataBuilding* building = existing(Datacenter::getSheshi(intField(v, "sheshiid")), "facility").building;
    const auto command = commandOf<MOD_SHESHI>(v);
    // Without this check an unknown number would reach the default case below and index kStocks
    // outside its bounds.
    if (command < ADD_GOLD || command > DO_DULI) return warnOfCommand(v);
    if (!building) return;

    DataCity* city = building->asCity();
    const int val = intField(v, "val");
    switch (command) {
        case ADD_GOLD: return building->setGold(plus(building->gold, val));
        case ADD_FOOD: return building->setFood(plus(building->food, val));
        case ADD_SOLDIER: return building->setSoldier(plus(building->soldier, val));
        case ADD_ZHIAN:
            // Public order belongs to cities, so for another building the command does nothing.
            // The same holds for DO_DULI.
            if (city) city->setZhian(plus(city->zhian, val));
            return;
        case DO_DULI:
            if (city) freeCity(*city, v);
            return;
        // What remains are the numbers 4 to 13, which give the indexes 0 to 9. Command 7, for
        // example, gives index 3, the stock of JUNMA.
        default: return addStock(*building, kStocks[toInt(command) - toInt(ADD_WP_QIANG)], val);
    }
}

void playRelation(const Json& v) {
    DataRelation* relation = Datacenter::getRelationFrom(intField(v, "groupid1"), intField(v, "groupid2"));
    if (!relation) return;
    switch (commandOf<MOD_RELATION>(v)) {
        case MOD_RELATION::MOD_STATE: return changeState(*relation, v);
        // Replaces the old figure with the one in the action instead of adding to it.
        case MOD_RELATION::MOD_QINMI: return relation->setRelation(intField(v, "relation"));
    }
    warnOfCommand(v);
}

void playItem(const Json& v) {
    DataItem* item = Datacenter::getItem(intField(v, "itemid"));
    if (!item) return;
    switch (commandOf<MOD_ITEM>(v)) {
        case MOD_ITEM::TAKE_ITEM: {
            DataHero* hero = Datacenter::getHero(intField(v, "heroid"));
            // The item must be without an owner, so this never takes it from another hero. To hand
            // it over, an event plays GIVE_ITEM first and TAKE_ITEM after it.
            if (hero && hero->isAppear() && !item->owner) LogicHelper::doGetItem(*hero, *item);
            return;
        }
        case MOD_ITEM::GIVE_ITEM:
            // The item leaves whoever owns it; the action's heroid is not consulted.
            if (item->owner) LogicHelper::itemLeave(*item);
            return;
    }
    warnOfCommand(v);
}

}  // namespace EventHelper
