// The base of the story object `Story`: what the script context asks of it. Its tables of entity objects
// follow the record store through the refreshers of ports::ScriptRecords, which the context hands on to it,
// and its storage goes into the save and comes back.
#pragma once

#include "ports/script_records.h"
#include "script/host/proxies/proxy_base.h"

namespace KELO_STUB {

class StoryObject : public ProxyData, public ports::ScriptRecords {
public:
    explicit StoryObject(const script::MemberTable& members) : ProxyData(members, 1, "Story") {}

    /// Builds the tables from the record store, before any scenario script runs.
    virtual void Init() {}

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
