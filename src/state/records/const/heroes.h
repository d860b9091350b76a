// Enumerations of heroes, their offices and their tasks.
#pragma once

#include "state/records/const/enum_names.h"

namespace CONST {

/// Master, serving, free, not yet appeared, undiscovered, dead, captive.
enum class HEROSTATE {
    MASTER = 1,
    YIBAN = 3,
    ZAIYE = 4,
    WEIDENGCHANG = 5,
    WEIFAXIAN = 6,
    DEAD = 7,
    FULU = 8
};

/// The five attributes: command, war, intelligence, government, charm.
enum class HERO5W { TONG = 0, WU = 1, ZHI = 2, ZHENG = 3, MEI = 4 };

/// Attributes with loyalty.
enum class HEROATTR { TONG = 0, WU = 1, ZHI = 2, ZHENG = 3, MEI = 4, ZHONG = 5 };

/// Attributes with loyalty, numbered from 1.
enum class DATA_ATTR { TONG = 1, WU = 2, ZHI = 3, ZHENG = 4, MEI = 5, ZHONG = 6 };

/// Wound level.
enum class HEROHURTLEVEL { NONE = 0, LOW = 1, HEAVY = 2, DANGER = 3 };

/// How history has the hero die.
enum class HERODEADREASON { NATURAL = 0, UNNATURAL = 1 };

/// Debate topic.
enum class HEROTALK { DAOLI = 1, GUSHI = 2, SHIJIE = 3 };

/// Employment preference.
enum class HEROQIYONG { MINGSHENG = 1, NENGLI = 2, RENYI = 3, SHIJI = 4, YILI = 5 };

/// Personality.
enum class HEROXINGGE { GANGDAN = 1, LENGJING = 2, XIAOXIN = 3, MANGZHUANG = 4 };

/// Fidelity, from easily betraying to never betraying.
enum class HEROYILI { RONGYIBEIPAN = 1, WUQINGYI = 2, PUTONG = 3, QINGLIJIANDING = 4, BUHUIBEIPAN = 5 };

/// Attachment to the home province.
enum class DIYUAN { MANBUJINGXIN = 1, SUIJIYINGBIAN = 2, ZHONGSHI = 3 };

/// Offices; every id but NONE comes from the rule database.
enum class GUANZHI { NONE = 81 };

/// Attribute an office raises.
enum class GUANZHI_ATTR { NONE = 0, TONG = 1, WU = 2, ZHI = 3, ZHENG = 4, MEI = 5 };

/// Hero task kinds.
enum class TASKTYPE {
    DEV = 1,
    DENGYONG = 2,
    MOVE = 3,
    RESEARCH_TECH = 4,
    SHENGCHANBINGZHUANG = 5,
    WJ_QINSHAN = 6,
    WJ_TINGZHAN = 7,
    WJ_TONGMENG = 8,
    JL_ERHU = 9,
    JL_QUHU = 10,
    JL_LIUYAN = 11,
    WJ_YUANJUN = 12
};

/// Item kind.
enum class ITEMTYPE {
    INVALID = 0,
    HORSE = 1,
    SWORD = 2,
    LONG = 3,
    HIDDEN = 4,
    ARCH = 5,
    BOOK = 6,
    YUXI = 7,
    TONGQUE = 8
};

/// Item state.
enum class ITEMSTATE { HIDDEN = 0, APPEAR = 1 };

/// What an item does: in duels (PK), in debates (SZ), to its holder, or each turn.
enum class ITEMATTR {
    NONE = 0,
    PK_ESCAPE_UP = 1,
    PK_ADD_MP = 2,
    PK_ADD_DAMAGE = 3,
    PK_MINUS_DAMAGE = 4,
    PK_PRE_ATTACK_1 = 6,
    PK_PRE_ATTACK_2 = 7,
    SZ_CARD_ADD = 20,
    SZ_ADD_MP = 21,
    SZ_ADD_DAMAGE = 22,
    SZ_MINUS_DAMAGE = 23,
    SZ_PRE_ATTACK_1 = 24,
    SZ_PRE_ATTACK_2 = 25,
    SZ_ALL_CARD = 26,
    SKILL_ADD = 30,
    HERO_ADD_TONG = 40,
    HERO_ADD_WU = 41,
    HERO_ADD_ZHI = 42,
    HERO_ADD_ZHENG = 43,
    HERO_ADD_MEI = 44,
    TURN_ADD_SP = 60,
    TURN_ADD_MP = 61
};

}  // namespace CONST

/// A captive's fate: released, held, recruited or killed.
enum class ZHANFU_RS { RELEASE = 0, FULU = 1, DENGYONG = 2, KILL = 3 };
EnumNames<ZHANFU_RS> enumNames(ZHANFU_RS);
