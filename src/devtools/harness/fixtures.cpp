/*
 * Turns ids into live records and changes them in single steps, from which test cases are put
 * together. The lookups share one check, and the steps that take an id go through those lookups,
 * so a missing record stops a case before that step writes to it. No state is kept here: the steps
 * act on the game loaded at the moment, which has to be there first.
 */
#include "devtools/harness/fixtures.h"

#include <stdexcept>

#include "base/log.h"
#include "base/tasks.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/facilities.h"
#include "rules/effects/treaties.h"
#include "rules/field/facilities.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace test2 {
namespace {

constexpr int kWeakGarrison = 10;

template <class Record>
Record& found(Record* record, std::string_view what, int id) {
    // A null from the lookup becomes an exception with kind and id, such as "there is no hero 7",
    // so callers use the reference without a test of their own.
    if (!record) throw std::runtime_error(strFormat("there is no {0} {1}", what, id));
    return *record;
}

}  // namespace

DataGroup& force(int id) { return found(Datacenter::getGroup(id), "force", id); }
DataHero& hero(int id) { return found(Datacenter::getHero(id), "hero", id); }
DataCity& city(int id) { return found(Datacenter::getCity(id), "city", id); }
DataBuilding& building(int id) { return found(Datacenter::getSheshiBuilding(id), "building", id); }
DataSheshi& facility(int id) { return found(Datacenter::getSheshi(id), "facility", id); }
DataItem& item(int id) { return found(Datacenter::getItem(id), "item", id); }

DataGroup& makePlayer(int forceId) {
    DataGroup& group = force(forceId);
    group.isplayer = true;
    return group;
}

void dissolveCoalition(DataGroup& group) {
    if (!group.allyGroup) throw std::runtime_error(group.DebugName() + " belongs to no coalition");
    LogicHelper::doDelLianhejun(*group.allyGroup);
}

void dissolveCoalitionIfAny(DataGroup& group) {
    if (group.allyGroup) LogicHelper::doDelLianhejun(*group.allyGroup);
}

void aptitude(int heroId, CONST::WEAPONTYPE type, CONST::WEAPONCAP value) {
    hero(heroId).wpcap.at(static_cast<std::size_t>(type)) = static_cast<int>(value);
}

void skill(int heroId, CONST::SKILLID skill, bool infoOnly) {
    DataHero& someone = hero(heroId);
    someone.heroinfo->skillid = skill;
    // With infoOnly the rule in skillInfo stays as it was and only the id in heroinfo changes.
    if (!infoOnly) someone.skillInfo = Datacenter::getSkillInfo(skill);
}

DataSheshi& newFacility(int type, int forceId, GridXY tile, bool finished) {
    DataSheshi& sheshi = LogicHelper::addSheshi(force(forceId).id, tile, type);
    if (!finished) return sheshi;
    // Health is raised to the facility's own maximum before setSheshiComp runs; an unfinished one
    // has already returned with what addSheshi gave it.
    sheshi.setHp(sheshi.MaxHp());
    LogicHelper::setSheshiComp(sheshi);
    return sheshi;
}

void breakAlliance(DataGroup& source, DataGroup& dest) {
    // The task holds references, not copies, so both groups must live until it has run.
    tasks::start([&source, &dest] { LogicHelper::doTongmengBingqi(source, dest); });
}

void weaken(DataBuilding& building) { building.setSoldier(kWeakGarrison); }

std::optional<TilePath> searchPath(GridXY source, GridXY dest, bool avoidNansuo) {
    return MapData::calcL2Path({.source = source, .dest = dest, .avoidNansuo = avoidNansuo});
}

void logPathCount(const std::optional<TilePath>& path) {
    if (!path || path->empty()) Log::info("path err");
    else Log::info("path count = {0}", path->size());
}

}  // namespace test2
