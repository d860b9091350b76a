/*
 * Builds display text from whole records, following their ids through the lookups to the names
 * they stand for. The target functions share one pattern: the order, task or policy type decides
 * which table an id belongs to, and `nameOf` turns the record found, or its absence, into text.
 * The other functions map a field to a translation key through `wordFor`, whose lists must stay in
 * the order of the values they describe. Nothing is cached, so a text is only as current as the
 * call that made it.
 */
#include "state/text/descriptions.h"

#include "base/translate.h"
#include "state/records/army.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "state/text/word_list.h"

using namespace CONST;
using namespace Datacenter;

namespace ui_helper {
namespace {

// Accepts null so that a lookup can be passed straight in. Callers that want something other than
// "?" for a lost record pass their own text.
template <class T>
std::string nameOf(const T* record, const char* vanished = "?") {
    return record ? record->Name() : vanished;
}

}  // namespace

std::string heroSex2str(const DataHero& hero) {
    return Translate::Str(hero.Male() ? "LABEL.MALE" : "LABEL.FEMALE");
}

// Position outranks state: a ruler or commander is shown by title whatever `state` holds, so these
// tests must stay ahead of the list.
std::string heroState2str(const DataHero& hero) {
    if (hero.isMaster()) return Translate::Str("LABEL.HERO_RULER");
    if (hero.isLeader()) return Translate::Str("LABEL.HERO_COMMANDER");
    // The list starts at YIBAN's value and follows the enumeration from there. The empty fallback
    // marks a state without a word, which is then shown as its number.
    const std::string key = wordFor(hero.state, toInt(HEROSTATE::YIBAN),
                                    {"LABEL.HERO_SERVING", "LABEL.HERO_FREE", "LABEL.HERO_UNBORN",
                                     "LABEL.HERO_UNFOUND", "LABEL.HERO_DEAD", "LABEL.HERO_CAPTIVE"},
                                    "");
    return key.empty() ? std::to_string(toInt(hero.state)) : Translate::Str(key);
}

// The last name gets a comma too: A and B give "A,B,", and an empty list gives an empty text.
std::string herolist2str(const HeroList& heroes) {
    std::string text;
    for (const DataHero* hero : heroes) text += hero->Name() + ",";
    return text;
}

// `att` counts from 1, so 2 with an `add` of 5 gives the word for COMMON.WU followed by "+5".
// Outside 1 to 5 the bonus is left out as well.
std::string guanzhiAttr2str(const GuanzhiInfo& office) {
    const std::string attribute =
        wordFor(office.att, 1, {"COMMON.TONG", "COMMON.WU", "COMMON.ZHI", "COMMON.ZHENG", "COMMON.MEI"}, "");
    return attribute.empty() ? "" : Translate::Str(attribute) + "+" + std::to_string(office.add);
}

std::string szcardName(const SzCardInfo& card) {
    // Chinese reads down the card; other languages take the card's name as it stands
    const std::string& language = Translate::Language();
    if (language != LANG::ZHS && language != LANG::ZHT) return card.Name();
    // Card ids count from 1, so id 10 takes the tenth entry, "愤\n怒". The entries are final text
    // and do not go through Translate.
    return wordFor(card.id, 1,
                   {"道\n理\n(小)", "道\n理\n(中)", "道\n理\n(大)", "故\n事\n(小)", "故\n事\n(中)",
                    "故\n事\n(大)", "时\n节\n(小)", "时\n节\n(中)", "时\n节\n(大)", "愤\n怒", "冷\n静",
                    "逆\n上", "大\n喝", "诡\n辩", "无\n视", "err", "必杀"});
}

std::string getZhanfaStr(ZHANFAID tactic) { return nameOf(getZhanfaInfo(tactic)); }

// Levels 0 to 3 take the listed keys and any other level takes COMMON.RL_XIANE. The fallback must
// be a key too, because the result is translated in either case.
std::string relation2str(const DataRelation& relation) {
    return Translate::Str(wordFor(
        DataHelper::relation2level(relation.relation), 0,
        {"COMMON.RL_QINMI", "COMMON.RL_YOUSHAN", "COMMON.RL_ZHONGLI", "COMMON.RL_BUHE"}, "COMMON.RL_XIANE"));
}

std::string citySpec2Str(const DataCity& city) {
    // The order here is the priority: a city with both NU and JUNMA is described by its crossbows.
    static constexpr std::pair<CITYSPEC, const char*> kSpecialities[] = {
        {CITYSPEC::QIANG, "LABEL.SPEC_SPEARS"},       {CITYSPEC::JI, "LABEL.SPEC_HALBERDS"},
        {CITYSPEC::NU, "LABEL.SPEC_CROSSBOWS"},       {CITYSPEC::JUNMA, "LABEL.SPEC_HORSES"},
        {CITYSPEC::BINGQI, "LABEL.SPEC_SIEGE"},       {CITYSPEC::SHUIJUN, "LABEL.SPEC_NAVY"},
        {CITYSPEC::DADUSHI, "LABEL.SPEC_METROPOLIS"},
    };
    for (const auto& [speciality, word] : kSpecialities) {
        if (city.hasSpecAttr(speciality)) return Translate::Str(word);
    }
    return "";
}

std::string getArmyTargetId2Str(const DataArmy& army) {
    using enum ARMYDELEGATE;
    // There is no default label, so a compiler can warn when an order type is added without a
    // case. A value that matches no case falls through to "err".
    switch (army.delegateType) {
        case MANUAL: return "";
        case MOVE: return army.dxy.ToString();
        case ATTACK_ARMY: return nameOf(getArmy(army.targetid), "");
        // For these four orders `targetid` is a facility id, even where the order concerns an
        // area.
        case BUILD:
        case ATTACK_SHESHI:
        case ATTACK_AREA:
        case DEFEND_AREA: return nameOf(getSheshi(army.targetid), "");
    }
    return "err";
}

// `targetid` has no meaning without `type`: the same number may be a hero, a force, a technology
// or a facility. A new task type needs its own case here, or its target reads "err".
std::string taskTarget2Name(const DataTask& task) {
    using enum TASKTYPE;
    const int id = task.targetid;
    switch (task.type) {
        // Shows the name from the facility's rule record, not the facility's own. The facility may
        // be gone, so it is tested before `sheshiinfo` is read, and null becomes "?".
        case DEV: return nameOf(getSheshi(id) ? getSheshi(id)->sheshiinfo : nullptr);
        case DENGYONG: return nameOf(getHero(id));
        case MOVE:
        case JL_LIUYAN: return nameOf(getSheshiBuilding(id));
        case RESEARCH_TECH: return nameOf(getTechInfo(static_cast<TECHID>(id)));
        case SHENGCHANBINGZHUANG: return nameOf(getWeaponInfo(static_cast<WEAPON>(id)));
        case WJ_QINSHAN:
        case WJ_TINGZHAN:
        case WJ_TONGMENG:
        case JL_ERHU: return nameOf(getGroup(id));
        case JL_QUHU: return nameOf(getCity(id));
        // Here `targetid` is not itself a facility id; getSheshiIdFromCurId has to extract that
        // first.
        case WJ_YUANJUN: return nameOf(getSheshi(getSheshiIdFromCurId(id)));
    }
    return "err";
}

std::string sbFangzhenTarget2str(SB_FANGZHEN policy, int targetid) {
    using enum SB_FANGZHEN;
    switch (policy) {
        case SHILIGONGLUE: return nameOf(getGroup(targetid));
        case DIFANGGONGLUE: return nameOf(getDifangInfo(targetid));
        case ZHOUGONGLUE: return nameOf(getZhouInfo(targetid));
        case CHONGSHIJUNBEI:
        case CHONGSHINEIZHENG: return nameOf(getCity(targetid));
        // The remaining policies show no target, so `targetid` is ignored for them.
        default: return "";
    }
}

// Two policies show "-" in place of a target, and any others beyond SHILIGONGLUE show nothing.
std::string allyGroupFangzhenTarget2str(ALLYGROUP_FANGZHEN policy, int targetid) {
    if (policy == ALLYGROUP_FANGZHEN::SHILIGONGLUE) return nameOf(getGroup(targetid));
    return policy == ALLYGROUP_FANGZHEN::ZHUANSHOUFANGWEI || policy == ALLYGROUP_FANGZHEN::BAOHUHUANGDI ? "-"
                                                                                                        : "";
}

}  // namespace ui_helper
