// The shaders that paint and show the ground.
#pragma once

namespace TerrainShaders {

/// Paints the rectangle "_Area" of the world (corner, size) over a whole target.
inline constexpr const char* kBake = "RUVA/zterrainAtlas";
/// Works a painted picture over with paper and ink.
inline constexpr const char* kInk = "RUVA/shuimo";
/// Shows a chunk's painted picture; the second adds the grid and the indicators, and costs more.
inline constexpr const char* kBaked = "RUVA/zterrain";
inline constexpr const char* kBakedWithMarks = "RUVA/zterrainMarks";
/// The same for a chunk that no fog lies over or beside: they draw the same, and read no fog.
inline constexpr const char* kBakedClear = "RUVA/zterrainClear";
inline constexpr const char* kBakedWithMarksClear = "RUVA/zterrainMarksClear";
/// Paints a chunk anew in every frame.
inline constexpr const char* kDirect = "RUVA/zterrainv2";
/// The flat map of summary mode, tinted by who holds the land.
inline constexpr const char* kSummary = "RUVA/zsummary";
inline constexpr const char* kWater = "RUVA/zwater";

void define();

}  // namespace TerrainShaders
