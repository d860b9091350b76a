// Compressing pictures into the format chosen for the device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/texture.h"

/// One job, which can cross threads. A copy shares the arrays and leaves the textures behind.
struct CompressTexParam {
    CompressTexParam(int tagX, int tagY, engine::TexturePtr picture);
    CompressTexParam(const CompressTexParam& other);
    CompressTexParam& operator=(const CompressTexParam&) = delete;

    std::string ToString() const;

    int cx;  // the caller's own, like `renderoffset`
    int cy;
    int width;
    int height;
    std::shared_ptr<const std::vector<std::uint8_t>> data;  // null after a failed compression
    std::shared_ptr<const std::vector<engine::Color>> colors;
    engine::PixelFormat format;
    engine::Vec2 renderoffset{0.f};
    engine::TexturePtr input;
    engine::TexturePtr output;
};

namespace TextureCompressUtil {

/// Only ETC_RGB4, PVRTC_RGB4 and DXT1 compress anything.
inline engine::PixelFormat fmt = engine::PixelFormat::RGB24;

void initOnce();

/// A new texture, or for DXT1 the same one changed in place; null when it cannot be done.
engine::TexturePtr compress(const engine::TexturePtr& picture);
/// In place, with the engine's own compression at its best.
engine::TexturePtr compressByEngine(const engine::TexturePtr& picture);
/// Safe on worker threads.
CompressTexParam compressRaw(const CompressTexParam& job);
/// Null for a format that is not compressed, and for bytes that do not fit the size.
engine::TexturePtr loadFromCompressedData(std::vector<std::uint8_t> data, int width, int height);

}  // namespace TextureCompressUtil
