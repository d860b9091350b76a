// Softens hard corners in a splat map, whose four channels are the blend weights (0 to 1) of four layers:
// wherever a 2 x 2 window of one channel holds three full weights and one empty, the empty one becomes 0.5.
// Only the test harness runs it; the terrain of the big map does not.
#pragma once

#include <array>
#include <vector>

#include "engine/gfx/image.h"

/// A picture of float channels, row-major from row 0 (the bottom row), at index y * width + x.
struct SplatPicture {
    int width = 0;
    int height = 0;
    std::vector<std::array<float, 4>> pixels;

    static SplatPicture from(const engine::Image& image);
    engine::Image toImage() const;
};

namespace SplatSmooth {

/// A window's weights: cell [i][j] belongs to the pixel (x + i, y + j) of the window at (x, y).
using Grid = std::array<std::array<float, 2>, 2>;

/// Fills the patterns and their replacements, in order.
void init();
const std::vector<Grid>& matches();

/// 1 when a pattern matched channel `layer` (0 R, 1 G, 2 B, 3 A) of the window at (x, y) and was replaced.
int Check(SplatPicture& tex, int x, int y, int layer);
/// Every window, column by column, and gives the number of replacements. They take effect at once.
int SmoothV1(SplatPicture& tex);
/// Leaves the picture as it is.
void ChannelEqualize(SplatPicture& tex);

}  // namespace SplatSmooth
