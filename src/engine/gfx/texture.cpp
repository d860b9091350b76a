/*
 * Sends pictures to OpenGL ES lazily: changes to a texture set flags or widen a range of rows, and
 * `bind` turns them into GL calls. There an upload of the whole or of the changed rows comes first
 * and the sampling options follow, since either upload can mark the options stale. Smaller levels
 * are computed on the CPU where `uploadLevels` accepts the picture and left to the driver
 * otherwise. Uploads and applied options take a new stamp, which `bind` reports for the frame's
 * fingerprint. Constructors and destructor maintain a locked set of living textures that `census`
 * reads.
 */
#include "engine/gfx/texture.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "base/tasks.h"

namespace engine {
namespace {

// Formats that come with extensions of OpenGL ES.
constexpr GLenum kGlDxt1 = 0x83F0;
constexpr GLenum kGlPvrtcRgb4 = 0x8C00;

// `stored` is GL's internal format, `given` the layout of the bytes passed in (0 for compressed
// formats, whose upload call takes none), and `swizzle` names where a shader's red, green, blue
// and alpha are read from.
struct GlFormat {
    GLenum stored;
    GLenum given;
    GLint swizzle[4];
};

GlFormat glFormatOf(PixelFormat format) {
    switch (format) {
        // The single channel is stored as red and sampled as white with that value for alpha: a
        // byte of 128 reads as about (1, 1, 1, 0.5).
        case PixelFormat::Alpha8: return {GL_R8, GL_RED, {GL_ONE, GL_ONE, GL_ONE, GL_RED}};
        case PixelFormat::RGB24: return {GL_RGB8, GL_RGB, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
        // The bytes A, R, G, B go up as if they were RGBA, and the swizzle puts them right: 255,
        // 10, 20, 30 is sampled as 10, 20, 30, 255.
        case PixelFormat::ARGB32: return {GL_RGBA8, GL_RGBA, {GL_GREEN, GL_BLUE, GL_ALPHA, GL_RED}};
        case PixelFormat::ETC_RGB4:
            return {GL_COMPRESSED_RGB8_ETC2, 0, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
        case PixelFormat::PVRTC_RGB4: return {kGlPvrtcRgb4, 0, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
        case PixelFormat::DXT1: return {kGlDxt1, 0, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
        case PixelFormat::RGBA32: break;
    }
    return {GL_RGBA8, GL_RGBA, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
}

void uploadArray(const std::vector<Image>& layers, IVec2 size, const GlFormat& format) {
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, static_cast<GLint>(format.stored), size.x, size.y,
                 static_cast<GLsizei>(layers.size()), 0, format.given, GL_UNSIGNED_BYTE, nullptr);
    for (GLint index = 0; const Image& layer : layers) {
        if (!layer.empty()) {
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, index, size.x, size.y, 1, format.given,
                            GL_UNSIGNED_BYTE, layer.bytes().data());
        }
        // Counts empty layers too, so that each picture keeps its place in the array.
        ++index;
    }
}

void uploadPicture(const Image& image, IVec2 size, const GlFormat& format) {
    if (isCompressed(image.format())) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, format.stored, size.x, size.y, 0,
                               static_cast<GLsizei>(image.bytes().size()), image.bytes().data());
    } else {
        // An empty image, as in a texture made from a size alone, only reserves storage; its
        // content is undefined until drawn into.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format.stored), size.x, size.y, 0, format.given,
                     GL_UNSIGNED_BYTE, image.empty() ? nullptr : image.bytes().data());
    }
}

// Every texture alive, for the census. Pictures are decoded into textures on worker threads too. Never
// destroyed, as textures held by other statics go after it.
std::mutex& aliveMutex() {
    static auto* const mutex = new std::mutex;
    return *mutex;
}
std::set<const Texture*>& alive() {
    static auto* const textures = new std::set<const Texture*>;
    return *textures;
}

// Constructors call this last: if one threw after enlisting, no destructor would run to take the
// dangling pointer out of the set.
void enlist(const Texture* texture) {
    const std::scoped_lock lock(aliveMutex());
    alive().insert(texture);
}

// What software GL keeps of a pixel: colour without alpha has a byte of padding.
std::size_t driverBytesOf(IVec2 size, PixelFormat format) {
    if (isCompressed(format)) return byteCount(size.x, size.y, format);
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
           (format == PixelFormat::Alpha8 ? 1 : 4);
}

// A power of two has a single bit set: 8 & 7 is 0, while 6 & 5 is 4. Zero would pass the bit test,
// so it is ruled out first.
bool isPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// The next smaller level of a picture whose sides are powers of two, each byte on its own: two pixels side by
// side averaged, rounding half up, then the two rows so made. This is what software GL's own levels hold,
// byte for byte.
std::vector<std::uint8_t> halved(std::span<const std::uint8_t> pixels, IVec2 size, int bytesPerPixel) {
    const IVec2 half = glm::max(size / 2, IVec2(1));
    // A side of 1 has no neighbour, so its step is 0 and the pixel is averaged with itself, which
    // keeps its value. With a full step, an 8 by 1 level would be read past its end.
    const int across = size.x > 1 ? bytesPerPixel : 0;
    const int down = size.y > 1 ? size.x * bytesPerPixel : 0;
    std::vector<std::uint8_t> result(static_cast<std::size_t>(half.x * half.y * bytesPerPixel));
    std::uint8_t* out = result.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(2 * y * size.x * bytesPerPixel);
        for (int x = 0; x < half.x; ++x) {
            for (int channel = 0; channel < bytesPerPixel; ++channel) {
                const std::uint8_t* at = row + 2 * x * bytesPerPixel + channel;
                // Rounding in two steps matters: a row of 0, 1 beside a row of 0, 0 gives 1 and 0,
                // then 1, where one rounded average of all four would give 0.
                const int upper = (at[0] + at[across] + 1) >> 1;
                const int lower = (at[down] + at[down + across] + 1) >> 1;
                *out++ = static_cast<std::uint8_t>((upper + lower + 1) >> 1);
            }
        }
    }
    return result;
}

// Software GL makes the smaller levels of a texture by drawing into them, and a call that reads such a
// texture can end the driver's scene there, the frame then rendered in two passes of its threads. Levels
// given from here do not; they are made so only where they come out the same: sides that are powers of two,
// one byte a channel.
bool uploadLevels(const std::vector<Image>& layers, IVec2 size, bool isArray, const GlFormat& format) {
    const PixelFormat pixels = layers.front().format();
    const bool bytesOnly =
        pixels == PixelFormat::Alpha8 || pixels == PixelFormat::RGBA32 || pixels == PixelFormat::ARGB32;
    if (!bytesOnly || !isPowerOfTwo(size.x) || !isPowerOfTwo(size.y)) return false;
    if (std::ranges::any_of(layers, &Image::empty)) return false;
    const int bytesPerPixel = pixels == PixelFormat::Alpha8 ? 1 : 4;
    std::vector<std::vector<std::uint8_t>> levels;
    for (const Image& layer : layers) levels.emplace_back(layer.bytes().begin(), layer.bytes().end());
    // Goes down to 1 by 1, because GL treats a mipmapped texture that lacks a level as incomplete.
    // An 8 by 2 picture gets 4 by 1, 2 by 1 and 1 by 1. Each level is made from the one before, so
    // `size` shrinks only after `halved` has used it.
    for (GLint level = 1; size.x > 1 || size.y > 1; ++level) {
        for (std::vector<std::uint8_t>& layer : levels) layer = halved(layer, size, bytesPerPixel);
        size = glm::max(size / 2, IVec2(1));
        if (isArray) {
            glTexImage3D(GL_TEXTURE_2D_ARRAY, level, static_cast<GLint>(format.stored), size.x, size.y,
                         static_cast<GLsizei>(levels.size()), 0, format.given, GL_UNSIGNED_BYTE, nullptr);
            for (GLint index = 0; const std::vector<std::uint8_t>& layer : levels) {
                glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, index++, size.x, size.y, 1, format.given,
                                GL_UNSIGNED_BYTE, layer.data());
            }
        } else {
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format.stored), size.x, size.y, 0,
                         format.given, GL_UNSIGNED_BYTE, levels.front().data());
        }
    }
    return true;
}

}  // namespace

