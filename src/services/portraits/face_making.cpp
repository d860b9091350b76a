/*
 * Loads a set of part pictures and composes portraits from them. Loading decodes the parts file,
 * halves its sizes and decodes the pictures on several workers into the one shared Metadata.
 * Composing decodes a code into an Avator, links its parts to items of that Metadata, paints them
 * in order on a background-coloured canvas and turns the canvas, its centre or both into textures.
 * The links are plain pointers, so a set of parts must be loaded first, and an Avator must not be
 * used after a reload.
 */
#include "services/portraits/face_making.h"

#include <cmath>
#include <vector>

#include "base/format.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/resources.h"
#include "base/stopwatch.h"
#include "base/worker_pool.h"
#include "services/resources/res_helper.h"
#include "services/textures/colors.h"
#include "services/textures/texture_helper.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"

using engine::Image;
using engine::PixelFormat;
using engine::TexturePtr;
using namespace FACEMAKING;

namespace FACEMAKING {

// The quoted names are the keys of the parts file and must stay as they are for existing files to
// load. `picture` is not among them, because pictureOf builds it from `data` after reading.
void Item::fields(JsonFields& field) {
    field("id", id);
    field("w", w);
    field("h", h);
    field("mask", mask);
    field("type", type);
    field("path", path);
    field("left", left);
    field("top", top);
    field("color", color);
    field("groupid", groupid);
    field("data", data);
}

void Group::fields(JsonFields& field) {
    field("id", id);
    field("title", title);
    field("must", must);
    field("type", type);
    field("need", need);
    field("against", against);
    field("sort_layer", sort_layer);
    field("items", items);
}

void Metadata::fields(JsonFields& field) {
    field("version", version);
    field("canvas_w", canvas_w);
    field("canvas_h", canvas_h);
    field("groups", groups);
}

std::string Point::ToString() const { return strFormat("x={0},y={1}", x, y); }

void Point::fields(JsonFields& field) {
    field("x", x);
    field("y", y);
}

std::string ExportPart::ToString() const {
    return strFormat("groupid={0},id={1},pos={2},scale={3},rotate={4}", groupid, id, pos.ToString(),
                     scale.ToString(), rotate);
}

// `item` is no part of the code; linkAvator fills it in from groupid and id.
void ExportPart::fields(JsonFields& field) {
    field("groupid", groupid);
    field("id", id);
    field("sort_layer", sort_layer);
    field("pos", pos);
    field("scale", scale);
    field("color", color);
    field("rotate", rotate);
}

void Avator::fields(JsonFields& field) {
    field("version", version);
    field("resversion", resversion);
    field("parts", parts);
    field("bgcolor", bgcolor);
}

}  // namespace FACEMAKING

