/*
 * Answers a dotted path with a text. attributeText splits the path, uses its first word to pick a
 * reader, and turns the reader's number or word into text; "functioncall" goes to the scenario's
 * script instead. The readers look records up afresh on each call and change nothing themselves.
 * They differ in how they treat a missing record: some answer -1, others throw.
 */
#include "turn/events/attributes.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "ports/script.h"
#include "rules/formulas/hero_traits.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/event.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "turn/events/syntax.h"

namespace EventHelper {
namespace {

// Becomes the text "-1", so a condition cannot tell it from an attribute whose value really is -1.
constexpr int kNotApplicable = -1;

// Compares the date alone, so it stays true for the whole of the scenario's first xun.
bool isFirstDay() {
    const DataStorySetting& today = Datacenter::curGame->setting;
    const DataStoryInfo& start = Datacenter::curGame->story->info;
    return today.year == start.syear && today.month == start.smonth && today.xun == start.sxun;
}

FormatArg getEnvAttrValue(const DottedPath& path) {
    const std::string& attribute = path.word(1);
    // The spelling "pharse" is part of what scenarios write, and changing it here would leave
    // their conditions without an answer.
    if (attribute == "pharse") return isFirstDay() ? "start" : "unknown";
    if (attribute == "year") return Datacenter::curGame->setting.year;
    if (attribute == "month") return Datacenter::curGame->setting.month;
    // Made an int so that conditions compare with 1 or 0. For example "env.event_happened.12"
    // gives "1" once event 12 has a count other than 0.
    if (attribute == "event_happened") return int{isEventHappened(path.number(2))};
    Log::warning("unsupport attr {0}", attribute);
    return kNotApplicable;
}

FormatArg getGroupAttrValue(const DottedPath& path) {
    const DataGroup* force = Datacenter::getGroup(path.number(1));
    const std::string& attribute = path.word(2);
    // A force that does not exist gives -1 for each attribute, even for "alive", which is 0 for a
    // force that exists but is out of play.
    if (!force) return kNotApplicable;
    if (attribute == "isplayer") return int{force->isplayer};
    if (attribute == "alive") return int{force->active};
    if (attribute == "masterid") return force->masterid;
    if (attribute == "adviserid") return force->junshiid;
    if (attribute == "citys") return force->citys.size();
    if (attribute == "heros") return force->heros.size();
    return kNotApplicable;
}

FormatArg getSubGroupAttrValue(const DottedPath& path) {
    const DataGroup* force = Datacenter::getGroup(path.number(1));
    const std::string& attribute = path.word(3);
    if (!force) return kNotApplicable;
    const DataSubGroup* legion = force->getSubGroup(path.number(2));
    // In "subgroup.3.2.alive", 3 is the force and 2 its legion. A missing legion is a proper
    // answer here, 0, while counting its cities or officers throws.
    if (attribute == "alive") return int{legion != nullptr};
    if (attribute == "citys") return existing(legion, "legion").citys.size();
    if (attribute == "heros") return existing(legion, "legion").heros.size();
    return kNotApplicable;
}

FormatArg getHeroAttrValue(const DottedPath& path) {
    // Data members, member functions and free functions can stand side by side here, because
    // std::function calls each of them with the hero.
    static const Table<std::string, std::function<int(const DataHero&)>> kReaders{
        {"age", DataHelper::calcHeroAge},
        {"tong", &DataHero::Tong},
        {"wu", &DataHero::Wu},
        {"zhi", &DataHero::Zhi},
        {"zheng", &DataHero::Zheng},
        {"mei", &DataHero::Mei},
        {"zhong", &DataHero::Zhong},
        {"groupid", &DataHero::groupid},
        {"subgroupid", &DataHero::subgroupid},
        {"sheshiid", &DataHero::sheshiid},
        {"brid", &DataHero::brid},
        {"wiid", &DataHero::wiid},
        {"exp", &DataHero::exp},
        {"state", [](const DataHero& hero) { return toInt(hero.state); }},
    };
    const DataHero* hero = Datacenter::getHero(path.number(1));
    const auto* read = kReaders.find(path.word(2));
    // The hero is checked once the attribute is known: an unknown attribute gives -1 even without
    // a hero, and a known one throws when the hero is missing.
    return read ? (*read)(existing(hero, "hero")) : kNotApplicable;
}

FormatArg getSheshiAttrValue(const DottedPath& path) {
    // Throws for an unknown facility, whatever the attribute.
    const DataSheshi& facility = existing(Datacenter::getSheshi(path.number(1)), "facility");
    const DataBuilding* building = facility.building;
    const std::string& attribute = path.word(2);
    if (attribute == "groupid") return facility.groupid;
    if (attribute == "subgroupid") {
        if (!building || facility.sheshiinfo->classs != CONST::SHESHICLASS::FIXED) return false;
        return building->subgroupid;
    }
    if (!building) return kNotApplicable;
    if (attribute == "gold") return building->gold;
    if (attribute == "food") return building->food;
    // Held by cities alone; another kind of building falls through to -1.
    if (attribute == "zhian" && building->asCity()) return building->asCity()->zhian;
    return kNotApplicable;
}

FormatArg getRelationAttrValue(const DottedPath& path) {
    // The attribute comes before the ids here: "relation.state.1.2" asks for the state between
    // forces 1 and 2.
    const DataRelation* relation = Datacenter::getRelationFrom(path.number(2), path.number(3));
    // Two forces without a record count as NORMAL, whereas "relation" gives -1 for them.
    if (path.word(1) == "state") return toInt(relation ? relation->state : CONST::RELATIONSTATE::NORMAL);
    return relation && path.word(1) == "relation" ? relation->relation : kNotApplicable;
}

FormatArg getItemAttrValue(const DottedPath& path) {
    const DataItem* item = Datacenter::getItem(path.number(1));
    // A missing item throws for "ownerid"; any other attribute gives -1 without looking at the
    // item.
    return path.word(2) == "ownerid" ? existing(item, "item").ownerid : kNotApplicable;
}

std::string getFunctioncallValue(const DottedPath& path) {
    const ports::ScriptResult result = ports::script().CallFunction(path.word(1));
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            // The choice is made at compile time, so toText is not instantiated for the empty
            // result. A function that returns nothing is an error, not a value to compare with.
            if constexpr (std::is_same_v<T, std::monostate>)
                throw std::invalid_argument(path.word(1) + " gave no result");
            else return toText(value);
        },
        result);
}

}  // namespace

std::string attributeText(std::string_view text) {
    static const Table<std::string, FormatArg (*)(const DottedPath&)> kKinds{
        {"env", getEnvAttrValue},   {"group", getGroupAttrValue},   {"subgroup", getSubGroupAttrValue},
        {"hero", getHeroAttrValue}, {"sheshi", getSheshiAttrValue}, {"relation", getRelationAttrValue},
        {"item", getItemAttrValue},
    };
    const DottedPath path(text);
    if (path.word(0) == "functioncall") return getFunctioncallValue(path);
    const auto read = kKinds.valueOr(path.word(0));
    // An unknown kind gives kNoValue, which differs from the -1 of a known kind whose attribute
    // does not apply.
    return read ? toText(read(path)) : MyExpression::kNoValue;
}

bool isEventHappened(int eventid) {
    // An event without a record has not run yet and counts as not happened.
    const DataEvent* runs = Datacenter::getEventData(eventid);
    return runs && runs->count != 0;
}

}  // namespace EventHelper