bool deviceSupports(PixelFormat format) {
    if (!gl::available()) return false;
    if (!isCompressed(format)) return true;
    GLint count = 0;
    glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
    std::vector<GLint> known(static_cast<std::size_t>(std::max(count, 0)));
    if (!known.empty()) glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, known.data());
    return std::ranges::find(known, static_cast<GLint>(glFormatOf(format).stored)) != known.end();
}

Texture::Texture(Image image, TextureOptions options) : m_layers(1), m_size(0), m_options(options) {
    setImage(std::move(image));
    enlist(this);
}

Texture::Texture(std::vector<Image> layers, TextureOptions options)
    : m_layers(std::move(layers)), m_size(0), m_options(options), m_isArray(true) {
    const auto unlikeFirst = [this](const Image& layer) {
        return layer.width() != image().width() || layer.height() != image().height() ||
               layer.format() != image().format() || isCompressed(layer.format());
    };
    // The test for no layers comes first, as `unlikeFirst` needs a first layer to compare with.
    if (m_layers.empty() || std::ranges::any_of(m_layers, unlikeFirst)) {
        throw std::invalid_argument("a texture array needs uncompressed layers of one size and format");
    }
    m_size = {image().width(), image().height()};
    enlist(this);
}

Texture::Texture(IVec2 size, TextureOptions options) : m_layers(1), m_size(size), m_options(options) {
    enlist(this);
}

