// The army as scripts see it: its owner, place, troops, morale, state, orders and heroes, the look of its
// figures on the map, and, under `attr`, the fighting strength that the rules worked out for it.
#pragma once

#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "script/host/proxies/weapons.h"
#include "script/runtime/values/array.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

/// The computed attributes. A script may overwrite them until the rules compute them again.
class ProxyArmyAttr : public ProxyRecord<DataArmy> {
public:
    explicit ProxyArmyAttr(DataArmy& army);

    DataArmy& army() const { return record(); }
    static const script::MemberTable& members();

private:
};

class ProxyArmy : public ProxyRecord<DataArmy> {
public:
    static constexpr std::string_view kConstructor = "Army";

    explicit ProxyArmy(DataArmy& army);

    DataArmy& army() const { return record(); }

    /// After the game has finished forming the army: its heroes, and the cargo of a transport.
    void UpdateArmy();

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    script::Ref<ProxyGridXY> m_xy;
    script::Ref<ProxyGridXY> m_dxy;
    script::Ref<script::ArrayObject> m_heroidlist;
    script::Ref<ProxyArmyAttr> m_attr;
    script::Ref<ProxyWeapons> m_trans;
};

}  // namespace KELO_STUB
