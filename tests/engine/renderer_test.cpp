#include <numeric>
#include <string>

#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "engine/app/pace.h"
#include "engine/effects/decal.h"
#include "engine/effects/particle_system.h"
#include "engine/gfx/dxt1.h"
#include "engine/gfx/gl.h"
#include "engine/render/passes.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/sprite_ref.h"
#include "engine/widgets/widgets.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << int{arg.r} << " " << int{arg.g} << " " << int{arg.b};
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

/// The picture kept from the frames drawn in part is, pixel for pixel, a frame drawn whole.
bool shownAsWhole(App& app) {
    const Image shown = app.shown();
    const Image whole = app.capture();
    return std::ranges::equal(shown.bytes(), whole.bytes());
}

/// The camera looks along +z from the origin, and a world unit is 8 pixels.
struct RendererTest : testing::Test {
    RendererTest() { camera.orthographicSize = 4; }

    Node& addSquare(Vec3 position, Color color, const MaterialPtr& material) {
        Node& node = root.addChild("square");
        node.setPosition(position);
        node.add<MeshRenderer>(Mesh::quad(), material).tint = color;
        return node;
    }

    Color32 seenAt(int x, int y) { return app.capture().pixel(32 + 8 * x, 32 + 8 * y); }

    /// Draws a frame in which only part of the screen changes, checks that it was drawn in part and shows
    /// what a frame drawn whole would, and gives the rectangle around what was drawn again.
    Rect drawChangedFrame(int frame) {
        const long before = app.framesDrawnInPart();
        app.draw();
        EXPECT_EQ(app.framesDrawnInPart(), before + 1) << "frame " << frame;
        const Rect drawn = app.lastPartDrawn().value_or(Rect{});
        EXPECT_TRUE(shownAsWhole(app)) << "frame " << frame;
        return drawn;
    }

    App app{{.display = Display::Offscreen, .size = {64, 64}}};
    Node& root = app.scene().root();
    Camera& camera = root.addChild("camera").add<Camera>();
    MaterialPtr solid = makeMaterial("unlit");
};

TEST_F(RendererTest, NearHidesFarAndOnlyFrontsOnTheCamerasLayersShow) {
    addSquare({2, 1, 3}, kRed, solid);
    addSquare({2, 1, 5}, kBlue, solid);
    addSquare({-2, 1, 3}, kRed, solid).setRotation({0, 180, 0});
    addSquare({0, 0, 3}, kRed, solid).layer = layerNamed("HIDDEN");
    camera.layers = ~layerMask({"HIDDEN"});

    EXPECT_THAT(seenAt(2, 1), IsColor(255, 0, 0));
    EXPECT_THAT(seenAt(-2, 1), IsColor(0, 0, 0));
    EXPECT_THAT(seenAt(0, 0), IsColor(0, 0, 0));
    setGlobalShaderValue("_Darkness", 0.5f);
    EXPECT_THAT(seenAt(2, 1), IsColor(128, 0, 0));
}

TEST_F(RendererTest, TransparentThingsAreDrawnFarthestFirst) {
    addSquare({0, 0, 3}, kRed.withAlpha(0.5f), makeMaterial("transparent"));
    Node& behind = root.addChild("sprite");
    behind.setTransform({{0, 0, 5}, {}, Vec3(100)});
    behind.add<SpriteRenderer>(makeSprite(Texture::white())).color = kBlue;
    EXPECT_THAT(seenAt(0, 0), IsColor(128, 0, 128));
}

TEST_F(RendererTest, LikeThingsShareACallAndThoseOutOfViewCostNothing) {
    const SpritePtr dot = makeSprite(Texture::white());
    for (int i = 0; i < 100; ++i) {
        addSquare({i, 0, 3}, kRed, solid).add<SpriteRenderer>(dot);  // those at 0 to 4 are in view
    }
    app.draw();
    EXPECT_EQ(app.renderer().stats().calls, 2u);
    EXPECT_EQ(app.renderer().stats().triangles, 20u);
}

// Loose triangles of one material, such as the dust about two armies, are one call, but a run that changes is
// drawn again only where it lies, and one that stays the same is not drawn again, whichever buffer holds it.
TEST_F(RendererTest, ARunOfLooseTrianglesIsDrawnAgainOnlyWhereItLies) {
    const SpritePtr dot = makeSprite(Texture::white());
    const auto addDot = [&](Vec3 at) -> Node& {
        Node& node = root.addChild("dot");
        node.setTransform({at, {}, Vec3(100)});
        node.add<SpriteRenderer>(dot);
        return node;
    };
    Node& moving = addDot({-3, -3, 3});
    addDot({2, 2, 3});
    for (int frame = 0; frame < 3; ++frame) app.draw();
    for (int frame = 1; frame <= 4; ++frame) {
        moving.setPosition({-3.f, -3.f + 0.25f * static_cast<float>(frame), 3.f});
        const long before = app.framesDrawnInPart();
        app.draw();
        EXPECT_EQ(app.renderer().stats().calls, 1u);
        ASSERT_EQ(app.framesDrawnInPart(), before + 1) << "frame " << frame;
        EXPECT_LT(app.lastPartDrawn()->max().x, 32.f) << "frame " << frame;
        EXPECT_TRUE(shownAsWhole(app)) << "frame " << frame;
    }
    const long before = app.framesDrawn();
    for (int frame = 0; frame < 4; ++frame) app.draw();
    EXPECT_EQ(app.framesDrawn(), before);
}

// A square of loose triangles two units wide about its node, or only the half of it above its diagonal from
// the lower left, with the other triangle flat on a corner: the same vertices and as many indices.
struct LooseSquare : Component {
    bool halved = false;

    void draw(RenderList& list) const override {
        const Vec3 at = node().worldPosition();
        MeshData& triangles = list.addTriangles(*plainMaterial("transparent"), Texture::white().get(), at);
        triangles.addQuad(
            {at + Vec3(-1, -1, 0), at + Vec3(-1, 1, 0), at + Vec3(1, 1, 0), at + Vec3(1, -1, 0)});
        if (halved) *(triangles.indices.end() - 2) = triangles.indices.back();  // the lower right one flat
    }
};

