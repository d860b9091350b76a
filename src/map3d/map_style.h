// What all parts of the map's picture share: its layers, the graphics settings by name, and a few colours.
#pragma once

#include "base/preference.h"
#include "engine/core/color.h"
#include "state/records/fwd.h"

namespace MapLayers {

inline constexpr const char* kTerrain = "3DTERRAIN";
inline constexpr const char* kTerrainExtras = "TERRAIN_EX";
inline constexpr const char* kIndicator = "INDICATOR";
inline constexpr const char* kArmy = "ARMY";
inline constexpr const char* kMapObject = "MAPOBJ";
inline constexpr const char* kEffect = "EFFECT";
inline constexpr const char* kSummary = "SUMMARY";

}  // namespace MapLayers

enum class RENDER_STYLE { NORMAL, CHINESE_INK_1, DIRECT };
enum class MAP_DETAIL { LOW, MID, HIGH };

namespace MapStyle {

/// The bare scroll around the map.
inline constexpr engine::Color kPaper = engine::Color::rgb(0xe6d8b8);

inline RENDER_STYLE renderStyle() { return static_cast<RENDER_STYLE>(Preference::RenderStyle()); }
inline MAP_DETAIL detail() { return static_cast<MAP_DETAIL>(Preference::GfxMapDetail()); }
inline bool sharpHexagons() { return Preference::MapSharpOption() == 1; }

/// `ownerless` without a force.
engine::Color colorOf(const DataGroup* group, engine::Color ownerless = engine::Color::rgb(0xcfc6b0));

}  // namespace MapStyle
