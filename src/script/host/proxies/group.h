// Forces and legions as scripts see them: a force's ruler, adviser, rank, legions and points, and a
// legion's leader, policy, target and command points.
#pragma once

#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "script/runtime/values/array.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxySubGroup : public ProxyRecord<DataSubGroup> {
public:
    static constexpr std::string_view kConstructor = "SubGroup";

    explicit ProxySubGroup(DataSubGroup& legion);

    DataSubGroup& legion() const { return record(); }
    static const script::MemberTable& members();

private:
};

class ProxyGroup : public ProxyRecord<DataGroup> {
public:
    static constexpr std::string_view kConstructor = "Group";

    explicit ProxyGroup(DataGroup& group);

    DataGroup& group() const { return record(); }

    /// Makes a new list of new legion proxies. Whoever holds the old list keeps it.
    void UpdateSubgroup();
    const script::ArrayObject& subgroups() const { return *m_subgroups; }

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    script::Ref<script::ArrayObject> m_subgroups;
};

}  // namespace KELO_STUB
