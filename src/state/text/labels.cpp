/*
 * Turns enumeration values, flags and dates into display text. Most functions give `translated` a
 * value, the number that the first key stands for and the keys in value order; it picks a key by
 * position and looks up the word in the current language. The order of a key list is therefore
 * part of its meaning, and a value inserted into an enumeration needs a key at the same place.
 * Starting numbers differ between enumerations, so they cannot be copied from one function to the
 * next.
 */
#include "state/text/labels.h"

#include "base/log.h"
#include "base/translate.h"
#include "state/text/word_list.h"

using namespace CONST;

namespace ui_helper {
namespace {

// A month has three such parts, numbered 0 to 2.
constexpr int kDaysPerXun = 10;

// With `first` 1 and four keys, value 3 picks the third key, while 0 and 5 return `otherwise`.
// That text is returned as it stands, so a caller that wants it translated must do so beforehand.
// An empty key signals a miss and so must not appear in a list.
std::string translated(auto value, int first, std::initializer_list<const char*> keys,
                       std::string otherwise) {
    const std::string key = wordFor(value, first, keys, "");
    if (key.empty()) return otherwise;
    return Translate::Str(key);
}

std::string numberOf(auto value) { return std::to_string(toInt(value)); }

}  // namespace

std::string heroXingge2str(HEROXINGGE xingge) {
    return translated(xingge, 1, {"SZ.TEMPER_BOLD", "SZ.TEMPER_CALM", "SZ.TEMPER_TIMID", "SZ.TEMPER_RASH"},
                      "err");
}

std::string heroYili2str(HEROYILI yili) {
    return translated(yili, 1,
                      {"LABEL.YILI_FICKLE", "LABEL.YILI_FAITHLESS", "LABEL.YILI_COMMON", "LABEL.YILI_STAUNCH",
                       "LABEL.YILI_TRUE"},
                      "err");
}

// Only values 1 and 2 have a longer text. Values 3 to 5 fall back to the short word, and anything
// else to that function's "err".
std::string heroYiliDetail(HEROYILI yili) {
    return translated(yili, 1, {"LABEL.YILI_FICKLE_DETAIL", "LABEL.YILI_FAITHLESS_DETAIL"},
                      heroYili2str(yili));
}

// Valid from 1 to 5, so an unset 0 reads "err".
std::string heroYexin2str(int yexin) {
    return translated(yexin, 1,
                      {"LABEL.AMBITION_NONE", "LABEL.AMBITION_LOW", "LABEL.AMBITION_MIDDLE",
                       "LABEL.AMBITION_HIGH", "LABEL.AMBITION_GREAT"},
                      "err");
}

// Counts from 0, unlike heroYexin2str: 0, 1 and 2 are all valid.
std::string han2str(int han) {
    return translated(han, 0, {"LABEL.HAN_IGNORES", "LABEL.HAN_COMMON", "LABEL.HAN_HONOURS"}, "err");
}

std::string herotalk2str(HEROTALK talk) {
    return translated(talk, 1, {"SZ.TOPIC_REASON", "SZ.TOPIC_PRECEDENT", "SZ.TOPIC_TIMES"},
                      Translate::Str("SZ.TOPIC_UNKNOWN"));
}

std::string heroHurtLevel2Str(HEROHURTLEVEL level) {
    // NONE has to be handled before the list, because there any level other than 1 and 2 reads as
    // dying. It is also the one result without the hurt colour.
    if (level == HEROHURTLEVEL::NONE) return Translate::Str("LABEL.HEALTHY");
    return strFormat(FormatHurt, translated(level, 1, {"LABEL.HURT_LIGHT", "LABEL.HURT_GRAVE"},
                                            Translate::Str("LABEL.DYING")));
}

std::string hero5w2str(HERO5W attribute) {
    return translated(attribute, 0, {"COMMON.TONG", "COMMON.WU", "COMMON.ZHI", "COMMON.ZHENG", "COMMON.MEI"},
                      numberOf(attribute));
}

// Twelve types from 1, so 4 is research. A new type needs a key here and a case in
// taskTarget2Name.
std::string taskType2Name(TASKTYPE type) {
    return translated(
        type, 1,
        {"LABEL.TASK_DEVELOP", "LABEL.TASK_EMPLOY", "LABEL.TASK_MOVE", "LABEL.TASK_RESEARCH",
         "LABEL.TASK_PRODUCE", "LABEL.TASK_GOODWILL", "LABEL.TASK_CEASEFIRE", "LABEL.TASK_ALLIANCE",
         "LABEL.TASK_TWO_TIGERS", "LABEL.TASK_TIGER_WOLF", "LABEL.TASK_RUMOUR", "LABEL.TASK_AID"},
        "err");
}

std::string itemState2str(ITEMSTATE state) {
    return translated(state, 0, {"ITEM.HIDDEN", "ITEM.APPEAR"}, numberOf(state));
}

std::string weaponType2str(WEAPONTYPE type) {
    return translated(type, 0,
                      {"LABEL.WEAPONTYPE_SPEAR", "LABEL.WEAPONTYPE_HALBERD", "LABEL.WEAPONTYPE_CROSSBOW",
                       "LABEL.WEAPONTYPE_CAVALRY", "LABEL.WEAPONTYPE_SIEGE", "LABEL.WEAPONTYPE_NAVY",
                       "LABEL.WEAPONTYPE_SWORD"},
                      "err");
}

// S and A return early with their colours, which leaves only 1 and 2 for the list. The letters are
// the same in every language and are not translated.
std::string weaponCap2Str(WEAPONCAP cap) {
    if (cap == WEAPONCAP::S) return strFormat(FormatEnhance, "S");
    if (cap == WEAPONCAP::A) return strFormat(FormatHighlight, "A");
    return wordFor(cap, 1, {"C", "B"}, "--");
}

std::string getArmyStateStr(ARMYSTATE state) {
    return translated(state, 0, {"LABEL.ARMY_NORMAL", "LABEL.ARMY_CONFUSED", "LABEL.ARMY_DECEIVED"}, "err");
}

std::string getArmyDelegate2Str(ARMYDELEGATE order) {
    return translated(
        order, 0,
        {"LABEL.DELEGATE_MANUAL", "LABEL.DELEGATE_BUILD", "LABEL.DELEGATE_MOVE", "LABEL.DELEGATE_ATTACK_ARMY",
         "LABEL.DELEGATE_ATTACK_FACILITY", "LABEL.DELEGATE_ATTACK_AREA", "LABEL.DELEGATE_DEFEND_AREA"},
        "err");
}

std::string getArmyActStr(bool acted) { return Translate::Str(acted ? "LABEL.ACTED" : "LABEL.NOT_ACTED"); }

// 9 gives "⑨", while 10 gives "[10]" and 0 gives "[0]".
std::string sb2str(int sbid) {
    return wordFor(sbid, 1, {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"}, "[" + std::to_string(sbid) + "]");
}

std::string fangzhen2str(SB_FANGZHEN policy) {
    return translated(
        policy, 0,
        {"LABEL.POLICY_DEFEND", "LABEL.POLICY_FORCE", "LABEL.POLICY_REGION", "LABEL.POLICY_PROVINCE",
         "LABEL.POLICY_EMPEROR", "LABEL.POLICY_ARMS", "LABEL.POLICY_ECONOMY", "LABEL.POLICY_UNITE"},
        "err");
}

// Must keep the order of fangzhen2str, or a policy would be shown with another's explanation.
std::string fangzhenDetail(SB_FANGZHEN policy) {
    return translated(
        policy, 0,
        {"LABEL.POLICY_DEFEND_DETAIL", "LABEL.POLICY_FORCE_DETAIL", "LABEL.POLICY_REGION_DETAIL",
         "LABEL.POLICY_PROVINCE_DETAIL", "LABEL.POLICY_EMPEROR_DETAIL", "LABEL.POLICY_ARMS_DETAIL",
         "LABEL.POLICY_ECONOMY_DETAIL", "LABEL.POLICY_UNITE_DETAIL"},
        "err");
}

// Strategies count from 1 and policies from 0, so 1 is the realm here but a force in fangzhen2str.
std::string zhanlue2str(ZHANLUE strategy) {
    return translated(
        strategy, 1,
        {"LABEL.STRATEGY_REALM", "LABEL.STRATEGY_REGION", "LABEL.STRATEGY_PROVINCE", "LABEL.STRATEGY_HOLD"},
        "err");
}

std::string zhanlueDetail(ZHANLUE strategy) {
    return translated(strategy, 1,
                      {"LABEL.STRATEGY_REALM_DETAIL", "LABEL.STRATEGY_REGION_DETAIL",
                       "LABEL.STRATEGY_PROVINCE_DETAIL", "LABEL.STRATEGY_HOLD_DETAIL"},
                      "err");
}

std::string allyGroupFangzhen2str(ALLYGROUP_FANGZHEN policy) {
    return translated(policy, 0, {"LABEL.LEAGUE_DEFEND", "LABEL.LEAGUE_FORCE", "LABEL.LEAGUE_REGION"}, "err");
}

// The list starts at ALLIED, and the value after it is the ceasefire. Relations outside these two
// give an empty text.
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

// Starts at FENGSHOU, so the three values after it must be locusts, plague and typhoon in that
// order.
std::string cityZaihai2Str(ZAIHAI zaihai) {
    return translated(zaihai, toInt(ZAIHAI::FENGSHOU),
                      {"LABEL.HARVEST", "LABEL.LOCUSTS", "LABEL.PLAGUE", "LABEL.TYPHOON"}, "");
}

std::string xun2str(int xun) {
    return translated(xun, 0, {"COMMON.XUN1", "COMMON.XUN2", "COMMON.XUN3"}, "err");
}

std::string month2str(int month) { return Translate::StrFormat("COMMON.YUE_0", month); }

std::string day2str(int day) { return Translate::StrFormat("COMMON.RI_0", day); }

// Takes a length of time and not a position in the month, so it has no upper limit: 3 gives 30
// days.
std::string xun2day(int xuns) { return day2str(xuns * kDaysPerXun); }

// Parts 0, 1 and 2 become days 1, 10 and 20; the first is 1 because there is no day 0. A bad part
// such as 5 is logged but still gives a date, with day 1 and "err" for the part.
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

// Only the lowest bit counts: 3 gives the true text and 2 the false one.
std::string history2str(int his) {
    return Translate::Str((his & 1) != 0 ? "COMMON.HIS_TRUE" : "COMMON.HIS_FALSE");
}

std::string bool2x(bool marked) { return marked ? "★" : ""; }

// The colour tags are part of the text, so it needs a control that interprets them.
std::string updown2arrow(bool up) { return up ? "<color=#00ff00>↑</color>" : "<color=#ff0000>↓</color>"; }

}  // namespace ui_helper