// What a loose batch keeps from the frame before is only for the same vertices and indices under the same
// view: a run cut into other triangles over the same corners, and runs that stay while the camera moves, are
// drawn again where they lie now.
TEST_F(RendererTest, ALooseRunCutAnewOrSeenFromElsewhereIsDrawnAgain) {
    Node& cut = root.addChild("cut");
    cut.setPosition({-2, -2, 3});
    LooseSquare& square = cut.add<LooseSquare>();
    Node& still = root.addChild("still");
    still.setPosition({2, 2, 3});
    still.add<LooseSquare>();
    for (int frame = 0; frame < 3; ++frame) app.draw();
    const auto pixelAt = [&](Vec2 world) {
        const Vec2 on = Vec2(32) + 8.f * (world - Vec2(camera.node().position()));
        return app.capture().pixel(static_cast<int>(on.x), static_cast<int>(on.y));
    };
    for (const bool halved : {true, false, true}) {
        square.halved = halved;
        const long before = app.framesDrawnInPart();
        app.draw();
        EXPECT_EQ(app.framesDrawnInPart(), before + 1) << halved;
        EXPECT_TRUE(shownAsWhole(app)) << halved;
        EXPECT_THAT(pixelAt({-2.5f, -1.5f}), IsColor(255, 255, 255)) << halved;
        if (halved) EXPECT_THAT(pixelAt({-1.5f, -2.5f}), IsColor(0, 0, 0));
        else EXPECT_THAT(pixelAt({-1.5f, -2.5f}), IsColor(255, 255, 255));
    }
    for (int frame = 1; frame <= 3; ++frame) {
        camera.node().setPosition({0.5f * static_cast<float>(frame), 0, 0});
        const long before = app.framesDrawnInPart();
        app.draw();
        EXPECT_EQ(app.framesDrawnInPart(), before + 1) << "frame " << frame;
        EXPECT_TRUE(shownAsWhole(app)) << "frame " << frame;
        EXPECT_THAT(pixelAt({2.5f, 2.5f}), IsColor(255, 255, 255)) << "frame " << frame;
    }
}

// A mesh drawn in two batches keeps the copies of both, and loose triangles that stay where they are are not
// sent again while others move.
TEST_F(RendererTest, AFrameSendsTheDriverOnlyWhatChanged) {
    addSquare({-3, -3, 3}, kRed, solid);
    addSquare({3, -3, 3}, kBlue, makeMaterial("unlit"));
    const auto addSprite = [&](Vec3 position, Color color) -> Node& {
        Node& node = root.addChild("sprite");
        node.setTransform({position, {}, Vec3(100)});
        auto picture = std::make_shared<Texture>(Image(1, 1, PixelFormat::RGBA32, {255, 255, 255, 255}));
        node.add<SpriteRenderer>(makeSprite(std::move(picture))).color = color;
        return node;
    };
    addSprite({-3, 3, 4}, kWhite);
    Node& moving = addSprite({0, 0, 4}, kRed);
    gl::Traffic before;
    for (int frame = 1; frame <= 8; ++frame) {
        if (frame == 5) before = gl::traffic();
        camera.node().setPosition({0, 0, -0.1f * static_cast<float>(frame)});  // a new view, the same picture
        moving.setPosition({static_cast<float>(frame) / 2, 0, 4});
        app.step();
        app.draw();
    }
    // The moving sprite's four corners and two triangles; the rest was sent in the first frames.
    EXPECT_EQ(gl::traffic().uploads - before.uploads, 4 * 2);
    EXPECT_EQ(gl::traffic().uploadedBytes - before.uploadedBytes,
              4 * (4 * sizeof(Vertex) + 6 * sizeof(std::uint32_t)));
    EXPECT_THAT(seenAt(-3, -3), IsColor(255, 0, 0));
    EXPECT_THAT(seenAt(3, -3), IsColor(0, 0, 255));
    EXPECT_THAT(seenAt(-3, 3), IsColor(255, 255, 255));
    EXPECT_THAT(seenAt(4, 0), IsColor(255, 0, 0));
    EXPECT_THAT(seenAt(0, 0), IsColor(0, 0, 0));
}

TEST_F(RendererTest, ADecalLiesOnTheGroundWhateverItsNodesHeight) {
    root.add<Ground>([](float, float z) { return z - 5; });  // a slope that faces the camera
    Node& node = root.addChild("shadow");
    node.setPosition({0, 25, 7});
    node.add<Decal>(nullptr, 0.5f).color = kRed;
    EXPECT_THAT(seenAt(0, 2), IsColor(255, 0, 0));
    EXPECT_THAT(seenAt(0, 0), IsColor(0, 0, 0));
}

TEST_F(RendererTest, AStillCameraBlursOnceUntilItMoves) {
    addSquare({-4, 0, 3}, kWhite, solid).setScale({8, 8, 1});
    int blurs = 0;
    camera.still = true;
    camera.postEffect = [&](RenderTarget& source, RenderTarget& destination) {
        blur(source, destination);
        ++blurs;
    };
    EXPECT_NEAR(seenAt(0, 0).r, 128, 20);
    EXPECT_THAT(seenAt(-3, 0), IsColor(255, 255, 255));
    EXPECT_EQ(blurs, 1);
    camera.node().setPosition({-3, 0, 0});
    EXPECT_THAT(seenAt(0, 0), IsColor(255, 255, 255));
}

