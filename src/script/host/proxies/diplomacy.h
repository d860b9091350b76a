// The relation between two forces, which a script may change, and coalitions, which it may only read.
#pragma once

#include <vector>

#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxyRelation : public ProxyRecord<DataRelation> {
public:
    /// Turns of cease-fire that a script's truce lasts: six months.
    static constexpr int kTruceTurns = 18;

    explicit ProxyRelation(DataRelation& relation);

    DataRelation& relation() const { return record(); }
    static const script::MemberTable& members();

private:
};

/// A list of ids in a record, read as it stands: `length` and elements by index. Scripts cannot change it.
class ProxyIdList : public script::ObjectValue {
public:
    explicit ProxyIdList(const std::vector<int>& ids) : m_ids(ids) {}

    std::u16string ToString() const override;

private:
    std::optional<script::Value> readComputed(const script::Name& name) override;
    bool writeComputed(const script::Name& name, const script::Value& value) override;

    const std::vector<int>& m_ids;
};

class ProxyAllyGroup : public ProxyRecord<DataAllyGroup> {
public:
    explicit ProxyAllyGroup(DataAllyGroup& coalition);

    DataAllyGroup& coalition() const { return record(); }
    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    script::Ref<ProxyIdList> m_members;
};

}  // namespace KELO_STUB
