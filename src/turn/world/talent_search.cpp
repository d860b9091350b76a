/*
 * Gives the player's first legion a chance to win over one undiscovered hero in its buildings. A
 * random draw yields a Visit, which is passed on to the player's consent, the contest and the
 * outcome. Consent comes before the camera moves or the recluse's health is touched, so a refusal
 * ends the matter there. Success puts the hero to work at the place of the visit; failure records
 * his refusal and sends him into the wild.
 */
#include "turn/world/talent_search.h"

#include "base/lists.h"
#include "base/random.h"
#include "combat/debate/debate.h"
#include "combat/duel/duel.h"
#include "ports/map.h"
#include "ports/questions.h"
#include "ports/sound.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/loyalty.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace TurnLoop {
namespace {

using LogicHelper::say;

constexpr int kLeastAbility = 70;
constexpr int kLeastHealth = 70;
constexpr float kCameraSpeed = 100.0f;

// References, not copies: enlist and rebuff change the game's own records through them.
struct Visit {
    DataBuilding& place;
    DataHero& officer;
    DataHero& recluse;
    bool duel;  // else a debate
};

HeroList undiscoveredHeroes(const DataSubGroup& legion) {
    HeroList heroes;
    for (const DataBuilding* building : Datacenter::getBuildings()) {
        const HeroList& hidden = building->weifaxianlist;
        if (building->inSb(legion)) heroes.insert(heroes.end(), hidden.begin(), hidden.end());
    }
    return heroes;
}

// Either ability is enough here, because the kind of contest is not yet known. An officer with Wu
// 80 and Zhi 40 passes, but drawVisit turns him down if a debate is called for.
bool mayVolunteer(const DataHero* officer) {
    return std::max(officer->Wu(), officer->Zhi()) >= kLeastAbility && officer->hp >= kLeastHealth &&
           !officer->isMaster();
}

// Empty when there is no hidden hero, no home for him, no volunteer, or an unsuitable officer.
// There is no second draw, so the visit can fall through although another volunteer would have
// suited.
std::optional<Visit> drawVisit(const DataSubGroup& legion) {
    const HeroList hidden = undiscoveredHeroes(legion);
    if (hidden.empty()) return {};
    DataHero& recluse = *DataHelper::randomOneInList(hidden);
    DataBuilding* place = LogicHelper::homeOf(recluse);
    const HeroList volunteers = place ? filtered(place->getFreeHero(), mayVolunteer) : HeroList{};
    if (volunteers.empty()) return {};

    DataHero& officer = *DataHelper::randomOneInList(volunteers);
    // The recluse's stronger side sets the contest; a tie means a debate.
    const bool duel = recluse.Wu_pk() > recluse.Zhi();
    if ((duel ? officer.Wu() : officer.Zhi()) < kLeastAbility) return {};
    return Visit{*place, officer, recluse, duel};
}

bool askPermission(const Visit& visit) {
    say(visit.officer, "TALK.ACCESS_HERO_REQUEST_TASK", visit.recluse.NameUI());
    const bool granted = ports::questions().confirm(
        Translate::StrFormat("CFM.SURE_TO_ACCESS_HERO", visit.officer.NameUI(), visit.recluse.NameUI()));
    say(visit.officer, granted ? "TALK.ACCESS_HERO_ACCEPT_TASK" : "TALK.ACCESS_HERO_DENY_TASK");
    return granted;
}

// Both contests are judged by the health they leave behind. The recluse starts at full health,
// while the officer goes in with what he has, at least 70 by mayVolunteer. If both end at 0, it is
// no win.
bool winsContest(const Visit& visit) {
    visit.recluse.setHp(DataHero::kMaxHp);
    if (visit.duel) PKManager::StartPK({.source_hero = &visit.officer, .dest_hero = &visit.recluse});
    else SzManager::StartSZ(visit.officer, visit.recluse);
    return visit.officer.hp > 0 && visit.recluse.hp < 1;
}

void enlist(const Visit& visit, const DataGroup& group) {
    say(visit.recluse, "TALK.ACCESS_HERO_ACCEPT_TALK", group.NameUI());
    LogicHelper::heroWork(visit.recluse, visit.place);
    // Comes after heroWork, so that loyalty is worked out from the hero's state in his new post.
    visit.recluse.setZhong(DataHelper::recalcZhong(visit.recluse));
    ports::sound().PlayEF(EFFECT::SUCESS);
    LogicHelper::AddExp(visit.officer, Cfg::Exp::DENGYONG_ZAIYE);
    if (visit.duel) LogicHelper::AddH5Exp(visit.officer, CONST::HERO5W::WU, Cfg::Exp::PK_WU_ADD);
    else LogicHelper::AddH5Exp(visit.officer, CONST::HERO5W::ZHI, Cfg::Exp::SZ_ZHI_ADD);
}

void rebuff(const Visit& visit, const DataGroup& group) {
    say(visit.recluse, "TALK.ACCESS_HERO_DENY_TALK", group.NameUI());
    ports::sound().PlayEF(EFFECT::FAILD);
    visit.recluse.setDengyongDeny(group.id);
    LogicHelper::heroGoWild(visit.recluse);
}

}  // namespace

void checkAutoFindHero(const DataGroup& group) {
    const DataSubGroup* legion = group.getSubGroup(CONST::SUBGROUP::ID_1);
    if (!group.isplayer || !legion) return;
    const std::optional<Visit> visit = drawVisit(*legion);
    if (!visit || !askPermission(*visit)) return;

    const ports::CameraSpot before = ports::map().cameraSpot();
    ports::map().CamMoveTo(visit->place.sheshi->xy, true, kCameraSpeed);
    say(visit->officer, "TALK.ACCESS_HERO_REQUEST_TALK", group.NameUI(), visit->recluse.NameUI());
    say(visit->recluse, "TALK.ACCESS_HERO_RESPONSE_TALK", group.NameUI());
    // The win is tested first. A recluse who died without a win for the officer is neither
    // enlisted nor rebuffed, but the camera still goes back.
    if (winsContest(*visit)) enlist(*visit, group);
    else if (!visit->recluse.isDead()) rebuff(*visit, group);
    ports::map().CamReturnTo(before, true, kCameraSpeed);
}

}  // namespace TurnLoop
