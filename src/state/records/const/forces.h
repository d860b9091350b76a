// Enumerations of forces, legions, diplomacy and technology.
#pragma once

#include "state/records/const/enum_names.h"

namespace CONST {

/// Force ranks, highest first.
enum class JUEWEI {
    NONE = 0,
    HUANGDI = 1,
    WANG = 2,
    GONG = 3,
    DASIMA = 4,
    DAJIANGJUN = 5,
    WUGUAN = 6,
    YULIN = 7,
    ZHOUMU = 8,
    ZHOUCISHI = 9
};

/// Force strategy: unify the realm, a region, a province, keep the present state.
enum class ZHANLUE { ZHONGHUATONGYI = 1, DIFANGTONGYI = 2, ZHOUTONGYI = 3, WEICHIXIANGZHUANG = 4 };

/// Legion standing orders.
enum class SB_FANGZHEN {
    ZHUANSHOUFANGWEI = 0,
    SHILIGONGLUE = 1,
    DIFANGGONGLUE = 2,
    ZHOUGONGLUE = 3,
    BAOHUHUANGDI = 4,
    CHONGSHIJUNBEI = 5,
    CHONGSHINEIZHENG = 6,
    ZHONGHUATONGYI = 7
};

/// Coalition policy.
enum class ALLYGROUP_FANGZHEN { ZHUANSHOUFANGWEI = 0, SHILIGONGLUE = 1, BAOHUHUANGDI = 2 };

/// Operation mode of a force.
enum class GROUP_OPTYPE { DEF = 0, AUTO = 1, MANUAL = 2 };

/// State of a relation.
enum class RELATIONSTATE { NORMAL = 0, ALLIED = 1, STOPWAR = 2 };

/// Level of a relation value, closest first.
enum class RELATIONLEVEL { QINMI = 0, YOUSHAN = 1, ZHONGLI = 2, BUHE = 3, XIANE = 4 };

/// Relation of two forces as the rules see it.
enum class GROUPRELATION { SAME_SIDE = 0, ENEMY = 1, ALLIED = 2, STOPWAR = 3 };

/// Technology branch.
enum class TECHTYPE {
    QIANG = 1,
    JI = 2,
    NU = 3,
    QI = 4,
    LIANBING = 5,
    FAMING = 6,
    FANGWEI = 7,
    HUOGONG = 8,
    NEIZHENG = 9
};

/// Technologies (TechInfo ids).
enum class TECHID {
    INVALID = 0,
    QIANG_L1 = 1,
    QIANG_L2 = 2,
    QIANG_L3 = 3,
    QIANG_L4 = 4,
    JI_L1 = 5,
    JI_L2 = 6,
    JI_L3 = 7,
    JI_L4 = 8,
    NU_L1 = 9,
    NU_L2 = 10,
    NU_L3 = 11,
    NU_L4 = 12,
    JUNMA_L1 = 13,
    JUNMA_L2 = 14,
    JUNMA_L3 = 15,
    JUNMA_L4 = 16,
    SHULIANBING = 17,
    NANSUOXINGJUN = 18,
    JUNZHIGAIGE = 19,
    YUNTI = 20,
    QIANGHUACHEZHOU = 21,
    SHIZHAOJIANZHU = 22,
    KAIFATOUSHI = 23,
    PILI = 24,
    PEIXUNGONGBING = 25,
    QIANGHUASHESHI = 26,
    QIANGHUACHENGQIANG = 27,
    QIANGHUAFANGWEI = 28,
    KAIFAMUSHOU = 29,
    SHENHUOJI = 30,
    LIANCHENGHUOYAO = 31,
    LIANCHENGZHAYAO = 32,
    MUNIULIUMA = 33,
    KUOZHANGANGGUAN = 34,
    ZHENBEIZHENGLING = 35,
    ZHANGWORENXIN = 36
};

/// Actions the AI plans for a building.
enum class AI_ACTION {
    NZ_DEV = 1,
    NZ_ZHENGBING = 2,
    NZ_XUNCHA = 3,
    NZ_XUNLIAN = 4,
    NZ_SHENGCHANBINGZHUANG = 5,
    RS_DENGYONG = 6,
    RS_BAOJIANG = 7,
    WAR_ATTACK = 8,
    WAR_DEFEND = 9,
    WAR_JUNSHISHESHI = 10,
    WAR_YUNSHU = 11
};

}  // namespace CONST

/// How near the front a building lies; indexes the AI's five-entry settings.
enum class AI_BUILDING_STATE { COMMON = 0, FIRST_LINE = 1, SECOND_LINE = 2, THIRD_LINE = 3, DEFEND = 4 };
EnumNames<AI_BUILDING_STATE> enumNames(AI_BUILDING_STATE);
