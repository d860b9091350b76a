// The scenario's view of the running game, the global `Story`: the calendar, the options and switches, one
// table of script objects for each kind of record, the script's storage that goes into the save, and the
// members that query and change the game (story_*.cpp).
#pragma once

#include <vector>

#include "base/table.h"
#include "script/host/proxies/army.h"
#include "script/host/proxies/diplomacy.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/group.h"
#include "script/host/proxies/hero.h"
#include "script/host/proxies/item.h"
#include "script/host/proxies/story_object.h"
#include "script/runtime/values/array.h"
#include "script/runtime/values/member_table.h"
#include "state/records/diplomacy.h"
#include "state/records/fwd.h"

namespace script {
class ScriptRunningMachine;
}

namespace KELO_STUB {

class ProxyStory : public StoryObject {
public:
    static constexpr std::string_view kConstructor = "Story";

    template <class Proxy, class Key = int>
    using ProxyTable = Table<Key, script::Ref<Proxy>>;

    ProxyStory(script::ScriptRunningMachine& srm, DataSave& save);
    ~ProxyStory() override;

    /// Makes a script object for every record.
    void Init() override;

    // Kept in step with the records by the game.
    void AddGroup(DataGroup& group) override;
    void DelGroup(int id) override { m_groups.erase(id); }
    void UpdateGroup(DataGroup& group) override;
    void AddRelation(DataRelation& relation) override;
    void DelRelation(RelationKey key) override { m_relations.erase(key); }
    void AddAllyGroup(DataAllyGroup& coalition) override;
    void DelAllyGroup(int id) override { m_AllyGroups.erase(id); }
    void AddHero(DataHero& hero);
    void DelHero(int id) { m_heros.erase(id); }
    void UpdateHeroItems(int heroid) override;
    void AddFacility(DataSheshi& sheshi) override;
    void DelFacility(int id) override { m_facilitys.erase(id); }
    void AddBuilding(DataSheshi& sheshi);
    void DelBuilding(int id) { m_buildings.erase(id); }
    void AddArmy(DataArmy& army) override;
    void DelArmy(int id) override { m_armys.erase(id); }
    void UpdateArmyInfo(DataArmy& army) override;
    void AddItem(DataItem& item);
    void DelItem(int id) { m_items.erase(id); }

    // Null for id 0 and for what the tables do not hold.
    ProxyGroup* GetGroup(int id) const;
    /// The n-th legion of the force, counting from 1.
    ProxySubGroup* GetSubGroup(int groupid, int n) const;
    ProxyRelation* GetRelation(int groupida, int groupidb) const;
    ProxyAllyGroup* GetUnionGroup(int id) const;
    ProxyFacilityInfo* GetFacilityInfo(int type) const;
    ProxyFacility* GetFacility(int id) const;
    /// By the id of the facility that stands for the building.
    ProxyBuilding* GetBuilding(int id) const;
    ProxyHero* GetHero(int id) const;
    ProxyArmy* GetArmy(int id) const;
    ProxyItem* GetItem(int id) const;

    bool checkSubgroupExist(int groupid, int subgroupid) const;

    const ProxyTable<ProxyGroup>& groups() const { return m_groups; }
    const ProxyTable<ProxyRelation, RelationKey>& relations() const { return m_relations; }
    const ProxyTable<ProxyAllyGroup>& allyGroups() const { return m_AllyGroups; }
    const ProxyTable<ProxyHero>& heros() const { return m_heros; }
    const ProxyTable<ProxyBuilding>& buildings() const { return m_buildings; }
    const ProxyTable<ProxyFacility>& facilitys() const { return m_facilitys; }
    const ProxyTable<ProxyArmy>& armys() const { return m_armys; }
    const ProxyTable<ProxyItem>& items() const { return m_items; }

    DataSave& game() const { return *m_save; }
    script::ScriptRunningMachine& machine() const { return m_srm; }
    const script::Ref<ProxyStorySettings>& settings() const { return m_settings; }

    /// A line on the script's log, after the place in the script that called.
    static void JSLog(const script::NativeCall& call, const std::string& text);
    /// The army table, for developers.
    void DumpArmys() const;

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    ProxyTable<ProxyGroup> m_groups;
    ProxyTable<ProxyRelation, RelationKey> m_relations;
    ProxyTable<ProxyAllyGroup> m_AllyGroups;
    ProxyTable<ProxyHero> m_heros;
    ProxyTable<ProxyBuilding> m_buildings;
    ProxyTable<ProxyFacilityInfo> m_facilityInfos;
    ProxyTable<ProxyFacility> m_facilitys;
    ProxyTable<ProxyArmy> m_armys;
    ProxyTable<ProxyItem> m_items;
    script::Ref<ProxyStorySettings> m_settings;
    script::ScriptRunningMachine& m_srm;
    RecordRef<DataSave> m_save;
};

// The members of each topic, which members() joins.
std::vector<script::ClassMember> storyQueryMembers();
std::vector<script::ClassMember> storyHeroMembers();
std::vector<script::ClassMember> storyWorkMembers();
std::vector<script::ClassMember> storyForceMembers();

}  // namespace KELO_STUB
