/*
 * Turns data URIs into engine objects: the head of the text picks the kind, the rest is decoded
 * and goes to the matching picture, sound or text decoder. Pictures and sounds carry plain Base64,
 * while scripts and screen descriptions go through GameDB::decode. A head that does not match
 * gives an empty optional, so callers can try one head after another. The installed portrait
 * composer is the only state kept here, and portrait codes give null until there is one.
 */
#include "services/resources/res_helper.h"

#include "base/codec.h"
#include "base/files.h"
#include "base/log.h"
#include "services/sound/mp3_clip_loader.h"
#include "state/storage/encoding.h"

using engine::TexturePtr;

namespace ResHelper {
namespace {

PortraitComposer g_composePortrait;

std::optional<std::string> storedTextAfter(std::string_view head, std::string_view data) {
    if (!data.starts_with(head)) return std::nullopt;
    return GameDB::decode(data.substr(head.size()));
}

}  // namespace

std::optional<std::string> bytesAfter(std::string_view head, std::string_view data) {
    if (!data.starts_with(head)) return std::nullopt;
    return Misc::Base64Decode(data.substr(head.size()));
}

void setPortraitComposer(PortraitComposer composer) { g_composePortrait = std::move(composer); }

TexturePtr textureFromFile(std::string_view bytes, bool nonReadable) {
    std::optional<engine::Image> picture = engine::decodeImage(bytes);
    if (!picture) return nullptr;
    return std::make_shared<engine::Texture>(std::move(*picture),
                                             engine::TextureOptions{.readable = !nonReadable});
}

TexturePtr loadAsTexture2d(std::string_view data, bool nonReadable) {
    // A text can match only one head, so a PNG whose bytes do not decode returns null at once
    // instead of being tried as something else.
    for (const std::string_view head : {pngbase_head, jpegbase_head}) {
        if (const auto file = bytesAfter(head, data)) return textureFromFile(*file, nonReadable);
    }
    if (!data.starts_with(facemaker_head) || !g_composePortrait) return nullptr;
    // The composer receives the code with its head cut off but still in Base64; nonReadable has no
    // influence on a composed portrait.
    return g_composePortrait(data.substr(facemaker_head.size()));
}

engine::SpritePtr loadAsSprite(std::string_view data, engine::Border border) {
    return engine::makeSprite(loadAsTexture2d(data), border);
}

engine::AudioClipPtr loadAsAudioClip(std::string_view data, std::size_t mostSamples) {
    // Both heads name the same MP3 format and share one decoder.
    for (const std::string_view head : {mpegbase_head, mp3base_head}) {
        if (const auto file = bytesAfter(head, data)) return Mp3ClipLoader::FromMp3Data(*file, mostSamples);
    }
    return nullptr;
}

std::optional<std::string> loadAsScript(std::string_view data) {
    return storedTextAfter(scriptjs_head, data);
}

std::optional<std::string> loadAsUIScript(std::string_view data) { return storedTextAfter(uijs_head, data); }

}  // namespace ResHelper

TexturePtr Misc::base64uri2Texture2D(std::string_view uri) {
    // The check narrows loadAsTexture2d, which would also take JPEGs and portrait codes, to PNG;
    // false asks for a texture whose pixels stay readable.
    return uri.starts_with(ResHelper::pngbase_head) ? ResHelper::loadAsTexture2d(uri, false) : nullptr;
}

TexturePtr GameDB::LoadTexture(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::read(file);
    if (!bytes) return nullptr;
    Log::info("load {0} bytes from {1}", bytes->size(), file.string());
    const std::optional<engine::Image> picture = engine::decodeImage(*bytes);
    if (!picture) return nullptr;
    // RGB24 has no alpha channel, which is what makes the atlas opaque.
    auto texture = std::make_shared<engine::Texture>(
        picture->converted(engine::PixelFormat::RGB24),
        engine::TextureOptions{.filter = engine::Filter::Nearest, .readable = false});
    texture->name = "custom_terrian_atlas";
    return texture;
}
