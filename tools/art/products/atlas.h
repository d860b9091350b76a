// The interface atlas: every sprite on one sheet, with an index of where each lies.
#pragma once

#include <string>

#include "art/ink/painter.h"

namespace art {

struct Atlas {
    Canvas sheet;
    std::string index;  // JSON, as docs/art.md describes it
};

/// Paints every picture of the studio at twice its design size and packs them in shelves.
Atlas packAtlas(const Studio& studio);

}  // namespace art
