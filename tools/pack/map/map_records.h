// The records that the game keeps of the map: its tiles with their minimap, its provinces and its regions.
#pragma once

#include "pack/map/map_source.h"
#include "pack/phrasebook.h"
#include "state/records/fix.h"
#include "state/records/map_info.h"

namespace pack {

MapInfo mapRecord(const MapSource& map);

// Provinces border on each other where their cities do, and a name is written amid the cities it covers.
void addTerritories(DataFix& fix, const MapSource& map, Phrasebook& phrases);

}  // namespace pack
