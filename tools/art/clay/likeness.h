// A flat picture of a sculpture, outlined in ink: the soldiers' sprites, and sheets to look models over.
#pragma once

#include "art/clay/sculpture.h"
#include "art/ink/canvas.h"

namespace art {

struct Viewpoint {
    int side;         // of the square picture, in pixels
    double span;      // the units that the side covers
    double footing;   // how many pixels above the lower edge the origin lies
    double yaw;       // the model's turn, in degrees
    double pitch;     // how steeply it is seen from above
    double inkWidth;  // in pixels
    Color ink, team;
};

Canvas likeness(const Sculpture& sculpture, const Viewpoint& view);

}  // namespace art
