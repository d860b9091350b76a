/*
 * Draws an army's soldiers as flat pictures turned to the camera. Creation makes one child node
 * for each place of the formation, and whoever owns the figures hides, scales or counts them
 * through those nodes. The facing selects the frames, the clock started by play selects one of
 * them, and draw puts that same picture on each active child in one batch.
 */
#include "map3d/view/figures.h"

#include "base/format.h"
#include "engine/render/render_list.h"
#include "engine/widgets/sprite_ref.h"
#include "map3d/view/formations.h"
#include "map3d/view/map_view.h"

using namespace engine;
using CONST::MAP_DIR;
using CONST::WEAPON;

namespace {

constexpr const char* kAtlas = "atlas/army_atlas";
constexpr std::array kArms{"jian", "qiang", "ji", "nu", "qi"};
constexpr std::array kDirections{"u", "lu", "ld", "d", "rd", "ru"};
constexpr float kFramesPerSecond = 6.f;
constexpr float kSide = 1.15f;
constexpr float kFeet = 0.16f;  // how far up its picture a figure's node lies

}  // namespace

std::vector<SpritePtr> ViewArmyAnimatorHelper::GetArmyAnimationFrameOffset(WEAPON weapon, MAP_DIR dir) {
    std::vector<SpritePtr> frames;
    if (weapon == WEAPON::ZORU) {
        for (int frame = 1; frame <= 5; ++frame)
            frames.push_back(findSprite(kAtlas, strFormat("zoru{0}", frame)));
    } else {
        // Weapon and direction count from 1 in the order of these tables: weapon 2 with direction
        // 4 gives "qiang_d_0" to "qiang_d_30". Any value beyond a table makes at() throw.
        const char* arm = kArms.at(static_cast<std::size_t>(weapon) - 1);
        const char* direction = kDirections.at(static_cast<std::size_t>(dir) - 1);
        for (const int frame : {0, 10, 20, 30})
            frames.push_back(findSprite(kAtlas, strFormat("{0}_{1}_{2}", arm, direction, frame)));
    }
    // Sprites that were not found are dropped, so draw can dereference each frame; the cycle just
    // gets shorter.
    std::erase(frames, nullptr);
    return frames;
}

void Figures::onCreate() {
    for (const Vec3 place : getArmyFormat(CONST::ARMYFORMAT::F_DEFAULT))
        node().addChild("unit").setPosition(place);
}

void Figures::face(MAP_DIR dir) {
    if (std::exchange(m_dir, dir) != dir)
        m_frames = ViewArmyAnimatorHelper::GetArmyAnimationFrameOffset(m_weapon, dir);
}

void Figures::play() {
    m_playing = true;
    m_time = 0.f;
    m_paced = {};
}

void Figures::lateUpdate(float seconds) {
    if (m_playing) m_time += m_paced.add(seconds);
}

void Figures::draw(RenderList& list) const {
    const auto step = static_cast<std::size_t>(m_time * kFramesPerSecond);
    Texture* texture = nullptr;
    Rect uv{0.f, 0.f, 1.f, 1.f};
    // Custom frames for the current direction win over the atlas and use their whole texture. At
    // 1.5 seconds the step is 9, which in a cycle of four is frame 1.
    if (const auto custom = m_custom_frames.find(m_dir);
        custom != m_custom_frames.end() && !custom->second.empty()) {
        texture = custom->second[step % custom->second.size()].get();
    } else if (!m_frames.empty()) {
        const Sprite& frame = *m_frames[step % m_frames.size()];
        texture = frame.texture.get();
        uv = frame.uv();
    }
    if (!texture) return;

    MeshData& triangles =
        list.addTriangles(MapView3D::Instance->liveries().figureMaterial(), texture, node().worldPosition());
    for (const NodePtr& unit : node().children()) {
        if (!unit->active()) continue;
        const Vec3 side = list.view().right * (kSide / 2 * unit->scale().x);
        const Vec3 up = list.view().up * (kSide * unit->scale().y);
        // At scale 1 the picture is 1.15 high, so its lower edge lies 0.184 below the node.
        const Vec3 foot = unit->worldPosition() - up * kFeet;
        triangles.addQuad({foot - side, foot - side + up, foot + side + up, foot + side}, uv, dye);
    }
}