namespace FaceMakingManager {
namespace {

constexpr std::string_view kPartsFile = "faceres.dat";
constexpr std::string_view kBuiltInParts = "database/faceres";
constexpr float kDegreesPerRadian = 57.29578f;

// Owns every Item that an ExportPart::item points to; resetting or replacing it leaves those
// pointers dangling.
std::optional<Metadata> m_metadata;

int halved(int authored) { return toInt(static_cast<float>(authored) * m_scaler); }
bool isSideWithin(int side) { return side >= 1 && side <= kMaxSide; }

// Gives RGBA32 at exactly the item's size, so that writeTexture can rely on an alpha value and on
// w and h. The sides are checked first, which spares the decoding of a picture that would be left
// out.
std::optional<Image> pictureOf(const Item& item) {
    if (!isSideWithin(item.w) || !isSideWithin(item.h)) return std::nullopt;
    const std::optional<std::string> file = ResHelper::bytesAfter(ResHelper::pngbase_head, item.data);
    std::optional<Image> decoded = file ? engine::decodeImage(*file) : std::nullopt;
    if (!decoded) return std::nullopt;
    // Decoded on several workers at once: a copy more of each would be most of a megabyte.
    Image picture = decoded->format() == PixelFormat::RGBA32 ? std::move(*decoded)
                                                             : decoded->converted(PixelFormat::RGBA32);
    if (picture.width() != item.w || picture.height() != item.h)
        picture = TextureHelper::scaleTextureV2(picture, item.w, item.h);
    return picture;
}

// The pictures are decoded side by side: they hold the title screen up. Each passes through a buffer of most
// of a megabyte, and on more workers than these the title's memory would peak at them for little gain.
constexpr int kDecodingHelpers = 8;

// Sizes are halved in the plain loop, before any worker reads them. The workers then share only
// the list of pointers, which no longer changes, and each writes the picture of its own item, so
// no lock is needed. Groups must not gain or lose items meanwhile, or the pointers would break.
void loadItems(Metadata& metadata) {
    std::vector<Item*> items;
    for (auto& [key, group] : metadata.groups) {
        for (Item& item : group.items) {
            item.w = halved(item.w);
            item.h = halved(item.h);
            items.push_back(&item);
        }
    }
    WorkerPool::shared().forEach(
        static_cast<int>(items.size()), [&items](int i) { items[i]->picture = pictureOf(*items[i]); },
        kDecodingHelpers);
    for (const Item* item : items) Log::warning("load facemaking item:{0}_{1}", item->groupid, item->id);
}

/// Throws for what cannot be a parts file.
std::optional<Metadata> readMetadata(const std::string& text) {
    // Nothing to read gives none without throwing, unlike damaged content.
    if (text.empty()) return std::nullopt;
    const std::string json = GameDB::decode(text);
    if (json.empty()) return std::nullopt;
    auto metadata = fromJsonText<Metadata>(json);
    metadata.canvas_w = halved(metadata.canvas_w);
    metadata.canvas_h = halved(metadata.canvas_h);
    // Checked after halving, so an authored side of 2048 is the largest that passes, and before
    // loadItems, so a bad canvas costs no decoding.
    if (!isSideWithin(metadata.canvas_w) || !isSideWithin(metadata.canvas_h))
        throw JsonError(strFormat("a canvas of {0} x {1}", metadata.canvas_w, metadata.canvas_h));
    loadItems(metadata);
    return metadata;
}

// Looks through the part's group in file order; with a duplicate id the first item wins.
const Item* findItem(const Metadata& metadata, const ExportPart& part) {
    const Group* group = metadata.groups.find(part.groupid);
    if (!group) return nullptr;
    for (const Item& item : group->items) {
        if (item.id == part.id) return &item;
    }
    return nullptr;
}

// Brings positions from authored to working size, in whole pixels, and links the items. Needs
// m_metadata to be set, and must run once for each decoded Avator: a second run would halve the
// positions again.
void linkAvator(Avator& avator) {
    for (ExportPart& part : avator.parts) {
        part.pos.x = static_cast<float>(toInt(part.pos.x * m_scaler));
        part.pos.y = static_cast<float>(toInt(part.pos.y * m_scaler));
        part.item = findItem(*m_metadata, part);
    }
}

/// The pair of an H_FLIP part: the mirrored copy on the left, the picture on the right, and as much
/// transparency above them.
Image flipPair(const Image& picture) {
    // Rows count from the bottom, so the upper h rows stay untouched. A picture row A B becomes B
    // A A B. The centre of the result thus lies between the two copies at their top edge, and that
    // is the point writeTexture puts at the part's position.
    const int w = picture.width();
    const int h = picture.height();
    Image pair(2 * w, 2 * h, picture.format());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            pair.setPixel(w + x, y, picture.pixel(x, y));
            pair.setPixel(x, y, picture.pixel(w - 1 - x, y));
        }
    }
    return pair;
}

