// Enumerations of armies, weapons and battle.
#pragma once

#include "state/records/const/enum_names.h"

namespace CONST {

/// Weapons and ships of armies and stores.
enum class WEAPON {
    ID_INVALID = 0,
    JIAN = 1,
    QIANG = 2,
    JI = 3,
    NU = 4,
    JUNMA = 5,
    CHONGCHE = 6,
    JINGLAN = 7,
    TOUSHI = 8,
    MUSHOU = 9,
    ZOUKE = 10,
    LOUCHUAN = 11,
    DOUJIAN = 12,
    ZORU = 13
};

/// Weapon classes; the first six index a hero's aptitudes.
enum class WEAPONTYPE {
    QIANG = 0,
    JI = 1,
    NU = 2,
    JUNMA = 3,
    BINGQI = 4,
    SHUIJUN = 5,
    JIAN = 6,
    ID_INVALID = 255
};

/// Aptitude.
enum class WEAPONCAP { C = 1, B = 2, A = 3, S = 4 };

/// Army type.
enum class ARMYTYPE { BATTLE = 0, TRANS = 1 };

/// Army state.
enum class ARMYSTATE { NORMAL = 0, CONFUSE = 1, LIE = 2 };

/// State shown on an army's label.
enum class ARMYHUDSTATE { UNACT = 0, ACTED = 1, ALLY = 2, DELE_UNACT = 3, DELE_ACTED = 4, STOPWAR = 5 };

/// Automatic order.
enum class ARMYDELEGATE {
    MANUAL = 0,
    BUILD = 1,
    MOVE = 2,
    ATTACK_ARMY = 3,
    ATTACK_SHESHI = 4,
    ATTACK_AREA = 5,
    DEFEND_AREA = 6
};

/// Army formation.
enum class ARMYFORMAT {
    F_DEFAULT = 0,
    F_HEYI = 1,
    F_FANGYUAN = 2,
    F_YANXING = 3,
    F_ZHUIXING = 4,
    F_YULIN = 5,
    F_ATTACK = 6,
    F_UNDERATTACK_1 = 7,
    F_MOVEING = 8,
    F_SHEZHI = 9
};

/// Tactics (ZhanfaInfo ids).
enum class ZHANFAID {
    ID_INVALID = 0,
    TUCI = 1,
    LUOXUANTUCI = 2,
    ERDUANTUCI = 3,
    XIONGSHOU = 4,
    HENGSHAO = 5,
    XUANFENG = 6,
    HUOSHI = 7,
    GUANCHUAN = 8,
    LUANSHE = 9,
    TUJI = 10,
    TUPO = 11,
    TUJIN = 12,
    L_HUOSHI = 13,
    L_POSUI = 14,
    L_FANGSHE = 15,
    L_TOUSHI = 16,
    S_HUOSHI = 17,
    S_MENGZHUANG = 18,
    S_TOUSHI = 19
};

/// Army commands.
enum class L2CMD {
    MOVE = 0,
    ATTACK_NORMAL = 1,
    ATTACK_ARCH = 2,
    ZHANFA = 3,
    DANTIAO = 4,
    TUIQUE = 5,
    SHEZHI = 6,
    XIUBU = 7,
    DAIMING = 8,
    HUOJI = 9,
    MIEHUO = 10,
    WEIBAO = 11,
    RAOLUAN = 12,
    NEIHONG = 13,
    ZHENJING = 14,
    FUBING = 15,
    YAOSHU = 16,
    LUOLEI = 17
};

/// Outcome of an army reduced to one soldier.
enum class PULISH_1SOLDIER { NOTHING = 0, CONFUSE = 1, CATCH = 2, ESCAPE = 3 };

/// Kind of a floating number on the map.
enum class FLYNUMBERTYPE {
    GOLD = 0,
    FOOD = 1,
    SOLDIER = 2,
    QILI = 3,
    NAIJIU = 4,
    ZHIAN = 5,
    QIANG = 6,
    JI = 7,
    NU = 8,
    JUNMA = 9,
    CHONGCHE = 10,
    JINGLAN = 11,
    LOUCHUAN = 12,
    HP = 13
};

/// Kind of a floating text.
enum class FLYTEXTTYPE { CRITICAL = 0 };

/// Debate cards (SzCardInfo ids).
enum class SZ_CARD_ID {
    INVALID = 0,
    DAOLI_1 = 1,
    DAOLI_2 = 2,
    DAOLI_3 = 3,
    GUSHI_1 = 4,
    GUSHI_2 = 5,
    GUSHI_3 = 6,
    SHIJIE_1 = 7,
    SHIJIE_2 = 8,
    SHIJIE_3 = 9,
    FENNU = 10,
    LENGJING = 11,
    NISHANG = 12,
    DAHE = 13,
    GUIBIAN = 14,
    WUSHI = 15,
    SHULV = 16,
    POW_KILL = 17
};

/// Debate card kind.
enum class SZ_CARD_TYPE { NORMAL = 1, SPEC = 2, SKILL = 3 };

}  // namespace CONST

/// Events that happen once to an army, as bits.
enum class ARMY_FLAG { BROTHER_QILI_UP = 1, WIFE_HP_UP = 2 };
