/*
 * Bakes the ground shadow of each listed model at four angles into cropped pictures, with a
 * description file beside them. The constructor defines the shaders and sets a camera looking
 * straight down; BakeShadows stages all models hidden, and BakeList shows them one at a time,
 * turns, captures, crops and writes. White ties the steps together: the background and the model
 * are white, so whatever is darker is shadow. CaptureByUI, CaptureCamera and test_blit are
 * separate captures and do not feed the bake.
 */
#include "devtools/shadow_baker.h"

#include <algorithm>

#include "base/codec.h"
#include "base/files.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/resources.h"
#include "base/tasks.h"
#include "devtools/capture_tools.h"
#include "engine/app/app.h"
#include "engine/gfx/render_target.h"
#include "engine/render/material.h"
#include "engine/render/passes.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/widgets/widgets.h"
#include "services/resources/model_meta.h"
#include "services/resources/prefab_manager.h"
#include "services/textures/texture_helper.h"

using namespace engine;

namespace {

constexpr const char* kWhiteShader = "dev/white";
constexpr const char* kShadowShader = "dev/planar_shadow";
constexpr const char* kSplatShader = "dev/splat_blend";
constexpr int kBlitSide = 1024;
constexpr float kPixelsPerUnit = 50;  // a shadow's half side is its width in pixels over 100
constexpr float kCameraHeight = 40;
// Lies between the shadow's grey of 0.45 and the white of the rest, so blended edge pixels fall to
// one side or the other.
constexpr float kBackground = 0.8f;
constexpr int kEdgeMargin = 2;
constexpr float kSettleSeconds = 1;
constexpr int kAngles[] = {0, 90, 180, 270};

constexpr const char* kFlatVertex = R"(
void main() { gl_Position = project(worldPosition()); })";
constexpr const char* kWhiteFragment = R"(
void main() { o_color = vec4(1.0); })";
// Every point is carried down to the ground along the sun's rays.
constexpr const char* kShadowVertex = R"(
void main() {
    vec3 ray = vec3(0.48, -0.74, 0.47);
    vec3 point = worldPosition();
    point -= ray * (point.y / ray.y);
    gl_Position = project(vec3(point.x, 0.0, point.z));
})";
constexpr const char* kShadowFragment = R"(
void main() { o_color = vec4(0.45, 0.45, 0.45, 1.0); })";

// Four layers weighted by the channels of the control picture, each repeated its own number of times.
constexpr const char* kSplatFragment = R"(
uniform sampler2D _Control, _Splat0, _Splat1, _Splat2, _Splat3;
uniform vec4 _Tiling;
in vec2 v_uv;
void main() {
    vec4 weight = texture(_Control, v_uv);
    vec3 color = weight.r * texture(_Splat0, v_uv * _Tiling.x).rgb + weight.g * texture(_Splat1, v_uv * _Tiling.y).rgb
        + weight.b * texture(_Splat2, v_uv * _Tiling.z).rgb + weight.a * texture(_Splat3, v_uv * _Tiling.w).rgb;
    o_color = vec4(color, 1.0);
})";

void defineShaders() {
    defineShader(kWhiteShader, {kFlatVertex, kWhiteFragment});
    // The projection moves a point along the ray until y is 0: for (0, 7.4, 0) the factor is 7.4 /
    // -0.74 = -10, which gives (4.8, 0, 4.7).
    defineShader(kShadowShader, {kShadowVertex, kShadowFragment});
    // Only the fragment part is given here; the vertex part keeps its default.
    defineShader(kSplatShader, {.fragment = kSplatFragment});
}

// "prefabs/map/s_miao" gives "s_miao". The files are named after this, so two models with the same
// last part would overwrite each other's.
std::string nameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool isBackground(Color32 pixel) {
    // All three channels must lie above 204 of 255; one darker channel makes the pixel part of the
    // shadow.
    return pixel.r > kBackground * 255 && pixel.g > kBackground * 255 && pixel.b > kBackground * 255;
}

void dress(Node& model, const MaterialPtr& material) {
    SceneCombine::WalkChildren(model, [&](Node& node) {
        if (auto* renderer = node.get<MeshRenderer>()) renderer->material = material;
    });
}

