// Making the script objects of records through the scenario's constructor functions, so that they inherit
// what a script adds to `Army.prototype` and the others.
#pragma once

#include "script/runtime/values/heap.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxyArmy;
class ProxyBuilding;
class ProxyFacility;
class ProxyFacilityInfo;
class ProxyGroup;
class ProxyHero;
class ProxyItem;
class ProxySubGroup;

script::Ref<ProxyGroup> CreateGroupObject(DataGroup& group);
script::Ref<ProxySubGroup> CreateSubGroupObject(DataSubGroup& legion);
script::Ref<ProxyFacilityInfo> CreateFacilityInfoObject(const SheshiInfo& info);
script::Ref<ProxyFacility> CreateFacilityObject(DataSheshi& sheshi);
script::Ref<ProxyBuilding> CreateBuildingObject(DataBuilding& building);
script::Ref<ProxyHero> CreateHeroObject(DataHero& hero);
script::Ref<ProxyArmy> CreateArmyObject(DataArmy& army);
script::Ref<ProxyItem> CreateItemObject(DataItem& item);

}  // namespace KELO_STUB
