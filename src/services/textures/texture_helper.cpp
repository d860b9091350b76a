/*
 * Turns, resizes and crops by going over the pixels of the result and asking for each which colour
 * the source gives it, so no pixel is left out; `rotateTextureDis` goes the other way, from source
 * to result. `paint` holds that loop, and `resized` adds the new picture and the conversion to
 * `Color32`. Turning is done about the middle of the pixel grid, half of `lastPixelOf`.
 */
#include "services/textures/texture_helper.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "engine/core/math.h"

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::Vec2;
using engine::Vec4;

namespace {

/// Sets each pixel to `colorAt(x, y)`.
void paint(Image& picture, const auto& colorAt) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, colorAt(x, y));
    }
}

Image resized(const Image& source, int width, int height, const auto& colorAt) {
    Image result(width, height, source.format());
    paint(result, [&](int x, int y) { return engine::toColor32(colorAt(x, y)); });
    return result;
}

// In pixel coordinates, so four columns give 3 and a middle of 1.5.
Vec2 lastPixelOf(const Image& image) { return Vec2(image.width(), image.height()) - 1.f; }

Vec2 turned(Vec2 point, float degree) {
    const float cosine = std::cos(engine::toRadians(degree));
    const float sine = std::sin(engine::toRadians(degree));
    return {cosine * point.x - sine * point.y, sine * point.x + cosine * point.y};
}

Image blankForTurned(const Image& image, float degree) {
    // The box around the turned picture is the sum of what its two sides span: 4 by 2 at 90
    // degrees gives 2 by 4.
    const Vec2 size =
        glm::abs(turned(Vec2(image.width(), 0), degree)) + glm::abs(turned(Vec2(0, image.height()), degree));
    return Image(toInt(size.x + 0.5f), toInt(size.y + 0.5f), image.format());
}

/// The sines of right angles are not exact, and must not cost a picture its edge.
float snapped(float coordinate) {
    constexpr float kTolerance = 0.001f;
    return std::abs(coordinate - std::round(coordinate)) <= kTolerance ? std::round(coordinate) : coordinate;
}

/// Mixes four pixels only when the point lies on neither a whole row nor a whole column.
Color32 colorBetweenPixels(const Image& image, Vec2 point) {
    // The point must not be negative, since the conversion cuts toward zero; the caller's `inside`
    // test sees to that.
    const engine::IVec2 low = point;
    const Vec2 beyond = point - Vec2(low);
    // This also keeps the reads below within the image: a point on the last row or column is whole
    // there and returns here, so the next pixel exists for the others.
    if (beyond.x == 0.f || beyond.y == 0.f) return image.pixel(low.x, low.y);

    const auto at = [&](int right, int up) {
        const Color32 color = image.pixel(low.x + right, low.y + up);
        return Vec4(color.r, color.g, color.b, color.a);
    };
    const auto mix = [](Vec4 from, Vec4 to, float t) { return from + (to - from) * t; };
    const glm::vec<4, std::uint8_t> mixed =
        mix(mix(at(0, 0), at(1, 0), beyond.x), mix(at(0, 1), at(1, 1), beyond.x), beyond.y);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

/// Calls `visit(source index, share)` for the source pixels under new pixel `index`; the shares add up to 1.
void forEachOverlap(std::int64_t index, std::int64_t sourceCount, std::int64_t newCount, const auto& visit) {
    // One source pixel is `newCount` units wide and one new pixel `sourceCount`, which keeps the
    // borders whole numbers. From 3 pixels to 2, new pixel 0 spans 0 to 3 and takes 2/3 from
    // source 0 and 1/3 from source 1. The 64 bits keep the products from overflowing.
    const std::int64_t from = index * sourceCount;
    const std::int64_t to = from + sourceCount;
    for (std::int64_t source = from / newCount; source * newCount < to; ++source) {
        const std::int64_t overlap =
            std::min(to, (source + 1) * newCount) - std::max(from, source * newCount);
        visit(static_cast<int>(source), static_cast<float>(overlap) / static_cast<float>(sourceCount));
    }
}

}  // namespace

namespace TextureHelper {

void writeColor(Image& picture, Color color) { picture.fill(engine::toColor32(color)); }

Image rotareTextureOri(const Image& image, float degree) {
    Image result = blankForTurned(image, degree);
    const Vec2 last = lastPixelOf(image);
    paint(result, [&](int x, int y) {
        // Turns the new pixel back by the same angle to find the place in the source that it
        // shows.
        const Vec2 exact = last / 2.f + turned(Vec2(x, y) - lastPixelOf(result) / 2.f, -degree);
        const Vec2 point(snapped(exact.x), snapped(exact.y));
        const bool inside = point.x >= 0.f && point.y >= 0.f && point.x <= last.x && point.y <= last.y;
        return inside ? colorBetweenPixels(image, point) : Color32{};
    });
    return result;
}

Image rotateTextureDis(const Image& image, float degree) {
    Image result = blankForTurned(image, degree);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec2 point =
                lastPixelOf(result) / 2.f + turned(Vec2(x, y) - lastPixelOf(image) / 2.f, degree);
            // Where two pixels round to the same place, the later one wins.
            result.setPixel(roundToInt(point.x), roundToInt(point.y), image.pixel(x, y));
        }
    }
    return result;
}

Image scaleTextureV2(const Image& source, int width, int height) {
    return resized(source, width, height, [&](int x, int y) {
        // Four pixels resized to eight are read at steps of 3 / 8, from 0 to 2.625.
        const Vec2 point = lastPixelOf(source) / Vec2(width, height) * Vec2(x, y);
        const Vec2 uv = (point + 0.5f) / glm::max(Vec2(source.width(), source.height()), 1.f);
        return source.sample(uv.x, uv.y);
    });
}

Image scaleTexture(const Image& source, int width, int height) {
    return resized(source, width, height, [&](int x, int y) {
        const Vec2 uv = Vec2(x, y) / Vec2(width, height);
        return source.sample(uv.x, uv.y);
    });
}

void textureCrop(const Image& source, int fromX, int fromY, Image& dest) {
    paint(dest, [&](int x, int y) { return source.pixel(fromX + x, fromY + y); });
}

}  // namespace TextureHelper

Image ImageUtil::Scale(const Image& image, int width, int height) {
    return resized(image, width, height, [&](int x, int y) {
        Color sum = engine::kClear;
        forEachOverlap(y, image.height(), height, [&](int row, float rowShare) {
            forEachOverlap(x, image.width(), width, [&](int column, float columnShare) {
                // The two shares multiply to a part of the new pixel's area. These parts add up to
                // 1, so the sum needs no division.
                sum = sum + engine::toColor(image.pixel(column, row)) * (rowShare * columnShare);
            });
        });
        return sum;
    });
}
