/*
 * Covers the tool that photographs models' shadows, crops them and writes them out with their
 * descriptions, and its blending of ground layers. The crop is tested on painted captures and the
 * blend on plain colours. The last test bakes into a temporary folder through the registered
 * scene, then points the resource root there and reads the result back with the game's own model
 * reader.
 */
#include "devtools/shadow_baker.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "engine/app/app.h"
#include "engine/widgets/picture.h"
#include "services/device/device_helper.h"
#include "services/resources/model_helper.h"
#include "support/temp_dir.h"

using engine::Image;

namespace {

// Both ends of each range are painted. A start beyond its end, as in (1, 0), paints nothing and
// leaves the capture white.
Image captureWithShadow(int fromX, int toX, int fromY, int toY) {
    Image capture(400, 400, engine::PixelFormat::RGB24);
    capture.fill({255, 255, 255, 255});
    for (int x = fromX; x <= toX; ++x) {
        for (int y = fromY; y <= toY; ++y) capture.setPixel(x, y, {90, 90, 90, 255});
    }
    return capture;
}

// The shadow leaves 100 pixels free at left and right and 150 at top and bottom. The smallest
// margin less a border of 2 gives a cut of 98 on all sides: 400 - 2 * 98 = 204, and (100, 150)
// moves to (2, 52).
TEST(ShadowCrop, TakesTheSameMarginFromEveryEdge) {
    const auto cropped = SceneCombine::cropTexture(captureWithShadow(100, 299, 150, 249));
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->width(), 204);
    EXPECT_EQ(cropped->height(), 204);
    EXPECT_EQ(cropped->pixel(2, 52).r, 90);  // the shadow's first pixel, at (100, 150) of the capture
    EXPECT_EQ(cropped->pixel(1, 52).r, 255);
}

TEST(ShadowCrop, GivesNothingWithoutAShadowAndAllWhenItTouchesAnEdge) {
    EXPECT_FALSE(SceneCombine::cropTexture(captureWithShadow(1, 0, 1, 0)));
    // The shadow starts at x = 0, so the smallest margin is 0 and nothing may be cut, although the
    // other sides have room.
    const auto whole = SceneCombine::cropTexture(captureWithShadow(0, 10, 50, 60));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width(), 400);
}

engine::TexturePtr plain(engine::Color32 color, engine::Wrap wrap = engine::Wrap::Repeat) {
    Image picture(4, 4);
    picture.fill(color);
    return std::make_shared<engine::Texture>(picture, engine::TextureOptions{.wrap = wrap});
}

TEST(SplatBlit, WeighsTheFourLayersByTheChannelsOfTheMask) {
    engine::App app({.display = engine::Display::Offscreen});
    SceneCombine scene;
    scene.m_mask = plain({255, 0, 0, 128}, engine::Wrap::Clamp);  // all of the first layer, half of the last
    scene.splat0 = plain({200, 100, 40, 255});
    // The two middle layers have a weight of 0; white makes any share of them show as a brighter
    // result.
    scene.splat1 = plain({255, 255, 255, 255});
    scene.splat2 = plain({255, 255, 255, 255});
    scene.splat3 = plain({0, 100, 200, 255});
    const engine::SpritePtr shown = scene.test_blit();
    ASSERT_TRUE(shown);
    EXPECT_EQ(scene.output_image.sprite().get(), shown);
    EXPECT_EQ(shown->rect.width, 4);
    EXPECT_EQ(shown->texture->name, "tex_minimap");
    const engine::Color32 middle = shown->texture->image().pixel(512, 512);
    // The alpha of 128 weighs the last layer by about 0.5: red 200 + 0, green 100 + 50, blue 40 +
    // 100. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(middle.r, 200, 1);
    EXPECT_NEAR(middle.g, 150, 1);
    EXPECT_NEAR(middle.b, 140, 1);
}

TEST(ShadowBaker, WritesMetaDocumentsThatTheModelReaderLoads) {
    // Declared before the app and so destroyed after it, which keeps the folder there while the
    // scene can still write.
    const TempDir out;
    // Static, and set before the scene loads so that the baking writes into the temporary folder;
    // cleared again at the end.
    SceneCombine::outputRoot = out.path();
    DeviceHelper::Watcher watcher;
    engine::App app({.display = engine::Display::Offscreen});
    engine::registerScene<SceneCombine>("shadow_bake");
    app.loadScene("shadow_bake");
    // The baking goes on over many frames. This document marks the point at which the others read
    // below must be there.
    ASSERT_TRUE(app.stepUntil(
        [&] { return std::filesystem::exists(out.path() / "sheshis/s_taoshu.model.json"); }, 60));

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the root changes below
    const std::filesystem::path builtIn = Resources::root();
    // Paths beginning with "def:" are looked up under the resource root, so the reader now finds
    // the baked files.
    Resources::setRoot(out.path());
    const auto meta = ModelHelper::LoadModeMeta("def:sheshis/s_cave_1.model.json");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->model, "prefabs/map/s_cave_1");
    EXPECT_FALSE(meta->shadow);
    // Four entries, and each of the four angles found below, leave no room for a doubled or a
    // foreign angle.
    ASSERT_EQ(meta->shadows.size(), 4u);
    for (const int angle : {0, 90, 180, 270}) {
        const ModelShadow* shadow = meta->shadows.find(angle);
        ASSERT_TRUE(shadow) << angle;
        const engine::TexturePtr picture = ModelHelper::LoadTexture2d(shadow->texture);
        ASSERT_TRUE(picture) << shadow->texture;
        // A hundred pixels make one unit of the projector: a picture 204 wide needs a size of
        // 2.04.
        EXPECT_FLOAT_EQ(shadow->projectorsize, picture->width() / 100.f);
    }
    Resources::setRoot(builtIn);
    // The temporary folder goes away with the test, so the pictures are copied out for anyone who
    // wants to look at them.
    if (const char* keep = std::getenv("MERIDOX_SNAPSHOTS")) {
        std::filesystem::copy(
            out.path() / "sheshis", keep,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    SceneCombine::outputRoot.clear();
}

}  // namespace
