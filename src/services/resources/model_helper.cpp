/*
 * Builds scene nodes from JSON metas, OBJ meshes and textures. A name leads to a meta, the meta to
 * a mesh and a material, and dress puts the material on the mesh; plain OBJ names skip the meta.
 * Damaged data is turned into an empty result by decodeOrWarn, so callers test for null instead of
 * catching. Materials are shared by name through resourceCaches, and InitOnce has to come before
 * the first of them because it defines their shader.
 */
#include "services/resources/model_helper.h"

#include <filesystem>

#include "base/codec.h"
#include "base/json_fields.h"
#include "base/resources.h"
#include "base/strings.h"
#include "engine/model/model.h"
#include "engine/scene/mesh_renderer.h"
#include "services/resources/built_in.h"
#include "services/resources/caches.h"
#include "services/resources/outside_data.h"
#include "services/resources/prefab_manager.h"
#include "services/resources/res_helper.h"
#include "state/store/scenario_resources.h"

using engine::MaterialPtr;
using engine::NodePtr;
using engine::TexturePtr;
using OutsideData::decodeOrWarn;
using OutsideData::readDataFile;

namespace ModelHelper {
namespace {

constexpr const char* kShader = "RUVA/zunlit";
constexpr std::string_view kBuiltInPrefix = "def:";

// A missing resource returns before decodeOrWarn and so makes no warning; a damaged one does.
std::optional<std::string> resourceBytes(const std::string& name, ResType type, std::string_view head) {
    const Res* res = Datacenter::getResByName(name, type);
    if (!res) return std::nullopt;
    return decodeOrWarn(name, [&] { return ResHelper::bytesAfter(head, res->data); });
}

TexturePtr resourceTexture(const std::string& name) {
    const Res* res = Datacenter::getResByName(name, ResType::TEX);
    return res ? decodeOrWarn(name, [&] { return ResHelper::loadAsTexture2d(res->data); }) : nullptr;
}

// Missing or empty text gives no meta silently. Text that is there but yields none is logged under
// the name.
template <class Meta>
std::optional<Meta> parseMeta(const std::string& name, const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return decodeOrWarn(name, [&] { return fromJsonText<std::optional<Meta>>(*text); });
}

NodePtr buildObj(const std::string& name, const std::optional<std::string>& text) {
    const auto model = text ? decodeOrWarn(name, [&] { return engine::parseObj(*text); }) : std::nullopt;
    return model ? model->instantiate(name) : nullptr;
}

// The material is made and cached even when the texture is null, so a missing picture is looked
// for once and not at each load.
MaterialPtr cachedMaterial(const std::string& name, const auto& loadTexture) {
    return resourceCaches().materials.get(name, [&] {
        const TexturePtr texture = loadTexture();
        if (texture) {
            // The options are copied and set back whole, so that the wrap alone changes. A
            // built-in texture is shared, and its other holders see the change too.
            engine::TextureOptions options = texture->options();
            options.wrap = engine::Wrap::Repeat;  // modellers count on it
            texture->setOptions(options);
        }
        MaterialPtr material = engine::makeMaterial(kShader, texture);
        material->name = "mat_" + name;
        return material;
    });
}

// The renderers share one material object, so a later change to it shows on each model dressed in
// it.
void dress(engine::Node& model, const MaterialPtr& material) {
    for (engine::MeshRenderer* renderer : model.all<engine::MeshRenderer>()) renderer->material = material;
}

}  // namespace

void InitOnce() {
    engine::defineShader(kShader, {});
    Clean();
}

void Clean() { resourceCaches().materials.clear(); }

LoadedModel LoadModel(const std::string& filename) {
    if (filename.ends_with(".obj")) return {LoadObj(filename), std::nullopt};
    std::optional<ModelMeta> meta = LoadModeMeta(filename);
    // The meta is handed back even when its mesh could not be loaded, so a null node may come with
    // a meta.
    return {meta ? LoadModel(*meta) : nullptr, meta};
}

NodePtr LoadModel(const ModelMeta& meta) {
    NodePtr model = LoadModeObj(meta);
    if (!model) return nullptr;
    // A model whose material cannot be found is still returned, just undressed.
    if (const MaterialPtr material = LoadMatObj(LoadMatMeta(meta.mat), meta.mat)) dress(*model, material);
    return model;
}

NodePtr LoadObj(const std::string& filename) {
    NodePtr model = buildObj(filename, resourceBytes(filename, ResType::MODEL, ResHelper::model_obj_head));
    if (!model) return nullptr;
    // The stem drops any folder and the ending: "hut.obj" takes the picture "hut.png" and caches
    // its material under "hut".
    const std::string stem = std::filesystem::path(filename).stem();
    dress(*model, cachedMaterial(stem, [&] { return resourceTexture(stem + ".png"); }));
    return model;
}

std::optional<ModelMeta> LoadModeMeta(const std::string& filename) {
    Log::info("loadmodelmeta:{0}", filename);
    // The first source that has the name decides. A file that is empty or does not parse gives no
    // meta, and the resource is not tried after it.
    if (const auto file = readDataFile(filename)) return parseMeta<ModelMeta>(filename, file);
    if (filename.starts_with(kBuiltInPrefix)) {
        const std::optional<std::string> stored = Resources::read(filename.substr(kBuiltInPrefix.size()));
        if (!stored) return std::nullopt;
        // The optional gives decodeOrWarn a result it can test for emptiness.
        return parseMeta<ModelMeta>(
            filename, decodeOrWarn(filename, [&] { return std::optional(Misc::Base64Decode(*stored)); }));
    }
    const Res* res = Datacenter::getResByName(filename, ResType::MODEL);
    // A resource that holds a bare OBJ has no meta, so one is made up: "hut.obj" gives the mesh
    // "hut.obj" and the material "hut.png", which LoadMatMeta then takes for a picture.
    if (res && res->data.starts_with(ResHelper::model_obj_head)) {
        return ModelMeta{.model = filename, .mat = Strings::replaceAll(filename, ".obj", ".png")};
    }
    return parseMeta<ModelMeta>(filename,
                                resourceBytes(filename, ResType::MODEL, ResHelper::model_json_head));
}

NodePtr LoadModeObj(const ModelMeta& meta) {
    // The word anywhere in the name settles it: a template that does not exist gives null and is
    // not looked for as an OBJ.
    if (meta.model.find("prefabs") != std::string::npos) {
        return PrefabManager::Exists(meta.model) ? PrefabManager::Load(meta.model) : nullptr;
    }
    const std::optional<std::string> file = readDataFile(meta.model);
    return buildObj(meta.model,
                    file ? file : resourceBytes(meta.model, ResType::MODEL, ResHelper::model_obj_head));
}

std::optional<MatMeta> LoadMatMeta(const std::string& filename) {
    if (filename.empty()) return std::nullopt;
    // A picture name stands for a whole material: "hut.png" becomes a meta with that texture, and
    // no JSON is read.
    if (filename.ends_with(".png")) return MatMeta{filename};
    const std::optional<std::string> file = readDataFile(filename);
    return parseMeta<MatMeta>(filename,
                              file ? file : resourceBytes(filename, ResType::MAT, ResHelper::mat_json_head));
}

// The key is the name of the meta, not of its texture, so two metas with the same picture make two
// materials.
MaterialPtr LoadMatObj(const std::optional<MatMeta>& meta, const std::string& filename) {
    return meta ? cachedMaterial(filename, [&] { return LoadTexture2d(meta->texture); }) : nullptr;
}

TexturePtr LoadTexture2d(const std::string& filename) {
    if (filename.find("resource:") != std::string::npos) {
        // The match guarantees a colon, so field 1 exists. "resource:map/rock.png" becomes
        // "map/rock", because BuiltIn::texture adds the endings itself.
        return BuiltIn::texture(Strings::replaceAll(Strings::split(filename, ':')[1], ".png", ""));
    }
    if (const auto file = readDataFile(filename)) {
        return decodeOrWarn(filename, [&] { return ResHelper::textureFromFile(*file); });
    }
    if (filename.starts_with(ResHelper::pngbase_head)) {
        // The warning gets a fixed name because `filename` is the whole encoded picture here.
        return decodeOrWarn("an inline picture", [&] { return ResHelper::loadAsTexture2d(filename); });
    }
    return resourceTexture(filename);
}

}  // namespace ModelHelper
