// One packet of PVRTC at four bits a pixel: two coarse colours, and how each of 16 pixels blends them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

using Vector3Int = glm::ivec3;
using Vector4Int = glm::ivec4;

struct Pvrtc4Block {
    static constexpr int kSide = 4;
    static constexpr std::size_t kBytes = 8;

    /// For the pixel at index py * 4 + px, the sixteenths taken from the four packets around it, in the order
    /// (x0, y0), (x1, y0), (x0, y1), (x1, y1).
    static const std::array<std::array<int, 4>, 16> BILINEAR_FACTORS;
    /// For a modulation value, the eighths of A and of B in the colour, and then in the alpha. The second
    /// four rows belong to punch-through packets.
    static constexpr std::array<std::array<int, 4>, 8> WEIGHTS{{
        {8, 0, 8, 0},
        {5, 3, 5, 3},
        {3, 5, 3, 5},
        {0, 8, 0, 8},
        {8, 0, 8, 0},
        {4, 4, 4, 4},
        {4, 4, 0, 0},
        {0, 8, 0, 8},
    }};

    std::uint32_t modulationData = 0;
    bool usePunchthroughAlpha = false;
    std::uint32_t colorA = 0;  // 14 bits
    bool colorAIsOpaque = false;
    std::uint32_t colorB = 0;  // 15 bits
    bool colorBIsOpaque = false;

    // A is rounded down and B up, so that they bracket the colours between them.
    void SetColorA(engine::Color32 color);
    void SetColorB(engine::Color32 color);
    void SetColorA(std::uint8_t r, std::uint8_t g, std::uint8_t b) { SetColorA({r, g, b, 255}); }
    void SetColorB(std::uint8_t r, std::uint8_t g, std::uint8_t b) { SetColorB({r, g, b, 255}); }

    Vector4Int GetColorRgbaA() const;
    Vector4Int GetColorRgbaB() const;
    Vector3Int GetColorRgbA() const { return GetColorRgbaA(); }
    Vector3Int GetColorRgbB() const { return GetColorRgbaB(); }

    std::array<std::uint8_t, kBytes> GetAsByteArray() const;
    void InitFromBytes(std::span<const std::uint8_t, kBytes> data);
};
