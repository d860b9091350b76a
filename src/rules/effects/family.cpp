/*
 * Applies the effects of personal ties between heroes. Brotherhood and marriage charge the force,
 * link the heroes, then tell the script and refresh the force's board. The two army checks take a
 * chance and a partner from `DataHelper`, and on success change the army or its commander and set
 * a flag. Both ways of following a patron share `joinPatron` and differ only in the history
 * record.
 */
#include "rules/effects/family.h"

#include "base/lists.h"
#include "ports/effects.h"
#include "ports/script.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/kin_support.h"
#include "setup/history.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace LogicHelper {
namespace {

constexpr int kLoyaltyToRulingPatron = 128;

// Adds one point to each of the five attribute bonuses.
void bless(DataHero& spouse) {
    for (int* growth :
         {&spouse.tong_add, &spouse.wu_add, &spouse.zhi_add, &spouse.zheng_add, &spouse.mei_add})
        ++*growth;
}

// A rate of zero or less fails without a roll. The army checks use the partner that came with the
// rate only after this has returned true.
bool happens(float rate) { return rate > 0 && DataHelper::isSucc(rate); }

void encourage(const DataHero& commander, const DataHero& brother) {
    // The elder speaks first, whichever of the two commands the army that is being helped.
    const bool commanderIsElder = commander.isOlderBrotherOf(brother);
    say(commanderIsElder ? commander : brother, "TALK.BROTHERQILIUP1_1");
    say(commanderIsElder ? brother : commander, "TALK.BROTHERQILIUP1_2");
}

// True when he has joined the player, who has been told.
bool joinPatron(DataHero& follower, const DataHero& patron) {
    // Without a home to join, the follower is left as he was. False is also returned when he has
    // joined a computer's force, so it does not mean that nothing happened.
    DataBuilding* home = homeOf(patron);
    if (!home || !patron.isWork()) return false;  // a captive's home is his captor's

    heroWork(follower, *home);
    // He takes over his patron's loyalty: a patron at 90 passes on 90, while a ruler passes on the
    // fixed value.
    follower.setZhong(patron.isMaster() ? kLoyaltyToRulingPatron : patron.Zhong());
    if (!isPlayerForce(patron.group)) return false;
    showMessage("MSG.HERO_FOLLOW", follower.NameUI(), patron.NameUI(), patron.group->NameUI());
    return true;
}

}  // namespace

void doJieyi(DataGroup& group, const HeroList& heroes) {
    // Null entries are dropped first, so a list with no hero in it costs the force nothing.
    const HeroList brothers = filtered(heroes, [](const DataHero* hero) { return hero != nullptr; });
    if (brothers.empty()) return;
    group.setSp(group.sp - Cfg::SP::SUB_JIEYI);

    DataHero& eldest = *brothers.front();
    std::vector<int> ids;
    // The links form a star around the eldest. With A, B and C, A gets B and C as younger
    // brothers, and both get A as elder, but B and C are not linked to each other here.
    for (DataHero* hero : brothers) {
        hero->addOlderBrother(eldest);
        if (hero != &eldest) eldest.addYoungerBrother(*hero);
        ids.push_back(hero->id);
    }
    ports::script().Handle_OnHeroBecameBrothers(ids);
    updateGroupBoard(group);
}

void doJieyin(DataGroup& group, DataHero& husband, DataHero& wife) {
    group.setSp(group.sp - Cfg::SP::SUB_JIEYIN);
    setLink(husband.wi, husband.wiid, &wife);
    setLink(wife.wi, wife.wiid, &husband);
    // The skill of either spouse blesses both, and if both have it they still gain only once.
    if (husband.hasSkill(CONST::SKILLID::NEIZHU) || wife.hasSkill(CONST::SKILLID::NEIZHU)) {
        bless(husband);
        bless(wife);
    }
    ports::script().Handle_OnHeroMarried(husband.id, wife.id);
    updateGroupBoard(group);
}

void checkBrotherQiliUp(DataArmy& army) {
    const auto [rate, brothersArmy] = DataHelper::calcBrotherQiliUp(army);
    if (!happens(rate)) return;
    if (ports::effects().isVisible(army.cxy))
        encourage(*army.herolist.front(), *brothersArmy->herolist.front());

    // An army at 90 of 120 gains 30. One with full morale gains nothing, yet the flag below is set
    // all the same and its one chance is used up. A failed roll has returned earlier and leaves
    // the flag alone.
    if (const int gain = army.MaxQili() - army.qili; gain > 0) {
        ports::effects().playFlyNumber(army.cxy, gain, CONST::FLYNUMBERTYPE::QILI, true);
        army.setQili(army.qili + gain);
    }
    army.setFlag(ARMY_FLAG::BROTHER_QILI_UP, true);
}

void checkWifeHpUp(DataArmy& army) {
    const auto [rate, husband, wife] = DataHelper::calcWifeHpUp(army);
    if (!happens(rate)) return;
    // The first officer is the commander, so the army must have at least one. He is healed even
    // when the scene is out of sight and the couple stay silent.
    DataHero& commander = *army.herolist.front();
    if (ports::effects().isVisible(army.cxy)) {
        say(*husband, "TALK.WIFEHPUP1_1");
        say(*wife, "TALK.WIFEHPUP1_2");
    }

    commander.setHp(DataHero::kMaxHp);
    commander.setHurtXuns(0);
    showMessage("MSG.HURT_RESTORATION", commander.NameUI());
    army.setFlag(ARMY_FLAG::WIFE_HP_UP, true);
}

void heroFollow(DataHero& follower, const DataHero& patron) {
    // Only a hero who joins the player's force enters the history.
    if (joinPatron(follower, patron))
        Datacenter::AddHistoryRecord(HistoryRecordType::HERO_GET_BY_FOLLOW, {follower.Name(), patron.Name()});
}

void babyHeroFollow(DataHero& child, const DataHero& father) { joinPatron(child, father); }

}  // namespace LogicHelper
