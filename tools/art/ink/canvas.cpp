/*
 * Paints with Cairo onto one premultiplied ARGB surface and encodes the result. For paths,
 * setPaint chooses a colour or a gradient stretched over the bounds, trace lays down the contours,
 * and a Cairo call consumes them. Coordinates are drawing units that the context scales to pixels,
 * but paste, grain and setPixels work in pixels. pushClip and popClip must come in pairs, and what
 * is painted between them stays in a group until popClip. Code that changes pixel bytes directly
 * must flush the surface first and mark it dirty afterwards.
 */
#include "art/ink/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

#include "art/ink/dice.h"

namespace art {
namespace {

constexpr const char* kTypeface = "LXGW WenKai";

void trace(cairo_t* context, const Path& path) {
    for (const Contour& contour : path) {
        cairo_new_sub_path(context);
        for (const Point point : contour.points) cairo_line_to(context, point.x, point.y);
        if (contour.closed) cairo_close_path(context);
    }
}

cairo_pattern_t* gradientOver(const Bounds& bounds, Paint::Flow flow) {
    cairo_pattern_t* pattern = flow == Paint::Flow::Outward
                                   ? cairo_pattern_create_radial(.5, .5, 0, .5, .5, .5)
                               : flow == Paint::Flow::Down ? cairo_pattern_create_linear(0, 0, 0, 1)
                                                           : cairo_pattern_create_linear(0, 0, 1, 0);
    cairo_matrix_t toUnitSquare;
    // Takes drawing units into the unit square in which the gradients above are laid out: with
    // bounds from x = 10 to 30, x = 20 becomes 0.5. The floor of .01 prevents a division by zero
    // for a straight line, whose bounds may lack width or height. The caller must destroy the
    // pattern.
    cairo_matrix_init_scale(&toUnitSquare, 1 / std::max(bounds.size().x, .01),
                            1 / std::max(bounds.size().y, .01));
    cairo_matrix_translate(&toUnitSquare, -bounds.low.x, -bounds.low.y);
    cairo_pattern_set_matrix(pattern, &toUnitSquare);
    return pattern;
}

/// A binomial blur of `count` values that lie `stride` apart.
void soften(unsigned char* values, int count, int stride) {
    // The blur works in place, so `before` keeps the left neighbour as it was: 0 0 100 0 0 becomes
    // 0 25 50 25 0. The last value is not touched and the first takes its missing neighbour as 0,
    // so a mask needs an empty margin.
    int before = 0;
    for (int i = 0; i + 1 < count; ++i, values += stride) {
        const int here = *values;
        *values = static_cast<unsigned char>((before + 2 * here + values[stride] + 2) / 4);
        before = here;
    }
}

void blur(cairo_surface_t* mask, int passes) {
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) soften(data + y * stride, width, 1);
        for (int x = 0; x < width; ++x) soften(data + x, height, stride);
    }
    cairo_surface_mark_dirty(mask);
}

}  // namespace

