/*
 * Turns a resource path into a picture, sprite or model and remembers the result in maps local to
 * each function. Textures are held weakly, so one is decoded again after its last holder lets go,
 * while models stay until the program ends. What is absent gives null; a model that does not parse
 * throws, with its path put before the reason.
 */
#include "services/resources/built_in.h"

#include <map>
#include <stdexcept>

#include "base/resources.h"
#include "engine/model/model.h"

namespace BuiltIn {
namespace {

// Tried first, because a picture may share its name with a description or a model.
constexpr const char* kPictureEndings[] = {".png", ".jpg", ""};

// The first file that exists decides, even when it does not decode: later endings are not tried
// after it.
std::optional<engine::Image> readPicture(const std::string& path) {
    for (const char* ending : kPictureEndings) {
        if (const auto file = Resources::read(path + ending)) return engine::decodeImage(*file);
    }
    return std::nullopt;
}

}  // namespace

engine::TexturePtr texture(const std::string& path) {
    static std::map<std::string, std::weak_ptr<engine::Texture>> inUse;
    if (engine::TexturePtr known = inUse[path].lock()) return known;
    std::optional<engine::Image> picture = readPicture(path);
    if (!picture) return nullptr;
    // Nothing reads them again once the driver has them.
    auto loaded =
        std::make_shared<engine::Texture>(std::move(*picture), engine::TextureOptions{.readable = false});
    loaded->name = path;
    inUse[path] = loaded;
    return loaded;
}

engine::SpritePtr sprite(const std::string& path) { return engine::makeSprite(texture(path)); }

std::shared_ptr<const engine::Model> model(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const engine::Model>> models;
    if (const auto known = models.find(path); known != models.end()) return known->second;
    const std::optional<std::string> text = Resources::read(path + ".mdl");
    if (!text) return nullptr;
    try {
        // The right side is evaluated first, so a failed parse leaves no null entry that a later
        // call would take for a known model.
        return models[path] = std::make_shared<const engine::Model>(engine::parseModel(*text));
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(path + ": " + fault.what());
    }
}

}  // namespace BuiltIn
