#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include <SDL2/SDL_image.h>

#include "engine/gfx/image.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8\xff";
/// A progressive picture is refined in a few scans, each a pass over the whole picture; encoders make about
/// ten. One scan repeated thousands of times would hold the game for as long as they take.
constexpr int kMostJpegScans = 64;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<std::uint32_t> longerPngSide(std::string_view file) {
    const std::string_view header = file.substr(kPngStart.size());
    if (header.size() < 8) return std::nullopt;
    return std::max(bigEndian(header.substr(0, 4)), bigEndian(header.substr(4, 4)));
}

/// Walks the segments (0xff, marker, length, content) as far as the frame header.
std::optional<std::uint32_t> longerJpegSide(std::string_view file) {
    constexpr std::size_t kFrameHeaderBytes = 9;
    for (std::size_t at = 2; at + kFrameHeaderBytes <= file.size() && file[at] == '\xff';) {
        const auto marker = static_cast<std::uint8_t>(file[at + 1]);
        const bool isFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) return std::max(bigEndian(file.substr(at + 5, 2)), bigEndian(file.substr(at + 7, 2)));
        const bool hasLength = marker >= 0xc0 && (marker < 0xd0 || marker > 0xd9);
        if (!hasLength) break;
        at += marker == 0xff ? 1 : 2 + bigEndian(file.substr(at + 2, 2));
    }
    return std::nullopt;
}

/// Past the start of a scan's coded data, the next marker: a 0xff that is not a stuffed byte or a restart.
std::size_t afterCodedData(std::string_view file, std::size_t at) {
    for (; at + 1 < file.size(); ++at) {
        const auto next = static_cast<std::uint8_t>(file[at + 1]);
        if (file[at] == '\xff' && next != 0 && (next < 0xd0 || next > 0xd7)) return at;
    }
    return file.size();
}

/// Walks the whole file, over the coded data of each scan, as far as the end of the picture. As the decoder
/// does, it passes over stray bytes between segments and over the markers that have no length.
int jpegScans(std::string_view file) {
    constexpr std::uint8_t kStartOfScan = 0xda;
    constexpr std::uint8_t kEndOfPicture = 0xd9;
    constexpr std::uint8_t kTemporary = 0x01;
    int scans = 0;
    for (std::size_t at = 2; at + 1 < file.size() && scans <= kMostJpegScans;) {
        if (file[at] != '\xff') {
            at = std::min(file.find('\xff', at), file.size());
            continue;
        }
        const auto marker = static_cast<std::uint8_t>(file[at + 1]);
        if (marker == kEndOfPicture) break;
        if (marker == 0xff || marker == 0) {  // fill before a marker, or a stuffed byte among stray ones
            at += marker == 0 ? 2 : 1;
            continue;
        }
        at += 2;
        if (marker == kTemporary || (marker >= 0xd0 && marker <= 0xd8)) continue;  // restarts, the start
        if (at + 2 > file.size()) break;
        at += bigEndian(file.substr(at, 2));
        if (marker == kStartOfScan) {
            ++scans;
            at = afterCodedData(file, at);
        }
    }
    return scans;
}

/// The size is read from the header first, so that a tiny file cannot claim gigabytes.
Surface load(std::string_view file) {
    Surface surface(nullptr, SDL_FreeSurface);
    const bool png = file.starts_with(kPngStart);
    if (file.size() > INT_MAX || (!png && !file.starts_with(kJpegStart))) return surface;
    const auto side = png ? longerPngSide(file) : longerJpegSide(file);
    if (!side || *side > static_cast<std::uint32_t>(kMaxImageSide)) return surface;
    if (!png && jpegScans(file) > kMostJpegScans) return surface;

    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    surface.reset(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    return surface;
}

bool hasTransparency(SDL_Surface& surface) {
    if (surface.format->Amask != 0 || SDL_HasColorKey(&surface)) return true;
    const SDL_Palette* palette = surface.format->palette;
    return palette && std::any_of(palette->colors, palette->colors + palette->ncolors,
                                  [](SDL_Color color) { return color.a != SDL_ALPHA_OPAQUE; });
}

/// Surfaces keep their top row first.
std::uint8_t* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view file) {
    Surface surface = load(file);
    if (!surface) return std::nullopt;
    const bool transparent = hasTransparency(*surface);
    // A picture of megabytes is converted only when it must be, and each form let go once the next is made.
    const Uint32 format = transparent ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    if (surface->format->format != format) {
        surface = Surface(SDL_ConvertSurfaceFormat(surface.get(), format, 0), SDL_FreeSurface);
        if (!surface) return std::nullopt;
    }

    Image image(surface->w, surface->h, transparent ? PixelFormat::RGBA32 : PixelFormat::RGB24);
    const std::size_t rowBytes = byteCount(image.width(), 1, image.format());
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(rowFromBottom(*surface, y), rowBytes, image.bytes().data() + y * rowBytes);
    }
    return image;
}

std::string encodePng(const Image& image) {
    const bool opaque = image.format() == PixelFormat::RGB24;
    const Image source = image.converted(opaque ? PixelFormat::RGB24 : PixelFormat::RGBA32);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 0,
                                       opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    const std::size_t rowBytes = byteCount(source.width(), 1, source.format());
    for (int y = 0; y < source.height(); ++y) {
        std::copy_n(source.bytes().data() + y * rowBytes, rowBytes, rowFromBottom(*surface, y));
    }

    // Even noise grows by less than this when it is compressed.
    constexpr std::size_t kHeaderRoom = 1024;
    std::string file(2 * byteCount(image.width(), image.height(), PixelFormat::RGBA32) + kHeaderRoom, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(IMG_GetError());
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

}  // namespace engine
