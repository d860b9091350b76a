// Carries out the steps of a drawing on a canvas.
#pragma once

#include "art/ink/canvas.h"
#include "art/ink/sketchbook.h"

namespace art {

/// Everything that pictures are painted from.
struct Studio {
    Palette palette;
    Sketchbook sketchbook;
};

/// Paints a "picture" at `scale` pixels to the unit. `seed` decides its accidents; it defaults to the name.
/// An error names the file and line of the step at fault. Safe to call from several threads.
Canvas paintPicture(const Studio& studio, const std::string& name, double scale, const Roles& roles = {},
                    const std::string& seed = {});

}  // namespace art
