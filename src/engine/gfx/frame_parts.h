// The parts of the screen that a frame draws again, from the rectangles within which its calls changed.
#pragma once

#include <span>
#include <vector>

#include "engine/core/rect.h"

namespace engine::gl {

/// A few rectangles that together hold every change and never overlap, so that a blended call made once for
/// each of them is drawn once over a pixel: changes close together are one part, and those that lie apart
/// are drawn apart however their rectangles cross. None when nothing changed.
std::vector<Rect> partsCovering(std::span<const Rect> changes);

}  // namespace engine::gl