Texture::~Texture() {
    // Erasing happens before the members are destroyed and waits for a running census, so the
    // textures found in the set can still be read.
    const std::scoped_lock lock(aliveMutex());
    alive().erase(this);
}

std::vector<TextureEntry> Texture::census() {
    std::vector<TextureEntry> entries;
    const std::scoped_lock lock(aliveMutex());
    for (const Texture* texture : alive()) {
        TextureEntry& entry = entries.emplace_back();
        entry.name = texture->name;
        entry.size = texture->m_size;
        entry.layers = static_cast<int>(texture->m_layers.size());
        entry.format = texture->format();
        entry.mipmapped = texture->m_options.filter == Filter::Mipmapped;
        if (texture->m_object.exists()) {
            const std::size_t level = driverBytesOf(entry.size, entry.format) * entry.layers;
            // The smaller levels add about a third (1/4 + 1/16 + ...): 256 by 256 in RGBA32 is
            // 262144 bytes, or 349525 with them.
            entry.driverBytes = entry.mipmapped ? level * 4 / 3 : level;
        }
        for (const Image& layer : texture->m_layers) entry.keptBytes += layer.bytes().size();
        entry.holders = texture->weak_from_this().use_count();
    }
    std::ranges::sort(entries, std::greater{}, [](const TextureEntry& entry) {
        return std::pair(entry.driverBytes, entry.keptBytes);
    });
    return entries;
}

const TexturePtr& Texture::white() {
    static const auto texture = std::make_shared<Texture>(
        Image(1, 1, PixelFormat::RGBA32, {255, 255, 255, 255}), TextureOptions{.filter = Filter::Nearest});
    return texture;
}

void Texture::setOptions(TextureOptions options) {
    m_options = options;
    m_optionsStale = true;
}

// The next `bind` sends the pixels and clears the flag, so a reference kept beyond that needs a
// new call to `edit` before further changes are seen.
Image& Texture::edit() {
    m_stale = true;
    return m_layers.front();
}

// Grows one range that covers all changes since the last upload: rows 10 to 14, then 30 and 31,
// give 10 up to but not including 32. When the range is empty its old start is ignored; otherwise
// the 0 left by an upload would stretch every range down to row 0.
Image& Texture::editRows(int firstRow, int rowCount) {
    const bool clean = m_firstChangedRow >= m_changedRowsEnd;
    m_firstChangedRow = std::max(0, clean ? firstRow : std::min(m_firstChangedRow, firstRow));
    m_changedRowsEnd = std::min(m_size.y, std::max(m_changedRowsEnd, firstRow + rowCount));
    return m_layers.front();
}

void Texture::setImage(Image image) {
    m_size = {image.width(), image.height()};
    edit() = std::move(image);
}

unsigned Texture::target() const { return m_isArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D; }

// A rehearsed frame binds a texture only to bring its pixels or options up to date.
void Texture::bind(int unit) {
    // A whole upload takes precedence over changed rows, since it covers them and empties their
    // range.
    const bool whole = m_stale || !m_object.exists();
    const bool changed = whole || m_firstChangedRow < m_changedRowsEnd || m_optionsStale;
    if (changed || !gl::rehearsing()) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(target(), m_object.id());
        if (whole) upload();
        else if (m_firstChangedRow < m_changedRowsEnd) uploadChangedRows();
        if (m_optionsStale) applyOptions();
    }
    // Reported even when nothing was bound, and only after the uploads, because they renew the
    // stamp.
    gl::noteTexture(unit, m_object.id(), contentStamp());
}

