// What the player has settled in the dialog of a command. A choice is complete: no pointer in it is null, and
// no list of heroes is empty.
#pragma once

#include <vector>

#include "base/table.h"
#include "state/records/const.h"
#include "state/records/fwd.h"
#include "state/records/weapons.h"

struct KaifaRs {
    int sheshiType = 0;
    HeroList herolist;
    bool autoselectdev = false;  // on a random free plot
};

struct ZhengbingRs {
    int soldier = 0;
    HeroList herolist;
};

struct BingzhuangRs {
    CONST::WEAPON wp{};
    HeroList herolist;
};

struct TradeChoice {
    DataHero* hero = nullptr;
    int gold = 0;  // the city's stores after the trade
    int food = 0;
};

struct ResearchChoice {
    CONST::TECHID tech{};
    HeroList herolist;
};

/// The makings of a new army or transport.
struct ArmyChoice {
    HeroList herolist;
    int soldier = 0;
    int gold = 0;
    int food = 0;
    CONST::WEAPON wp_l = CONST::WEAPON::JIAN;
    CONST::WEAPON wp_w = CONST::WEAPON::ZOUKE;
    WeaponStock cargo = DataHelper::initWeaponDic();  // a transport's
};

struct MoveChoice {
    DataBuilding* destination = nullptr;
    HeroList herolist;
};

struct RecruitChoice {
    DataHero* recruiter = nullptr;
    DataHero* target = nullptr;
};

struct EnvoyChoice {
    DataHero* envoy = nullptr;
    DataGroup* group = nullptr;
    int gold = 0;    // offered for an alliance or a cease-fire
    int months = 0;  // of a cease-fire
};

struct ReinforcementChoice {
    DataHero* envoy = nullptr;
    DataBuilding* helper = nullptr;
    DataBuilding* target = nullptr;
};

/// `dest` is to be set against `target`.
struct RivalryChoice {
    DataHero* hero = nullptr;
    DataGroup* dest = nullptr;
    DataGroup* target = nullptr;
};

struct RevoltChoice {
    DataHero* hero = nullptr;
    DataCity* city = nullptr;
};

struct RumourChoice {
    DataHero* hero = nullptr;
    DataBuilding* building = nullptr;
};

/// A legion as it is to be. Without cities it is dismissed.
struct LegionChoice {
    std::vector<DataCity*> citys;
    CONST::SB_FANGZHEN fangzheng1{};
    int targetid1 = 0;
};

/// Every office of the force, with its holder or null.
using OfficesChoice = Table<CONST::GUANZHI, DataHero*>;

struct MarriageChoice {
    DataHero* husband = nullptr;
    DataHero* wife = nullptr;
};
