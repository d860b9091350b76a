/*
 * Builds the 3D scene behind the dialog: a camera, a tower whose storeys are stacked into a single
 * mesh, and a fire on top of it. The tower's material is unlit, so its shading is worked into the
 * vertex colours while the mesh is built. The fire is a child of the tower and moves and turns
 * with it.
 */
#include "engine/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"
#include "gallery/gallery.h"

namespace {

using namespace engine;

/// One storey of a square tower: the half widths at its foot and head.
struct Storey {
    float foot;
    float head;
    float height;
    std::uint32_t color;
};

// A storey 0.01 high is in effect a flat surface: the first is the ground, 120 wide and closing to
// a point, and the fourth a ledge from 1.3 in to 0.8.
constexpr Storey kTower[] = {
    {60, 0, 0.01f, 0x4d5a38},       {1.5f, 1.15f, 1.8f, 0x9a9182},   {1.3f, 1.3f, 0.2f, 0x7d7568},
    {1.3f, 0.8f, 0.01f, 0x6a6358},  {0.8f, 0.8f, 0.8f, 0x8f2a20},    {1.45f, 0.6f, 0.5f, 0x39465a},
    {0.55f, 0.55f, 0.6f, 0x8f2a20}, {1.05f, 0.25f, 0.45f, 0x39465a}, {0.2f, 0.4f, 0.3f, 0xc9a256}};
// The heights in kTower add up to 4.67, so the fire starts just above the top; a change to a
// storey must be followed here.
constexpr float kBrazierHeight = 4.7f;
constexpr float kSideLight[] = {1, 0.6f, 0.5f, 0.8f};

MeshPtr towerMesh() {
    constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    MeshData data;
    float floor = 0;
    for (const Storey& storey : kTower) {
        for (int side = 0; side < 4; ++side) {
            const auto corner = [&](int index, float reach, float y) {
                // The remainder closes the ring: side 3 asks for corner 4, which is corner 0
                // again.
                return Vec3{kCorners[index % 4].x * reach, y, kCorners[index % 4].y * reach};
            };
            const float ceiling = floor + storey.height;
            // Flat storeys take full light on all four quads; with the side factors the ground
            // would fall into four differently shaded triangles.
            const float light = storey.height < 0.1f ? 1 : kSideLight[side];
            data.addQuad({corner(side, storey.foot, floor), corner(side, storey.head, ceiling),
                          corner(side + 1, storey.head, ceiling), corner(side + 1, storey.foot, floor)},
                         {0, 0, 1, 1}, (Color::rgb(storey.color) * light).withAlpha(1));
        }
        floor += storey.height;
    }
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

void addBackdrop(Node& root) {
    Node& eye = root.addChild("camera");
    eye.add<Camera>().background = Color::rgb(0x232c40);
    eye.get<Camera>()->fieldOfView = 35;
    // Position and target share the same x, so the camera looks straight along z and the tower, at
    // x = 0, stands off centre.
    eye.setPosition({5.4f, 4.5f, -14});
    eye.lookAt({5.4f, 3.4f, 0});

    Node& tower = root.addChild("tower");
    tower.setRotation({0, 25, 0});
    tower.add<MeshRenderer>(towerMesh(), makeMaterial("unlit"));

    Node& fire = tower.addChild("fire");
    fire.setPosition({0, kBrazierHeight, 0});
    fire.add<ParticleSystem>(ParticleSettings{
                                 .looping = true,
                                 .rate = 90,
                                 .radius = 0.25f,
                                 .lifetime = {0.7f, 1.8f},
                                 .speed = {0.7f, 1.3f},
                                 .acceleration = {0.7f, 0.3f, 0},
                                 .size = {0.15f, 0.7f},
                                 .colorOverLife = {{0, {1, 0.6f, 0.2f, 0.7f}}, {1, {0.9f, 0.15f, 0, 0}}},
                                 .material = plainMaterial("additive"),
                             })
        .play();
}
