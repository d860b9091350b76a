/*
 * Sculpts small models from text and checks their surfaces, team colours and limbs. The steps are
 * wrapped in a model "m", sculpted, and where the engine's view matters, written out as model text
 * and parsed back.
 */
#include "art/clay/sculptor.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/model/model.h"
#include "support/temp_dir.h"

namespace {

art::Sculpture sculptureOf(const std::string& steps) {
    // The folder is gone when the function returns, so everything is read before that.
    const TempDir folder;
    Files::write(folder.path() / "palette.txt", "white #ffffff\nink #000000\nred #ff0000\n");
    Files::write(folder.path() / "m.ink", "part cube | box tone 0 0 0 1 1 1\nmodel m {\n" + steps + "\n}\n");
    art::Studio studio{art::Palette(folder.path() / "palette.txt"), {}};
    studio.sketchbook.read(folder.path() / "m.ink");
    return art::sculpt(studio, "m");
}

engine::Model modelOf(const std::string& steps) {
    return engine::parseModel(art::modelText(sculptureOf(steps)));
}

TEST(Sculptor, SolidsAroundTheOriginFaceOutwardInTheEngineEvenWhenMirrored) {
    // The two slabs list the same triangle in opposite directions, as neither may turn the faces
    // inward.
    for (const std::string solid :
         {"box red 0 -1 0 2 2 2 0.2", "ball red 0 0 0 1", "rod red -1 -1 0 1 1 0 0.3",
          "roof red 0 0.5 0 2 0.6 1.4", "slab red 0 0 0 1 : poly -1,-1 1,-1 0,1",
          "slab red 0 0 0 1 : poly 0,1 1,-1 -1,-1"}) {
        const engine::MeshData mesh = modelOf("mirror x | " + solid).merged();
        ASSERT_FALSE(mesh.vertices.empty()) << solid;
        // For a convex solid around the origin, a normal that points outward makes an acute angle
        // with its vertex's position.
        for (const engine::Vertex& vertex : mesh.vertices)
            EXPECT_GT(glm::dot(vertex.normal, vertex.position), 0.f) << solid;
    }
}

TEST(Sculptor, TheTeamColourIsHandedDownThroughRoles) {
    EXPECT_TRUE(sculptureOf("use cube tone=team-20").limbs[0].facets[0].team);
    EXPECT_FALSE(sculptureOf("use cube tone=white").limbs[0].facets[0].team);
}

TEST(Sculptor, ALimbPivotsWhereItWasPlacedAndHangsOnTheLimbAroundIt) {
    // Shifted by 1 and doubled, the hand's (1, 1, 0) becomes (3, 2, 0). It is measured from the
    // model, not from the arm.
    const engine::Model model = modelOf("at 1 0 0 2 | limb arm 0 1 0 | limb hand 1 1 0");
    ASSERT_EQ(model.parts.size(), 3u);
    EXPECT_EQ(model.parts[2].parent, 1u);
    EXPECT_EQ(model.parts[2].pivot, engine::Vec3(3, 2, 0));
}

}  // namespace
