/*
 * Empties, fills and reports a force's offices, and enthrones a ruler. An office is recorded both
 * on the hero and in the force's table, and the two must change together. Each change ends by
 * counting the armies' values again.
 */
#include "rules/effects/offices.h"

#include "base/log.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/rosters.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"

using CONST::GUANZHI;

namespace LogicHelper {
namespace {

std::string describe(const OfficeTable& offices, const DataGroup& group) {
    std::string text;
    int pay = 0;
    for (const auto& [office, holder] : offices) {
        // Vacant offices are left out, and one without an info record is listed but adds no pay.
        if (!holder) continue;
        text += strFormat("{0}:{1}\n", office, holder->DebugName());
        if (const GuanzhiInfo* info = Datacenter::getGuanzhiInfo(office)) pay += info->pay;
    }
    return text + strFormat("total pay={0},group.goldin={1}", pay, group.s_goldin);
}

}  // namespace

void vacateAllOffices(DataGroup& group) {
    for (DataHero* hero : DataHelper::getHerosAlive(group)) {
        hero->guanzhiid = GUANZHI::NONE;
        hero->guanzhiInfo = Datacenter::getGuanzhiInfo(GUANZHI::NONE);
    }
    for (auto& [office, holder] : group.m_guanzhimap) holder = nullptr;
    markDirty(&group);
    DataHelper::calcArmyAttrOf(group);  // an office raises its holder's values
}

void enthrone(DataGroup& group, DataHero& ruler) {
    group.setGuanzhi(ruler, GUANZHI::NONE);
    group.setMaster(&ruler);
    // Set before the governor is appointed, so that the choice is made with him as ruler. Without
    // a home there is no seat to appoint for.
    ruler.state = CONST::HEROSTATE::MASTER;
    if (DataBuilding* seat = homeOf(ruler)) appointGovernor(*seat);
    markDirty(&group);
    DataHelper::calcArmyAttrOf(group);  // the ruler gives up his office, and leads first
}

void doApplyGuanzhi(DataGroup& group, const OfficeTable& offices) {
    // Clearing first keeps a hero who changes office from lingering in the old one. `offices` must
    // therefore not be the force's own table.
    vacateAllOffices(group);
    for (const auto& [office, holder] : offices) {
        if (holder && office != GUANZHI::NONE) group.setGuanzhi(*holder, office);
    }
    // Needed again, because the count in `vacateAllOffices` was made with every office empty.
    DataHelper::calcArmyAttrOf(group);
}

void printGroupGuanzhi(const DataGroup& group, const OfficeTable& offices) {
    Log::warning(group.DebugName() + "\n" + describe(group.m_guanzhimap, group));
    Log::warning(describe(offices, group));
}

}  // namespace LogicHelper