// After a change, each frame is rehearsed, and only a frame that would show something else is drawn.
TEST_F(RendererTest, AFrameIsDrawnOnlyWhenItWouldShowSomethingElse) {
    Node& square = addSquare({0, 0, 3}, kRed, solid);
    const auto texture = std::make_shared<Texture>(Image(1, 1, PixelFormat::RGBA32, {0, 255, 0, 255}));
    const MaterialPtr pictured = makeMaterial("unlit", texture);
    addSquare({2, 0, 3}, kWhite, pictured);
    const auto drawsFor = [&](int frames) {
        const long before = app.framesDrawn();
        for (int frame = 0; frame < frames; ++frame) app.draw();
        return app.framesDrawn() - before;
    };
    drawsFor(5);  // the first frames make the window's picture and build the shaders
    struct Change {
        const char* name;
        std::function<void()> make;
        long drawn = 1;
    };
    const Change changes[] = {
        {"nothing", [] {}, 0},
        {"a tint", [&] { square.get<MeshRenderer>()->tint = kBlue; }},
        {"a place", [&] { square.setPosition({0, 1, 3}); }},
        {"a material's value", [&] { pictured->set("_Color", kRed); }},
        {"a texture's pixels", [&] { texture->edit().setPixel(0, 0, {0, 0, 255, 255}); }},
        {"the camera", [&] { camera.orthographicSize = 5; }},
        {"a picture taken, which may leave the drawing state changed", [&] { (void)app.capture(); }, 0},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(drawsFor(5), change.drawn) << change.name;
    }
}

// What moves on its own, such as a shader's wave and dust that lingers, changes on the same frames: every
// frame while the camera moves, and on every other frame while the screen stands still but for it, so that
// the frames between are not drawn.
TEST_F(RendererTest, WhatMovesOnItsOwnChangesTogetherAndOnEveryOtherFrameOfAStillScreen) {
    defineShader("pulsing", {.fragment = "uniform float u_time;"
                                         "void main() { o_color = vec4(fract(u_time), 0, 0, 1); }"});
    addSquare({-2, 0, 3}, kWhite, makeMaterial("pulsing"));
    Node& dust = root.addChild("dust");
    dust.setPosition({2, 0, 3});
    auto& particles = dust.add<ParticleSystem>(ParticleSettings{
        .looping = true, .playOnEnable = true, .rate = 60, .paced = true, .lifetime = 5, .speed = 0.5f});
    const auto play = [&](
                          int frames, const std::function<void()>& each = [] {}) {
        const long before = app.framesDrawn();
        for (int frame = 0; frame < frames; ++frame) {
            each();
            const std::size_t count = particles.particleCount();
            app.step();
            EXPECT_EQ(particles.particleCount() != count, pace::steps()) << "frame " << frame;
            app.draw();
        }
        return app.framesDrawn() - before;
    };
    play(4);
    EXPECT_EQ(play(10), 5);
    EXPECT_EQ(play(10, [&] { camera.orthographicSize = *camera.orthographicSize + 0.01f; }), 10);
    play(2);
    EXPECT_EQ(play(10), 5);
    EXPECT_TRUE(shownAsWhole(app));
}

// Things that move, turn or change with time are drawn again only in their part of the screen, and every
// frame shows what a frame drawn whole would, pixel for pixel.
TEST_F(RendererTest, AFrameDrawnInPartShowsWhatAWholeOneWould) {
    camera.background = Color{0.2f, 0.3f, 0.4f};
    addSquare({-3, -3, 5}, kWhite.withAlpha(0.5f), makeMaterial("transparent")).setScale({6, 6, 1});
    Node& moving = addSquare({-3, 1, 3}, kRed, solid);
    Node& turning = addSquare({1, -3, 4}, kBlue, solid);
    turning.setScale({2, 2, 1});
    defineShader("pulsing", {.fragment = "uniform float u_time;"
                                         "void main() { o_color = vec4(fract(u_time), 0.5, 0, 1); }"});
    addSquare({2, 2, 3}, kWhite, makeMaterial("pulsing"));
    for (int frame = 0; frame < 3; ++frame) app.draw();
    const long before = app.framesDrawnInPart();
    for (int frame = 0; frame < 10; ++frame) {
        moving.setPosition({-3.f + 0.35f * static_cast<float>(frame), 1, 3});
        turning.setRotation({0, 0, 9.f * static_cast<float>(frame)});
        app.step();
        app.draw();
        EXPECT_TRUE(shownAsWhole(app)) << "frame " << frame;
    }
    EXPECT_GE(app.framesDrawnInPart() - before, 9);
}

/// Whether the parts never overlap and together hold every change.
testing::AssertionResult holdApart(const std::vector<Rect>& parts, const std::vector<Rect>& changes) {
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (!parts[a].intersection(parts[b]).empty())
                return testing::AssertionFailure() << "parts " << a << " and " << b << " overlap";
        }
    }
    for (const Rect& change : changes) {
        float held = 0.f;
        for (const Rect& part : parts)
            held += part.intersection(change).width * part.intersection(change).height;
        if (held != change.width * change.height)
            return testing::AssertionFailure()
                   << "the change at " << change.x << " " << change.y << " is not held";
    }
    return testing::AssertionSuccess();
}

float areaOf(const std::vector<Rect>& parts) {
    return std::accumulate(parts.begin(), parts.end(), 0.f,
                           [](float sum, const Rect& part) { return sum + part.width * part.height; });
}

// A mesh cut into pieces is one call, but when it changes all at once, it is drawn again only where its
// pieces lie, each piece only into its own part of the screen, and not over all that lies between them.
TEST(MeshPieces, AMeshInPiecesIsDrawnAgainOnlyWhereItsPiecesLie) {
    App app{{.display = Display::Offscreen, .size = {256, 256}}};
    Camera& camera = app.scene().root().addChild("camera").add<Camera>();
    camera.orthographicSize = 4;  // a world unit is 32 pixels
    camera.background = Color{0.2f, 0.3f, 0.4f};
    MeshData pieces;
    for (const float at : {-3.f, 3.f}) {
        pieces.addQuad({Vec3(at - 0.5f, at - 0.5f, 0), Vec3(at - 0.5f, at + 0.5f, 0),
                        Vec3(at + 0.5f, at + 0.5f, 0), Vec3(at + 0.5f, at - 0.5f, 0)});
        pieces.pieceEnds.push_back(pieces.indices.size());
    }
    const MaterialPtr glass = makeMaterial("transparent");
    Node& node = app.scene().root().addChild("pieces");
    node.setPosition({0, 0, 3});
    node.add<MeshRenderer>(std::make_shared<Mesh>(std::move(pieces)), glass);
    for (int frame = 0; frame < 3; ++frame) app.draw();
    for (int frame = 0; frame < 4; ++frame) {
        glass->set("_Color", Color{1.f, 0.2f * static_cast<float>(frame), 0.f, 0.5f});
        const long before = app.framesDrawnInPart();
        app.draw();
        EXPECT_EQ(app.renderer().stats().calls, 1u);
        ASSERT_EQ(app.framesDrawnInPart(), before + 1) << "frame " << frame;
        EXPECT_EQ(app.lastPartsDrawn().size(), 2u) << "frame " << frame;
        EXPECT_TRUE(shownAsWhole(app)) << "frame " << frame;
    }
    EXPECT_THAT(app.capture().pixel(32, 32), IsColor(153, 115, 51));
}

