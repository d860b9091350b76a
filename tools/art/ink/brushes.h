// The shapes a writing brush leaves: tapering strokes, locks of hair, and mountains.
#pragma once

#include "art/ink/canvas.h"
#include "art/ink/dice.h"

namespace art {

enum class Taper {
    Swell,  // pressed in the middle, lifted at both ends
    Flick,  // set down firmly and drawn out to a point
    Waver,  // an outline that thickens and thins as it goes round
};

/// The area that a brush `width` wide covers along each contour.
Path brushMarks(const Path& path, double width, Taper taper);

/// `count` hairs of uneven length, fanned out between neighbouring guide contours.
Path strandsBetween(const Path& guides, int count, Dice& dice);

/// A mountain under a ridge line, in the blue-and-green manner: coloured at the crest, lost in mist at the
/// foot, with folds and dots of moss.
void paintMountain(Canvas& canvas, const Contour& ridge, const Paint& paint, Color ink, Dice& dice);

}  // namespace art
