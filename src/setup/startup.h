// Loads what the menus and the first game need into state/store/library.h.
#pragma once

namespace Datacenter {

/// Everything, once per run. No file of the player's can stop it; it throws only when the built-in data is
/// missing or damaged.
void initOnce();

// The single loaders, for screens that change one of these things. See also stories.h and saves.h.
void loadGlobel();
void loadFixData();
void LoadFixLegends();
void loadStoryPatch();
void loadCustomHeros();
void loadPlayerHeros();
void loadResPacks();
void LoadHistorys();
void LoadDebugCfg();

/// Drops the pictures and sounds that were decoded from scenarios and packs.
void clearFaceCache();
inline void InitForSceneShow() { loadResPacks(); }
void OnLowMemoery();

}  // namespace Datacenter