// Where a piece lies is kept from frame to frame while the view and its mesh's copy stay; a piece given new
// triangles, a mesh that moves, or one seen from elsewhere, is drawn again where it lies now.
TEST(MeshPieces, APieceThatMovesIsDrawnAgainWhereItLiesNow) {
    App app{{.display = Display::Offscreen, .size = {256, 256}}};
    Camera& camera = app.scene().root().addChild("camera").add<Camera>();
    camera.orthographicSize = 4;  // a world unit is 32 pixels
    camera.background = Color{0.2f, 0.3f, 0.4f};
    const auto twoPieces = [](float second) {
        MeshData pieces;
        for (const Vec2 at : {Vec2(-3.f, -3.f), Vec2(second, 2.f)}) {
            pieces.addQuad({Vec3(at.x - 0.5f, at.y - 0.5f, 0), Vec3(at.x - 0.5f, at.y + 0.5f, 0),
                            Vec3(at.x + 0.5f, at.y + 0.5f, 0), Vec3(at.x + 0.5f, at.y - 0.5f, 0)});
            pieces.pieceEnds.push_back(pieces.indices.size());
        }
        return pieces;
    };
    const auto mesh = std::make_shared<Mesh>(twoPieces(-2.f));
    Node& node = app.scene().root().addChild("pieces");
    node.setPosition({0, 0, 3});
    node.add<MeshRenderer>(mesh, makeMaterial("unlit"));
    // Each change is drawn in part, and shows what a frame drawn whole would.
    const auto drawsInPartAsWhole = [&app](const std::string& change) {
        const long before = app.framesDrawnInPart();
        app.draw();
        ASSERT_EQ(app.framesDrawnInPart(), before + 1) << change;
        EXPECT_TRUE(shownAsWhole(app)) << change;
    };
    for (int frame = 0; frame < 3; ++frame) app.draw();
    for (int frame = 0; frame < 6; ++frame) {
        if (frame % 2 == 0) mesh->setData(twoPieces(-2.f + 1.5f * (static_cast<float>(frame) / 2.f + 1.f)));
        else node.setPosition({0.25f * static_cast<float>(frame), 0, 3});
        drawsInPartAsWhole("frame " + std::to_string(frame));
    }
    for (int frame = 1; frame <= 2; ++frame) {
        camera.node().setPosition({0.5f * static_cast<float>(frame), 0, 0});
        drawsInPartAsWhole("camera moved " + std::to_string(frame));
    }
}

// Copies of a mesh in one call, and runs of loose triangles in one call, that change together far apart are
// drawn again each only into the part of the screen about it, with nothing between them.
TEST(CallsInParts, EachCopyAndEachRunOfACallIsDrawnOnlyIntoThePartsThatItReaches) {
    App app{{.display = Display::Offscreen, .size = {256, 256}}};
    Node& root = app.scene().root();
    Camera& camera = root.addChild("camera").add<Camera>();
    camera.orthographicSize = 4;  // a world unit is 32 pixels
    camera.background = Color{0.2f, 0.3f, 0.4f};
    const MaterialPtr solid = makeMaterial("unlit");
    std::vector<MeshRenderer*> copies;
    std::vector<SpriteRenderer*> runs;
    const SpritePtr dot = makeSprite(Texture::white());
    // A second batch of runs, over the first, lies after it in the buffer that they share.
    Image grey(4, 4);
    grey.fill({128, 128, 128, 255});
    const SpritePtr ring = makeSprite(std::make_shared<Texture>(std::move(grey)));
    for (const float at : {-3.f, 0.f, 3.f}) {
        Node& copy = root.addChild("copy");
        copy.setPosition({at, at, 4});
        copy.setScale({0.8f, 0.8f, 1});
        copies.push_back(&copy.add<MeshRenderer>(Mesh::quad(), solid));
        if (at == 0.f) continue;
        Node& run = root.addChild("run");
        run.setTransform({{at, -at, 3}, {}, Vec3(20)});
        runs.push_back(&run.add<SpriteRenderer>(dot));
        Node& over = root.addChild("over");
        over.setTransform({{at + 0.1f, -at, 2}, {}, Vec3(10)});
        runs.push_back(&over.add<SpriteRenderer>(ring));
    }
    for (int frame = 0; frame < 3; ++frame) app.draw();
    for (int frame = 0; frame < 4; ++frame) {
        const float shade = 0.2f * static_cast<float>(frame + 1);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The middle one stays as it was in every other frame.
            if (i != 1 || frame % 2 == 0) copies[i]->tint = Color{shade, 1.f - shade, 0.4f * i};
        }
        for (std::size_t i = 0; i < runs.size(); ++i) runs[i]->color = Color{1.f - shade, 0.25f * i, shade};
        const long before = app.framesDrawnInPart();
        app.draw();
        EXPECT_EQ(app.renderer().stats().calls, 3u);
        ASSERT_EQ(app.framesDrawnInPart(), before + 1) << "frame " << frame;
        EXPECT_EQ(app.lastPartsDrawn().size(), frame % 2 == 1 ? 4u : 5u) << "frame " << frame;
        EXPECT_TRUE(shownAsWhole(app)) << "frame " << frame;
    }
}

