// Paints the minimap, in ink and light colours on silk, and the shapes of the cities' areas that are laid
// over it.
#pragma once

#include <string>

#include "pack/map/map_source.h"

namespace pack {

struct Picture {
    int left = 0;  // of its top left corner on the minimap, in pixels from the minimap's own
    int top = 0;
    int width = 0;
    int height = 0;
    std::string png;
};

Picture paintMinimap(const MapSource& map);

// The land of one city in translucent white with a grey rim, to be tinted with its owner's colour.
Picture paintArea(const MapSource& map, int city);

}  // namespace pack
