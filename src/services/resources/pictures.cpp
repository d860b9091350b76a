/*
 * Turns a picture reference into a sprite or a texture. The part before the colon picks the
 * source: numbered pictures come from the resource packs and then the data folder, "res" from the
 * scenario, "data" from the reference itself. Most results are kept in resourceCaches under string
 * keys, which must tell these sources apart. The running scenario's cached pictures also count
 * against one shared bound of pixels. The getters for faces and items end in orElse with a default
 * picture, while the others can give null.
 */
#include "services/resources/pictures.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/strings.h"
#include "services/resources/built_in.h"
#include "services/resources/caches.h"
#include "services/resources/outside_data.h"
#include "services/resources/res_helper.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/scenario_resources.h"

using engine::SpritePtr;
using engine::TexturePtr;
using OutsideData::decodeOrWarn;

namespace Datacenter {
namespace {

/// Portraits 1001 to 1999 are variants of 1 to 999, which stand in for them.
constexpr int kVariantOffset = 1000;
/// What the scenario's own pictures may hold together, decoded: 256 MB, four of the largest.
constexpr std::size_t kMostScenarioPixels = std::size_t{64} << 20;

// Without a colon, find gives npos and the whole reference is its own prefix.
std::string_view prefixOf(std::string_view reference) { return reference.substr(0, reference.find(':')); }

/// "def" stands for the usual kind of picture of whatever carries the reference.
std::string withDefMeaning(const std::string& kind, const std::string& reference) {
    // With the kind "face", "def:12" becomes "face:12"; with "item" it becomes "item:12".
    constexpr std::string_view kDef = "def";
    return reference.starts_with(kDef) ? kind + reference.substr(kDef.size()) : reference;
}

// The texture is renamed with the sprite, which replaces the path that BuiltIn::texture gave it.
SpritePtr named(SpritePtr sprite, const std::string& name) {
    if (sprite) sprite->name = sprite->texture->name = name;
    return sprite;
}

SpritePtr orElse(SpritePtr sprite, const SpritePtr& fallback) {
    if (sprite) return sprite;
    return fallback;
}

// The blank picture of one pixel keeps the defaults from being null when the built-in one is
// missing.
SpritePtr builtInOrBlank(const std::string& path, const std::string& name) {
    const SpritePtr sprite = BuiltIn::sprite(path);
    return named(sprite ? sprite : engine::makeSprite(std::make_shared<engine::Texture>(engine::Image(1, 1))),
                 name);
}

SpritePtr fromUri(const std::string& data, const std::string& name) {
    return named(decodeOrWarn(name, [&] { return ResHelper::loadAsSprite(data); }), name);
}

/// One key for a resource, however a reference names it ("res:7", "res:07", "res:7:a").
std::string keyOf(const Res& res) { return strFormat("res:{0}", res.id); }

/// Refuses, with a warning, a picture that would take the scenario's pictures beyond their bound. A picture
/// refused, or damaged, is remembered, so that it is not decoded again.
template <class Pointer>
Pointer withinBound(const Res& res, Pointer picture, std::size_t pixels) {
    ResourceCaches& caches = resourceCaches();
    if (!picture) {
        caches.refusedPictures.insert(res.id);
        return picture;
    }
    // Four pictures of 4096 by 4096 come to 67,108,864 pixels, exactly the bound, and are kept;
    // one pixel more is refused.
    if (caches.scenarioPixels + pixels > kMostScenarioPixels) {
        Log::warning("{0} is not shown: the scenario's pictures would take too much memory", res.filename);
        caches.refusedPictures.insert(res.id);
        return nullptr;
    }
    // Nothing here subtracts from the count; it returns to zero when resourceCaches starts afresh.
    // A resource used both as a sprite and as a texture is decoded and counted twice, since the
    // two are cached apart.
    caches.scenarioPixels += pixels;
    return picture;
}

// Each side is widened before the multiplication, so the product is not formed in a narrower type.
std::size_t pixelsOf(const engine::Texture& texture) {
    return static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
}

SpritePtr fromResource(const Res* res, const std::string& name) {
    // The cache does not keep nulls, so without this test a refused picture would be decoded again
    // at each request.
    if (!res || resourceCaches().refusedPictures.contains(res->id)) return nullptr;
    SpritePtr sprite = fromUri(res->data, name);
    return withinBound(*res, sprite, sprite ? pixelsOf(*sprite->texture) : 0);
}

/// A scenario's picture, kept once under its resource, or none when there is no such resource.
SpritePtr cachedPicture(const Res* res, const std::string& name) {
    if (!res) return nullptr;
    // The name matters on the first load alone: later callers get the same sprite under the name
    // it was given then.
    return resourceCaches().sprites.get(keyOf(*res), [&] { return fromResource(res, name); });
}

SpritePtr fromDataFolder(const std::string& folder, int number, const std::string& name) {
    const std::string path = strFormat("{0}/{1}.png", folder, number);
    const std::optional<std::string> file = OutsideData::readDataFile(path);
    if (!file) return nullptr;
    return named(engine::makeSprite(decodeOrWarn(path, [&] { return ResHelper::textureFromFile(*file); })),
                 name);
}

// `pictures` points to the member that holds the table, faces or items, so one loop serves both.
// Earlier packs win, and a pack whose picture is damaged is passed over for the next.
SpritePtr fromPacks(Table<int, std::string> DataResPack::* pictures, int number, const std::string& name) {
    for (const auto& pack : res_pack_list) {
        const std::string* data = (*pack.*pictures).find(number);
        if (SpritePtr sprite = data ? fromUri(*data, name) : nullptr) return sprite;
    }
    return nullptr;
}

// Decodes at each call and counts nothing against the bound; boundedTextureOf adds the count for
// what is going to be cached.
TexturePtr textureOf(const Res* res) {
    return res ? decodeOrWarn(res->filename, [res] { return ResHelper::loadAsTexture2d(res->data); })
               : nullptr;
}

TexturePtr boundedTextureOf(const Res* res) {
    if (!res || resourceCaches().refusedPictures.contains(res->id)) return nullptr;
    TexturePtr texture = textureOf(res);
    return withinBound(*res, texture, texture ? pixelsOf(*texture) : 0);
}

SpritePtr loadNumberedFace(const std::string& reference) {
    const std::optional<int> number = getResId(reference);
    if (!number) return nullptr;
    SpritePtr face = ReadFaceFromResPack(*number);
    const bool isVariant = *number > kVariantOffset && *number < 2 * kVariantOffset;
    if (!face && isVariant) face = ReadFaceFromResPack(*number - kVariantOffset);
    // The file goes by the original number. For 1005 the order is 1005 in the packs, 5 in the
    // packs, then "face/1005.png".
    return face ? face : fromDataFolder("face", *number, reference);
}

SpritePtr loadItemCg(const std::string& reference) {
    const std::optional<int> number = getResId(reference);
    // Any other prefix, or a reference without a number, gives null, which getItemCg replaces with
    // the default.
    if (prefixOf(reference) != "item" || !number) return nullptr;
    const SpritePtr packed = ReadItemFromResPack(*number);
    return packed ? packed : fromDataFolder("item", *number, reference);
}

/// The scenario's picture resource that a sprite URI names, if it names one.
const Res* pictureOf(const std::string& uri) {
    const std::vector<std::string> fields = Strings::split(uri, ':');
    if (fields[0] == "res") return getResByRef(uri, ResType::TEX);
    // The size is tested because a bare "resname" has no second field to read.
    if (fields[0] == "resname" && fields.size() > 1) return getResByName(fields[1], ResType::TEX);
    return nullptr;
}

const Res* terrainAtlasOf(CONST::SEASON season) {
    const TerrainAtlasInfo* atlas =
        curGame ? curGame->story->patch.terrainatlas.find(toInt(season)) : nullptr;
    return atlas ? getResByRef(atlas->data, ResType::TEX) : nullptr;
}

}  // namespace

// Made on the first call and kept until the program ends, so the returned reference stays valid.
const SpritePtr& defaultFace() {
    static const SpritePtr sprite = builtInOrBlank("face/head_def", "def_face");
    return sprite;
}

const SpritePtr& defaultItemCg() {
    static const SpritePtr sprite = builtInOrBlank("item/item_def", "def_item");
    return sprite;
}

SpritePtr ReadFaceFromResPack(int number) {
    return fromPacks(&DataResPack::faces, number, std::to_string(number));
}

SpritePtr ReadItemFromResPack(int number) {
    return fromPacks(&DataResPack::items, number, "item." + std::to_string(number));
}

SpritePtr getFace(const std::string& reference) {
    // The default is put in outside the cache, so a missing face is not fixed to it and is looked
    // for again next time.
    return orElse(resourceCaches().sprites.get(reference, [&] { return loadNumberedFace(reference); }),
                  defaultFace());
}

SpritePtr getFace(const DataHero* hero) {
    if (!hero) return defaultFace();
    const std::string reference = withDefMeaning("face", hero->FaceId());
    if (prefixOf(reference) == "face") return getFace(reference);

    SpritePtr face;
    if (prefixOf(reference) == "res") {
        face = cachedPicture(getResByRef(reference), reference);
    } else if (prefixOf(reference) == "data") {
        // Kept under the picture itself: heroes of different scenarios share ids, and a script can change a
        // face.
        face = resourceCaches().sprites.get(
            reference, [&] { return fromUri(reference, strFormat("phero.face.{0}", hero->id)); });
    }
    // A prefix not handled above leaves the face null and ends here with the default.
    return orElse(face, defaultFace());
}

SpritePtr getFaceFromSave(const DataSave& save) {
    const std::string reference = withDefMeaning("face", save.getMasterFaceId());
    if (prefixOf(reference) == "face") return getFace(reference);
    const std::optional<int> id = getResId(reference);
    const DataStory* story = save.story.get();
    // The resource is looked up in the save's own story, since the save may belong to another
    // scenario than the running one.
    if (prefixOf(reference) != "res" || !id || !story) return defaultFace();

    // Resource ids repeat between scenarios, so the key carries the story as well: resource 7 of
    // story 3 is "story.3.res:7".
    const std::string key = strFormat("story.{0}.res:{1}", story->sid, *id);
    const auto load = [&] {  // of another scenario than the one running, and not within its bound
        const Res* res = story->res.find(*id);
        return res ? fromUri(res->data, std::to_string(*id)) : nullptr;
    };
    return orElse(resourceCaches().sprites.get(key, load), defaultFace());
}

SpritePtr getFaceFromCustomHero(const DataHero* hero) {
    // A null hero gives an empty reference, which has no "face" prefix and so leads to the
    // default. References of the kinds "res" and "data" are not followed here either.
    const std::string reference = hero ? withDefMeaning("face", hero->FaceId()) : "";
    return prefixOf(reference) == "face" ? getFace(reference) : defaultFace();
}

SpritePtr getFaceFromCustomHero(int number) { return getFace("def:" + std::to_string(number)); }

SpritePtr getItemCg(const DataItem& item) {
    const std::string cg = item.itemInfo ? item.itemInfo->cg : "";
    if (cg.empty()) return defaultItemCg();
    Log::warning("item.cg:{0}", cg);
    const std::string reference = withDefMeaning("item", cg);
    // Scenario pictures take the path that counts pixels. The rest goes to loadItemCg: "def:12"
    // has become "item:12", tried in the packs and then as "item/12.png".
    if (prefixOf(reference) == "res")
        return orElse(cachedPicture(getResByRef(reference), reference), defaultItemCg());
    return orElse(resourceCaches().sprites.get(reference, [&] { return loadItemCg(reference); }),
                  defaultItemCg());
}

SpritePtr getSpr(const std::string& uri) {
    if (prefixOf(uri) == "def") {
        const std::optional<int> number = getResId(uri);
        if (!number) return nullptr;
        return resourceCaches().sprites.get(strFormat("def:{0}", *number),
                                            [&] { return ReadFaceFromResPack(*number); });
    }
    return cachedPicture(pictureOf(uri), uri);
}

TexturePtr getResTexture2D(const std::string& reference) {
    const Res* res = getResByRef(reference);
    if (!res) return nullptr;
    // Kept apart from the sprites, though under the same form of key, because the two caches hold
    // different types.
    return resourceCaches().textures.get(keyOf(*res), [&] { return boundedTextureOf(res); });
}

TexturePtr getTerrainAtlas(CONST::SEASON season) { return textureOf(terrainAtlasOf(season)); }

// Tells that the resource exists, without decoding it: a damaged atlas counts here, though
// getTerrainAtlas then gives null.
bool hasTerrainAtlas(CONST::SEASON season) { return terrainAtlasOf(season) != nullptr; }

}  // namespace Datacenter
