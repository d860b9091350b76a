// The names of the game's one-shot sounds, shared by the rules that ask for them and the mixer that plays
// them.
#pragma once

// Interface sounds.
enum class EFFECT { CANCEL, BTN, SELECT_CELL, NEXT, SUCESS, ATTENTION, FAILD, HOVER };

// Sounds of government.
enum class STRATEGY_COMMON { DEV, KILL, HORSE_STEP, MASTER_DEAD };

enum class BATTLE_EFFECT {
    ATTACK_NORMAL,
    ATTACK_GONGJIAN,
    MOVE,
    ATTACK_TUJI,
    RECOVER,
    BAD_DOWN,
    CRITICAL,
    FIRE,
    LUOSHI,
    SHIQI_UP,
    SHUIJI,
    TENGJIA_DEFEND,
    YAOSHU,
    LEIJI,
    ZF_START,
    LANDWP_MOVE,
    POSUI,
    TOUSHI,
};

// Sounds of a duel.
enum class PK_EFFECT {
    ARCH_END,
    ARCH_START,
    ATTACK_1,
    ATTACK_2,
    ATTACK_3,
    ATTACK_4,
    ATTACK_DEFEND,
    HORSE_1,
    HORSE_2,
    HORSE_DOWN,
    HORSE_STEP,
    SHIQI_UP,
};
