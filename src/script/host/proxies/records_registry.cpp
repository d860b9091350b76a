// The classes of script objects over the game's records, and the story object that hands them out.
#include "script/host/context.h"
#include "script/host/kelo_stub.h"
#include "script/host/proxies/registry.h"
#include "script/host/proxies/story.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace KELO_STUB {
namespace {

// Gives the pointer itself rather than a reference into the list, so it stays usable after a
// temporary list from a lookup is gone.
template <class T>
T* firstOf(const std::vector<T*>& records) {
    return records.empty() ? nullptr : records.front();
}

/// An object of the class over the first record that the lookup gives, or null without one.
template <class Proxy, class Record>
std::function<script::Value(SSContext&)> sampleOf(std::function<Record*()> first) {
    // The lookup moves into the closure and runs on each call, so the sample follows the game as
    // it is then, not as it was at registration. With no record the result is an empty value.
    return [first = std::move(first)](SSContext&) -> script::Value {
        Record* record = first();
        if (!record) return {};
        // Settled at compile time for each class: one that declares kConstructor goes through
        // KeloStub::create, any other straight through script::make, and the branch not taken is
        // never instantiated.
        if constexpr (requires { Proxy::kConstructor; }) return KeloStub::create<Proxy>(*record);
        else return script::make<Proxy>(*record);
    };
}

DataArmy* firstArmy() { return firstOf(Datacenter::getArmys()); }
/// A transport's cargo, or else a city's stock.
script::Value firstStock(SSContext&) {
    // Only an army with trans set counts, so an ordinary army at the head of the list is passed
    // over.
    if (DataArmy* transport =
            firstOf(Datacenter::getArmys([](const DataArmy& army) { return army.trans.has_value(); })))
        return script::make<ProxyWeapons>(*transport);
    DataCity* city = firstOf(Datacenter::getCitys());
    return city ? script::Value(script::make<ProxyWeapons>(*city)) : script::Value();
}
DataHero* firstHero() { return firstOf(Datacenter::getHeros()); }
DataGroup* firstGroup() { return firstOf(Datacenter::getGroups()); }
DataSubGroup* firstLegion() {
    // A force without legions gives null just as a game without forces does, so subgroups[0] is
    // never read from an empty list.
    DataGroup* group = firstGroup();
    return group && !group->subgroups.empty() ? group->subgroups[0] : nullptr;
}
DataSheshi* firstFacility() { return firstOf(Datacenter::getSheshis()); }
// Returns the base type DataBuilding, so that row() deduces the same Record here as for
// firstGateOrHarbour.
DataBuilding* firstCity() { return firstOf(Datacenter::getCitys()); }
/// A city serves where there is none, as its members include those of a gate.
DataBuilding* firstGateOrHarbour() {
    DataBuilding* gate =
        firstOf(Datacenter::getBuildings([](const DataBuilding& building) { return !building.asCity(); }));
    return gate ? gate : firstCity();
}
const SheshiInfo* firstKind() { return firstOf(Datacenter::getSheshiInfos()); }
DataItem* firstItem() { return firstOf(Datacenter::getItems()); }
DataRelation* firstRelation() { return firstOf(Datacenter::getRelations()); }
/// Without one in the game, a coalition of nobody that stands outside it: its members only read.
DataAllyGroup* firstCoalition() {
    // Static, so the reference handed to the script object stays valid after this function
    // returns.
    static DataAllyGroup nobody;
    DataAllyGroup* coalition = firstOf(Datacenter::getAllyGroups());
    return coalition ? coalition : &nobody;
}
DataSave* theGame() { return Datacenter::curGame.get(); }

// An empty result marks a class whose constructor scripts do not see.
template <class Proxy>
std::string constructorOf() {
    if constexpr (requires { Proxy::kConstructor; }) return std::string(Proxy::kConstructor);
    else return {};
}

// Proxy is named by the caller and Record is deduced from the function's return type; firstKind
// thus gives a const SheshiInfo. The row keeps only the address of the member table, so the table
// must outlive the registry. The construct field is left empty.
template <class Proxy, class Record>
ProxyClass row(const char* name, const script::MemberTable& members, Record* (*first)()) {
    return {.name = name,
            .constructor = constructorOf<Proxy>(),
            .members = &members,
            .sample = sampleOf<Proxy, Record>(first)};
}

}  // namespace

void registerRecordProxies(Registry& registry) {
    // The sample is the context's own story object, not a new one, so checks that use it act on
    // the story that scripts see.
    registry.classes.push_back({.name = "ProxyStory",
                                .constructor = std::string(ProxyStory::kConstructor),
                                .members = &ProxyStory::members(),
                                .sample = [](SSContext& sc) -> script::Value { return &sc.PStory(); }});
    registry.classes.push_back(row<ProxyGroup>("ProxyGroup", ProxyGroup::members(), firstGroup));
    registry.classes.push_back(row<ProxySubGroup>("ProxySubGroup", ProxySubGroup::members(), firstLegion));
    registry.classes.push_back(
        row<ProxyFacilityInfo>("ProxyFacilityInfo", ProxyFacilityInfo::members(), firstKind));
    registry.classes.push_back(row<ProxyFacility>("ProxyFacility", ProxyFacility::members(), firstFacility));
    // ProxyBuilding has two member tables, one for cities and one for other buildings, so it takes
    // two rows. The second has a name of its own, to tell them apart in messages.
    registry.classes.push_back(row<ProxyBuilding>("ProxyBuilding", ProxyBuilding::cityMembers(), firstCity));
    registry.classes.push_back(
        row<ProxyBuilding>("ProxyBuilding of a gate", ProxyBuilding::members(), firstGateOrHarbour));
    registry.classes.push_back(row<ProxyHero>("ProxyHero", ProxyHero::members(), firstHero));
    registry.classes.push_back(row<ProxyArmy>("ProxyArmy", ProxyArmy::members(), firstArmy));
    registry.classes.push_back(row<ProxyItem>("ProxyItem", ProxyItem::members(), firstItem));
    // Uses the same first army as ProxyArmy, but wraps it in another class with its own members.
    registry.classes.push_back(row<ProxyArmyAttr>("ProxyArmyAttr", ProxyArmyAttr::members(), firstArmy));
    // Written out by hand because its sample chooses between two record types, while row() takes a
    // single one.
    registry.classes.push_back(
        {.name = "ProxyWeapons", .members = &ProxyWeapons::members(), .sample = firstStock});
    registry.classes.push_back(
        row<ProxyWeaponCaps>("ProxyWeaponCaps", ProxyWeaponCaps::members(), firstHero));
    registry.classes.push_back(row<ProxyRelation>("ProxyRelation", ProxyRelation::members(), firstRelation));
    registry.classes.push_back(
        row<ProxyAllyGroup>("ProxyAllyGroup", ProxyAllyGroup::members(), firstCoalition));
    registry.classes.push_back(
        row<ProxyStorySettings>("ProxyStorySettings", ProxyStorySettings::members(), theGame));

    // This factory makes a new story object on each call, converted to the base type that the
    // registry deals in. Its record tables stay empty until Init() fills them.
    registry.story = [](SSContext& sc) {
        return script::Ref<StoryObject>(KeloStub::create<ProxyStory>(sc.Srm(), sc.game()));
    };
}

}  // namespace KELO_STUB