/// A scaled side, or none when it would be empty, absurdly large or not a number.
std::optional<int> scaledSide(float scale, int side) {
    const float scaled = scale * static_cast<float>(side);
    // Written as a negated comparison so that NaN fails too, and done on the float, because
    // converting one that is out of int's range is undefined. A side of 3 at scale 0.5 gives 1.5
    // and becomes 1; at scale 0.25 it gives 0.75, hence none.
    if (!(scaled >= 1.f) || scaled > static_cast<float>(kMaxSide)) return std::nullopt;
    return static_cast<int>(scaled);
}

/// The part's picture as it lands on the canvas, or none when its scale or turn cannot be drawn.
std::optional<Image> placedPicture(const Image& picture, const ExportPart& part, MIRROR_TYPE type) {
    Image placed = type == MIRROR_TYPE::H_FLIP ? flipPair(picture) : picture;
    // For a pair the limit holds for the doubled sides: at scale 1 an item more than 512 wide is
    // already refused.
    const std::optional<int> width = scaledSide(part.scale.x, placed.width());
    const std::optional<int> height = scaledSide(part.scale.y, placed.height());
    if (!width || !height || !std::isfinite(part.rotate)) return std::nullopt;
    // An unscaled part skips the resampling and keeps its pixels exactly.
    if (*width != placed.width() || *height != placed.height())
        placed = TextureHelper::scaleTextureV2(placed, *width, *height);
    // The code holds radians and the rotation gets degrees with the sign turned: 0.5 becomes about
    // -28.6.
    if (part.rotate != 0.f)
        placed = TextureHelper::rotareTextureOri(placed, part.rotate * -kDegreesPerRadian);
    return placed;
}

// Clips, so parts may hang over the canvas's edge. The coordinates are 64 bits wide so that a
// far-off position from a code cannot overflow in the sums leading here.
void putPixel(Image& canvas, std::int64_t x, std::int64_t y, engine::Color32 color) {
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) return;
    canvas.setPixel(static_cast<int>(x), static_cast<int>(y), color);
}

}  // namespace

void initOnce() {
    updateDataPack();
    ResHelper::setPortraitComposer([](std::string_view code) -> TexturePtr {
        // With NORMAL alone asked for, the list holds just the centre picture, so front() is that
        // one.
        const auto faces = getFaceFromCode(code, FACE_STYLE_BIT::NORMAL);
        return faces && !faces->empty() ? faces->front() : nullptr;
    });
}

void updateDataPack() {
    const auto began = Misc::StartTime();
    reloadMetadata();
    Log::info("reload face res time:{0} ms", Misc::DeltaTime(began));
}

void reloadMetadata() {
    // Cleared first, so that a file that fails to read leaves no parts instead of the former ones.
    m_metadata.reset();
    const bool own = GameDB::readOrSetAside(GameDB::pathOf(kPartsFile),
                                            [](const std::string& text) { m_metadata = readMetadata(text); });
    if (own) return;
    // Our own parts, when the data folder brings none.
    if (const std::optional<std::string> builtIn = Resources::read(kBuiltInParts))
        m_metadata = readMetadata(*builtIn);
}

bool isInited() { return m_metadata.has_value(); }

const Metadata* metadata() { return m_metadata ? &*m_metadata : nullptr; }

std::optional<Avator> getAvatarFromCode(std::string_view code) {
    // Must come before linkAvator, which uses the metadata without asking.
    if (!m_metadata) return std::nullopt;
    auto avator = fromJsonText<Avator>(GameDB::decode(code));
    linkAvator(avator);
    return avator;
}

std::optional<std::vector<TexturePtr>> getFaceFromCode(std::string_view code, int stylebits) {
    const std::optional<Avator> avator = getAvatarFromCode(code);
    if (!avator) return std::nullopt;
    const auto began = Misc::StartTime();
    std::vector<TexturePtr> faces = getFaceFromAvatar(*avator, stylebits);
    Log::info("gen face time:{0} ms", Misc::DeltaTime(began));
    return faces;
}