std::uint64_t Texture::contentStamp() const { return m_drawnInFrame == gl::frameNumber() ? 0 : m_stamp; }

// The frame is noted in a rehearsal too, so `contentStamp` gives 0 there as well, but only real
// drawing takes a new stamp, which shows from the next frame on.
void Texture::drawnInto() {
    m_drawnInFrame = gl::frameNumber();
    if (!gl::rehearsing()) m_stamp = gl::newStamp();
}

unsigned Texture::glId() {
    bind();
    return m_object.id();
}

void Texture::upload() {
    // `format` answers from this once the driver has the texture, as the pixels may be given up
    // below.
    m_sentFormat = image().format();
    const GlFormat format = glFormatOf(image().format());
    if (m_isArray) uploadArray(m_layers, m_size, format);
    else uploadPicture(image(), m_size, format);
    for (GLenum channel = 0; channel < 4; ++channel) {
        glTexParameteri(target(), GL_TEXTURE_SWIZZLE_R + channel, format.swizzle[channel]);
    }
    m_levelsGiven =
        m_options.filter == Filter::Mipmapped && uploadLevels(m_layers, m_size, m_isArray, format);
    // Must come after `uploadLevels`, which reads the pixels. The layers are emptied, not removed,
    // so `image` still has a first one and the census still counts them.
    if (!m_options.readable) std::ranges::fill(m_layers, Image());
    m_stamp = gl::newStamp();
    m_stale = false;
    m_optionsStale = true;
    m_firstChangedRow = m_changedRowsEnd = 0;
}

void Texture::uploadChangedRows() {
    const std::size_t skipped = byteCount(m_size.x, m_firstChangedRow, image().format());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, m_size.x, m_changedRowsEnd - m_firstChangedRow,
                    glFormatOf(image().format()).given, GL_UNSIGNED_BYTE, image().bytes().data() + skipped);
    if (m_options.filter == Filter::Mipmapped) {
        m_levelsGiven = uploadLevels(m_layers, m_size, m_isArray, glFormatOf(image().format()));
        // One changed row affects the smaller levels, so all are remade. If `uploadLevels`
        // declined, `applyOptions`, which `bind` runs next, has the driver do it.
        m_optionsStale = true;
    }
    m_stamp = gl::newStamp();
    m_firstChangedRow = m_changedRowsEnd = 0;
}

void Texture::prepareDriver() {
    for (const PixelFormat format :
         {PixelFormat::Alpha8, PixelFormat::RGB24, PixelFormat::ARGB32, PixelFormat::RGBA32}) {
        Texture texture(Image(4, 4, format), {.filter = Filter::Mipmapped});
        texture.bind();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::prepareDriverForPictures() {
    static bool prepared = false;
    if (prepared || !gl::available()) return;
    // Set only once GL is there, so that an earlier call does not use up the single run.
    prepared = true;
    // What the driver builds depends on the format and on whether each side is a power of two.
    constexpr IVec2 kOtherSides[] = {{6, 6}, {6, 4}, {4, 6}};
    for (const PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        // Each of these sizes has a side that is no power of two, so `uploadLevels` declines and
        // `glGenerateMipmap` runs, which is the work to get done here.
        for (const IVec2 size : kOtherSides) {
            Texture texture(Image(size.x, size.y, format), {.filter = Filter::Mipmapped});
            texture.bind();
            glBindTexture(GL_TEXTURE_2D, 0);
            tasks::breathe();
        }
    }
}

void Texture::applyOptions() {
    const GLint filter = m_options.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = m_options.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool mipmapped = m_options.filter == Filter::Mipmapped;
    // One level at a time costs half as many fetches as blending two, which software GL feels.
    glTexParameteri(target(), GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(target(), GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target(), GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target(), GL_TEXTURE_WRAP_T, wrap);
    // Also reached when a texture already drawn is switched to mipmaps. If its pixels were given
    // up, `uploadLevels` declines the empty layers and the driver works from level 0 on the GPU.
    if (mipmapped && !m_levelsGiven) {
        m_levelsGiven = uploadLevels(m_layers, m_size, m_isArray, glFormatOf(image().format()));
        if (!m_levelsGiven) glGenerateMipmap(target());
    }
    // The same pixels sampled in another way can look different, so the fingerprint must change
    // too.
    m_stamp = gl::newStamp();
    m_optionsStale = false;
}

}  // namespace engine
