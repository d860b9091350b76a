/*
 * Turns fills, sprites, meshes and glyphs into the vertices, indices and batches of one draw list.
 * Shapes are placed with `state.toScreen`; upright boxes are snapped to whole pixels and cut to
 * the clip at once, while turned boxes and meshes leave the cutting to a scissor. Each piece calls
 * `extendBatch` before it pushes its indices, because a new batch starts at the current end of the
 * index list. Callers change `state` directly, so whoever narrows the clip must put it back.
 */
#include "engine/widgets/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/atlas.h"
#include "engine/widgets/skin.h"

namespace engine {
namespace {

/// Shown smaller than this, a picture is read from a halved copy; bilinear filtering would skip pixels.
constexpr float kHalvingBelow = 0.57f;
constexpr int kMostHalvings = 4;

/// Larger glyphs are magnified from this size, and the size moves in steps above `kExactGlyphSize`, so that
/// a text that zooms does not flood the atlas.
constexpr float kLargestGlyph = 256;
// Up to this size a glyph can be drawn pixel for pixel; beyond it the glyph is a scaled quad.
constexpr float kExactGlyphSize = 96;
constexpr float kGlyphSizeStep = 16;
constexpr int kQuarters = 4;

/// Alphabets are narrow enough for rounding to show in their spacing; ideographs are not.
constexpr char32_t kFirstWideCharacter = 0x1100;

// Two triangles that share the edge between corners 1 and 2, with the corners in the order that
// `addCorners` takes.
constexpr std::array<std::uint32_t, 6> kQuadIndices = {0, 1, 2, 2, 1, 3};

// A picture shown at 0.25 gives two halvings, as 0.25 and 0.5 lie below the limit and 1 does not.
// The cap also ends the loop for a scale of zero.
int halvingsFor(float shownPerSourcePixel) {
    int halvings = 0;
    for (float ratio = shownPerSourcePixel; ratio < kHalvingBelow && halvings < kMostHalvings; ratio *= 2) {
        ++halvings;
    }
    return halvings;
}

// 50.4 pixels give 50, but 110 gives 112, the nearest multiple of 16. The lower bound keeps tiny
// text from asking for size 0.
float rasterSizeFor(float pixels) {
    const float step = pixels > kExactGlyphSize ? kGlyphSizeStep : 1;
    return std::clamp(std::round(pixels / step) * step, 1.0f, kLargestGlyph);
}

/// The four lines that cut a span into three.
std::array<float, 4> cuts(float start, float length, float head, float tail) {
    return {start, start + head, start + length - tail, start + length};
}

}  // namespace

// The list is emptied here, so one painter has to finish before the next is made on the same list.
Painter::Painter(FlatBatches& list, Atlas& atlas, Vec2 screenSize)
    : m_list(list), m_atlas(atlas), m_screen(Rect::between({0, 0}, screenSize)) {
    m_list.clear();
    state.clip = m_screen;
    state.ink = skin().lightInk;
}

// Measured along the y axis alone, so under an uneven scale it is the vertical one.
float Painter::pixelScale() const { return glm::length(state.toScreen.yAxis); }

// Can only shrink the clip. For a turned widget it cuts to the upright rectangle around the box,
// not to the box itself.
bool Painter::clipTo(const Rect& box) {
    state.clip = state.clip.intersection(snapped(box));
    return !state.clip.empty();
}

bool Painter::isVisible(const Rect& box) const {
    return !boundsOf(state.toScreen, box).intersection(state.clip).empty();
}

// Edges are rounded, not sizes, so boxes that share an edge still meet without a gap or overlap.
// The extra 0.001 makes an edge that arithmetic left just under a half, such as 2.4995, go up to 3
// like 2.5 itself.
Rect Painter::snapped(const Rect& box) const {
    const Rect pixels = boundsOf(state.toScreen, box);
    return Rect::between(glm::floor(pixels.min() + 0.501f), glm::floor(pixels.max() + 0.501f));
}

// Prefers the atlas, which lets different sprites share a batch. Otherwise the sprite's own
// texture is used, and the first time it is shown reduced its filter is switched to mipmaps. That
// change stays on the texture and affects everything else that draws with it.
Painter::Source Painter::sourceOf(const Sprite& sprite, float shownPerSourcePixel) {
    const int halvings = halvingsFor(shownPerSourcePixel);
    if (const std::optional<Rect> uv = m_atlas.sprite(sprite, halvings)) return {m_atlas.texture(), *uv};

    Texture& texture = *sprite.texture;
    // A picture whose pixels are given up has its smaller levels made by the driver, the same.
    const bool reducible = !isCompressed(texture.format());
    if (TextureOptions options = texture.options();
        halvings > 0 && reducible && options.filter == Filter::Linear) {
        options.filter = Filter::Mipmapped;
        texture.setOptions(options);
    }
    return {sprite.texture, sprite.uv()};
}

void Painter::fill(const Rect& box, Color color) {
    if (box.empty()) return;
    // The atlas's white spot keeps plain fills in the same batch as glyphs and packed sprites.
    if (!state.toScreen.isUpright()) return addQuad(m_atlas.texture(), box, m_atlas.white(), color, color);
    Rect pixels = snapped(box);  // a hairline never rounds away
    pixels.width = std::max(pixels.width, 1.0f);
    pixels.height = std::max(pixels.height, 1.0f);
    addPixelQuad(m_atlas.texture(), pixels, m_atlas.white(), color, color);
}

void Painter::drawSprite(const SpriteRef& shown, const Rect& box, Color tint, bool sliced) {
    if (!shown || tint.a <= 0 || !isVisible(box)) return;
    const Sprite& sprite = *shown.get();
    // Plain white goes through `fill`, which also keeps thin boxes at least one pixel wide.
    if (sprite.texture == Texture::white()) return fill(box, tint);
    if (!sliced || !shown.isSliced()) {
        // The axis shown larger decides the halvings, so a picture squeezed in one direction keeps
        // its detail in the other.
        const Vec2 ratio = box.size() * pixelScale() / sprite.rect.size();
        const Source source = sourceOf(sprite, std::max(ratio.x, ratio.y));
        return addQuad(source.texture, box, source.uv, tint, tint);
    }

    // In a box too small for its borders the whole frame is drawn smaller, so corners keep their shape.
    const Border& border = sprite.border;
    // At least 1, so that a side without borders does not divide by zero below.
    const Vec2 borders = glm::max(Vec2{border.left + border.right, border.bottom + border.top}, 1.0f);
    // Widget units for one source pixel of border. With borders of 20 + 20 at density 1, a box 30
    // wide gives 0.75: both corners become 15 wide and the middle column shrinks to nothing.
    const float unit = std::min({1 / densityOf(sprite), box.width / borders.x, box.height / borders.y});
    const Source source = sourceOf(sprite, unit * pixelScale());
    // Divided by the sprite's full size, so borders land correctly on a halved copy too.
    const Vec2 texel = source.uv.size() / sprite.rect.size();
    const auto xs = cuts(box.x, box.width, border.left * unit, border.right * unit);
    const auto ys = cuts(box.y, box.height, border.bottom * unit, border.top * unit);
    const auto us = cuts(source.uv.x, source.uv.width, border.left * texel.x, border.right * texel.x);
    const auto vs = cuts(source.uv.y, source.uv.height, border.bottom * texel.y, border.top * texel.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            addQuad(source.texture, Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                    Rect::between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), tint, tint);
        }
    }
}