// Something that leaves the screen or comes onto it, such as a drifting cloud, is drawn again only where it
// lay or lies, though the frame makes one call fewer or more.
TEST_F(RendererTest, AThingThatComesAndGoesIsDrawnAgainOnlyWhereItLies) {
    camera.background = Color{0.2f, 0.3f, 0.4f};
    addSquare({2, 2, 3}, kRed, solid);
    Node& coming = addSquare({-3, -3, 3}, kBlue, makeMaterial("transparent"));
    for (int frame = 0; frame < 3; ++frame) app.draw();
    for (int frame = 0; frame < 4; ++frame) {
        coming.setActive(frame % 2 == 1);
        EXPECT_LT(drawChangedFrame(frame).max().x, 32.f) << "frame " << frame;
    }
}

// A soft picture, such as a cloud, covers only the part of its quad that shows: a still screen draws no more
// again under it than that part, and the picture lands on the same pixels as over the whole quad.
TEST_F(RendererTest, APictureWithAClearMarginCoversOnlyThePartThatShows) {
    camera.background = Color{0.2f, 0.3f, 0.4f};
    addSquare({0, 0, 4}, kRed, solid).setScale({8, 2, 1});
    Image picture(16, 16);
    picture.fill({255, 255, 255, 0});
    for (int y = 6; y < 12; ++y) {
        for (int x = 4; x < 10; ++x)
            picture.setPixel(x, y, {255, static_cast<std::uint8_t>(32 * (x - 4)), 0, 200});
    }
    const SpritePtr soft = makeSprite(std::make_shared<Texture>(picture));
    soft->pixelsPerUnit = 4;  // four units wide, two pixels on the screen for each of its own
    Node& cloud = root.addChild("cloud");
    cloud.setPosition({0, 0, 3});
    cloud.add<SpriteRenderer>(soft);
    const Image whole = app.capture();

    soft->shown = shownPartOf(picture, soft->rect);
    EXPECT_EQ(*soft->shown, (Rect{3, 5, 8, 8}));  // one pixel round those with any alpha
    EXPECT_TRUE(std::ranges::equal(app.capture().bytes(), whole.bytes()));
    for (int frame = 0; frame < 3; ++frame) app.draw();
    for (int frame = 0; frame < 4; ++frame) {
        cloud.setActive(frame % 2 == 1);
        // The shown part lies on pixels 22 to 38 across and 26 to 42 up, the whole quad on 16 to 48; the
        // pixels drawn again are two more all round, for rounding.
        EXPECT_EQ(drawChangedFrame(frame), (Rect{20, 24, 20, 20})) << "frame " << frame;
    }
    // A sprite of a sheet is part of a larger picture: what shows stays within its own rectangle.
    EXPECT_EQ(shownPartOf(picture, {2, 8, 6, 8}), (Rect{3, 8, 5, 5}));
    EXPECT_EQ(shownPartOf(picture, {4, 6, 6, 6}), (Rect{4, 6, 6, 6}));
    EXPECT_EQ(shownPartOf(picture, {10, 0, 6, 16}), (Rect{10, 5, 1, 8}));  // what its edge reads beyond it
    EXPECT_TRUE(shownPartOf(picture, {11, 0, 5, 16}).empty());
}

// Leaving out a clear margin changes no pixel where the picture is read further than its own pixels: a
// sprite's edge reads its neighbour in the sheet, a sheet drawn small reads its smaller copies, and a
// material may move its picture or take its alpha from elsewhere.
TEST_F(RendererTest, APictureCoversAllThatItsMaterialReads) {
    camera.background = Color{0.2f, 0.3f, 0.4f};
    struct Case {
        const char* what;
        IVec2 size;
        Rect rect;
        TextureOptions options;
        float pixelsPerUnit;
        std::string_view shader = "transparent";
        Vec2 offset{0.f};
    };
    const Case cases[] = {
        {"beside a neighbour with no texel between", {16, 16}, {10, 0, 6, 16}, {}, 4},
        {"on a fractional edge", {16, 16}, {10.1f, 0, 5.2f, 16}, {}, 4},
        {"drawn small from a mipmapped sheet", {64, 64}, {0, 0, 64, 64}, {.filter = Filter::Mipmapped}, 32},
        {"of a material that moves its picture", {16, 16}, {0, 0, 16, 16}, {}, 4, "transparent", {0.25f, 0}},
        {"of a material that reads no picture", {16, 16}, {0, 0, 16, 16}, {}, 4, "color"},
    };
    for (const Case& c : cases) {
        Image picture(c.size.x, c.size.y);
        picture.fill({255, 255, 255, 0});
        for (int y = c.size.y * 3 / 8; y < c.size.y * 3 / 4; ++y) {
            for (int x = c.size.x / 4; x < c.size.x * 5 / 8; ++x) picture.setPixel(x, y, {255, 160, 0, 255});
        }
        const SpritePtr soft = makeSprite(std::make_shared<Texture>(picture, c.options));
        soft->rect = c.rect;
        soft->pixelsPerUnit = c.pixelsPerUnit;
        Node& cloud = root.addChild("cloud");
        // An eighth of a pixel off, so that the filter reads between texels.
        cloud.setPosition({1 / 64.f, 0, 3});
        const MaterialPtr material = makeMaterial(c.shader);
        material->setTextureTransform("_MainTex", Vec2(1), c.offset);
        cloud.add<SpriteRenderer>(soft).material = material;
        const Image whole = app.capture();
        soft->shown = shownPartOf(picture, soft->rect);
        EXPECT_TRUE(std::ranges::equal(app.capture().bytes(), whole.bytes())) << c.what;
        cloud.destroy();
    }
}

// A picture that turns to the camera keeps the flip of its node's scale.
TEST_F(RendererTest, APictureFacingTheCameraIsMirroredByANegativeScale) {
    const SpritePtr redThenBlue = makeSprite(std::make_shared<Texture>(
        Image(4, 1, PixelFormat::RGBA32, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255})));
    redThenBlue->pixelsPerUnit = 1;
    Node& flag = root.addChild("flag");
    flag.setTransform({{0, 0, 3}, {0, 30, 0}, {1, 2, 1}});
    flag.add<SpriteRenderer>(redThenBlue).facesCamera = true;
    EXPECT_THAT(seenAt(-1, 0), IsColor(255, 0, 0));
    EXPECT_THAT(seenAt(1, 0), IsColor(0, 0, 255));
    flag.setScale({-1, 2, 1});
    EXPECT_THAT(seenAt(-1, 0), IsColor(0, 0, 255));
    EXPECT_THAT(seenAt(1, 0), IsColor(255, 0, 0));
}

