/*
 * Keeps a table of script objects for each kind of record and answers the story's lookups from
 * them. Init() fills the tables from the store, after which the Add, Del and Update methods must
 * be called as records change, or scripts see stale entries. The lookups return borrowed pointers,
 * while the tables hold the references. The member table that scripts use is joined once from the
 * topic lists and shared by every story object.
 */
#include "script/host/proxies/story.h"

#include <algorithm>

#include "base/build_info.h"
#include "base/log.h"
#include "base/platform.h"
#include "script/host/kelo_stub.h"
#include "script/host/proxies/army.h"
#include "script/host/proxies/diplomacy.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/group.h"
#include "script/host/proxies/hero.h"
#include "script/host/proxies/item.h"
#include "script/host/script_helper.h"
#include "script/runtime/call_scope.h"
#include "script/runtime/context.h"
#include "script/runtime/machine.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/place_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace KELO_STUB {
namespace {

using script::Value;
using Self = ProxyStory;
using Member = script::MembersOf<ProxyStory>;

// The pointer is borrowed from the table's reference, so it should not be kept past a change to
// the table unless the caller holds a reference of its own.
template <class Proxy, class Key>
Proxy* find(const ProxyStory::ProxyTable<Proxy, Key>& table, Key key) {
    const script::Ref<Proxy>* proxy = table.find(key);
    return proxy ? proxy->get() : nullptr;
}

// Goes by reference, so the tracer gets the table's own entries and not copies of them.
template <class Proxy, class Key>
void traceTable(script::Tracer& tracer, ProxyStory::ProxyTable<Proxy, Key>& table) {
    for (auto& [key, proxy] : table) tracer(proxy);
}

// Ties a script name to a member of DataStoryCfg. One row yields both the getter and the setter,
// so a new switch needs no other code here.
struct Switch {
    const char* name;
    bool DataStoryCfg::* field;
};

// The scenario's switches, under the names that scripts know them by.
constexpr Switch kSwitches[]{
    {"ai_resource_hack", &DataStoryCfg::ai_resource_hack_en},
    {"ai_hero_balance_en", &DataStoryCfg::ai_hero_equal_en},
    {"ai_resource_balance_en", &DataStoryCfg::ai_resource_equal_en},
    {"ai_dev_en", &DataStoryCfg::ai_dev_en},
    {"ai_zhengbing_en", &DataStoryCfg::ai_zhengbing_en},
    {"ai_xuncha_en", &DataStoryCfg::ai_xuncha_en},
    {"ai_xunlian_en", &DataStoryCfg::ai_xunlian_en},
    {"ai_shengchan_en", &DataStoryCfg::ai_shengchan},
    {"ai_dengyong_en", &DataStoryCfg::ai_dengyong},
    {"ai_baojiang_en", &DataStoryCfg::ai_baojiang},
    {"ai_attack_en", &DataStoryCfg::ai_attack},
    {"ai_defend_en", &DataStoryCfg::ai_defend},
    {"ai_dev_junshisheshi_en", &DataStoryCfg::ai_dev_junshisheshi},
    {"army_punish_en", &DataStoryCfg::army_punish},
    {"ai_waijiao_en", &DataStoryCfg::ai_waijiao},
    {"ai_research_tech_en", &DataStoryCfg::ai_research_tech},
    {"story_start_camera_to_player_city", &DataStoryCfg::story_start_camera_to_main_city},
    {"enemy_insight_report", &DataStoryCfg::enemy_insight_report},
    {"player_turn_msg", &DataStoryCfg::player_turn_msg},
    {"ads_bar_en", &DataStoryCfg::adv_bar_en},
    {"ads_mystery_en", &DataStoryCfg::adv_mystery_en},
};

std::vector<script::ClassMember> propertyMembers() {
    // The getters read the record on each access, so a script sees the calendar move on without
    // any update call. The members in this first list get no setter.
    std::vector<script::ClassMember> members{
        Member::property("sid", [](Self& self) { return self.game().story->sid; }),
        Member::property("syear", [](Self& self) { return self.game().story->info.syear; }),
        Member::property("smonth", [](Self& self) { return self.game().story->info.smonth; }),
        Member::property("year", [](Self& self) { return self.game().setting.year; }),
        Member::property("month", [](Self& self) { return self.game().setting.month; }),
        Member::property("tendays", [](Self& self) { return self.game().setting.xun; }),
        Member::property("diff", [](Self& self) { return static_cast<int>(self.game().setting.diff); }),
        Member::property("settings", [](Self& self) { return self.settings(); }),
        Member::property("dev", [](Self& self) { return self.game().story->isMyStory; }),
        Member::property("appver", [](Self&) { return std::to_string(BuildInfo::kExVersionCode); }),
        Member::property("channel", [](Self&) { return Platform::facts().channel; }),
    };
    // Each lambda captures the member pointer by value, as the loop variable is gone by the time a
    // script reads the property.
    for (const auto& [name, field] : kSwitches) {
        members.push_back(Member::property(
            name, [field](Self& self) { return self.game().story->cfg.*field; },
            [field](Self& self, const Value& value) { self.game().story->cfg.*field = toBoolean(value); }));
    }
    return members;
}

}  // namespace