// The model in white, and under it a second copy that draws its shadow.
NodePtr stage(const std::string& path) {
    // BakeList reads the holder's name back for the file names.
    NodePtr holder = Node::create(nameOf(path));
    NodePtr model = PrefabManager::Load(path);
    NodePtr shadow = PrefabManager::Load(path);
    // Seen from above, the white model hides the shadow beneath it, so the capture shows only the
    // part that falls outside the model.
    dress(*model, makeMaterial(kWhiteShader));
    dress(*shadow, makeMaterial(kShadowShader));
    holder->addChild(shadow);
    holder->addChild(model);
    return holder;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // The folder is made first, so a bake into a new output root works.
    std::filesystem::create_directories(file.parent_path());
    Files::write(file, bytes);
}

}  // namespace

const std::vector<std::string> SceneCombine::kModels = {
    "prefabs/map/s_wildhouse1", "prefabs/map/s_cave_1", "prefabs/map/s_jing",
    "prefabs/map/s_miao",       "prefabs/map/s_taoshu",
};

SceneCombine::SceneCombine()
    : m_cap_root(m_canvas.add<Picture>("cap_root")), output_image(m_canvas.add<Picture>("output_image")) {
    defineShaders();
    m_cap_root.size(static_cast<float>(width), static_cast<float>(height)).at(Align::Center);
    Node& eye = root().addChild("camera");
    eye.setPosition({0, kCameraHeight, 0});
    // A quarter turn about x points the camera straight down, so the picture is a plan of the
    // ground.
    eye.setRotation({90, 0, 0});
    m_camera = &eye.add<Camera>();
    // Half the picture's height in units: 500 pixels would give 500 / 2 / 50 = 5. BakeList's
    // projectorsize relies on this scale.
    m_camera->orthographicSize = static_cast<float>(height) / 2 / kPixelsPerUnit;
    m_camera->background = kWhite;
    m_camera->farPlane = 2 * kCameraHeight;
}

void SceneCombine::start() {
    // The task uses this scene's members, so the scene must live until the capture is done.
    tasks::start([this] { captureUi(); });
    BakeShadows();
}

void SceneCombine::captureUi() { CaptureByUI(m_cap_root); }

SpritePtr SceneCombine::CaptureByUI(const Widget& widget) {
    auto texture = std::make_shared<Texture>(CaptureHelper::screenPicture(widget));
    texture->name = "TEST";
    return makeSprite(texture);
}

RenderTargetPtr SceneCombine::CaptureCamera() {
    // The target is kept in the member as well as returned, so it lasts until the next call
    // replaces it.
    CameraRT = RenderTarget::temporary({width, height});
    App::current().renderer().drawCamera(root(), *m_camera, *CameraRT);
    return CameraRT;
}

// Draws the four ground layers, weighted by m_mask, into one square picture and shows it in
// output_image. The mask and the four splats must be set beforehand.
SpritePtr SceneCombine::test_blit() {
    const MaterialPtr blend = makeMaterial(kSplatShader);
    blend->name = "mat_minimap";
    blend->set("_Control", m_mask);
    blend->set("_Splat0", splat0);
    blend->set("_Splat1", splat1);
    blend->set("_Splat2", splat2);
    blend->set("_Splat3", splat3);
    blend->set("_Tiling", Vec4(20, 20, 10, 20));
    RenderTarget target({kBlitSide, kBlitSide}, Depth::Buffered);
    drawPass(*blend, target);
    // The pixels are read into a texture of their own, as the target ends with this function.
    auto minimap = std::make_shared<Texture>(target.read().converted(PixelFormat::RGB24),
                                             TextureOptions{.wrap = Wrap::Clamp});
    minimap->name = "tex_minimap";
    auto sprite = makeSprite(minimap);
    sprite->rect = Rect::between({0.f, 0.f}, m_mask->size());
    sprite->pixelsPerUnit = 1;
    output_image.sprite(sprite);
    return sprite;
}