// Uses the metadata's canvas size unchecked, so parts must be loaded. Parts without an item or a
// picture are logged and skipped, and the rest of the portrait is still drawn.
std::vector<TexturePtr> getFaceFromAvatar(const Avator& avator, int stylebits) {
    Image canvas(m_metadata->canvas_w, m_metadata->canvas_h, PixelFormat::RGB24);
    TextureHelper::writeColor(canvas, Misc::IntColor32ToColor(avator.bgcolor));
    for (const ExportPart& part : avator.parts) {
        if (part.item && part.item->picture) writeTexture(*part.item->picture, canvas, part);
        else Log::warning("facemaking: no such part, {0}", part.ToString());
    }

    const engine::TextureOptions finished{.readable = false};
    std::vector<TexturePtr> faces;
    // The canvas is not moved into this texture, because the crop below still reads it.
    if (stylebits & FACE_STYLE_BIT::LARGE)
        faces.push_back(std::make_shared<engine::Texture>(canvas, finished));
    if (stylebits & FACE_STYLE_BIT::NORMAL) {
        // Half of each side, taken from the middle: a 400 x 400 canvas gives 200 x 200 starting at
        // 100, 100.
        Image crop(canvas.width() / 2, canvas.height() / 2, PixelFormat::RGB24);
        TextureHelper::textureCrop(canvas, (canvas.width() - crop.width()) / 2,
                                   (canvas.height() - crop.height()) / 2, crop);
        faces.push_back(std::make_shared<engine::Texture>(std::move(crop), finished));
    }
    return faces;
}

// Precondition: part.item is set, as getFaceFromAvatar ensures. Pixels replace what lies beneath
// them instead of blending, which is why the order of the parts matters.
void writeTexture(const Image& picture, Image& canvas, const ExportPart& part) {
    const Item& item = *part.item;
    const std::optional<Image> placed = placedPicture(picture, part, item.type);
    if (!placed) return Log::warning("facemaking: a part that cannot be drawn, {0}", part.ToString());

    const bool paired = item.type == MIRROR_TYPE::H_FLIP;
    const int halfWidth = item.w / 2;  // in whole pixels
    const int halfHeight = item.h / 2;
    // The anchor is the point about which the part is scaled and turned. A single picture's
    // position is its unscaled top-left corner, so half its size is added: at 50 with a width of
    // 100 the anchor is 100, and at scale 2 the picture starts at 100 - 200 / 2 = 0. A pair's
    // position is the anchor itself.
    const std::int64_t anchorX = toInt(paired ? part.pos.x : part.pos.x + static_cast<float>(halfWidth));
    const std::int64_t anchorY = toInt(paired ? part.pos.y : part.pos.y + static_cast<float>(halfHeight));
    const int width = placed->width();
    const int height = placed->height();
    const std::int64_t left = anchorX - width / 2;
    // Turns the distance from the top into a row counted from the bottom; an odd row goes below
    // the anchor. With a canvas height of 400, an anchor at 100 and a height of 51: 400 - 100 -
    // (51 - 25) = 274.
    const std::int64_t bottom = canvas.height() - anchorY - (height - height / 2);
    const engine::Color tint = Misc::IntColor32ToColor(part.color);

    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const engine::Color32 source = placed->pixel(i, j);
            // Alpha decides only whether a pixel is drawn: 0 is skipped, and any other value
            // paints at full strength. The tint's own alpha is not used.
            if (source.a == 0) continue;
            const engine::Color mixed = engine::toColor(source);
            const engine::Color32 color =
                engine::toColor32({mixed.r * tint.r, mixed.g * tint.g, mixed.b * tint.b});
            putPixel(canvas, left + i, bottom + j, color);
            if (item.type == MIRROR_TYPE::H_MIRROR)
                putPixel(canvas, canvas.width() - (left + i), bottom + j, color);
        }
    }
}

}  // namespace FaceMakingManager