// The base class gets the shared member table. Only the settings object is made here; the record
// tables wait for Init().
ProxyStory::ProxyStory(script::ScriptRunningMachine& srm, DataSave& save)
    : StoryObject(members()), m_settings(script::make<ProxyStorySettings>(save)), m_srm(srm), m_save(save) {}

ProxyStory::~ProxyStory() = default;

// Each table is emptied before it is filled, so a second call leaves no entry for a record that
// has gone. Script objects made earlier are replaced by new ones.
void ProxyStory::Init() {
    m_groups = {};
    for (DataGroup* group : Datacenter::getGroups()) AddGroup(*group);
    m_relations = {};
    for (DataRelation* relation : Datacenter::getRelations()) AddRelation(*relation);
    m_AllyGroups = {};
    for (DataAllyGroup* coalition : Datacenter::getAllyGroups()) AddAllyGroup(*coalition);
    m_heros = {};
    for (DataHero* hero : Datacenter::getHeros()) AddHero(*hero);
    m_facilityInfos = {};
    for (const SheshiInfo* info : Datacenter::getSheshiInfos())
        m_facilityInfos.set(info->id, KeloStub::create<ProxyFacilityInfo>(*info));
    m_facilitys = {};
    m_buildings = {};
    // Every facility is offered to both tables; AddBuilding drops those that do not stand for a
    // building.
    for (DataSheshi* sheshi : Datacenter::getSheshis()) {
        AddFacility(*sheshi);
        AddBuilding(*sheshi);
    }
    m_armys = {};
    for (DataArmy* army : Datacenter::getArmys()) AddArmy(*army);
    m_items = {};
    for (DataItem* item : Datacenter::getItems()) AddItem(*item);
}

// Keeping in step.

void ProxyStory::AddGroup(DataGroup& group) {
    // When create gives null nothing is stored, and GetGroup then answers null for this id. The
    // other Add methods that go through create work the same way.
    if (auto proxy = KeloStub::create<ProxyGroup>(group)) m_groups.set(group.id, proxy);
}

// Refreshes the legions of the existing script object, so a script that holds it keeps the same
// object. A force that is not in the table is ignored.
void ProxyStory::UpdateGroup(DataGroup& group) {
    if (ProxyGroup* proxy = GetGroup(group.id)) proxy->UpdateSubgroup();
}

void ProxyStory::AddRelation(DataRelation& relation) {
    // The key from Index() must agree with RelationIdx(), which GetRelation uses to find the entry
    // again.
    m_relations.set(relation.Index(), script::make<ProxyRelation>(relation));
}

void ProxyStory::AddAllyGroup(DataAllyGroup& coalition) {
    m_AllyGroups.set(coalition.id, script::make<ProxyAllyGroup>(coalition));
}

void ProxyStory::AddHero(DataHero& hero) {
    if (auto proxy = KeloStub::create<ProxyHero>(hero)) m_heros.set(hero.id, proxy);
}

void ProxyStory::UpdateHeroItems(int heroid) {
    if (ProxyHero* proxy = GetHero(heroid)) proxy->UpdateItems();
}

void ProxyStory::AddFacility(DataSheshi& sheshi) {
    if (auto proxy = KeloStub::create<ProxyFacility>(sheshi)) m_facilitys.set(sheshi.id, proxy);
}

void ProxyStory::AddBuilding(DataSheshi& sheshi) {
    // Facilities can point at a building that names another facility as its own. Only the one that
    // the building points back to gets an entry, which gives each building a single script object.
    if (!sheshi.building || sheshi.building->sheshi != &sheshi) return;
    // The key is the id of the facility, not one of the building's own, so GetBuilding and
    // GetFacility take the same number.
    if (auto proxy = KeloStub::create<ProxyBuilding>(*sheshi.building)) m_buildings.set(sheshi.id, proxy);
}

void ProxyStory::AddArmy(DataArmy& army) {
    if (auto proxy = KeloStub::create<ProxyArmy>(army)) m_armys.set(army.id, proxy);
}

