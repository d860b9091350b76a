/*
 * Runs one duel from the opening of the stage to its close and returns the result. Both heroes are
 * wrapped in a PkHero that refers to the hero's own record, so every wound stays with him. Control
 * passes through enter, fight, defeat, an announcement and leave, in that order, and the winner is
 * read from the heroes themselves once the blows are over. Contest::running is set for the whole
 * call, so a script that starts a duel from inside this one gets a draw at once.
 */
#include "combat/duel/duel.h"

#include "base/numeric.h"
#include "base/scoped.h"
#include "base/translate.h"
#include "combat/duel/fight.h"
#include "ports/duel_stage.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "rules/effects/notices.h"
#include "rules/formulas/chance.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "turn/events/triggers.h"

namespace PKManager {
namespace {

using CONST::ITEMATTR;
using ports::duelStage;
using ports::Side;

constexpr float kSecondsOfResult = 5;
constexpr float kEvenOdds = 0.5f;
constexpr Contest::HiddenWeapons kHiddenWeapons{ITEMATTR::PK_PRE_ATTACK_1, ITEMATTR::PK_PRE_ATTACK_2,
                                                "PK.USE_HIDE", "PK.HIDE_SHOT", "PK.HIDE_MISS"};

void talk(const DataHero& speaker, std::string_view key) { duelStage().talk(speaker, Translate::Str(key)); }

// Null when neither hero is the player's; the stage then opens without a player's side. If both
// are his, he gets the first.
PkHero* playersSide(PkHero& a, PkHero& b) {
    if (LogicHelper::isPlayerForce(a.hero.group)) return &a;
    return LogicHelper::isPlayerForce(b.hero.group) ? &b : nullptr;
}

void enter(PkHero& a, PkHero& b, const PkHero* player) {
    ports::sound().PlayPKEF(PK_EFFECT::HORSE_2);
    ports::sound().PlayBG(BGM::PK);
    duelStage().open(a.hero, b.hero, player ? std::optional(player->side) : std::nullopt);
    EventHelper::trigger(TRIGGER_TYPE::PK_START, {&a.hero, &b.hero});
    ports::script().Handle_OnPKStart(a.hero.id, b.hero.id);
}

// An item may give a head start in power, which addPow stops at a full gauge. The gauges are drawn
// with or without it.
void preAddPow(PkHero& side) {
    if (side.hero.hasItemAttr(ITEMATTR::PK_ADD_MP))
        side.addPow(side.hero.getItemAttrVal(ITEMATTR::PK_ADD_MP));
    showGauges(side);
}

// The power goes to the target, not the thrower, and only when throwHiddenWeapon returns true.
void preAttack(const PkHero& thrower, PkHero& target) {
    if (!Contest::throwHiddenWeapon(kHiddenWeapons, thrower.hero, target.hero, talk)) return;
    target.addPow(Contest::kProvocation);
    showGauges(target);
}

void fight(PkHero& a, PkHero& b, PkHero* player) {
    preAddPow(a);
    preAddPow(b);
    preAttack(a, b);
    preAttack(b, a);
    duelStage().playApproach();

    // With automatic duels switched on, the player's hero is treated like any other: DoPk gets
    // null and draws both stances by chance.
    PkHero* commanded = Datacenter::curGame->setting.autopk ? nullptr : player;
    if (commanded) duelStage().offerStances(commanded->strategy);
    DoPk(a, b, commanded);
    // An empty value takes the offer back; it is sent even when none was made.
    duelStage().offerStances(std::nullopt);
    duelStage().endFight();
}

void defeat(PkHero& loser, PkHero& winner) {
    // The item only changes how the loser leaves the stage. He has lost either way, and the
    // trigger below names the winner first on both paths.
    if (loser.canSafeEscape()) {
        talk(loser.hero, "PK.ESCAPER");
        duelStage().playEscape(loser.side);
    } else {
        duelStage().playFall(loser.side);
    }
    EventHelper::trigger(TRIGGER_TYPE::PK_WIN, {&winner.hero, &loser.hero});
}

void announceWin(const PkHero& winner) {
    duelStage().showResult(Translate::StrFormat("PK.PKRS_WIN", winner.hero.Name()), winner.side);
    talk(winner.hero, "PK.WIN");
}

void announceDraw(const PkHero& a, const PkHero& b) {
    duelStage().showResult(Translate::Str("PK.PKRS_DEAW"), std::nullopt);
    ports::sound().PlayPKEF(PK_EFFECT::SHIQI_UP);
    talk(DataHelper::isSucc(kEvenOdds) ? a.hero : b.hero, "PK.DRAW");
}

void leave() {
    duelStage().pause(kSecondsOfResult);
    ports::sound().PlayBG(BGM::BATTLE_SAFE);
    duelStage().close();
}

}  // namespace

int StartPK(const PkParam& param) {
    if (Contest::running) return Contest::kDraw;
    const ScopedValue running(Contest::running, true);

    // Both heroes must be set in the request. Its armies are not read here.
    PkHero a(*param.source_hero, Side::A);
    PkHero b(*param.dest_hero, Side::B);
    PkHero* player = playersSide(a, b);
    enter(a, b, player);
    fight(a, b, player);

    // DoPk returns nothing, and it also ends when the actions run out. With both still standing
    // there is no winner, which makes a draw.
    const std::optional<Side> winner = Contest::checkWin(a.hero, b.hero);
    if (winner == Side::A) defeat(b, a);
    if (winner == Side::B) defeat(a, b);
    // The side's own number serves as the result, so it must differ from kDraw.
    const int result = winner ? toInt(*winner) : Contest::kDraw;
    ports::script().Handle_OnPKEnd(a.hero.id, b.hero.id, result);

    if (winner) announceWin(winner == Side::A ? a : b);
    else announceDraw(a, b);
    leave();
    return result;
}

}  // namespace PKManager
