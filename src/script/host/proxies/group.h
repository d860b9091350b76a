// Forces and legions as scripts see them: a force's ruler, adviser, rank, legions and points, and a
// legion's leader, policy, target and command points.
#pragma once

#include "script/host/proxies/pending_base.h"
#include "script/runtime/values/array.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxySubGroup : public ProxyData {
public:
    explicit ProxySubGroup(DataSubGroup& legion);

    DataSubGroup& legion() const { return m_legion; }
    static const script::MemberTable& members();

private:
    DataSubGroup& m_legion;
};

class ProxyGroup : public ProxyData {
public:
    explicit ProxyGroup(DataGroup& group);

    DataGroup& group() const { return m_group; }

    /// Makes a new list of new legion proxies. Whoever holds the old list keeps it.
    void UpdateSubgroup();
    const script::ArrayObject& subgroups() const { return *m_subgroups; }

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    DataGroup& m_group;
    script::Ref<script::ArrayObject> m_subgroups;
};

}  // namespace KELO_STUB
