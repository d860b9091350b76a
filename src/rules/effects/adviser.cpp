/*
 * Chooses who speaks for a force, and lets him greet the turn and point out enemy armies that have
 * come in. The list group.enemy_army_report remembers the intruders of the last check, so an army
 * is announced when it appears and not again while it stays.
 */
#include "rules/effects/adviser.h"

#include "base/lists.h"
#include "base/random.h"
#include "ports/map.h"
#include "rules/effects/notices.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace LogicHelper {
namespace {

constexpr float kCameraSpeed = 100;

std::vector<DataArmy*> intrudersOf(const DataGroup& group) {
    return Datacenter::getArmys([&](const DataArmy& army) {
        const DataCity* area = army.tile()->city;
        return area && area->group == &group && !army.isRobber() &&
               DataHelper::getGroupRelation(group.id, army.groupid) == CONST::GROUPRELATION::ENEMY;
    });
}

void pointOutNewcomers(const DataGroup& group, const DataHero& adviser,
                       const std::vector<DataArmy*>& armies) {
    const ports::CameraSpot before = ports::map().cameraSpot();
    for (const DataArmy* army : armies) {
        // intrudersOf kept only armies whose tile has a city, which is why the pointer can be
        // followed here.
        const DataCity& area = *army->tile()->city;
        if (!isPlayerLegion1(area.subgroup) || contains(group.enemy_army_report, army)) continue;
        ports::map().CamMoveTo(army->cxy, true, kCameraSpeed);
        say(adviser, "TALK.ADV_JUNSHI_ENEMY_INSIGHT", army->group->NameUI(), army->NameUI(), area.NameUI());
    }
    ports::map().CamReturnTo(before, true, kCameraSpeed);
}

}  // namespace

DataHero* getGroupAdviser(const DataGroup& group) {
    if (group.junshi && group.junshi->isFree()) return group.junshi;
    if (group.subgroups.empty()) return nullptr;

    // Reached only when the adviser is missing or busy; the ruler is left out of the draw.
    const HeroList idle = filtered(group.subgroups[0]->heros,
                                   [](const DataHero* hero) { return hero->isFree() && !hero->isMaster(); });
    return idle.empty() ? nullptr : DataHelper::randomOneInList(idle);
}

void playTurnTalk(const DataGroup& group) {
    if (const DataHero* speaker = getGroupAdviser(group))
        say(*speaker, speaker->isMaster() ? "TALK.MY_TURN_MASTER" : "TALK.MY_TURN");
}

void advReportEnemyArmyInsigh(DataGroup& group, bool report) {
    const std::vector<DataArmy*> intruders = intrudersOf(group);
    const DataHero* adviser = report ? getGroupAdviser(group) : nullptr;
    // Must run before the report is overwritten, as it compares with the old one: with A, B noted
    // and B, C found, only C is pointed out.
    if (adviser && !intruders.empty()) pointOutNewcomers(group, *adviser, intruders);
    // Stored even when nobody spoke, so these armies are not announced later as new.
    group.enemy_army_report = intruders;
}

}  // namespace LogicHelper