void SceneCombine::BakeShadows() {
    std::vector<NodePtr> objects;
    for (const std::string& path : kModels) {
        Log::warning("load prefab:{0}", path);
        // Models are checked while staging, before BakeList starts, so a missing one stops the
        // bake before any file is written.
        if (!PrefabManager::Exists(path)) throw std::runtime_error(strFormat("instance {0} err", path));
        NodePtr object = stage(path);
        // Hidden until its turn; otherwise the other models would stand in the same capture.
        object->setActive(false);
        root().addChild(object);
        objects.push_back(object);
    }
    Log::info("{0}", objects.size());
    BakeList(kModels, objects);
}

Image SceneCombine::capture() {
    const auto target = RenderTarget::temporary({width, height}, Depth::Buffered);
    App::current().renderer().drawCamera(root(), *m_camera, *target);
    return target->read().converted(PixelFormat::RGB24);
}

// The two lists go together by index: objects[i] was staged from paths[i]. The function waits
// between steps, so it takes at least a second for each model.
void SceneCombine::BakeList(const std::vector<std::string>& paths, const std::vector<NodePtr>& objects) {
    const std::filesystem::path folder = (outputRoot.empty() ? Resources::root() : outputRoot) / "sheshis";
    for (std::size_t index = 0; index < objects.size(); ++index) {
        Node& object = *objects[index];
        const std::string name = object.name;
        ModelMeta meta{.model = paths[index]};
        Log::warning(name);
        object.setActive(true);
        object.setPosition({0, 0, 0});
        object.setScale({1, 1, 1});
        tasks::delay(kSettleSeconds);
        for (const int angle : kAngles) {
            Log::warning("{0}", angle);
            object.setRotation({0, static_cast<float>(angle), 0});
            // The turned model gets a frame before it is captured.
            tasks::nextFrame();
            const std::optional<Image> shadow = cropTexture(capture());
            if (!shadow) {
                Log::warning("{0} throws no shadow at {1}", name, angle);
                // This angle gets no picture and no entry in the description; the other angles go
                // on.
                continue;
            }
            const std::string file = strFormat("shadow_{0}_{1}.png", name, angle);
            writeFile(folder / file, encodePng(*shadow));
            // A picture 240 pixels wide gives 2.4: at 50 pixels a unit it covers 4.8 units, and
            // half of that is 2.4.
            meta.shadows[angle] = {.texture = "resource:sheshis/" + file,
                                   .projectorsize = static_cast<float>(shadow->width()) / 100};
        }
        // Switched off before the next model is shown, since all stand at the origin.
        object.setActive(false);
        // Written after all angles, when the shadows are complete, as JSON in Base64.
        writeFile(folder / (name + ".model.json"), Misc::Base64Encode(toJsonText(meta)));
    }
}

// Cuts equal strips from left and right, and the same from top and bottom, so the model's origin
// stays in the centre of the picture. The side where the shadow comes nearest to the edge sets the
// width of the strips.
std::optional<Image> SceneCombine::cropTexture(const Image& capture) {
    const int w = capture.width(), h = capture.height();
    int minX = w, minY = h, maxX = 0, maxY = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (isBackground(capture.pixel(x, y))) continue;
            if (x < minX) minX = x;
            else if (x > maxX) maxX = x;
            if (y < minY) minY = y;
            else if (y > maxY) maxY = y;
        }
    }
    // minX still has its starting value, so no pixel was darker than the background.
    if (minX == w) return std::nullopt;
    // A shadow that reaches the edge keeps the whole capture.
    const int margin =
        std::max(0, std::min(std::min(minX, w - maxX) - kEdgeMargin, std::min(minY, h - maxY) - kEdgeMargin));
    Log::warning("crop texture size={0},{1}", w - 2 * margin, h - 2 * margin);
    // With a capture of 512 by 512 and a shadow from 100 to 400 across and 120 to 380 down, the
    // margins are 100 - 2 = 98 and 120 - 2 = 118. The smaller is taken, leaving 512 - 196 = 316
    // pixels a side.
    Image cropped(w - 2 * margin, h - 2 * margin, PixelFormat::RGB24);
    TextureHelper::textureCrop(capture, margin, margin, cropped);
    return cropped;
}

void SceneCombine::WalkChildren(Node& node, const std::function<void(Node&)>& action) {
    // The node itself comes before its children, so dress also reaches a renderer on the model's
    // root.
    action(node);
    for (const NodePtr& child : node.children()) WalkChildren(*child, action);
}
