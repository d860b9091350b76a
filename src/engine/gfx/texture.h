// Pictures for drawing. A texture is made and changed without GL; it goes to the GPU when first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/gl.h"
#include "engine/gfx/image.h"

namespace engine {

enum class Filter { Nearest, Linear, Mipmapped };
enum class Wrap { Clamp, Repeat };

struct TextureOptions {
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool readable = true;  ///< false gives up the pixels in main memory once the GPU has them
};

/// Whether the device can sample textures of that format. False without an OpenGL ES context.
bool deviceSupports(PixelFormat format);

/// A texture alive, as the census of pictures tells it.
struct TextureEntry {
    std::string name;
    IVec2 size;
    int layers = 1;
    PixelFormat format = PixelFormat::RGBA32;
    bool mipmapped = false;
    std::size_t driverBytes = 0;  ///< what the driver holds: none until it is first drawn
    std::size_t keptBytes = 0;    ///< the pixels kept in main memory
    long holders = 0;             ///< the shared pointers to it, where there are any
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image, TextureOptions options = {});
    /// A texture array (`sampler2DArray`) of pictures of one size and format.
    explicit Texture(std::vector<Image> layers, TextureOptions options = {});
    /// A texture that lives only on the GPU, to be drawn into.
    explicit Texture(IVec2 size, TextureOptions options = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Every texture alive, the largest in the driver first. On the main thread.
    static std::vector<TextureEntry> census();

    /// One opaque white pixel.
    static const std::shared_ptr<Texture>& white();

    std::string name;

    int width() const { return m_size.x; }
    int height() const { return m_size.y; }
    IVec2 size() const { return m_size; }
    const TextureOptions& options() const { return m_options; }
    void setOptions(TextureOptions options);

    /// The pixels; empty once a texture that is not readable has been drawn.
    const Image& image() const { return m_layers.front(); }
    /// The format of its pixels, also once they are given up.
    PixelFormat format() const { return m_object.exists() ? m_sentFormat : image().format(); }
    /// The pixels of a readable texture, for changing in place; all go to the GPU again.
    Image& edit();
    /// As `edit`, for a change confined to these rows (a glyph added to an atlas).
    Image& editRows(int firstRow, int rowCount);
    /// Replaces the picture by one of any size and format.
    void setImage(Image image);

    /// Uploads what has changed and binds the texture to a texture unit. Needs GL.
    void bind(int unit = 0);
    unsigned glId();

    /// What the texture holds, for the frame's fingerprint: 0 for a picture drawn in this frame, which the
    /// frame's own calls tell.
    std::uint64_t contentStamp() const;
    /// Told by a render target when drawing is sent into it.
    void drawnInto();

    /// Makes the driver build, now, the code that it would otherwise build in the middle of a frame the
    /// first time it makes the smaller levels of a picture of each format. Needs GL.
    static void prepareDriver();
    /// The same for the pictures that are decoded from files, when a side is no power of two: software GL
    /// builds code of its own for each, a good part of a second in all, so this is for a loading screen. Does
    /// it once, keeping the screen alive in between. Does nothing without GL.
    static void prepareDriverForPictures();

private:
    unsigned target() const;
    void upload();
    void uploadChangedRows();
    void applyOptions();

    std::vector<Image> m_layers;
    IVec2 m_size;
    TextureOptions m_options;
    bool m_isArray = false;
    bool m_stale = true;
    bool m_optionsStale = true;
    bool m_levelsGiven = false;                      ///< the smaller levels were made here, not by the driver
    PixelFormat m_sentFormat = PixelFormat::RGBA32;  ///< what the driver was last given
    int m_firstChangedRow = 0;
    int m_changedRowsEnd = 0;
    std::uint64_t m_stamp = 0;
    std::uint64_t m_drawnInFrame = 0;
    gl::Object m_object{gl::Kind::Texture};
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
