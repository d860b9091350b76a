// What stands on the map, as scripts see it: any facility; the cities, gates and harbours with their
// troops, stores and weapons; and the rule record of each kind of facility.
#pragma once

#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "script/host/proxies/weapons.h"
#include "script/runtime/values/array.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxyFacility : public ProxyRecord<DataSheshi> {
public:
    static constexpr std::string_view kConstructor = "Facility";

    explicit ProxyFacility(DataSheshi& sheshi);

    DataSheshi& sheshi() const { return record(); }

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

protected:
    ProxyFacility(DataSheshi& sheshi, const script::MemberTable& members);

private:
    script::Ref<ProxyGridXY> m_xy;
};

/// A city, gate or harbour: the facility's members, then the building's. A city has four more.
class ProxyBuilding : public ProxyFacility {
public:
    static constexpr std::string_view kConstructor = "Building";

    /// The building must stand on its facility.
    explicit ProxyBuilding(DataBuilding& building);

    DataBuilding& building() const { return *m_building; }

    static const script::MemberTable& members();
    static const script::MemberTable& cityMembers();
    void trace(script::Tracer& tracer) override;

private:
    RecordRef<DataBuilding> m_building;
    script::Ref<ProxyWeapons> m_weapons;
    script::Ref<script::ArrayObject> m_nbs;  // of a city
};

/// A kind of facility, read-only.
class ProxyFacilityInfo : public ProxyRecord<const SheshiInfo> {
public:
    static constexpr std::string_view kConstructor = "FacilityInfo";

    explicit ProxyFacilityInfo(const SheshiInfo& info);

    const SheshiInfo& info() const { return record(); }
    static const script::MemberTable& members();

private:
};

}  // namespace KELO_STUB