// A mesh with a dangling index or an incomplete triangle is dropped whole, since its indices are
// shifted and copied unchecked after that.
void Painter::drawMesh(const SpriteRef& shown, const FlatMesh& mesh, Vec2 origin, Color tint) {
    const auto dangles = [&](std::uint32_t index) { return index >= mesh.vertices.size(); };
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0 || std::ranges::any_of(mesh.indices, dangles))
        return;

    const Source source = sourceOf(*(shown ? shown : SpriteRef::white()).get(), 1);
    // Read before any vertex is added: the mesh counts its vertices from 0, the list from here.
    const auto first = static_cast<std::uint32_t>(m_list.vertices.size());
    extendBatch(source.texture, /*scissored=*/true, mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) m_list.indices.push_back(first + index);
    for (const FlatMesh::Vertex& vertex : mesh.vertices) {
        addVertex(state.toScreen.apply(origin + vertex.position),
                  source.uv.min() + vertex.uv * source.uv.size(), vertex.color * tint);
    }
}

void Painter::drawGlyph(const GlyphRun& run, char32_t character, bool bold, Vec2 pen, Color bottom,
                        Color top) {
    const float scale = pixelScale();
    const float wanted = run.fontSize * scale;
    const float raster = rasterSizeFor(wanted);
    GlyphKey key{character, bold, static_cast<int>(raster)};
    if (run.outline > 0) {
        // The outline is keyed in quarters of a raster pixel. An outline of 2 on a font of 32
        // rastered at 48 is 3 pixels, so 12; a very thin one still counts as 1.
        const float quarters = std::round(run.outline / run.fontSize * raster * kQuarters);
        key.outline = static_cast<int>(std::clamp(quarters, 1.0f, kLargestGlyph));
    }

    // Pixel-exact glyphs need an upright, equal scale on both axes. Otherwise the raster is
    // stretched to the font size as an ordinary quad.
    const bool even = state.toScreen.isUpright() && state.toScreen.xAxis.x == state.toScreen.yAxis.y;
    if (!even || wanted > kExactGlyphSize) {
        const Atlas::Glyph glyph = m_atlas.glyph(key);
        const float unit = run.fontSize / raster;
        const Vec2 at = run.origin + pen;
        const Rect box = Rect::between(at + glyph.box.min() * unit, at + glyph.box.max() * unit);
        return addQuad(m_atlas.texture(), box, glyph.uv, bottom, top);
    }

    // Only the origin is rounded before the pen is added, so the spacing within a text stays the
    // same wherever it moves.
    const Vec2 exact = glm::round(state.toScreen.apply(run.origin)) + pen * scale;
    Vec2 at = glm::round(exact);
    if (character < kFirstWideCharacter) {
        at.x = std::floor(exact.x);
        // At x = 10.6 the glyph sits at pixel 10 with shift 2, as 0.6 * 4 is cut to 2. The limit
        // matters for an x barely below a whole number, where the difference can round up to 1 and
        // would give 4.
        key.shift = std::min(static_cast<int>((exact.x - at.x) * kQuarters), kQuarters - 1);
    }
    const Atlas::Glyph glyph = m_atlas.glyph(key);
    addPixelQuad(m_atlas.texture(), Rect::between(at + glyph.box.min(), at + glyph.box.max()), glyph.uv,
                 bottom, top);
}

