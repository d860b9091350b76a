// Data URIs: the texts in which scenarios and resource packs carry their pictures, music, scripts and models.
// Nothing here caches. A text of another kind gives nothing; damaged encoding throws a std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/gfx/sprite.h"

namespace ResHelper {

inline constexpr std::string_view pngbase_head = "data:image/png;base64,";
inline constexpr std::string_view jpegbase_head = "data:image/jpeg;base64,";
inline constexpr std::string_view facemaker_head = "data:facemaker/v1;base64,";
inline constexpr std::string_view mpegbase_head = "data:audio/mpeg;base64,";
inline constexpr std::string_view mp3base_head = "data:audio/mp3;base64,";
inline constexpr std::string_view scriptjs_head = "data:script/js;base64,";
inline constexpr std::string_view uijs_head = "data:ui/json;base64,";
inline constexpr std::string_view model_obj_head = "data:model/obj;base64,";
inline constexpr std::string_view model_json_head = "data:model/json;base64,";
inline constexpr std::string_view mat_json_head = "data:mat/json;base64,";

/// The Base64-decoded payload of a text that begins with `head`.
std::optional<std::string> bytesAfter(std::string_view head, std::string_view data);

/// Makes the picture of a portrait code, or null. The front end's portrait composer installs itself here.
using PortraitComposer = std::function<engine::TexturePtr(std::string_view code)>;
void setPortraitComposer(PortraitComposer composer);

/// From the bytes of a PNG or JPEG file; null when they do not decode or the picture is too large.
engine::TexturePtr textureFromFile(std::string_view bytes, bool nonReadable = true);

/// From a PNG, a JPEG or a portrait code; null when the picture does not decode.
engine::TexturePtr loadAsTexture2d(std::string_view data, bool nonReadable = true);
engine::SpritePtr loadAsSprite(std::string_view data, engine::Border border = {});
/// Throws std::length_error for a sound of more than `mostSamples`.
engine::AudioClipPtr loadAsAudioClip(std::string_view data, std::size_t mostSamples = SIZE_MAX);
std::optional<std::string> loadAsScript(std::string_view data);
std::optional<std::string> loadAsUIScript(std::string_view data);

}  // namespace ResHelper

namespace Misc {

/// A readable texture of a PNG data URI, at the picture's own size.
engine::TexturePtr base64uri2Texture2D(std::string_view uri);

}  // namespace Misc

namespace GameDB {

/// A player's own terrain atlas from a picture file: opaque, and not smoothed. Null when there is no such
/// picture.
engine::TexturePtr LoadTexture(const std::filesystem::path& file);

}  // namespace GameDB
