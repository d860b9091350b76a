// The simple solids that models are put together from. Each stands on the origin.
#pragma once

#include <vector>

#include "art/clay/sculpture.h"

namespace art {

/// Corners that run clockwise, seen from outside.
using Polygon = std::vector<Spot>;
using Solid = std::vector<Polygon>;

struct Girth {
    double radius, height;
};

/// Open below. `inset` draws the top in on every side, as on a rammed-earth wall.
Solid box(Spot size, double inset);
/// A profile, from the bottom up, turned about y.
Solid lathe(const std::vector<Girth>& profile, int sides, bool closedBelow);
/// A hipped roof with a sagging slope and upturned corners. The ridge lies along x.
Solid roof(Spot size, double ridgeLength);
/// A convex outline in the plane of x and y, of either direction, given a thickness along z.
Solid slab(Polygon outline, double thickness);

}  // namespace art
