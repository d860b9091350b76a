// The relation between two forces, which a script may change, and coalitions, which it may only read.
#pragma once

#include <vector>

#include "script/host/proxies/pending_base.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxyRelation : public ProxyData {
public:
    /// Turns of cease-fire that a script's truce lasts: six months.
    static constexpr int kTruceTurns = 18;

    explicit ProxyRelation(DataRelation& relation);

    DataRelation& relation() const { return m_relation; }
    static const script::MemberTable& members();

private:
    DataRelation& m_relation;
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

class ProxyAllyGroup : public ProxyData {
public:
    explicit ProxyAllyGroup(DataAllyGroup& coalition);

    DataAllyGroup& coalition() const { return m_coalition; }
    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    DataAllyGroup& m_coalition;
    script::Ref<ProxyIdList> m_members;
};

}  // namespace KELO_STUB
