/*
 * Checks two readers of model text and the clips that move what they build. parseModel takes the
 * engine's own format, and instantiate turns its result into the nodes, meshes and ClipPlayer
 * examined here. parseObj returns an optional, empty for broken input, but throws when faces would
 * cost too much to cut.
 */
#include "engine/model/model.h"

#include <gmock/gmock.h>

#include "engine/scene/mesh_renderer.h"
#include "engine/vectors.h"

using namespace engine;

namespace {

constexpr const char* kPost = R"(
part post          # a comment
pivot 0 1 0
color 804000
v 0 0 0
v 0 2 0
v 1 2 0 ffffff team
v 1 0 0
f 0 1 2 -1
part tip post
pivot 0 2 0
clip strike 1
turn post 0 0 0 0
turn post 1 90 0 0
clip idle 2 loop
move tip 0 0 0 0
move tip 2 0 4 0
)";

TEST(Model, PartsHangOnTheirPivotsAndKeepTheirColours) {
    const NodePtr model = parseModel(kPost).instantiate("post");
    EXPECT_THAT(model->find("post/tip")->position(), IsAt(0, 1, 0));

    const MeshData& mesh = model->first<MeshRenderer>()->mesh->data();
    // Four corners make two triangles; the face's -1 counts back to the newest vertex, 3.
    ASSERT_EQ(mesh.indices.size(), 6u);
    // Vertices are stored relative to the part's pivot, so y is 0 - 1 = -1.
    EXPECT_THAT(mesh.vertices[0].position, IsAt(0, -1, 0));
    EXPECT_THAT(mesh.vertices[0].normal, IsAt(0, 0, -1));
    EXPECT_EQ(mesh.vertices[0].color, (Color32{128, 64, 0, 255}));
    EXPECT_EQ(mesh.vertices[2].color, (Color32{255, 255, 255, 0}));
}

TEST(Model, IdleLoopsByItselfAndOtherClipsHoldTheirLastPose) {
    const NodePtr model = parseModel(kPost).instantiate("post");
    ClipPlayer& player = *model->get<ClipPlayer>();
    const Node& tip = *model->findBelow("tip");
    // In a 2 s loop, 2.5 s wraps to 0.5 s, a quarter of the move by 4: the tip rises 1 above its
    // resting height of 2.
    player.update(2.5f);
    EXPECT_THAT(tip.worldPosition(), IsAt(0, 3, 0));

    EXPECT_FALSE(player.play("dance"));
    EXPECT_TRUE(player.play("strike"));
    EXPECT_EQ(player.length("strike"), 1);
    // Past its 1 s the clip holds the 90 degree turn, which swings the tip's offset from (0, 1, 0)
    // to (0, 0, 1) about the pivot at height 1.
    player.update(5);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THAT(tip.worldPosition(), IsAt(0, 1, 1));
}

TEST(Model, AFaultNamesItsLine) {
    for (const char* fault : {"f 0 1 2", "v 1 2", "v 1 2 x", "color red", "part b c", "part a",
                              "turn a 0 0 0 0", "clip c 0", "pivot 1 2 3 4", "sphere"}) {
        EXPECT_THAT([&] { parseModel(std::string("part a\n") + fault); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")))
            << fault;
    }
}

TEST(Model, ObjIsMirroredWithoutTurningInsideOut) {
    // Mirroring x alone would flip the normal to -z, so the corner order must be reversed too. The
    // mtllib path never ends if read.
    const std::optional<Model> model = parseObj("mtllib /dev/zero\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    ASSERT_TRUE(model);
    const Mesh& mesh = *model->parts.at(0).mesh;
    EXPECT_THAT(mesh.bounds().min, IsAt(-1, 0, 0));
    EXPECT_THAT(mesh.data().vertices[0].normal, IsAt(0, 0, 1));

    for (const char* bad : {"", "v 0 0 0\nf 1 2 3\n", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 -9\n"})
        EXPECT_FALSE(parseObj(bad)) << bad;
}

/// A circle of `corners` corners as `faces` faces, each after `before`.
std::string circles(int corners, int faces, const std::string& before = "\n") {
    std::string text;
    for (int corner = 0; corner < corners; ++corner) {
        const float turn = 6.2832f * static_cast<float>(corner) / static_cast<float>(corners);
        text += "v " + std::to_string(std::cos(turn)) + " " + std::to_string(std::sin(turn)) + " 0\n";
    }
    for (int face = 0; face < faces; ++face) {
        text += before + "f";
        for (int corner = 1; corner <= corners; ++corner) text += " " + std::to_string(corner);
    }
    return text + "\n";
}

// One face of 100,000 corners held the game for 27 seconds.
TEST(Model, ObjFacesOfTooManyCornersAreRefusedBeforeTheyAreCut) {
    const std::optional<Model> model = parseObj(circles(2000, 1));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->parts.at(0).mesh->data().indices.size(), 3u * 1998);
    // Total corners cannot be the only limit: these 16,000 pass, yet one face of 5000 is refused
    // below.
    EXPECT_TRUE(parseObj(circles(1000, 16)));
    // Faces must be counted after a lone carriage return or an indent too.
    for (const std::string before : {"\n", "\r", "\n \t"}) {
        EXPECT_THROW(parseObj(circles(5000, 1, before)), std::runtime_error);
        EXPECT_THROW(parseObj(circles(1000, 17, before)), std::runtime_error);
    }
}

}  // namespace
