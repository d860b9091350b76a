#include "engine/widgets/sprite_ref.h"

#include <map>
#include <set>

#include "base/json.h"
#include "base/log.h"
#include "base/resources.h"
#include "base/tasks.h"

namespace engine {
namespace {

constexpr std::string_view kInterfaceSheet = "atlas/ui_atlas";
constexpr float kPixelsPerUnitAtDensityOne = 100;

using Sprites = std::map<std::string, SpritePtr, std::less<>>;

/// Safe on any thread.
std::optional<Image> readImage(const std::string& resource) {
    const auto file = Resources::read(resource);
    return file ? decodeImage(*file) : std::nullopt;
}

/// A sheet keeps its pixels, from which the interface's atlas copies its sprites; a whole picture gives them
/// up once the driver has them.
TexturePtr textureOf(std::optional<Image> image, const std::string& resource, bool sheet = false) {
    if (!image) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*image), TextureOptions{.readable = sheet});
    texture->name = resource;
    return texture;
}

TexturePtr loadTexture(const std::string& resource, bool sheet = false) {
    return textureOf(readImage(resource), resource, sheet);
}

/// The description counts rows from the top, and gives borders as left, top, right, bottom. The sheet's
/// pixels are still in memory here, so each sprite learns which part of it shows.
Sprites loadSheet(const std::string& sheet) {
    const auto description = Resources::read(sheet + ".json");
    const TexturePtr texture = loadTexture(sheet + ".png", /*sheet=*/true);
    if (!description || !texture) return {};

    const auto number = [](const Json& value) { return static_cast<float>(value.asDouble()); };
    const Json document = Json::parse(*description);
    Sprites sprites;
    for (const auto& [name, entry] : document["sprites"].members()) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        sprite->pixelsPerUnit = number(document["scale"]) * kPixelsPerUnitAtDensityOne;
        sprite->rect = {number(entry["x"]), number(entry["y"]), number(entry["w"]), number(entry["h"])};
        sprite->rect.y = static_cast<float>(texture->height()) - sprite->rect.top();
        if (const Json* border = entry.find("border")) {
            const Json::Array& sides = border->items();
            sprite->border = {number(sides.at(0)), number(sides.at(3)), number(sides.at(2)),
                              number(sides.at(1))};
        }
        sprite->shown = shownPartOf(texture->image(), sprite->rect);
        sprites.emplace(name, std::move(sprite));
    }
    return sprites;
}

/// Whole pictures are large, so they are kept only while something shows them.
std::weak_ptr<Sprite>& pictureInUse(const std::string& resource) {
    static std::map<std::string, std::weak_ptr<Sprite>> inUse;
    return inUse[resource];
}

SpritePtr findPicture(const std::string& resource) {
    SpritePtr sprite = pictureInUse(resource).lock();
    if (!sprite) pictureInUse(resource) = sprite = makeSprite(loadTexture(resource));
    return sprite;
}

}  // namespace

SpritePtr findSprite(std::string_view name) {
    return name.find('/') == name.npos ? findSprite(kInterfaceSheet, name) : findPicture(std::string(name));
}

SpritePtr findSpriteInBackground(std::string_view name) {
    if (name.find('/') == name.npos) return findSprite(name);
    const std::string resource(name);
    if (SpritePtr known = pictureInUse(resource).lock()) return known;
    std::optional<Image> image = tasks::inBackground([&resource] { return readImage(resource); });
    if (SpritePtr known = pictureInUse(resource).lock()) return known;  // another task was quicker
    SpritePtr sprite = makeSprite(textureOf(std::move(image), resource));
    pictureInUse(resource) = sprite;
    return sprite;
}

SpritePtr findSprite(std::string_view sheet, std::string_view name) {
    static std::map<std::string, Sprites, std::less<>> sheets;
    auto loaded = sheets.find(sheet);
    if (loaded == sheets.end()) loaded = sheets.emplace(sheet, loadSheet(std::string(sheet))).first;
    const auto found = loaded->second.find(name);
    return found == loaded->second.end() ? nullptr : found->second;
}

Rect shownPartOf(const Image& image, const Rect& rect) {
    if (isCompressed(image.format())) return rect;
    // At its edges the filter reads a texel beyond them too, a neighbour's in a sheet packed without a gap.
    const IVec2 from = glm::max(IVec2(glm::floor(rect.min())) - 1, IVec2(0));
    const IVec2 to = glm::min(IVec2(glm::ceil(rect.max())) + 1, IVec2(image.width(), image.height()));
    IVec2 low = to, high = from;
    const auto clear = [&image](int x, int y) { return image.pixel(x, y).a == 0; };
    for (int y = from.y; y < to.y; ++y) {  // each row from its ends, as most pictures are soon found
        int first = from.x;
        while (first < to.x && clear(first, y)) ++first;
        if (first == to.x) continue;
        int last = to.x - 1;
        while (clear(last, y)) --last;
        low = glm::min(low, IVec2{first, y});
        high = glm::max(high, IVec2{last + 1, y + 1});
    }
    if (low.x >= high.x) return Rect::between(rect.min(), rect.min());
    return Rect::between(Vec2(low - 1), Vec2(high + 1)).intersection(rect);
}

float densityOf(const Sprite& sprite) { return sprite.pixelsPerUnit / kPixelsPerUnitAtDensityOne; }

SpriteRef::SpriteRef(std::string name) : m_name(std::move(name)) {
    if (m_name.empty()) return;
    m_sprite = findSprite(m_name);
    static std::set<std::string> reported;
    if (!m_sprite && reported.insert(m_name).second) Log::info("no such sprite: {0}", m_name);
}

SpriteRef::SpriteRef(SpritePtr sprite) : m_name(sprite ? sprite->name : ""), m_sprite(std::move(sprite)) {}

SpriteRef SpriteRef::white() {
    static const SpritePtr sprite = makeSprite(Texture::white());
    return sprite;
}

Vec2 SpriteRef::size() const { return m_sprite ? m_sprite->rect.size() / densityOf(*m_sprite) : Vec2{0}; }

}  // namespace engine
