// Paints an overview from the tiles of the map in play, two pixels to a tile.
#pragma once

#include "engine/gfx/image.h"
#include "state/records/const/places.h"

namespace MiniMapMaker {

inline constexpr int tilepixelwidth = 2;

bool isWater(CONST::TERRAIN terrain);

/// The land in the colours of `bg`, or of its owners, with a shadow on the water south of it.
engine::Image getMiniMapTexture(const engine::Image& bg, bool isGroupColor);
void UpdateMiniMap(engine::Image& picture, const engine::Image& bg, bool isGroupColor);

struct LandPictures {
    engine::Image provinces;
    engine::Image regions;
};

/// All but the sea, in the colours of its province and its region. What belongs to none is black.
LandPictures getMinimapConst();

}  // namespace MiniMapMaker
