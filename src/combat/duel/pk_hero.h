// One side of a duel: a hero, his stance, and the three gauges that decide when he acts.
#pragma once

#include "combat/contest.h"
#include "combat/duel/pk_strategy.h"

/// His health is the hero's own: he brings his wounds, and keeps the new ones.
struct PkHero {
    /// A duel advances in steps of this length, whatever the frame rate.
    static constexpr float kStepSeconds = 1.0f / 30;

    PkHero(DataHero& hero, ports::Side side);

    DataHero& hero;
    ports::Side side;
    int speed;  // of all three gauges
    PK_STRATEGY strategy = PK_STRATEGY::DEFEND;
    int ready_attack = 0;
    int ready_defend = 0;
    int ready_pow = 0;  // the only one that stops at full

    bool isAttackReady() const { return ready_attack >= Contest::kFullGauge; }
    bool isDefendReady() const { return ready_defend >= Contest::kFullGauge; }
    bool isPowReady() const { return ready_pow >= Contest::kFullGauge; }
    bool canSafeEscape() const;

    /// Attack and defence grow with every step, power only with blows. His stance doubles one of the three.
    void updateReady();
    void addPowRate(float share);
    void addPow(int amount);
};