// A new picture for one thing, such as the water's next ripples, leaves alone what a program draws that reads
// no texture, though the picture stays bound after it.
TEST_F(RendererTest, ATextureLeftBoundRedrawsNothingThatDoesNotReadIt) {
    defineShader("plain red", {.fragment = "void main() { o_color = vec4(1, 0, 0, 1); }"});
    const MaterialPtr pictured = makeMaterial("unlit");
    addSquare({-3, -3, 3}, kWhite, pictured);
    addSquare({3, 3, 3}, kWhite, makeMaterial("plain red"));
    const auto picture = [](std::uint8_t blue) {
        return std::make_shared<Texture>(Image(1, 1, PixelFormat::RGBA32, {0, 0, blue, 255}));
    };
    const std::array pictures{picture(255), picture(128)};
    for (int frame = 0; frame < 3; ++frame) app.draw();
    for (int frame = 0; frame < 4; ++frame) {
        pictured->set("_MainTex", pictures.at(static_cast<std::size_t>(frame % 2)));
        EXPECT_LT(drawChangedFrame(frame).max().x, 32.f) << "frame " << frame;
    }
}

// A call is known by the hash of all it depends on: any change of any byte, of a few or of many, must tell.
TEST(FrameHashes, EveryByteAndTheSizeCount) {
    std::vector<std::byte> bytes(100);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::byte>(i * 37 + 11);
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        const std::span<const std::byte> some(bytes.data(), size);
        const std::uint64_t hash = gl::hashOf(some);
        const std::vector<std::byte> copy(some.begin(), some.end());
        EXPECT_EQ(gl::hashOf(copy), hash) << size << " bytes";
        std::vector<std::byte> longer = copy;
        longer.push_back(std::byte{0});
        EXPECT_NE(gl::hashOf(longer), hash) << size << " bytes and a zero";
        for (std::size_t at = 0; at < size; ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::vector<std::byte> changed = copy;
                changed[at] ^= static_cast<std::byte>(1 << bit);
                ASSERT_NE(gl::hashOf(changed), hash) << size << " bytes, bit " << bit << " of byte " << at;
            }
        }
    }
}

// What changed is drawn again in a few rectangles that never overlap, one for each group of changes that lie
// close together.
TEST(FrameDifferences, ChangesApartAreDrawnAgainApart) {
    const IVec2 screen{1280, 720};
    const auto frame = [](std::vector<std::pair<IVec2, IVec2>> calls, bool onScreen = true) {
        gl::Fingerprint fingerprint{.known = true};
        std::uint64_t hash = 0;
        for (const auto& [low, high] : calls)
            fingerprint.drawn.push_back({.hash = ++hash, .onScreen = onScreen, .low = low, .high = high});
        return fingerprint;
    };
    const auto moved = [](gl::Fingerprint fingerprint, std::vector<std::size_t> calls) {
        for (const std::size_t call : calls) fingerprint.drawn[call].hash += 100;
        return fingerprint;
    };
    const auto rectsOf = [](const std::vector<std::pair<IVec2, IVec2>>& calls) {
        std::vector<Rect> rects;
        for (const auto& [low, high] : calls) rects.push_back(Rect::between(Vec2(low), Vec2(high)));
        return rects;
    };
    const auto every = [](std::size_t count) {
        std::vector<std::size_t> calls(count);
        std::iota(calls.begin(), calls.end(), 0);
        return calls;
    };
    const gl::Fingerprint before = frame({{{0, 0}, {1280, 720}},
                                          {{100, 100}, {140, 150}},
                                          {{900, 500}, {960, 560}},
                                          {{130, 140}, {170, 190}}});
    EXPECT_TRUE(gl::differences(before, before, screen).empty());
    EXPECT_EQ(gl::differences(before, moved(before, {1}), screen), (std::vector<Rect>{{100, 100, 40, 50}}));
    // Far apart: two rectangles, not one over the space between them.
    EXPECT_EQ(gl::differences(before, moved(before, {1, 2}), screen),
              (std::vector<Rect>{{100, 100, 40, 50}, {900, 500, 60, 60}}));
    // Overlapping: one, as their rectangle draws few pixels more.
    EXPECT_EQ(gl::differences(before, moved(before, {1, 3}), screen),
              (std::vector<Rect>{{100, 100, 70, 90}}));
    EXPECT_EQ(gl::difference(before, moved(before, {1, 2}), screen), (Rect{100, 100, 860, 460}));
    // Long and thin across each other: one of them is cut where the other crosses it, so that no pixel is
    // drawn twice, rather than both drawn in the rectangle around them.
    const gl::Fingerprint crossing = frame({{{100, 300}, {1100, 320}}, {{590, 0}, {610, 720}}});
    EXPECT_EQ(gl::differences(crossing, moved(crossing, {0, 1}), screen),
              (std::vector<Rect>{{590, 0, 20, 300}, {100, 300, 1000, 20}, {590, 320, 20, 400}}));
    // A river's pieces, each overlapping the next along a diagonal: apart, not in one rectangle around all.
    std::vector<std::pair<IVec2, IVec2>> river;
    for (int i = 0; i < 8; ++i)
        river.push_back({{100 + 120 * i, 50 + 70 * i}, {250 + 120 * i, 150 + 70 * i}});
    const gl::Fingerprint water = frame(river);
    const std::vector<Rect> riverParts = gl::differences(water, moved(water, every(8)), screen);
    EXPECT_TRUE(holdApart(riverParts, rectsOf(river)));
    EXPECT_LE(riverParts.size(), 12u);
    EXPECT_LT(areaOf(riverParts), 0.4f * 990 * 590);
    // Small changes all over, in more groups than are worth drawing apart, are joined into a few.
    std::vector<std::pair<IVec2, IVec2>> scattered;
    for (int i = 0; i < 12; ++i) scattered.push_back({{100 * i, 60 * i}, {100 * i + 10, 60 * i + 10}});
    const gl::Fingerprint many = frame(scattered);
    const std::vector<Rect> scatteredParts = gl::differences(many, moved(many, every(12)), screen);
    EXPECT_TRUE(holdApart(scatteredParts, rectsOf(scattered)));
    EXPECT_LE(scatteredParts.size(), 12u);
    EXPECT_LT(areaOf(scatteredParts), 0.1f * 1110 * 670);
    // A text's glyphs side by side are one part.
    std::vector<std::pair<IVec2, IVec2>> glyphs;
    for (int i = 0; i < 40; ++i) glyphs.push_back({{200 + 12 * i, 100}, {210 + 12 * i, 116}});
    const gl::Fingerprint line = frame(glyphs);
    EXPECT_EQ(gl::differences(line, moved(line, every(40)), screen),
              (std::vector<Rect>{{200, 100, 478, 16}}));
    // Changes scattered over the whole screen are drawn again in one rectangle around them.
    std::vector<std::pair<IVec2, IVec2>> everywhere;
    for (int i = 0; i < 30; ++i)
        everywhere.push_back({{40 * i, (i * 7 % 30) * 24}, {40 * i + 8, (i * 7 % 30) * 24 + 8}});
    const gl::Fingerprint spread = frame(everywhere);
    EXPECT_EQ(gl::differences(spread, moved(spread, every(30)), screen),
              (std::vector<Rect>{{0, 0, 1168, 704}}));
    // A call left out, or one more made, is drawn again where it lay or lies, the calls after it compared
    // with those that they follow.
    gl::Fingerprint leftOut = before;
    leftOut.drawn.erase(leftOut.drawn.begin() + 1);
    EXPECT_EQ(gl::differences(before, leftOut, screen), (std::vector<Rect>{{100, 100, 40, 50}}));
    EXPECT_EQ(gl::differences(leftOut, before, screen), (std::vector<Rect>{{100, 100, 40, 50}}));
    EXPECT_EQ(gl::differences(before, moved(leftOut, {1}), screen),
              (std::vector<Rect>{{100, 100, 40, 50}, {900, 500, 60, 60}}));
    gl::Fingerprint onTop = before;
    onTop.drawn.push_back({.hash = 50, .onScreen = true, .low = {600, 300}, .high = {620, 310}});
    EXPECT_EQ(gl::differences(before, onTop, screen), (std::vector<Rect>{{600, 300, 20, 10}}));
    gl::Fingerprint offScreen = before;
    offScreen.drawn.insert(offScreen.drawn.begin() + 2, {.hash = 60, .low = {0, 0}, .high = {8, 8}});
    EXPECT_EQ(gl::differences(before, offScreen, screen), (std::vector<Rect>{{0, 0, 1280, 720}}));
    // A change that cannot be placed on the screen redraws it whole.
    const gl::Fingerprint elsewhere = frame({{{0, 0}, {64, 64}}}, /*onScreen=*/false);
    EXPECT_EQ(gl::differences(elsewhere, moved(elsewhere, {0}), screen),
              (std::vector<Rect>{{0, 0, 1280, 720}}));
}

