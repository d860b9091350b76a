// What a map must be like for armies, and above all the computer's, to find their way about it.
#pragma once

#include "pack/map/map_source.h"

namespace pack {

// Throws SourceError at the first fault.
void checkMap(const MapSource& map);

}  // namespace pack
