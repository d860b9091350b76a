// The rule database. A scenario's overrides have the same form, with most tables left empty.
#pragma once

#include <string>

#include "base/table.h"
#include "state/records/ai_cfg.h"
#include "state/records/fwd.h"
#include "state/records/place_info.h"
#include "state/records/res_pack.h"
#include "state/records/rule_info.h"

struct TerrainAtlasInfo {
    int id = 0;        // a CONST::SEASON
    std::string data;  // the picture, as a data URI

    void fields(JsonFields& field);
};

/// Records point into these tables, so none of them changes once a game is linked.
struct DataFix {
    Table<CONST::WEAPON, WeaponInfo> bingqi;
    Table<int, DifangInfo> difang;
    Table<int, SheshiInfo> sheshi;
    Table<CONST::GUANZHI, GuanzhiInfo> guanzhi;
    Table<CONST::SKILLID, SkillInfo> skill;
    Table<CONST::TERRAIN, DixingInfo> dixing;
    Table<CONST::TECHID, TechInfo> tech;
    Table<int, ZhanfaInfo> zhanfa;
    Table<int, ZhouInfo> zhou;
    Table<CONST::JUEWEI, JueweiInfo> juewei;
    Table<CONST::ARMYFORMAT, FormatInfo> format;
    Table<int, ItemInfo> items;
    Table<CONST::SZ_CARD_ID, SzCardInfo> szcard;
    AICfg aicfg;
    Table<BGM, BgmInfo> bgm;
    Table<int, TerrainAtlasInfo> terrainatlas;

    void fields(JsonFields& field);
};

struct FixHeroLegends {
    std::string zh;

    void fields(JsonFields& field);
};

/// The built-in biographies, by hero id.
struct FixLegends {
    Table<int, FixHeroLegends> legends;

    void fields(JsonFields& field);
};
