/*
 * Builds one banner mesh for all flags and leaves what differs between them to the renderer, which
 * takes the force's colour as its tint and the character's layer in its detail. Vertex alpha is 0
 * on the pole and its tip, which tells the flag shader not to sway or dye them.
 */
#include "map3d/view/flag.h"

#include "map3d/map_style.h"
#include "map3d/view/map_view.h"
#include "state/records/hero.h"

using namespace engine;

namespace {

constexpr float kPoleHeight = 1.75f;
constexpr float kPoleHalfWidth = 0.022f;
constexpr float kClothSide = 0.95f;
constexpr int kFolds = 5;

void addUpright(MeshData& mesh, const Rect& place, const Rect& uv, Color color) {
    mesh.addQuad({Vec3(place.min(), 0.f),
                  {place.x, place.top(), 0.f},
                  {place.max(), 0.f},
                  {place.right(), place.y, 0.f}},
                 uv, color);
}

MeshData flagShape() {
    MeshData mesh;
    addUpright(mesh, {-kPoleHalfWidth, 0.f, 2 * kPoleHalfWidth, kPoleHeight}, {},
               Color::rgb(0x3a2418).withAlpha(0.f));
    addUpright(mesh, {-0.04f, kPoleHeight, 0.08f, 0.1f}, {}, Color::rgb(0xe2b23c).withAlpha(0.f));
    constexpr float kFold = 1.f / kFolds;
    // Each fold starts where the one before ends, so the cloth can bend without gaps: fold 1
    // covers u 0.2 to 0.4 and x 0.212 to 0.402.
    for (int fold = 0; fold < kFolds; ++fold) {
        const Rect uv{fold * kFold, 0.f, kFold, 1.f};
        addUpright(
            mesh,
            {kPoleHalfWidth + uv.x * kClothSide, kPoleHeight - kClothSide, kFold * kClothSide, kClothSide},
            uv, kWhite);
    }
    return mesh;
}

}  // namespace

ViewFlag::ViewFlag() {
    static const MeshPtr shape = std::make_shared<Mesh>(flagShape());
    mesh = shape;
}

void ViewFlag::SetFlagInfo(const DataGroup* group, const DataHero* hero) {
    const Color color = MapStyle::colorOf(group);
    // Heroes are compared by address, and a flag that has no material yet is dressed whatever it
    // is given.
    if (material && hero == m_hero && tint == color) return;
    Liveries& liveries = MapView3D::Instance->liveries();
    m_hero = hero;
    material = liveries.flagMaterial();
    tint = color;
    detail.x = liveries.flagCharacter(hero ? hero->FirstName() : "");
}
