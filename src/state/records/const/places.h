// Enumerations of the map, its cities and its facilities.
#pragma once

#include "state/records/const/enum_names.h"

namespace CONST {

/// Facing on the hexagonal map.
enum class MAP_DIR { UP = 1, LEFT_UP = 2, LEFT_DOWN = 3, DOWN = 4, RIGHT_DOWN = 5, RIGHT_UP = 6 };

/// Terrain of a cell (DixingInfo ids); HE (river) and HAI (sea) are water.
enum class TERRAIN {
    CAODI = 0,
    TUDI = 1,
    SHADI = 2,
    SHIDI = 3,
    DUQUAN = 4,
    SEN = 5,
    CHUAN = 6,
    HE = 7,
    HAI = 8,
    HUANGDI = 9,
    ZHUJING = 10,
    ZHANDAO = 11,
    DUSUO = 12,
    QIANTAN = 13,
    AN = 14,
    YA = 15,
    DUSHI = 16,
    GANG = 17,
    GUANSUO = 18,
    XIAOJING = 19,
    INVALID = 255
};

/// Facility kinds. Plain integers, since scenarios add kinds of their own.
namespace SHESHITYPE {
constexpr int INVALID = 0;
constexpr int CITY = 1;
constexpr int STATION = 2;
constexpr int HARBOR = 3;
constexpr int ZHEN = 4;
constexpr int ZHAI = 5;
constexpr int CHENGZHAI = 6;
constexpr int JIANLOU = 7;
constexpr int LIANNULOU = 8;
constexpr int TULEI = 9;
constexpr int SHIQIANG = 10;
constexpr int TOUSHITAI = 11;
constexpr int TAIGUTAI = 12;
constexpr int JUNYUETAI = 13;
constexpr int SHIBINGBAZHEN = 14;
constexpr int GENJUDI1 = 15;
constexpr int GENJUDI_ZEI = 16;
constexpr int SHICHANGL1 = 32;
constexpr int NONGCHANGL1 = 33;
constexpr int BINGSHEL1 = 34;
constexpr int DUANYECHANGL1 = 35;
constexpr int JIUSHEL1 = 36;
constexpr int GONGFANG = 37;
constexpr int ZAOCHUANCHANG = 38;
constexpr int ZAOBICHANG = 39;
constexpr int GUCANG = 40;
constexpr int FUJIETAI = 41;
constexpr int JUNSHIFU = 42;
constexpr int RENCAIFU = 43;
constexpr int WAIJIAOFU = 44;
constexpr int JILUEFU = 45;
constexpr int LIANBINGSUO = 46;
constexpr int DASHICHANG = 47;
constexpr int YUSHI = 48;
constexpr int HEISHI = 49;
constexpr int JUNTUNNONG = 50;
constexpr int SHICHANGL2 = 51;
constexpr int SHICHANGL3 = 52;
constexpr int NONGCHANGL2 = 53;
constexpr int NONGCHANGL3 = 54;
constexpr int BINGSHEL2 = 55;
constexpr int BINGSHEL3 = 56;
}  // namespace SHESHITYPE

/// Every facility kind that has a name, those that no rule uses included.
enum class SHESHITYPE_EENUM {
    INVALID = 0,
    CITY = 1,
    STATION = 2,
    HARBOR = 3,
    ZHEN = 4,
    ZHAI = 5,
    CHENGZHAI = 6,
    JIANLOU = 7,
    LIANNULOU = 8,
    TULEI = 9,
    SHIQIANG = 10,
    TOUSHITAI = 11,
    TAIGUTAI = 12,
    JUNYUETAI = 13,
    SHIBINGBAZHEN = 14,
    GENJUDI1 = 15,
    GENJUDI_ZEI = 16,
    HUOZHONG = 17,
    HUOYANZHONG = 18,
    HUOQIU = 19,
    HUOYANQIU = 20,
    HUOCHUAN = 21,
    YEHUOQIU = 22,
    YEHUOZHONG = 23,
    LUOSHI = 24,
    DIFANG = 25,
    QIANTAN = 26,
    SHANYUE = 27,
    CHANGCHENG = 28,
    YIJI = 29,
    MIAO = 30,
    TONGQUETAI = 31,
    SHICHANGL1 = 32,
    NONGCHANGL1 = 33,
    BINGSHEL1 = 34,
    DUANYECHANGL1 = 35,
    JIUSHEL1 = 36,
    GONGFANG = 37,
    ZAOCHUANCHANG = 38,
    ZAOBICHANG = 39,
    GUCANG = 40,
    FUJIETAI = 41,
    JUNSHIFU = 42,
    RENCAIFU = 43,
    WAIJIAOFU = 44,
    JILUEFU = 45,
    LIANBINGSUO = 46,
    DASHICHANG = 47,
    YUSHI = 48,
    HEISHI = 49,
    JUNTUNNONG = 50,
    SHICHANGL2 = 51,
    SHICHANGL3 = 52,
    NONGCHANGL2 = 53,
    NONGCHANGL3 = 54,
    BINGSHEL2 = 55,
    BINGSHEL3 = 56
};

/// Facility class.
enum class SHESHICLASS { FIXED = 1, JUNSHISHESHI = 2, ZHANGAIWU = 3, MIN = 4, DEV = 5 };

/// A city's traits, as bits: weapon specialities, big city, market.
enum class CITYSPEC {
    QIANG = 1,
    JI = 2,
    NU = 4,
    JUNMA = 8,
    BINGQI = 16,
    SHUIJUN = 32,
    DADUSHI = 64,
    YUSHI = 128
};

/// Disaster or harvest of a city.
enum class ZAIHAI { NONE = 0, HOLD = 1, FENGSHOU = 2, HUANGZAI = 3, WENYI = 4, JUFENG = 5 };

/// Season.
enum class SEASON { SPRING = 0, SUMMER = 1, AUTUMN = 2, WINTER = 3 };

/// Sight sharing level.
enum class SHARE_VIEW_LEVEL { FIX_SHESHI = 1, ARMY_SHESHI = 2 };

/// Kind of a mystery reward.
enum class MYSTERY_TYPE {
    INVALID = 0,
    RECOVERY_SOLDIER = 1,
    RECOVERY_QILI = 2,
    RECOVERY_TILI = 3,
    RECOVERY_FOOD = 4,
    RECOVERY_GOLD = 5,
    ADD_EXP = 6,
    ADD_WP_EXP = 7
};

}  // namespace CONST

/// Which facilities to count.
enum class QUERY_SHESHI_COMPLETE { BUILDING = 0, COMPLETED = 1, ALL = 2 };

/// An idle or a busy domestic facility.
enum class QUERY_NEIZHENG_SHESHI_STATE { FREE = 0, WORK = 1 };
