// Loads what the menus and the first game need into state/store/library.h.
#pragma once

#include <memory>

namespace Datacenter {

/// The largest reads of start-up, under way on other threads: the built-in map, rules and legends, and the
/// resource packs.
struct StartUpReads;

/// Installs the built-in scenarios and resource pack, and then begins the reads, so that they can overlap
/// a pause. Nothing is kept until `initOnce` takes them.
std::shared_ptr<StartUpReads> beginInitOnce();
/// Everything, once per run, with the reads that `beginInitOnce` began, or begins them now. No file of the
/// player's can stop it; it throws only when the built-in data is missing or damaged. Inside a task, the
/// frames go on while it waits for the reads.
void initOnce(std::shared_ptr<StartUpReads> begun = nullptr);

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
