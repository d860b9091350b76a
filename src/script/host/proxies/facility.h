// What stands on the map, as scripts see it: any facility; the cities, gates and harbours with their
// troops, stores and weapons; and the rule record of each kind of facility.
#pragma once

#include "script/host/proxies/pending_base.h"
#include "script/host/proxies/weapons.h"
#include "script/runtime/values/array.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxyFacility : public ProxyData {
public:
    explicit ProxyFacility(DataSheshi& sheshi);

    DataSheshi& sheshi() const { return m_sheshi; }

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

protected:
    ProxyFacility(DataSheshi& sheshi, const script::MemberTable& members);

private:
    DataSheshi& m_sheshi;
    script::Ref<ProxyGridXY> m_xy;
};

/// A city, gate or harbour: the facility's members, then the building's. A city has four more.
class ProxyBuilding : public ProxyFacility {
public:
    /// The building must stand on its facility.
    explicit ProxyBuilding(DataBuilding& building);

    DataBuilding& building() const { return m_building; }

    static const script::MemberTable& members();
    static const script::MemberTable& cityMembers();
    void trace(script::Tracer& tracer) override;

private:
    DataBuilding& m_building;
    script::Ref<ProxyWeapons> m_weapons;
    script::Ref<script::ArrayObject> m_nbs;  // of a city
};

/// A kind of facility, read-only.
class ProxyFacilityInfo : public ProxyData {
public:
    explicit ProxyFacilityInfo(const SheshiInfo& info);

    const SheshiInfo& info() const { return m_info; }
    static const script::MemberTable& members();

private:
    const SheshiInfo& m_info;
};

}  // namespace KELO_STUB
