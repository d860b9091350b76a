// A computer building's work at home. Each operation picks its officers, and does nothing if it cannot pay.
#pragma once

#include "ai/graph/ai_building.h"

namespace AI_NEIZHENG {

/// The type of facility that the city builds next; 0 when it has them all.
int calcNextDevType(const DataCity& city);
void doCityDev(DataCity& city);

// Conscription, a patrol, a drill, and production in a city. They wait.
void doZhengbing(DataCity& city);
void doXuncha(DataCity& city);
void doXunlian(DataBuilding& building);
void doShengchanbingzhuang(const AIBuilding& ab);

/// The weapon that its officers miss most; swords when they miss none.
CONST::WEAPON getCityNeedWeapon(const AIBuilding& ab);

}  // namespace AI_NEIZHENG
