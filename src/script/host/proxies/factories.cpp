/*
 * Wraps a record in a new script proxy, one function for each kind of record. Nothing here looks
 * for a proxy made earlier, so the caller decides whether a record gets a second one.
 */
#include "script/host/proxies/factories.h"

#include "script/host/proxies/army.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/group.h"
#include "script/host/proxies/hero.h"
#include "script/host/proxies/item.h"

namespace KELO_STUB {

script::Ref<ProxyGroup> CreateGroupObject(DataGroup& group) { return script::make<ProxyGroup>(group); }
script::Ref<ProxySubGroup> CreateSubGroupObject(DataSubGroup& legion) {
    return script::make<ProxySubGroup>(legion);
}
script::Ref<ProxyFacilityInfo> CreateFacilityInfoObject(const SheshiInfo& info) {
    return script::make<ProxyFacilityInfo>(info);
}
// Gives the plain facility proxy even when a city, gate or harbour stands there; the building's
// own members come only through CreateBuildingObject.
script::Ref<ProxyFacility> CreateFacilityObject(DataSheshi& sheshi) {
    return script::make<ProxyFacility>(sheshi);
}
script::Ref<ProxyBuilding> CreateBuildingObject(DataBuilding& building) {
    return script::make<ProxyBuilding>(building);
}
script::Ref<ProxyHero> CreateHeroObject(DataHero& hero) { return script::make<ProxyHero>(hero); }
script::Ref<ProxyArmy> CreateArmyObject(DataArmy& army) { return script::make<ProxyArmy>(army); }
script::Ref<ProxyItem> CreateItemObject(DataItem& item) { return script::make<ProxyItem>(item); }

}  // namespace KELO_STUB