// The widgets are drawn from one buffer, in few calls; a widget that fades must not redraw the others.
TEST_F(RendererTest, AFadingWidgetIsDrawnAgainOnlyWhereItLies) {
    camera.background = Color{0.2f, 0.3f, 0.4f};
    Canvas canvas{{64, 64}};
    canvas.add<Picture>("still", Texture::white()).color(kRed).at(Align::BottomLeft).size(30, 30);
    canvas.add<Label>("text", "漢").fontSize(12).at(Align::BottomLeft, 4, 4);
    Picture& fading = canvas.add<Picture>("fading", Texture::white());
    fading.color(kBlue).at(Align::TopRight).size(16, 16);
    for (int frame = 0; frame < 3; ++frame) app.draw();
    const long before = app.framesDrawnInPart();
    for (int frame = 0; frame < 6; ++frame) {
        fading.opacity(0.2f + 0.15f * static_cast<float>(frame));
        app.step();
        app.draw();
        EXPECT_TRUE(shownAsWhole(app)) << "frame " << frame;
        ASSERT_TRUE(app.lastPartDrawn());
        EXPECT_GE(app.lastPartDrawn()->x, 40.f) << "frame " << frame;
        EXPECT_GE(app.lastPartDrawn()->y, 40.f) << "frame " << frame;
    }
    EXPECT_EQ(app.framesDrawnInPart() - before, 6);
}

// A picture given another image of the same size paints the same vertices as before, cut into other batches:
// the interface's parts are worked out again for them.
TEST_F(RendererTest, APictureGivenAnotherImageIsDrawnWithIt) {
    const auto red = std::make_shared<Texture>(Image(1, 1, PixelFormat::RGBA32, {255, 0, 0, 255}));
    const auto blue = std::make_shared<Texture>(Image(1, 1, PixelFormat::RGBA32, {0, 0, 255, 255}));
    Canvas canvas{{64, 64}};
    canvas.add<Picture>("left", red).at(Align::BottomLeft).size(16, 16);
    Picture& right = canvas.add<Picture>("right", red);
    right.at(Align::BottomLeft, 32, 0).size(16, 16);
    for (int frame = 0; frame < 3; ++frame) app.draw();
    right.sprite(blue);
    app.step();
    app.draw();
    EXPECT_TRUE(shownAsWhole(app));
    EXPECT_THAT(app.capture().pixel(40, 8), IsColor(0, 0, 255));
    EXPECT_THAT(app.capture().pixel(8, 8), IsColor(255, 0, 0));
}

TEST_F(RendererTest, APooledPictureThatNoFrameTakesIsGivenUp) {
    std::weak_ptr<Texture> used, unused;
    used = RenderTarget::temporary({8, 8})->texture();
    unused = RenderTarget::temporary({16, 16})->texture();
    for (int frame = 0; frame < 700; ++frame) {
        const Texture* taken = RenderTarget::temporary({8, 8})->texture().get();
        ASSERT_EQ(taken, used.lock().get());
        app.draw();
    }
    EXPECT_FALSE(used.expired());
    EXPECT_TRUE(unused.expired());
}