// An upright box is snapped and clipped in pixels. Any other keeps its exact corners, and is
// skipped when its surrounding rectangle misses the clip.
void Painter::addQuad(const TexturePtr& texture, const Rect& box, const Rect& uv, Color bottom, Color top) {
    const Affine& place = state.toScreen;
    if (place.isUpright()) return addPixelQuad(texture, snapped(box), uv, bottom, top);
    if (!isVisible(box)) return;
    extendBatch(texture, /*scissored=*/true, kQuadIndices.size());
    addCorners({place.apply(box.min()), place.apply({box.right(), box.y}), place.apply({box.x, box.top()}),
                place.apply(box.max())},
               uv, bottom, top);
}

/// Cut to the clip here and not by the scissor, so that clipping does not split the batch.
void Painter::addPixelQuad(const TexturePtr& texture, const Rect& pixels, const Rect& uv, Color bottom,
                           Color top) {
    const Rect kept = pixels.intersection(state.clip);
    if (kept.empty()) return;
    // The parts of the box cut away, as fractions, move the uv and the gradient along with the
    // edges. If the clip removes the left quarter, `low.x` is 0.25 and the uv starts a quarter in.
    // `kept` is not empty here, so the size divided by is above zero.
    const Vec2 low = (kept.min() - pixels.min()) / pixels.size();
    const Vec2 high = (kept.max() - pixels.min()) / pixels.size();
    extendBatch(texture, /*scissored=*/false, kQuadIndices.size());
    addCorners({kept.min(), {kept.right(), kept.y}, {kept.x, kept.top()}, kept.max()},
               Rect::between(uv.min() + low * uv.size(), uv.min() + high * uv.size()),
               lerp(bottom, top, low.y), lerp(bottom, top, high.y));
}

// Corners come as bottom left, bottom right, top left, top right.
void Painter::addCorners(const std::array<Vec2, 4>& corners, const Rect& uv, Color bottom, Color top) {
    const auto first = static_cast<std::uint32_t>(m_list.vertices.size());
    for (const std::uint32_t index : kQuadIndices) m_list.indices.push_back(first + index);
    addVertex(corners[0], uv.min(), bottom);
    addVertex(corners[1], {uv.right(), uv.y}, bottom);
    addVertex(corners[2], {uv.x, uv.top()}, top);
    addVertex(corners[3], uv.max(), top);
}

void Painter::addVertex(Vec2 pixel, Vec2 uv, Color color) {
    // Colour is stored multiplied by its alpha and the inherited opacity. Grey is a number on each
    // vertex, so greyed and normal widgets can share a batch.
    m_list.vertices.push_back(
        {pixel, uv, color.withAlpha(1) * (color.a * state.opacity), state.grey ? 1.0f : 0.0f});
}

// Continues the last batch if texture and scissor match, and otherwise opens a new one; earlier
// batches are not searched, which keeps the painting order. The caller must then push exactly
// `indexCount` indices.
void Painter::extendBatch(const TexturePtr& texture, bool scissored, std::size_t indexCount) {
    std::optional<Rect> scissor;
    // A clip that is still the whole screen needs no scissor, so such pieces can join unscissored
    // ones.
    if (scissored && state.clip != m_screen) scissor = state.clip;
    auto& batches = m_list.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().scissor != scissor) {
        batches.push_back({texture, texture == m_atlas.texture(), scissor, m_list.indices.size(), 0});
    }
    batches.back().indexCount += indexCount;
    m_list.pieceEnds.push_back(m_list.indices.size() + indexCount);
}

}  // namespace engine
