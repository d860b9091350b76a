// The hero as scripts see him: names, dates, family, likes, attributes, office, whereabouts, loyalty, merit,
// health, state, items and aptitudes, and the few of them that a scenario may change.
#pragma once

#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "script/host/proxies/weapons.h"
#include "script/runtime/values/array.h"
#include "state/records/fwd.h"
#include "state/records/hero_info.h"

namespace KELO_STUB {

class ProxyHero : public ProxyRecord<DataHero> {
public:
    static constexpr std::string_view kConstructor = "Hero";

    explicit ProxyHero(DataHero& hero);

    DataHero& hero() const { return record(); }

    /// After the rules gave him an item or took one.
    void UpdateItems();

    static const script::MemberTable& members();
    void trace(script::Tracer& tracer) override;

private:
    /// Who he is, and what he was born with; `members` adds what the game makes of him.
    static const script::MemberTable& birthMembers();
    const script::Ref<script::ArrayObject>& listOnce(script::Ref<script::ArrayObject>& list,
                                                     std::vector<int> HeroInfo::* ids) const;

    mutable script::Ref<script::ArrayObject> m_likeheros;
    mutable script::Ref<script::ArrayObject> m_hateheros;
    script::Ref<script::ArrayObject> m_itemids;
    script::Ref<ProxyWeaponCaps> m_weaponCaps;
};

}  // namespace KELO_STUB
