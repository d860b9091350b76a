// An atlas: every sprite on one sheet, with an index of where each lies.
#pragma once

#include <string>

#include "art/ink/painter.h"

namespace art {

struct Atlas {
    Canvas sheet;
    std::string index;  // JSON, as docs/art.md describes it
};

struct Sprite {
    std::string name;
    Canvas canvas;
    std::string border{};  // of a nine-slice sprite, as a member of its entry in the index
    int x = 0, y = 0;      // set by packing
};

Atlas packSprites(std::vector<Sprite> sprites);

/// Paints every picture of the studio at twice its design size and packs them in shelves.
Atlas packAtlas(const Studio& studio);

}  // namespace art
