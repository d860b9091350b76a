// The templates of the effects that the map's animations borrow.
#pragma once

/// Registers them with the prefab manager.
void registerBattleEffects();
