// What stores, heroes, armies and the program itself can hold.
#pragma once

namespace Cfg {

/// Player choices.
namespace Player {
constexpr int MAX_PLAYER = 4;  // most forces the player may take in one game
}  // namespace Player

/// Building stores.
namespace BUILDING {
constexpr int CITY_MAX_GOLD = 100000;             // gold a city holds at most
constexpr int CITY_MAX_FOOD = 500000;             // food a city holds at most
constexpr int CITY_MAX_WP = 16;                   // weapon store factor of a city
constexpr int CITY_MAX_SOLDIER = 100000;          // soldiers of a city at most
constexpr int CITY_BIGCITY_MAX_SOLDIER = 150000;  // soldiers of a big city (DADUSHI) at most
constexpr int HS_MAX_GOLD = 50000;                // gold of a gate or harbour at most
constexpr int HS_MAX_FOOD = 100000;               // food of a gate or harbour at most
constexpr int HS_MAX_WP = 8;                      // weapon store factor of a gate or harbour
constexpr int HS_MAX_SOLDIER = 50000;             // soldiers of a gate or harbour at most
constexpr int HS_EXT_GOLD = 30000;                // extra gold room with the technology KUOZHANGANGGUAN
constexpr int HS_EXT_FOOD = 50000;                // extra food room with that technology
constexpr int HS_EXT_SOLDIER = 30000;             // extra soldier room with that technology
constexpr int MAX_QILI = 100;                     // highest morale of a building
}  // namespace BUILDING

/// Cities.
namespace CITY {
constexpr int MAX_ZHIAN = 100;            // highest public order
constexpr int SUPER_HP_ADD = 2000;        // durability bonus of a building
constexpr float SPEC_WP_GOLD_MUL = 0.8f;  // cost factor of the city's speciality weapon
constexpr int SPEC_WP_XUN_MINUS = 2;      // turns saved producing a weapon in such a city
constexpr int SHIJIA_RANGE_UP = 7;        // upper bound parameter of the market price
constexpr int SHIJIA_RANGE_DOWN = 3;      // lower bound parameter of the market price
}  // namespace CITY

/// Heroes.
namespace HERO {
constexpr int LIFE = 75;                      // years a hero lives at least under the life option NORMAL
constexpr int MAX_EXP = 60000;                // highest merit
constexpr int MAX_ZHONG = 255;                // highest stored loyalty
constexpr int MAX_UI_ZHONG = 100;             // loyalty shown as full; rewards stop there
constexpr int DENGYONG_SUCC_DENY_XUNS = 3;    // turns a new recruit cannot be recruited again
constexpr int JUNSHI_MIN_ZHI = 70;            // intelligence an adviser needs at least
constexpr float HURT_LOW_5W_MULTI = 0.8f;     // attribute and recovery factor, lightly wounded
constexpr float HURT_HEAVY_5W_MULTI = 0.6f;   // attribute and recovery factor, heavily wounded
constexpr float HURT_DANGER_5W_MULTI = 0.4f;  // attribute and recovery factor, gravely wounded
constexpr int HURT_XUNS_TO_DEAD = 60;         // highest wound counter; reaching it can kill the hero
constexpr int MAX_5WEXP = 1000;               // highest attribute experience
constexpr int MAX_WPEXP = 250;                // highest weapon experience
constexpr int MAX_YIXIONGDI = 2;              // sworn-brother limit value
constexpr int DENGYONG_FAIL_DENY_XUNS = 3;    // unused: a refusal lasts six turns
}  // namespace HERO

/// Armies.
namespace ARMY {
constexpr int MAX_GOLD = 10000;           // gold an army carries at most
constexpr int MAX_FOOD = 50000;           // food an army carries at most
constexpr int DEFAULT_SOLDIER = 5000;     // soldiers preset in the sortie and transport dialogs
constexpr int DEFAULT_DAYS = 200;         // food preset in those dialogs, in days
constexpr float BATTLE_NEED_FOOD = 0.1f;  // food per soldier per turn of a battle army
constexpr float TRANS_NEED_FOOD = 0.05f;  // food per soldier per turn of a transport
constexpr int TRANS_MAX_SOLDIER = 15000;  // soldiers a transport carries at most
constexpr int TRANS_MAX_GOLD = 10000;     // gold a transport carries at most
constexpr int TRANS_MAX_FOOD = 50000;     // food a transport carries at most
constexpr int TRANS_MAX_WP = 15000;       // small weapons of one kind an army carries at most
constexpr int TRANS_MAX_BIGWP = 1;        // siege engines or ships of one kind carried at most
constexpr int QILI_HUOJI = 10;            // morale cost of the stratagem HUOJI (fire)
constexpr int QILI_MIEHUO = 10;           // morale cost of MIEHUO (put out fire)
constexpr int QILI_WEIBAO = 15;           // morale cost of WEIBAO (false report)
constexpr int QILI_RAOLUAN = 15;          // morale cost of RAOLUAN (disturb)
constexpr int QILI_ZHENJING = 10;         // morale cost of ZHENJING (calm)
constexpr int QILI_FUBING = 10;           // morale cost of FUBING (ambush)
constexpr int QILI_NEIHONG = 20;          // morale cost of NEIHONG (sow discord)
constexpr int QILI_YAOSHU = 50;           // morale cost of YAOSHU (sorcery)
constexpr int QILI_LUOLEI = 50;           // morale cost of LUOLEI
constexpr float CRITICAL_MUL = 1.15f;     // critical factor of armies
constexpr int TRANS_MUL_QIANG = 10;       // transport factor of spears
constexpr int TRANS_MUL_JI = 10;          // transport factor of halberds
constexpr int TRANS_MUL_NU = 10;          // transport factor of crossbows
constexpr int TRANS_MUL_JUNMA = 3;        // transport factor of horses
constexpr float TRANS_MUL_WP1 = 0.01f;    // transport factor of big weapons, first kind
constexpr float TRANS_MUL_WP2 = 0.01f;    // transport factor of big weapons, second kind
constexpr float TRANS_MUL_WP3 = 0.01f;    // transport factor of big weapons, third kind
}  // namespace ARMY

/// System limits.
namespace SYS {
constexpr int MAX_SYS_STORY_NUM = 9;       // built-in scenarios listed
constexpr int MAX_DOWNLOAD_STORY_NUM = 8;  // downloaded scenarios kept
constexpr int MAX_SAVE_NUM = 8;            // save slots
constexpr int MSGLIST_MAX_ITEMS = 100;     // entries kept in the message list
}  // namespace SYS

/// Generated scenarios.
namespace RANDOM_MODE_CFG {
constexpr int DEFAULT_RANDOM_GROUP = 18;  // forces preset
constexpr int MAX_RANDOM_GROUP = 35;      // forces at most
constexpr int DEFAULT_RANDOM_HEROS = 8;   // heroes per force preset
constexpr int MAX_RANDOM_HEROS = 20;      // heroes per force at most
}  // namespace RANDOM_MODE_CFG

}  // namespace Cfg
