/*
 * Plays the duel in fixed time steps, in which both sides fill their gauges and strike when one is
 * full. In each step DoPk takes the player's choice of stance, lets a and then b act, and last
 * sets the stances that the player does not command. A strike runs through doAction, which empties
 * the gauge it used, lets a full defence gauge soften the blow, and gives power to both sides. The
 * duel ends as soon as checkWin names a winner, or when enough blows have been struck.
 */
#include "combat/duel/fight.h"

#include <array>

#include "base/dbg.h"
#include "base/numeric.h"
#include "base/random.h"
#include "base/tasks.h"
#include "ports/duel_stage.h"
#include "ports/sound.h"
#include "rules/formulas/duels.h"
#include "state/records/cfg/battle.h"
#include "state/records/hero.h"

namespace PKManager {
namespace {

using enum PK_STRATEGY;

constexpr std::array kStances{ATTACK, DEFEND, POW};
constexpr float kStrengthPerDoubling = 100;  // of a power strike
constexpr float kParriedShare = 0.5f;

// The power that a blow gives to each party.
constexpr float kStrikersGain = 1.0f;
constexpr float kParriersGain = 0.9f;
constexpr float kVictimsGain = 0.5f;

/// Hands out the duel's steps as the frames pay for them. Time spent in animations does not count.
class StepClock {
public:
    void awaitStep() {
        // What is left over counts towards the next step, so the pace does not depend on the frame
        // rate. A frame of 0.08 seconds pays for two steps of 1/30, the second without waiting,
        // and leaves about 0.013.
        while (m_unspent < PkHero::kStepSeconds) {
            tasks::nextFrame();
            m_unspent += tasks::deltaTime();
        }
        m_unspent -= PkHero::kStepSeconds;
    }

private:
    float m_unspent = 0;
};

// Spends the gauge, and returns the damage before the defence.
int swing(PkHero& striker, const PkHero& target, PK_STRATEGY act) {
    ports::sound().PlayPKEF(PK_EFFECT::HORSE_1);
    const int damage =
        DataHelper::calcPkDamageV2({striker.hero, striker.strategy}, {target.hero, target.strategy}, act);
    if (act == ATTACK) {
        striker.ready_attack = 0;
        ports::duelStage().playAttack(striker.side);
        return damage;
    }
    striker.ready_pow = 0;
    ports::duelStage().playPow(striker.side);
    // Strength 50 turns 40 damage into 60, and strength 100 doubles it. Fractions are rounded up.
    return ceilToInt((striker.hero.Wu_pk() / kStrengthPerDoubling + 1) * damage);
}

void doAction(PkHero& striker, PkHero& target, PK_STRATEGY act) {
    int damage = swing(striker, target, act);
    striker.addPowRate(kStrikersGain);
    // A full defence gauge parries by itself, whatever the stance, and is used up by it. A blow of
    // 15 then costs 8, since halves are rounded up, and the target earns 0.9 of a gain instead of
    // 0.5.
    if (target.isDefendReady()) {
        damage = ceilToInt(damage * kParriedShare);
        ports::duelStage().playDefend(striker.side);  // a parried blow throws the striker back on his guard
        target.ready_defend = 0;
        target.addPowRate(kParriersGain);
    } else {
        target.addPowRate(kVictimsGain);
    }

    // A blow without damage changes no health and shows no hit, but the gauges have moved and are
    // still redrawn.
    if (damage > 0) target.hero.setHp(target.hero.hp - damage);
    showGauges(striker);
    showGauges(target);
    if (damage > 0) ports::duelStage().playHit(target.side, damage);
    Dbg::PkLog("PK:{0} attack {1}, damage = {2}", striker.hero.DebugName(), target.hero.DebugName(), damage);
}

// True when he acted. A power strike goes before an attack, which stays ready.
bool DoPkByHero(PkHero& side, PkHero& other) {
    side.updateReady();
    if (!side.isPowReady() && !side.isAttackReady()) return false;
    doAction(side, other, side.isPowReady() ? POW : ATTACK);
    return true;
}

void obeyPlayer(PkHero& commanded) {
    const std::optional<PK_STRATEGY> pressed = ports::duelStage().takeStance();
    // Without a new choice he keeps the stance he has.
    if (!pressed) return;
    commanded.strategy = *pressed;
    Dbg::PkLog("set {0} strategy to {1}", commanded.hero.Name(), toInt(*pressed));
}

// The answers form a circle: defence meets attack, power meets defence, and attack meets power.
PK_STRATEGY answerTo(PK_STRATEGY stance) {
    if (stance == ATTACK) return DEFEND;
    return stance == DEFEND ? POW : ATTACK;
}

// This runs at the end of every step, so an answer takes effect in the next one. `commanded` must
// point to a or b themselves, because the sides are told apart by address.
void updateAIStratgy(PkHero& a, PkHero& b, const PkHero* commanded) {
    if (commanded) {
        (commanded == &a ? b : a).strategy = answerTo(commanded->strategy);
    } else {
        a.strategy = DataHelper::randomOneInList(kStances);
        b.strategy = DataHelper::randomOneInList(kStances);
    }
}

}  // namespace

void showGauges(const PkHero& side) {
    ports::duelStage().showGauges(side.side, side.hero.hp, side.ready_pow);
}

void DoPk(PkHero& a, PkHero& b, PkHero* commanded) {
    StepClock clock;
    // Only blows are counted; steps in which nobody is ready are free. The limit is tested between
    // steps, so with a limit of 10 and nine blows struck, both sides may still strike and make it
    // eleven.
    for (int actions = 0; actions < Cfg::PK::MAX_TURN; clock.awaitStep()) {
        if (commanded) obeyPlayer(*commanded);
        for (const auto& [side, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
            if (DoPkByHero(*side, *other)) ports::duelStage().showTurns(++actions);
            // Tested after each side's turn, so that a hero who has just fallen does not strike
            // back in the same step.
            if (Contest::checkWin(a.hero, b.hero)) return;
        }
        updateAIStratgy(a, b, commanded);
    }
}

}  // namespace PKManager
