/*
 * Answers rule queries from the shared database behind `datafix`, giving the running scenario's
 * own tables precedence where it may supply them. A scenario carries two sets of overrides: `fix`
 * serves regions, provinces and items, `patch` serves offices and skills. They are combined with
 * the database in one of two ways, either table for table or record for record. The getters return
 * pointers into those tables, so a result lasts no longer than the table it came from. `datafix`
 * has to be set before the lookups run, since they use it untested.
 */
#include "state/store/rule_lookups.h"

#include "state/records/fix.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

namespace Datacenter {
namespace {

const DataFix noOverrides;

const DataFix& scenarioFix() { return curGame ? curGame->story->fix : noOverrides; }
const DataFix& rulePatch() { return curGame ? curGame->story->patch : noOverrides; }

// All or nothing: a single scenario record hides the whole database table. With 3 records in the
// override and 40 in the database, callers see 3. An empty override means "not supplied", so a
// scenario cannot blank a table this way.
template <class Key, class Info>
const Table<Key, Info>& wholeTable(const DataFix& overrides, Table<Key, Info> DataFix::* table) {
    return (overrides.*table).empty() ? (*datafix).*table : overrides.*table;
}

// Decides for each key. If the scenario has record 5 and the database 5 and 6, then 5 comes from
// the scenario, 6 from the database, and 7 is null.
template <class Key, class Info>
const Info* overridden(const DataFix& overrides, Table<Key, Info> DataFix::* table, Key key) {
    const Info* own = (overrides.*table).find(key);
    return own ? own : ((*datafix).*table).find(key);
}

template <class Key, class Info>
std::vector<const Info*> recordsOf(const Table<Key, Info>& table) {
    // The loop must bind by reference, because the stored addresses have to be those of the
    // table's entries and not of a loop copy.
    std::vector<const Info*> records;
    for (const auto& [key, info] : table) records.push_back(&info);
    return records;
}

}  // namespace

// The header's `extern` declaration gives this constant external linkage; a const at namespace
// scope would otherwise be private to this file.
const std::vector<CONST::SZ_CARD_ID> m_supported_card_id_list = [] {
    using enum CONST::SZ_CARD_ID;
    return std::vector{DAOLI_1, DAOLI_2, DAOLI_3,  SHIJIE_1, SHIJIE_2, SHIJIE_3, GUSHI_1, GUSHI_2,
                       GUSHI_3, FENNU,   LENGJING, NISHANG,  DAHE,     GUIBIAN,  WUSHI};
}();

const SheshiInfo* getSheshiInfo(int type) { return datafix->sheshi.find(type); }
const WeaponInfo* getWeaponInfo(CONST::WEAPON weapon) { return datafix->bingqi.find(weapon); }
const DixingInfo* getDixingInfo(CONST::TERRAIN terrain) { return datafix->dixing.find(terrain); }
const TechInfo* getTechInfo(CONST::TECHID tech) { return datafix->tech.find(tech); }
const ZhanfaInfo* getZhanfaInfo(CONST::ZHANFAID tactic) {
    return datafix->zhanfa.find(static_cast<int>(tactic));
}
const JueweiInfo* getJueweiInfo(CONST::JUEWEI rank) { return datafix->juewei.find(rank); }
const FormatInfo* getFormatInfo(CONST::ARMYFORMAT formation) { return datafix->format.find(formation); }
const SzCardInfo* getSzCardInfo(CONST::SZ_CARD_ID card) { return datafix->szcard.find(card); }
const AICfg& getAICfg() { return datafix->aicfg; }

// Reads the same table as getGuanzhiList, so each office listed there can be found here.
const GuanzhiInfo* getGuanzhiInfo(CONST::GUANZHI office) {
    return wholeTable(rulePatch(), &DataFix::guanzhi).find(office);
}

const SkillInfo* getSkillInfo(CONST::SKILLID skill) {
    return overridden(rulePatch(), &DataFix::skill, skill);
}
const DifangInfo* getDifangInfo(int id) { return overridden(scenarioFix(), &DataFix::difang, id); }
const ZhouInfo* getZhouInfo(int id) { return overridden(scenarioFix(), &DataFix::zhou, id); }
const ItemInfo* getItemInfo(int id) { return overridden(scenarioFix(), &DataFix::items, id); }

// Takes one table whole, whereas getDifangInfo falls back record by record. An id absent from this
// list may therefore still be found by id.
std::vector<const DifangInfo*> getDifangInfos() {
    return recordsOf(wholeTable(scenarioFix(), &DataFix::difang));
}
std::vector<const ZhouInfo*> getZhouInfos() { return recordsOf(wholeTable(scenarioFix(), &DataFix::zhou)); }

std::vector<const SheshiInfo*> getSheshiInfos(const std::function<bool(const SheshiInfo&)>& filter) {
    auto infos = recordsOf(datafix->sheshi);
    // The filter says what to keep and erase_if what to drop, hence the negation. An empty
    // std::function throws when called, so it is tested first.
    if (filter) std::erase_if(infos, [&](const SheshiInfo* info) { return !filter(*info); });
    return infos;
}

std::vector<CONST::GUANZHI> getGuanzhiList(const DataGroup& group) {
    std::vector<CONST::GUANZHI> offices;
    for (const auto& [office, info] : wholeTable(rulePatch(), &DataFix::guanzhi)) {
        if (office != CONST::GUANZHI::NONE && info.gzsysid == group.gzsysid) offices.push_back(office);
    }
    return offices;
}

std::vector<CONST::JUEWEI> getJueweiList() {
    // `auto` makes a vector of its own, so the erasing below leaves the rule table alone.
    auto ranks = datafix->juewei.keys();
    std::erase(ranks, CONST::JUEWEI::NONE);
    std::erase(ranks, CONST::JUEWEI::HUANGDI);
    return ranks;
}

std::vector<int> getSheshiTypes() { return datafix->sheshi.keys(); }
std::vector<CONST::SKILLID> getSkillids() { return datafix->skill.keys(); }
std::vector<CONST::TECHID> getTechs() { return datafix->tech.keys(); }

}  // namespace Datacenter
