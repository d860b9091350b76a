// The player's settings. They are set on the main thread; other threads only read them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Preference {

/// Reads every setting from the store, at start-up.
void Retrieve();
/// Writes the settings that are not written at once.
void Save();

// Sound.

float BGM_volume();
void setBGM_volume(float volume);
float EFF_volume();
void setEFF_volume(float volume);
/// The sound manager listens here: it is called at once, and whenever a volume is set.
void onVolumeChanged(std::function<void()> listener);
bool Voice_enable();
void setVoice_enable(bool on);

// Whose messages reach the message list: the player's first legion, the player's others, other forces'.

bool msgListShowMySB1();
void setMsgListShowMySB1(bool on);
bool msgListShowMySBN();
void setMsgListShowMySBN(bool on);
bool msgListShowEnemy();
void setMsgListShowEnemy(bool on);

// The game.

bool MultiThreadingEnable();
/// Stays off on a device with two processors or fewer.
void setMultiThreadingEnable(bool on);
/// 0 never, 1 every month, 2 every season, 3 every turn.
int AutoSaveOption();
void setAutoSaveOption(int option);
/// Kept in memory only.
bool GameTipsEnable();
void setGameTipsEnable(bool on);

// Graphics.

/// Drifting clouds.
bool NatureEvtEnable();
void setNatureEvtEnable(bool on);
bool GfxSmokeEnable();
void setGfxSmokeEnable(bool on);
bool GfxWaterEnable();
void setGfxWaterEnable(bool on);
bool Gfx4Season();
void setGfx4Season(bool on);
/// 0 low, 1 middle, 2 high.
int GfxMapDetail();
void setGfxMapDetail(int detail);
/// 0 plain, 1 ink wash, 2 the materials as they are.
int RenderStyle();
void setRenderStyle(int style);
/// 1 shapes the terrain after the hexagons' edges, 0 keeps a square grid.
int MapSharpOption();
void setMapSharpOption(int option);
bool MapTexCompress();
void setMapTexCompress(bool on);
/// Always off, whatever is stored.
bool UseCache();
void setUseCache(bool on);
inline bool HideMapEdgeUnusedChunk() { return false; }

// These are written at once.

int AgreementVer();
void setAgreementVer(int version);
bool DevSwitch();
void setDevSwitch(bool on);
std::optional<std::string> SMTodayLikes();
void setSMTodayLikes(std::string likes);
/// A code of LANG. A change takes effect at the next start.
std::string SysLanguage();
void setSysLanguage(std::string language);
/// The resource packs' ids, in the order they are loaded.
std::vector<int> ResList();
void setResList(const std::vector<int>& ids);

}  // namespace Preference