void ProxyStory::UpdateArmyInfo(DataArmy& army) {
    if (ProxyArmy* proxy = GetArmy(army.id)) proxy->UpdateArmy();
}

void ProxyStory::AddItem(DataItem& item) {
    if (auto proxy = KeloStub::create<ProxyItem>(item)) m_items.set(item.id, proxy);
}

// Lookups.

ProxyGroup* ProxyStory::GetGroup(int id) const { return find(m_groups, id); }

ProxySubGroup* ProxyStory::GetSubGroup(int groupid, int n) const {
    const ProxyGroup* group = GetGroup(groupid);
    // n is a position, not a legion id. With three legions, 1 reads At(0) and 3 reads At(2), while
    // 0 and 4 give null.
    if (!group || n < 1 || n > group->subgroups().Length()) return nullptr;
    return group->subgroups().At(n - 1).as<ProxySubGroup>();
}

ProxyRelation* ProxyStory::GetRelation(int groupida, int groupidb) const {
    // Id 0 stands for no force, so it is turned away before a key is computed from it.
    if (groupida == 0 || groupidb == 0) return nullptr;
    return find(m_relations, DataRelation::RelationIdx(groupida, groupidb));
}

ProxyAllyGroup* ProxyStory::GetUnionGroup(int id) const { return find(m_AllyGroups, id); }
ProxyFacilityInfo* ProxyStory::GetFacilityInfo(int type) const { return find(m_facilityInfos, type); }
ProxyFacility* ProxyStory::GetFacility(int id) const { return find(m_facilitys, id); }
ProxyBuilding* ProxyStory::GetBuilding(int id) const { return find(m_buildings, id); }
ProxyArmy* ProxyStory::GetArmy(int id) const { return find(m_armys, id); }
ProxyItem* ProxyStory::GetItem(int id) const { return find(m_items, id); }

ProxyHero* ProxyStory::GetHero(int id) const { return find(m_heros, id); }

bool ProxyStory::checkSubgroupExist(int groupid, int subgroupid) const {
    // Asks the records rather than the script objects, and takes the legion's id where GetSubGroup
    // takes a position.
    const DataGroup* group = Datacenter::getGroup(groupid);
    return group && group->getSubGroup(subgroupid);
}

// For developers.

void ProxyStory::JSLog(const script::NativeCall& call, const std::string& text) {
    const auto stack = call.context.CallStack();
    // The last frame of the stack gives the place. An empty stack is tested first, since back() on
    // it would be undefined; the text then goes out without a prefix.
    ScriptHelper::JSLog((stack.empty() ? std::string() : stack.back()->ToString()) + text);
}

void ProxyStory::DumpArmys() const {
    Log::warning("DUMP AMRYS,count={0}", m_armys.size());
    std::vector<int> ids;
    // The ids are logged twice, first in the table's own order and then sorted. A table that runs
    // 7, 2, 5 gives "7,2,5," and then "2,5,7,".
    for (const auto& [id, army] : m_armys) ids.push_back(id);
    std::string listed;
    for (const int id : ids) listed += std::to_string(id) + ",";
    Log::warning("{0}", listed);
    std::ranges::sort(ids);
    listed.clear();
    for (const int id : ids) listed += std::to_string(id) + ",";
    Log::warning("{0}", listed);
}

// Reports every script object that the story holds. A new table or reference member must be added
// here too, or the tracer will not learn of the objects that only it holds.
void ProxyStory::trace(script::Tracer& tracer) {
    StoryObject::trace(tracer);
    traceTable(tracer, m_groups);
    traceTable(tracer, m_relations);
    traceTable(tracer, m_AllyGroups);
    traceTable(tracer, m_heros);
    traceTable(tracer, m_buildings);
    traceTable(tracer, m_facilityInfos);
    traceTable(tracer, m_facilitys);
    traceTable(tracer, m_armys);
    traceTable(tracer, m_items);
    tracer(m_settings);
}

const script::MemberTable& ProxyStory::members() {
    // Built on the first call and kept for the life of the program, so the registry and the story
    // objects can hold its address.
    static const script::MemberTable table = [] {
        script::MemberTable members{StoryObject::storageMember()};
        // The storage member comes first, then the topics in this order. Each topic() returns a
        // fresh list that lives until its inner loop ends, so its members can be moved out.
        for (auto topic :
             {propertyMembers, storyQueryMembers, storyHeroMembers, storyWorkMembers, storyForceMembers})
            for (script::ClassMember& member : topic()) members.add(std::move(member));
        return members;
    }();
    return table;
}

}  // namespace KELO_STUB
