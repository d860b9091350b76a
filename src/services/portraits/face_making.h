// Portraits composed from a short code: parts of a face, placed, scaled, turned and tinted over a background.
// The parts come from the file "faceres.dat" of the data folder, which start-up loads once; a code then costs
// one pass over the pixels of each of its parts. All sizes are halved from those the parts were drawn at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

class JsonFields;

namespace FACEMAKING {

enum class MIRROR_TYPE {
    NORMAL = 1,    ///< drawn once
    H_FLIP = 2,    ///< drawn as a pair: a mirrored copy to the left of the picture
    H_MIRROR = 3,  ///< drawn once, and again mirrored across the canvas's middle
};

/// The outputs asked for, as bits.
namespace FACE_STYLE_BIT {
inline constexpr int NORMAL = 1;  ///< the centre half of the canvas
inline constexpr int LARGE = 2;   ///< the whole canvas
}  // namespace FACE_STYLE_BIT

/// One part picture.
struct Item {
    std::string id;
    int w = 0;
    int h = 0;
    bool mask = false;
    MIRROR_TYPE type = MIRROR_TYPE::NORMAL;
    std::string path;
    int left = 0;
    int top = 0;
    std::uint32_t color = 0;
    std::string groupid;
    std::string data;  ///< a PNG data URI

    std::optional<engine::Image> picture;  ///< at the working size; none when `data` is no picture

    void fields(JsonFields& field);
};

struct Group {
    std::string id;
    std::string title;
    bool must = false;
    MIRROR_TYPE type = MIRROR_TYPE::NORMAL;
    std::string need;
    std::string against;
    int sort_layer = 0;
    std::vector<Item> items;

    void fields(JsonFields& field);
};

struct Metadata {
    int version = 0;
    int canvas_w = 0;
    int canvas_h = 0;
    Table<std::string, Group> groups;

    void fields(JsonFields& field);
};

struct Point {
    float x = 0;
    float y = 0;

    std::string ToString() const;
    void fields(JsonFields& field);
};

/// A part as a portrait places it. `pos` counts from the canvas's top-left corner.
struct ExportPart {
    std::string groupid;
    std::string id;
    int sort_layer = 0;
    Point pos;
    Point scale{1, 1};
    std::uint32_t color = 0xffffffff;  ///< 0xRRGGBBAA
    float rotate = 0;                  ///< radians

    const Item* item = nullptr;  ///< linked after decoding; none for a part the parts file lacks

    std::string ToString() const;
    void fields(JsonFields& field);
};

/// What a portrait code holds. The parts are drawn in order, later ones on top.
struct Avator {
    int version = 0;
    int resversion = 0;
    std::vector<ExportPart> parts;
    std::uint32_t bgcolor = 0;  ///< 0xRRGGBBAA

    void fields(JsonFields& field);
};

}  // namespace FACEMAKING

namespace FaceMakingManager {

inline constexpr float m_scaler = 0.5f;
/// No canvas or part, at the working size, is larger than this on a side; a larger one is left out.
inline constexpr int kMaxSide = 1024;

/// Loads the parts file and offers the composer to the resource loader.
void initOnce();
void updateDataPack();
/// A damaged or empty file leaves the composer without parts, and a damaged one is set aside; without a
/// file the built-in parts serve.
void reloadMetadata();
bool isInited();
const FACEMAKING::Metadata* metadata();

/// None without parts. Throws CodecError or JsonError for a damaged code.
std::optional<FACEMAKING::Avator> getAvatarFromCode(std::string_view code);
/// The whole canvas first when asked for, then its centre. None without parts; throws as above.
std::optional<std::vector<engine::TexturePtr>> getFaceFromCode(std::string_view code, int stylebits);
std::vector<engine::TexturePtr> getFaceFromAvatar(const FACEMAKING::Avator& avator, int stylebits);
/// Draws one part onto the canvas.
void writeTexture(const engine::Image& picture, engine::Image& canvas, const FACEMAKING::ExportPart& part);

}  // namespace FaceMakingManager
