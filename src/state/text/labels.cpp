#include "state/text/labels.h"

#include "base/log.h"
#include "base/translate.h"
#include "state/text/word_list.h"

using namespace CONST;

namespace ui_helper {
namespace {

constexpr int kDaysPerXun = 10;

std::string translated(auto value, int first, std::initializer_list<const char*> keys,
                       std::string otherwise) {
    const std::string key = wordFor(value, first, keys, "");
    return key.empty() ? otherwise : Translate::Str(key);
}

std::string numberOf(auto value) { return std::to_string(toInt(value)); }

}  // namespace

std::string heroXingge2str(HEROXINGGE xingge) {
    return translated(xingge, 1, {"SZ.TEMPER_BOLD", "SZ.TEMPER_CALM", "SZ.TEMPER_TIMID", "SZ.TEMPER_RASH"},
                      "err");
}

std::string heroYili2str(HEROYILI yili) {
    return translated(yili, 1,
                      {"LABEL.YILI_FICKLE", "LABEL.YILI_FAITHLESS", "LABEL.YILI_ORDINARY",
                       "LABEL.YILI_STEADFAST", "LABEL.YILI_UNSWERVING"},
                      "err");
}

std::string heroYiliDetail(HEROYILI yili) {
    return wordFor(yili, 1, {"比较容易背叛，", "毫无无情义可言，极其容易做出忘恩负义之事。"},
                   heroYili2str(yili));
}

std::string heroYexin2str(int yexin) { return wordFor(yexin, 1, {"无", "较低", "中", "较高", "高"}); }

std::string han2str(int han) { return wordFor(han, 0, {"忽视", "一般", "重视"}); }

std::string herotalk2str(HEROTALK talk) {
    return translated(talk, 1, {"SZ.TOPIC_REASON", "SZ.TOPIC_PRECEDENT", "SZ.TOPIC_TIMES"}, "错误");
}

std::string heroHurtLevel2Str(HEROHURTLEVEL level) {
    if (level == HEROHURTLEVEL::NONE) return "健康";
    return strFormat(FormatHurt, wordFor(level, 1, {"轻伤", "重伤"}, "濒危"));
}

std::string hero5w2str(HERO5W attribute) {
    return translated(attribute, 0, {"COMMON.TONG", "COMMON.WU", "COMMON.ZHI", "COMMON.ZHENG", "COMMON.MEI"},
                      numberOf(attribute));
}

std::string taskType2Name(TASKTYPE type) {
    return wordFor(
        type, 1,
        {"开发", "登用", "移动", "研究", "生产", "亲善", "停战", "同盟", "二虎", "驱虎", "流言", "援军"});
}

std::string itemState2str(ITEMSTATE state) {
    return translated(state, 0, {"ITEM.HIDDEN", "ITEM.APPEAR"}, numberOf(state));
}

std::string weaponType2str(WEAPONTYPE type) {
    return translated(type, 0,
                      {"LABEL.WEAPON_QIANG", "LABEL.WEAPON_JI", "LABEL.WEAPON_NU", "LABEL.WEAPON_QI",
                       "LABEL.WEAPON_BINGQI", "LABEL.WEAPON_SHUIJUN", "LABEL.WEAPON_JIAN"},
                      "err");
}

std::string weaponCap2Str(WEAPONCAP cap) {
    if (cap == WEAPONCAP::S) return strFormat(FormatEnhance, "S");
    if (cap == WEAPONCAP::A) return strFormat(FormatHighlight, "A");
    return wordFor(cap, 1, {"C", "B"}, "--");
}

std::string getArmyStateStr(ARMYSTATE state) { return wordFor(state, 0, {"普通", "混乱", "伪报"}); }

std::string getArmyDelegate2Str(ARMYDELEGATE order) {
    return wordFor(order, 0, {"手动", "修补", "移动", "攻击部队", "攻击设施", "攻击区域", "防守区域"});
}

std::string getArmyActStr(bool acted) { return acted ? "完" : "未"; }

std::string sb2str(int sbid) {
    return wordFor(sbid, 1, {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"}, "[" + std::to_string(sbid) + "]");
}

std::string fangzhen2str(SB_FANGZHEN policy) {
    return wordFor(
        policy, 0,
        {"专守防卫", "势力攻略", "地方攻略", "州攻略", "保护皇帝", "充实军备", "充实内政", "中华统一"});
}

std::string fangzhenDetail(SB_FANGZHEN policy) {
    return wordFor(policy, 0,
                   {
                       "以维持现已取得的地盘为目标，进行防御。",
                       "以指定的势力为目标，进行攻击。",
                       "以占领地方为目标，进行攻击。",
                       "以占领州为目标，进行攻击。",
                       "以保护皇帝为目标，进行防御。",
                       "以发展军事力量补给其他城市为目标。",
                       "以发展经济实力补给其他城市为目标。",
                       "以统一中华为目标。",
                   });
}

std::string zhanlue2str(ZHANLUE strategy) {
    return translated(
        strategy, 1,
        {"LABEL.ZHANLUE_REALM", "LABEL.ZHANLUE_REGION", "LABEL.ZHANLUE_PROVINCE", "LABEL.ZHANLUE_HOLD"},
        "err");
}

std::string zhanlueDetail(ZHANLUE strategy) {
    return wordFor(
        strategy, 1,
        {"以统一全图为目标。", "以统一“地方”为目标。", "以统一“州”为目标。", "以守卫现有领地为目标。"});
}

std::string allyGroupFangzhen2str(ALLYGROUP_FANGZHEN policy) {
    return wordFor(policy, 0, {"專守防衛", "勢力攻略", "地方攻略"});
}

std::string relationState2str(GROUPRELATION relation) {
    return translated(relation, toInt(GROUPRELATION::ALLIED), {"COMMON.RL_ALLIED", "COMMON.RL_STOPWAR"}, "");
}

std::string techtype2str(TECHTYPE type) {
    return translated(
        type, 1,
        {"TECH.TYPE_QIANG", "TECH.TYPE_JI", "TECH.TYPE_NU", "TECH.TYPE_QI", "TECH.TYPE_LIANBING",
         "TECH.TYPE_FAMING", "TECH.TYPE_FANGWEI", "TECH.TYPE_HUOGONG", "TECH.TYPE_NEIZHENG"},
        "");
}

std::string cityZaihai2Str(ZAIHAI zaihai) {
    return wordFor(zaihai, toInt(ZAIHAI::FENGSHOU), {"丰收", "蝗灾", "瘟疫", "飓风"}, "");
}

std::string xun2str(int xun) {
    return translated(xun, 0, {"COMMON.XUN1", "COMMON.XUN2", "COMMON.XUN3"}, "err");
}

std::string month2str(int month) { return Translate::StrFormat("COMMON.YUE_0", month); }

std::string day2str(int day) { return Translate::StrFormat("COMMON.RI_0", day); }

std::string xun2day(int xuns) { return day2str(xuns * kDaysPerXun); }

std::string gamedate2str(int year, int month, int xun) {
    const bool valid = xun >= 0 && xun <= 2;
    if (!valid) Log::error("err xun{0}", xun);
    const int day = valid && xun > 0 ? xun * kDaysPerXun : 1;
    return Translate::StrFormat("COMMON.DATE", year, month, day, xun2str(xun));
}

std::string diff2str(STORYDIFF diff) {
    return translated(diff, 1, {"COMMON.DIFF1", "COMMON.DIFF2", "COMMON.DIFF3", "COMMON.DIFF4"},
                      numberOf(diff));
}

std::string history2str(int his) {
    return Translate::Str((his & 1) != 0 ? "COMMON.HIS_TRUE" : "COMMON.HIS_FALSE");
}

std::string bool2x(bool marked) { return marked ? "★" : ""; }

std::string updown2arrow(bool up) { return up ? "<color=#00ff00>↑</color>" : "<color=#ff0000>↓</color>"; }

}  // namespace ui_helper