// A rehearsal must not keep the still picture that it did not draw.
TEST_F(RendererTest, AStillCameraThatMovesBetweenStillFramesIsDrawnAfresh) {
    addSquare({-4, 0, 3}, kWhite, solid).setScale({8, 8, 1});
    camera.still = true;
    for (int frame = 0; frame < 3; ++frame) app.draw();
    camera.node().setPosition({-3, 0, 0});
    const long before = app.framesDrawn();
    app.draw();
    EXPECT_EQ(app.framesDrawn(), before + 1);
    EXPECT_THAT(seenAt(0, 0), IsColor(255, 255, 255));
}

TEST_F(RendererTest, EveryKindOfTextureReachesTheShaderTheRightWayUp) {
    Image picture(4, 8);
    for (int i = 0; i < 32; ++i) picture.setPixel(i % 4, i / 4, toColor32(i < 8 ? kRed : kBlue));
    defineShader("second layer", {.fragment = "uniform sampler2DArray _MainTex; in vec2 v_uv;"
                                              "void main() { o_color = texture(_MainTex, vec3(v_uv, 1)); }"});
    const std::pair<const char*, TexturePtr> cases[] = {
        {"unlit",
         std::make_shared<Texture>(picture.converted(PixelFormat::RGB24), TextureOptions{.readable = false})},
        {"unlit", std::make_shared<Texture>(picture.converted(PixelFormat::ARGB32))},
        {"cutout", std::make_shared<Texture>(compressDxt1(picture))},
        {"second layer", std::make_shared<Texture>(std::vector{Image(4, 8), picture})},
    };
    RenderTarget target({4, 8});
    for (const auto& [shader, texture] : cases) {
        drawPass(*makeMaterial(shader, texture), target);
        EXPECT_TRUE(std::ranges::equal(target.read().bytes(), picture.bytes())) << shader;
    }
    EXPECT_TRUE(cases[0].second->image().empty());
}

// The smaller levels that a texture makes itself read as those the driver would make of the same pixels.
TEST_F(RendererTest, ATexturesOwnSmallerLevelsAreTheDriversByteForByte) {
    std::uint32_t seed = 7;
    const auto noise = [&seed](int width, int height, PixelFormat format) {
        std::vector<std::uint8_t> bytes(byteCount(width, height, format));
        for (std::uint8_t& byte : bytes)
            byte = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
        return Image(width, height, format, std::move(bytes));
    };
    defineShader("level",
                 {.fragment = "uniform sampler2D _MainTex; uniform float _Level; uniform int _Alpha;"
                              "in vec2 v_uv; void main() { vec4 t = textureLod(_MainTex, v_uv, _Level);"
                              " o_color = _Alpha == 1 ? vec4(t.aaa, 1) : vec4(t.rgb, 1); }"});
    defineShader("layer level",
                 {.fragment = "uniform sampler2DArray _MainTex; uniform float _Level; in vec2 v_uv;"
                              "void main() { o_color = vec4(textureLod(_MainTex,"
                              " vec3(v_uv, 1), _Level).aaa, 1); }"});
    const Image colours = noise(16, 8, PixelFormat::RGBA32);
    const std::vector layers{noise(16, 8, PixelFormat::Alpha8), noise(16, 8, PixelFormat::Alpha8)};
    const auto own = std::make_shared<Texture>(colours, TextureOptions{.filter = Filter::Mipmapped});
    const auto ownLayers = std::make_shared<Texture>(layers, TextureOptions{.filter = Filter::Mipmapped});
    // Pixels given up once on the GPU leave the levels to the driver.
    const auto driver = std::make_shared<Texture>(colours, TextureOptions{.readable = false});
    const auto driverLayers = std::make_shared<Texture>(layers, TextureOptions{.readable = false});
    for (const TexturePtr& texture : {driver, driverLayers}) {
        RenderTarget first({16, 8});
        drawPass(*makeMaterial(texture == driver ? "level" : "layer level", texture), first);
        texture->setOptions({.filter = Filter::Mipmapped});
    }
    for (int level = 1; level <= 4; ++level) {
        RenderTarget target({16 >> level, std::max(8 >> level, 1)});
        const auto read = [&](const char* shader, const TexturePtr& texture, int alpha) {
            const MaterialPtr material = makeMaterial(shader, texture);
            material->set("_Level", static_cast<float>(level));
            material->set("_Alpha", alpha);
            drawPass(*material, target);
            const Image picture = target.read();
            return std::vector(picture.bytes().begin(), picture.bytes().end());
        };
        for (const int alpha : {0, 1}) {
            EXPECT_EQ(read("level", own, alpha), read("level", driver, alpha)) << level;
        }
        EXPECT_EQ(read("layer level", ownLayers, 0), read("layer level", driverLayers, 0)) << level;
    }
}

TEST_F(RendererTest, RowsEditedAfterDrawingAreUploaded) {
    const auto texture = std::make_shared<Texture>(Image(2, 4));
    RenderTarget target({2, 4});
    drawPass(*solid, target, texture.get());
    texture->editRows(2, 1).setPixel(1, 2, toColor32(kRed));
    drawPass(*solid, target, texture.get());
    EXPECT_THAT(target.read().pixel(1, 2), IsColor(255, 0, 0));
}

TEST_F(RendererTest, TheScreenIsCoveredWhenATransitionSaysSo) {
    camera.background = kWhite;
    for (const TransitionStyle style : {TransitionStyle::Fade, TransitionStyle::Blinds}) {
        bool covered = false;
        app.playTransition(style,
                           [&](TransitionPhase phase) { covered = phase == TransitionPhase::Covered; });
        ASSERT_TRUE(app.stepUntil([&] { return covered; }));
        EXPECT_LT(std::ranges::max(app.capture().bytes()), 32);
        app.stepFor(1);
        EXPECT_THAT(seenAt(0, 0), IsColor(255, 255, 255));
    }
}

}  // namespace
