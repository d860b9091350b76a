// The base of the story object `Story`: what the script context asks of it. Its tables of entity objects
// follow the record store through the refreshers, and its storage goes into the save and comes back.
#pragma once

#include "script/host/proxies/proxy_base.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class StoryObject : public ProxyData {
public:
    explicit StoryObject(const script::MemberTable& members) : ProxyData(members, 1, "Story") {}

    /// Builds the tables from the record store, before any scenario script runs.
    virtual void Init() {}

    // The record store and the rules call these through the context. No script code runs.
    virtual void AddGroup(DataGroup&) {}
    virtual void UpdateGroup(DataGroup&) {}
    virtual void DelGroup(int /*id*/) {}
    virtual void AddRelation(DataRelation&) {}
    virtual void DelRelation(unsigned /*key*/) {}
    virtual void AddAllyGroup(DataAllyGroup&) {}
    virtual void DelAllyGroup(int /*id*/) {}
    virtual void AddFacility(DataSheshi&) {}
    virtual void DelFacility(int /*id*/) {}
    virtual void AddArmy(DataArmy&) {}
    virtual void UpdateArmyInfo(DataArmy&) {}
    virtual void DelArmy(int /*id*/) {}
    virtual void AddHero(DataHero&) {}
    virtual void UpdateHeroItems(int /*heroid*/) {}

    /// The script storage: always an object while the context runs, unless a script cleared it.
    const script::Value& storage() const { return m_storearea; }
    /// An object becomes the storage; anything else clears it.
    void setStorage(const script::Value& value);
    /// The property `storage`, for the class's member table.
    static script::ClassMember storageMember();

    void trace(script::Tracer& tracer) override;

private:
    script::Value m_storearea;
};

/// The story object of a host that has no other: the storage alone.
class BasicStory final : public StoryObject {
public:
    BasicStory();
};

}  // namespace KELO_STUB