// m_surface must stay declared before m_context, because members are built in that order and the
// context is made from the surface.
Canvas::Canvas(Point size, double scale)
    : m_scale(scale),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(size.x * scale)),
                                           static_cast<int>(std::lround(size.y * scale))),
                cairo_surface_destroy),
      m_context(cairo_create(m_surface.get()), cairo_destroy) {
    cairo_scale(m_context.get(), scale, scale);
    cairo_set_line_cap(m_context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_context.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::setPaint(const Paint& paint, const Bounds& bounds) {
    const auto& [from, to, flow] = paint;
    if (flow == Paint::Flow::Flat)
        return cairo_set_source_rgba(m_context.get(), from.r, from.g, from.b, from.a);
    cairo_pattern_t* pattern = gradientOver(bounds, flow);
    cairo_pattern_add_color_stop_rgba(pattern, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(m_context.get(), pattern);
    // cairo_set_source holds its own reference, so this gives up just the one from gradientOver.
    cairo_pattern_destroy(pattern);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    setPaint(paint, boundsOf(path));
    trace(m_context.get(), path);
    cairo_fill(m_context.get());
}

// Draws the shape into a small alpha mask, blurs it there, and lets the paint through it at full
// size. `radius` must be above zero, since it sets the size of a mask cell.
void Canvas::wash(const Path& path, const Paint& paint, double radius) {
    // The mask is drawn coarser the softer it is, so that every wash takes the same few passes.
    constexpr int kPasses = 3, kMargin = 5;
    const double cell = radius / 2;
    const Bounds bounds = boundsOf(path);
    const Point origin = bounds.low - Point{kMargin, kMargin} * cell;
    // Three passes carry the edge three cells outward, so a margin of five keeps the mask's border
    // empty. A shape 100 units wide with radius 8 has cells of 4 units and a mask 25 + 10 = 35
    // cells wide.
    const Point cells = bounds.size() * (1 / cell) + Point{2 * kMargin, 2 * kMargin};
    const Surface mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(cells.x), static_cast<int>(cells.y)),
        cairo_surface_destroy);
    cairo_surface_set_device_scale(mask.get(), 1 / cell, 1 / cell);
    const Context maskContext(cairo_create(mask.get()), cairo_destroy);
    cairo_translate(maskContext.get(), -origin.x, -origin.y);
    trace(maskContext.get(), path);
    cairo_fill(maskContext.get());
    blur(mask.get(), kPasses);

    setPaint(paint, bounds);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask.get());
    cairo_matrix_t shift;
    // A pattern matrix leads from the canvas to the pattern, hence the minus signs. The mask's
    // device scale already accounts for the cell size, so a shift is enough.
    cairo_matrix_init_translate(&shift, -origin.x, -origin.y);
    cairo_pattern_set_matrix(pattern, &shift);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_mask(m_context.get(), pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    setPaint(paint, boundsOf(path));
    cairo_set_line_width(m_context.get(), width);
    trace(m_context.get(), path);
    cairo_stroke(m_context.get());
}

void Canvas::write(const std::string& text, const Paint& paint, double size,
                   const cairo_matrix_t& placement) {
    cairo_t* context = m_context.get();
    cairo_save(context);
    cairo_transform(context, &placement);
    cairo_select_font_face(context, kTypeface, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, size);
    cairo_text_extents_t extents;
    cairo_text_extents(context, text.c_str(), &extents);
    const Point half{extents.width / 2, extents.height / 2};
    // Bearings run from the pen to the ink's box: with a width of 40 and a bearing of 2 the pen
    // starts at -22, and the ink covers -20 to 20.
    cairo_move_to(context, -half.x - extents.x_bearing, -half.y - extents.y_bearing);
    cairo_text_path(context, text.c_str());
    setPaint(paint, {half * -1, half});
    cairo_fill_preserve(context);
    cairo_set_line_width(context, size / 45);  // a loaded brush is fuller than the typeface
    cairo_stroke(context);
    cairo_restore(context);
}

void Canvas::grain(double strength) {
    constexpr double kFibre = 0.6;  // how much of a speck carries on to its right-hand neighbour
    cairo_surface_flush(m_surface.get());
    Dice dice("grain");
    unsigned char* pixel = cairo_image_surface_get_data(m_surface.get());
    double speck = 0;
    for (int left = width() * height(); left > 0; --left, pixel += 4) {
        // With a carry of 0.6 a speck stays within 2.5 times `strength`. The pointer can run on
        // from row to row because ARGB32 rows are width times 4 bytes, without padding.
        speck = speck * kFibre + dice.spread(strength);
        const int alpha = pixel[3], shift = static_cast<int>(speck) * alpha / 255;
        // A premultiplied channel may not exceed alpha, and with this limit clear pixels stay
        // clear.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<unsigned char>(std::clamp(pixel[channel] + shift, 0, alpha));
    }
    cairo_surface_mark_dirty(m_surface.get());
}

void Canvas::setPixels(const std::function<Color(int x, int y)>& colorAt) {
    cairo_surface_flush(m_surface.get());
    auto* pixel = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface.get()));
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Color color = colorAt(x, y);
            // Premultiplies as Cairo expects: full red at half opacity gives 128 for both alpha
            // and red. Colour values must lie in 0 to 1, or a level would spill into the next
            // byte.
            const auto level = [&](double share) {
                return static_cast<uint32_t>(std::lround(share * color.a * 255));
            };
            *pixel++ = level(1) << 24 | level(color.r) << 16 | level(color.g) << 8 | level(color.b);
        }
    }
    cairo_surface_mark_dirty(m_surface.get());
}

void Canvas::pushClip(const Path& path) {
    // A group masked once is much cheaper in Cairo than a curved clip under every mark.
    cairo_t* context = m_context.get();
    const Bounds bounds = boundsOf(path);
    // Snapped to whole pixels so that the group lines up with the canvas: at scale 2, 3.3 becomes
    // 3.
    const Point low{std::floor(bounds.low.x * m_scale) / m_scale,
                    std::floor(bounds.low.y * m_scale) / m_scale};
    cairo_save(context);
    cairo_rectangle(context, low.x, low.y, std::ceil((bounds.high.x - low.x) * m_scale) / m_scale,
                    std::ceil((bounds.high.y - low.y) * m_scale) / m_scale);
    cairo_clip(context);
    cairo_push_group(context);
    m_clips.push_back(path);
}

void Canvas::popClip() {
    cairo_t* context = m_context.get();
    // The group becomes the paint, and filling the kept path with it cuts the group to shape. The
    // restore comes after that, as it lifts the rectangle set by pushClip and drops this paint.
    cairo_pop_group_to_source(context);
    trace(context, m_clips.back());
    cairo_fill(context);
    cairo_restore(context);
    m_clips.pop_back();
}

void Canvas::paste(const Canvas& other, int x, int y, int bleed) {
    cairo_t* context = m_context.get();
    cairo_save(context);
    // Without the canvas's scale, x and y count pixels: a canvas 50 wide pasted at x = 100 with a
    // bleed of 2 covers 98 to 152.
    cairo_identity_matrix(context);
    cairo_set_source_surface(context, other.m_surface.get(), x, y);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, x - bleed, y - bleed, other.width() + 2 * bleed, other.height() + 2 * bleed);
    cairo_fill(context);
    cairo_restore(context);
}

std::string Canvas::png() const {
    std::string bytes;
    const auto append = [](void* to, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(to)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(m_surface.get(), append, &bytes))
        throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

std::string Canvas::jpeg(int quality) const {
    cairo_surface_flush(m_surface.get());
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = static_cast<JDIMENSION>(width());
    encoder.image_height = static_cast<JDIMENSION>(height());
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the colour space and reset the quality, so this call has to stand
    // between the two. Alpha is ignored in BGRX, so clear areas come out black.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    encoder.optimize_coding = TRUE;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height(); ++y) {
        JSAMPROW row = cairo_image_surface_get_data(m_surface.get()) + y * width() * 4;
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The encoder may replace the buffer while it grows, so it is taken over once encoding has
    // finished. The returned string is copied before the owner frees it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {buffer, buffer + length};
}

}  // namespace art
