// The army as scripts see it: its owner, place, troops, morale, state, orders and heroes, the look of its
// figures on the map, and, under `attr`, the fighting strength that the rules worked out for it.
#pragma once

#include "script/host/proxies/pending_base.h"
#include "script/host/proxies/weapons.h"
#include "script/runtime/values/array.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

/// The computed attributes. A script may overwrite them until the rules compute them again.
class ProxyArmyAttr : public ProxyData {
public:
    explicit ProxyArmyAttr(DataArmy& army);

    DataArmy& army() const { return m_army; }
    static const script::MemberTable& members();

private:
    DataArmy& m_army;
};

class ProxyArmy : public ProxyData {
public:
    explicit ProxyArmy(DataArmy& army);

    DataArmy& army() const { return m_army; }

    /// After the game has finished forming the army: its heroes, and the cargo of a transport.
    void UpdateArmy();

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    DataArmy& m_army;
    script::Ref<ProxyGridXY> m_xy;
    script::Ref<ProxyGridXY> m_dxy;
    script::Ref<script::ArrayObject> m_heroidlist;
    script::Ref<ProxyArmyAttr> m_attr;
    script::Ref<ProxyWeapons> m_trans;
};

}  // namespace KELO_STUB
