/*
 * Softens corners by comparing 2 x 2 windows of one channel with a table of patterns, and converts
 * pictures to float weights and back. init fills the two tables that Check reads, so it has to run
 * first; with empty tables Check matches nothing and returns 0. SmoothV1 tries the window at each
 * pixel in all four channels and edits the picture in place, so a replacement is seen by the
 * overlapping windows tried after it.
 */
#include "devtools/splat_smooth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"

namespace {

constexpr int kChannels = 4;

// Entry k here is replaced by entry k of m_replace, so the two lists must keep the same order and
// length.
std::vector<SplatSmooth::Grid> m_match;
std::vector<SplatSmooth::Grid> m_replace;
bool print_once = false;

// The tolerance follows the larger value, about 0.000001 at 1, so a weight of 254/255 does not
// pass for full. Its tiny floor lets 0 equal 0, which the strict comparison would otherwise deny.
bool nearlyEqual(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

float& weight(SplatPicture& tex, int x, int y, int layer) {
    const std::size_t at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(tex.width) + static_cast<std::size_t>(x);
    return tex.pixels[at][static_cast<std::size_t>(layer)];
}

bool matchesAt(SplatPicture& tex, int x, int y, int layer, const SplatSmooth::Grid& pattern) {
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (!nearlyEqual(pattern[i][j], weight(tex, x + i, y + j, layer))) return false;
        }
    }
    return true;
}

}  // namespace

SplatPicture SplatPicture::from(const engine::Image& image) {
    SplatPicture picture{image.width(), image.height(), {}};
    for (const engine::Color color : image.colors())
        picture.pixels.push_back({color.r, color.g, color.b, color.a});
    return picture;
}

engine::Image SplatPicture::toImage() const {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            const auto& [r, g, b, a] = pixels[at];
            image.setPixel(x, y, engine::toColor32(engine::Color{r, g, b, a}));
        }
    }
    return image;
}

namespace SplatSmooth {

void init() {
    m_match = {{{{1, 1}, {1, 0}}}, {{{1, 0}, {1, 1}}}, {{{0, 1}, {1, 1}}}, {{{1, 1}, {0, 1}}}};
    m_replace = {{{{1, 1}, {1, 0.5f}}}, {{{1, 0.5f}, {1, 1}}}, {{{0.5f, 1}, {1, 1}}}, {{{1, 1}, {0.5f, 1}}}};
}

const std::vector<Grid>& matches() { return m_match; }

int Check(SplatPicture& tex, int x, int y, int layer) {
    for (std::size_t k = 0; k < m_match.size(); ++k) {
        constexpr int w = 2, h = 2;
        if (!print_once) {
            Log::warning("check_w = {0}, check_h={1}", w, h);
            print_once = true;
        }
        // The window reaches one pixel further in x and y. In the last column width - x is 1, and
        // x + 1 would index into the next row.
        if (tex.width - x < w || tex.height - y < h) continue;
        if (!matchesAt(tex, x, y, layer, m_match[k])) continue;
        for (int i = 0; i < w; ++i) {
            for (int j = 0; j < h; ++j) weight(tex, x + i, y + j, layer) = m_replace[k][i][j];
        }
        // The first match ends the search, so a window counts once at most.
        return 1;
    }
    return 0;
}

int SmoothV1(SplatPicture& tex) {
    int sum = 0;
    for (int x = 0; x < tex.width; ++x) {
        for (int y = 0; y < tex.height; ++y) {
            for (int layer = 0; layer < kChannels; ++layer) sum += Check(tex, x, y, layer);
        }
    }
    ChannelEqualize(tex);
    return sum;
}

void ChannelEqualize(SplatPicture& tex) {
    const std::vector<std::array<float, 4>> read = tex.pixels;
    tex.pixels = read;
}

}  // namespace SplatSmooth
