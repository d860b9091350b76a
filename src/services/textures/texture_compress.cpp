/*
 * Compresses pictures into the format held in `fmt`, either through textures or through jobs made
 * of plain arrays. A job copies the pixels out of its texture when it is made, so `compressRaw`
 * needs no texture; `loadFromCompressedData` then builds one from the bytes. `fmt` is shared
 * without a lock and read again at each step, so it must be set before the first job and stay the
 * same until the last result is loaded.
 */
#include "services/textures/texture_compress.h"

#include "base/log.h"
#include "base/stopwatch.h"
#include "engine/gfx/dxt1.h"
#include "services/textures/etc1_util.h"
#include "services/textures/pvrtc.h"

using engine::PixelFormat;
using engine::TexturePtr;

namespace {

auto share(std::span<const std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

TexturePtr compressInPlace(const TexturePtr& picture, engine::CompressionQuality quality) {
    if (picture->image().empty()) return nullptr;
    // Every holder of this pointer sees the change, since the texture object stays the same.
    picture->setImage(engine::compressDxt1(picture->image(), quality));
    return picture;
}

TexturePtr compressAs(PixelFormat format, const TexturePtr& picture) {
    switch (format) {
        case PixelFormat::ETC_RGB4: return etc1util::compress(picture->image());
        case PixelFormat::PVRTC_RGB4: return pvrtcuitl::compress(picture->image());
        case PixelFormat::DXT1: return compressInPlace(picture, engine::CompressionQuality::Fast);
        default: return nullptr;
    }
}

}  // namespace

// The members are initialised in the order of their declaration, so `picture` is moved from only
// after the others have read it. It must not be null.
CompressTexParam::CompressTexParam(int tagX, int tagY, TexturePtr picture)
    : cx(tagX),
      cy(tagY),
      width(picture->width()),
      height(picture->height()),
      data(share(picture->image().bytes())),
      colors(std::make_shared<const std::vector<engine::Color>>(picture->image().colors())),
      format(picture->image().format()),
      input(std::move(picture)) {}

// `input` and `output` stay null, so a copy on a worker cannot drop the last reference to a
// texture there.
CompressTexParam::CompressTexParam(const CompressTexParam& other)
    : cx(other.cx),
      cy(other.cy),
      width(other.width),
      height(other.height),
      data(other.data),
      colors(other.colors),
      format(other.format),
      renderoffset(other.renderoffset) {}

std::string CompressTexParam::ToString() const {
    return strFormat("width={0},height={1},fmt={2},datalen={3}", width, height, engine::nameOf(format),
                     data ? data->size() : 0);
}

namespace TextureCompressUtil {

void initOnce() {
    fmt = PixelFormat::ETC_RGB4;
    Log::info("texture format={0}", engine::nameOf(fmt));
}

TexturePtr compress(const TexturePtr& picture) {
    const auto started = Misc::StartTime();
    TexturePtr result = compressAs(fmt, picture);
    Log::info("compress time:{0}", Misc::DeltaTime(started));
    return result;
}

TexturePtr compressByEngine(const TexturePtr& picture) {
    const auto started = Misc::StartTime();
    // Ignores `fmt`: the result is DXT1 whatever format was chosen.
    TexturePtr result = compressInPlace(picture, engine::CompressionQuality::High);
    Log::info("compress(GPU) time:{0}", Misc::DeltaTime(started));
    return result;
}

CompressTexParam compressRaw(const CompressTexParam& job) {
    Log::info("start compress:{0},fmt:{1}", job.ToString(), engine::nameOf(fmt));
    const auto started = Misc::StartTime();
    // The copy carries the caller's tags over and at first shares the source arrays; a failed
    // compression replaces `data` with null.
    CompressTexParam result(job);
    result.format = fmt;
    if (fmt == PixelFormat::ETC_RGB4 && job.data) {
        const etc1util::CompressInfo info = etc1util::get_etc_compress_info(job.width, job.height);
        const auto blocks = etc1util::compressRaw(job.width, job.height, *job.data, job.format);
        result.width = info.width;
        result.height = info.height;
        result.data = blocks ? share(blocks->bytes()) : nullptr;
    } else if (fmt == PixelFormat::PVRTC_RGB4) {
        // Width and height stay those of the source, unlike with ETC: `loadFromCompressedData`
        // works out the side of the square from them again.
        const auto packets = pvrtcuitl::compressRaw(job.width, job.height, *job.colors);
        result.data = packets ? share(*packets) : nullptr;
    }
    Log::info("raw compress time:{0}", Misc::DeltaTime(started));
    return result;
}

TexturePtr loadFromCompressedData(std::vector<std::uint8_t> data, int width, int height) {
    if (fmt == PixelFormat::PVRTC_RGB4) width = height = pvrtcuitl::calc2NWidth(width, height);
    if (!engine::isCompressed(fmt) || data.size() != engine::byteCount(width, height, fmt)) return nullptr;
    return std::make_shared<engine::Texture>(engine::Image(width, height, fmt, std::move(data)),
                                             engine::TextureOptions{.readable = false});
}

}  // namespace TextureCompressUtil
