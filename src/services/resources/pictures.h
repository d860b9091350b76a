// Portraits, item pictures and other pictures by reference, from the scenario, the resource packs or the data
// folder. Nothing here throws: what is damaged is logged and counts as missing.
#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "state/records/const.h"
#include "state/records/fwd.h"

namespace Datacenter {

const engine::SpritePtr& defaultFace();
const engine::SpritePtr& defaultItemCg();

// These give the default picture at worst.

/// By the hero's "def:<number>", "face:<number>", "res:<id>" or data URI.
engine::SpritePtr getFace(const DataHero* hero);
/// By the number in a reference: from the packs, else the file "face/<number>.png" of the data folder.
engine::SpritePtr getFace(const std::string& reference);
engine::SpritePtr getFaceFromSave(const DataSave& save);
engine::SpritePtr getFaceFromCustomHero(const DataHero* hero);
engine::SpritePtr getFaceFromCustomHero(int number);
engine::SpritePtr getItemCg(const DataItem& item);

// These give null.

/// From the first pack that has a sound picture of this number. Not cached.
engine::SpritePtr ReadFaceFromResPack(int number);
engine::SpritePtr ReadItemFromResPack(int number);
/// By "def:<portrait number>", "res:<id>" or "resname:<file name>".
engine::SpritePtr getSpr(const std::string& uri);
engine::TexturePtr getResTexture2D(const std::string& reference);
/// The scenario's own terrain atlas. Not cached.
engine::TexturePtr getTerrainAtlas(CONST::SEASON season);
bool hasTerrainAtlas(CONST::SEASON season);

}  // namespace Datacenter
