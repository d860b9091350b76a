// A model as the sculptor leaves it: coloured polygons in rigid limbs, and its clips.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "art/ink/palette.h"

namespace art {

using Spot = glm::dvec3;

struct Corner {
    Spot spot;
    Color color;
};

/// Its corners run clockwise, seen from outside.
struct Facet {
    std::vector<Corner> corners;
    bool team = false;  // multiplied by the colour of the force
    bool smooth = false;
};

struct Limb {
    std::string name, parent;
    Spot pivot{0};
    std::vector<Facet> facets{};
};

struct Sculpture {
    std::vector<Limb> limbs;         // parents first
    std::vector<std::string> clips;  // lines of the engine's format
};

/// The text that the engine reads; docs/engine.md describes it.
std::string modelText(const Sculpture& sculpture);

}  // namespace art
