// The Story's lookups: one record's script object by id, filtered lists of them, and an event's run state.
#include "script/host/proxies/army.h"
#include "script/host/proxies/diplomacy.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/group.h"
#include "script/host/proxies/hero.h"
#include "script/host/proxies/item.h"
#include "script/host/proxies/story_calls.h"
#include "script/runtime/context.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/functions.h"
#include "state/records/event.h"
#include "state/store/lookups.h"

namespace KELO_STUB {
namespace {

using script::NativeCall;
using script::Value;
using Member = script::MembersOf<ProxyStory>;

/// The filter runs where nothing can wait, and its answer must be a truth value, a number or a text.
bool accepts(const NativeCall& call, script::AbstractFunctionObject& filter, const Value& proxy) {
    // A second context over the same one, with waiting turned off, is used for the filter's call
    // alone; the caller's context is left as it was.
    script::ScriptContext unwaiting(call.context, false);
    const Value answer = script::invoke(unwaiting, call.owner, filter, {proxy});
    // A null answer rejects the record before toBoolean is asked to convert it.
    return !answer.isNull() && toBoolean(answer);
}

/// A walk of a snapshot, since a filter may add to the tables.
template <class Proxy, class Key>
script::Ref<script::ArrayObject> listOf(const NativeCall& call,
                                        const ProxyStory::ProxyTable<Proxy, Key>& table) {
    // The values are copied out before the first filter call, so a change to the table cannot
    // upset the loop over it. A hero whom a filter adds during GetHeros is therefore not in the
    // list that call returns.
    std::vector<Value> proxies;
    for (const auto& [key, proxy] : table) proxies.emplace_back(proxy);
    // With no argument, or a first one that is not a function, the whole table is listed; that is
    // not an error.
    auto* filter = call.args.empty() ? nullptr : call.args[0].as<script::AbstractFunctionObject>();
    // Without this a plain listing would cost the script nothing however long it was. A table of
    // 300 records is charged 300 steps at once, before the list is built.
    if (!filter) call.context.steps(proxies.size());  // as a filter's calls count
    script::Ref<script::ArrayObject> list = call.context.Srm().CreateNewArray();
    // The result keeps the order of the table. An exception from a filter ends the walk, and the
    // script gets no partial list.
    for (const Value& proxy : proxies)
        if (!filter || accepts(call, *filter, proxy)) list->Add(proxy);
    return list;
}

// Makes a member that takes one id. The finders return different types of script object, and
// wrapping them in Value here gives every such member the same result type.
template <class Lookup>
script::ClassMember lookup(const char* name, Lookup find) {
    return Member::method(name, [find](ProxyStory& story, const NativeCall& call) {
        return Value(find(story, intArgument(call, 0)));
    });
}

// Makes a member that lists one table, with an optional filter as its first argument. The
// accessors passed in return auto& because a plain lambda would return the table by value and copy
// it on each call.
template <class Table>
script::ClassMember listing(const char* name, Table table) {
    return Member::method(
        name, [table](ProxyStory& story, const NativeCall& call) { return listOf(call, table(story)); });
}

// Builds a new object on every call, holding the values of that moment: a script that changes it
// does not change the event, and one that keeps it does not see later runs.
Value eventInfo(ProxyStory& story, int id) {
    const DataEvent* event = Datacenter::getEventData(id);
    // An unknown id gives null, so a script can tell it from an event that has not run yet, whose
    // count is 0.
    if (!event) return {};
    script::Ref<script::ObjectValue> info = story.machine().CreateNewObject();
    // An event may have no definition. Its id and count are still reported, and the rest fall back
    // to an empty title, 0 and false, so that all the keys are there in either case.
    const EventInfo* definition = event->info;
    info->SetOwnProperty("id", event->id);
    info->SetOwnProperty("title", definition ? definition->title : "");
    info->SetOwnProperty("groupid", definition ? definition->groupid : 0);
    info->SetOwnProperty("maxcount", definition ? definition->maxcount : 0);
    info->SetOwnProperty("enable", definition && definition->enable);
    info->SetOwnProperty("type", definition ? static_cast<int>(definition->type) : 0);
    info->SetOwnProperty("count", event->count);
    return info;
}

}  // namespace

// The table of names that scripts see. GetSubgroup and GetRelation are written out because they
// take two ids, and lookup passes only one.
std::vector<script::ClassMember> storyQueryMembers() {
    return {
        lookup("GetGroup", [](ProxyStory& story, int id) { return story.GetGroup(id); }),
        Member::method("GetSubgroup",
                       [](ProxyStory& story, const NativeCall& call) {
                           return Value(story.GetSubGroup(intArgument(call, 0), intArgument(call, 1)));
                       }),
        lookup("GetHero", [](ProxyStory& story, int id) { return story.GetHero(id); }),
        lookup("GetFacilityInfo", [](ProxyStory& story, int id) { return story.GetFacilityInfo(id); }),
        lookup("GetFacility", [](ProxyStory& story, int id) { return story.GetFacility(id); }),
        lookup("GetBuilding", [](ProxyStory& story, int id) { return story.GetBuilding(id); }),
        lookup("GetArmy", [](ProxyStory& story, int id) { return story.GetArmy(id); }),
        lookup("GetItem", [](ProxyStory& story, int id) { return story.GetItem(id); }),
        Member::method("GetRelation",
                       [](ProxyStory& story, const NativeCall& call) {
                           return Value(story.GetRelation(intArgument(call, 0), intArgument(call, 1)));
                       }),
        lookup("GetUnionGroup", [](ProxyStory& story, int id) { return story.GetUnionGroup(id); }),
        listing("GetGroups", [](ProxyStory& story) -> auto& { return story.groups(); }),
        listing("GetHeros", [](ProxyStory& story) -> auto& { return story.heros(); }),
        listing("GetFacilitys", [](ProxyStory& story) -> auto& { return story.facilitys(); }),
        listing("GetBuildings", [](ProxyStory& story) -> auto& { return story.buildings(); }),
        listing("GetArmys", [](ProxyStory& story) -> auto& { return story.armys(); }),
        listing("GetItems", [](ProxyStory& story) -> auto& { return story.items(); }),
        listing("GetRelations", [](ProxyStory& story) -> auto& { return story.relations(); }),
        listing("GetUnionGroups", [](ProxyStory& story) -> auto& { return story.allyGroups(); }),
        Member::method(
            "GetEventInfo",
            [](ProxyStory& story, const NativeCall& call) { return eventInfo(story, intArgument(call, 0)); }),
    };
}

}  // namespace KELO_STUB
