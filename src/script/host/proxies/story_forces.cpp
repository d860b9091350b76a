// The Story's members that hand a force or a legion to another, let a legion or a city break away as a force
// of its own, and start a duel or a debate.
#include "base/format.h"
#include "combat/debate/debate.h"
#include "combat/duel/duel.h"
#include "rules/effects/defection.h"
#include "script/host/proxies/story_calls.h"
#include "script/host/script_helper.h"
#include "setup/lifecycle/forces.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace KELO_STUB {
namespace {

using script::NativeCall;
using Member = script::MembersOf<ProxyStory>;

// The tags open each refusal's log line, so that the log tells which member refused.
constexpr char kGroupTag[] = "GROUP SURRUNDER";
constexpr char kSubgroupTag[] = "SUBGROUP SURRUNDER";
constexpr char kBreakawayTag[] = "SUBGROUP INDPENDCY";
constexpr char kCityTag[] = "CITY INDPENDCY";

// Always returns false, so a caller can log and leave in one statement. A refusal raises no script
// error, unlike a missing argument, for which argument() throws.
bool refuse(const std::string& text) {
    ScriptHelper::JSLog(text);
    return false;
}

/// A legion that the rules would keep with its force: the first, and the one that the ruler is in.
bool staysWithForce(const DataSubGroup& legion) {
    // A legion without a force, or a force without a ruler, leaves only the test for the first
    // legion.
    const DataHero* ruler = legion.group ? legion.group->master : nullptr;
    return legion.isSub1() || (ruler && ruler->inSb(legion));
}

bool groupSurrender(const NativeCall& call) {
    // All three arguments are required, and a missing one throws before anything has changed.
    const int from = intArgument(call, 0), to = intArgument(call, 1), legionid = intArgument(call, 2);
    // Tested before the lookups, so two equal ids are refused even when no such force exists.
    if (from == to)
        return refuse(strFormat("{0}:groupid={1} not allowed to surrunder to itself", kGroupTag, from));
    DataGroup* group = Datacenter::getGroup(from);
    if (!group) return refuse(strFormat("{0}:[from]groupid={1} not exist", kGroupTag, from));
    DataGroup* receiver = Datacenter::getGroup(to);
    // The receiver must also be active, while the force that surrenders need only exist. An
    // inactive receiver is logged in the same words as an unknown one.
    if (!receiver || !receiver->active)
        return refuse(strFormat("{0}:[to]groupid={1} not exist", kGroupTag, to));
    // The rules take an unknown legion as the receiver's first.
    LogicHelper::doGroupTouxiang(*group, *receiver, legionid);
    return true;
}

// Moves one legion into a named legion of another force. Here both legions must exist: an unknown
// receiving legion is refused, where groupSurrender would pass its id on to the rules.
bool subgroupSurrender(const NativeCall& call) {
    const int from = intArgument(call, 0), legionid = intArgument(call, 1);
    const int to = intArgument(call, 2), tolegionid = intArgument(call, 3);
    if (from == to)
        return refuse(strFormat("{0}:groupid={1}.{2} not allowed to surrunder to itself", kSubgroupTag, from,
                                legionid));
    DataGroup* group = Datacenter::getGroup(from);
    if (!group) return refuse(strFormat("{0}:[from]groupid={1} not exist", kSubgroupTag, from));
    DataSubGroup* legion = group->getSubGroup(legionid);
    if (!legion)
        return refuse(strFormat("{0}:[from]groupid={1}.{2} not exist", kSubgroupTag, from, legionid));
    // Keeps a script from taking away the first legion or the ruler's, which would leave the force
    // without its core.
    if (staysWithForce(*legion))
        return refuse(
            strFormat("{0}:[from]groupid={1}.{2} not allowed surrender", kSubgroupTag, from, legionid));
    DataGroup* receiver = Datacenter::getGroup(to);
    if (!receiver || !receiver->active)
        return refuse(strFormat("{0}:[to]groupid={1} not exist", kSubgroupTag, to));
    DataSubGroup* receiving = receiver->getSubGroup(tolegionid);
    if (!receiving)
        return refuse(strFormat("{0}:[to]groupid={1}.{2} not exist", kSubgroupTag, to, tolegionid));
    // Reached only once every check has passed, so a refused call leaves both forces as they were.
    LogicHelper::doSubGroupTouxiang(*group, *legion, *receiver, *receiving);
    return true;
}

bool subgroupBreakaway(const NativeCall& call) {
    const int from = intArgument(call, 0), legionid = intArgument(call, 1);
    // The new ruler may be left out or given as 0; the rules then receive a null master.
    const int masterid = intArgumentOr(call, 2, 0);
    DataGroup* group = Datacenter::getGroup(from);
    if (!group) return refuse(strFormat("{0}:[from]groupid={1} not exist", kBreakawayTag, from));
    // Shared by the refusals below. Force 3 and legion 2 give "SUBGROUP
    // INDPENDCY:[from]subgroup=3.2".
    const std::string which = strFormat("{0}:[from]subgroup={1}.{2}", kBreakawayTag, from, legionid);
    DataSubGroup* legion = group->getSubGroup(legionid);
    // Comes before the null test, so the first legion's id is answered with "not allowed" even if
    // the force has no such legion.
    if (legionid == CONST::SUBGROUP::ID_1) return refuse(which + " not allowed surrender");
    if (!legion) return refuse(which + " not exist");
    if (staysWithForce(*legion)) return refuse(which + " not allowed surrender");
    DataHero* master = masterid != 0 ? Datacenter::getHero(masterid) : nullptr;
    if (masterid != 0 && !master) return refuse(strFormat("{0} new master={1} not exist", which, masterid));
    // A named ruler must already serve in the legion that leaves, so no hero is pulled out of
    // another one.
    if (master && !master->inSb(*legion))
        return refuse(strFormat("{0} new master={1} not in current subgroup", which, masterid));
    // addGroup() is called here as an argument, after the last refusal, so a refused call never
    // reaches it.
    LogicHelper::doSubgroupNewGroup(*legion, Datacenter::addGroup(), master);
    return true;
}

bool cityBreakaway(const NativeCall& call) {
    // The first argument is the id of the facility that stands for the city.
    const int sheshiid = intArgument(call, 0), masterid = intArgumentOr(call, 1, 0);
    DataSheshi* sheshi = Datacenter::getSheshi(sheshiid);
    if (!sheshi) return refuse(strFormat("{0}:buildingid={1} not exist", kCityTag, sheshiid));
    DataCity* city = sheshi->building ? sheshi->building->asCity() : nullptr;
    // Both are required: the facility's type must be that of a city, and its building must convert
    // to one. A facility without a building fails here as well.
    if (sheshi->type != CONST::SHESHITYPE::CITY || !city)
        return refuse(std::string(kCityTag) + ":building's type wrong");
    if (!city->group) return refuse(std::string(kCityTag) + ":building's group must not null");
    const DataHero* ruler = city->group->master;
    // The city where the ruler is stays with the force, much as staysWithForce() holds back the
    // ruler's legion.
    if (ruler && ruler->sheshi == sheshi)
        return refuse(strFormat("{0}:buildingid={1} is the seat of its ruler", kCityTag, sheshiid));
    DataHero* master = masterid != 0 ? Datacenter::getHero(masterid) : nullptr;
    if (masterid != 0 && !master) return refuse(strFormat("{0}:masterid={1} not exist", kCityTag, masterid));
    // A named ruler must be in this very city, judged by the facility id on the hero's record.
    if (master && master->sheshiid != sheshiid)
        return refuse(strFormat("{0}:masterid={1} must in city:{2},but now in{3}", kCityTag, masterid,
                                sheshiid, master->sheshiid));
    LogicHelper::doCityNewGroup(*city, Datacenter::addGroup(), master);
    return true;
}

/// 1 or 2 for the winner, 0 for a draw or a refusal.
int contest(const NativeCall& call, const char* tag, bool duel) {
    const int a = intArgument(call, 0), b = intArgument(call, 1);
    DataHero* first = Datacenter::getHero(a);
    DataHero* second = Datacenter::getHero(b);
    // refuse() logs and its false is dropped by the comma operator, so the function returns 0. A
    // script can tell this from a draw only by the log.
    if (!first) return refuse(strFormat("{0}: heroa={1} not exist", tag, a)), 0;
    if (!second) return refuse(strFormat("{0}: herob={1} not exist", tag, b)), 0;
    // The flag picks the kind of contest, and the manager's result goes back to the script
    // unchanged.
    if (duel) return PKManager::StartPK({.source_hero = first, .dest_hero = second});
    return SzManager::StartSZ(*first, *second);
}

// Adapts a function of the call alone to the signature that a member needs, dropping the story
// object, since these bodies work on the records directly. The lambda's return type follows the
// body, so it serves both bool and int results.
template <class Body>
script::ClassMember waiting(const char* name, Body body) {
    return Member::waitingMethod(name, [body](ProxyStory&, const NativeCall& call) { return body(call); });
}

}  // namespace

std::vector<script::ClassMember> storyForceMembers() {
    // The first four members answer true or false for done or refused, while the two contests
    // answer with a number.
    return {
        waiting("DoGroupSurrunder", groupSurrender),
        waiting("DoSubGroupSurrunder", subgroupSurrender),
        waiting("DoSubgroupIndpendcy", subgroupBreakaway),
        waiting("DoCityIndpendcy", cityBreakaway),
        waiting("DoStartPK", [](const NativeCall& call) { return contest(call, "PK", true); }),
        waiting("DoStartSZ", [](const NativeCall& call) { return contest(call, "SZ", false); }),
    };
}

}  // namespace KELO_STUB
