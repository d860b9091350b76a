#include "ui/panels/contests/duel_stage.h"

#include "base/random.h"
#include "engine/anim/tween.h"
#include "engine/scene/mesh_renderer.h"
#include "map3d/camera/special_cameras.h"
#include "services/resources/built_in.h"
#include "ui/panels/contests/duel_screen.h"
#include "ui/panels/contests/horseman.h"
#include "ui/panels/contests/stage_set.h"
#include "ui/panels/hud/talks.h"
#include "ui/panels/registry.h"

using namespace engine;
using ports::Side;

namespace {

constexpr float kStartingRadius = 3.3f;
constexpr float kFightingRadius = 1.15f;
constexpr float kAbreast = 0.5f;  // each keeps to his right, so that the horses' necks pass
constexpr float kMostWheeling = 22.f;
constexpr float kMostDrift = 1.1f;
constexpr float kApproachSeconds = 2.f;
constexpr float kEscapeSeconds = 1.5f;
constexpr float kOffStage = 10.f;
constexpr Vec3 kChest{0.f, 2.f, 0.f};
constexpr Vec3 kOverhead{0.f, 3.f, 0.f};
constexpr float kFullGauge = 100.f;

// Cells of the terrain's atlas: grass, loess and sand.
constexpr std::array kGrounds{0, 1, 2};
constexpr Vec2 kAtlasCell{1.f / 6, 1.f / 4};
constexpr float kPatchSide = 4.f;
constexpr Color kDusk = Color::rgb(0xd8b088);

/// Patches of one kind of ground, which fade into the painting with distance.
MeshPtr groundMesh(int cell) {
    constexpr float kNearest = -6.f;
    constexpr float kFarthest = 14.f;
    const Vec2 corner{cell * kAtlasCell.x, 1.f - kAtlasCell.y};
    const Rect uv = Rect::between(corner + 0.002f, corner + kAtlasCell - 0.002f);
    MeshData ground;
    for (float z = kNearest; z < kFarthest; z += kPatchSide) {
        for (float x = -4 * kPatchSide; x < 4 * kPatchSide; x += kPatchSide) {
            const float right = x + kPatchSide;
            const float back = z + kPatchSide;
            ground.addQuad({{{x, 0.f, z}, {x, 0.f, back}, {right, 0.f, back}, {right, 0.f, z}}}, uv);
        }
    }
    for (Vertex& vertex : ground.vertices)
        vertex.color =
            toColor32(kDusk.withAlpha(0.8f * (1.f - glm::smoothstep(0.f, kFarthest, vertex.position.z))));
    return std::make_shared<Mesh>(std::move(ground));
}

}  // namespace

DuelStage::DuelStage(Node& sceneRoot)
    : m_set(sceneRoot.addChild("duel").add<StageSet>(SCENEMODE::PK, "pictures/duel")),
      m_plane(m_set.node().addChild("ground")) {
    m_set.camera().node().add<CameraPK>();
    m_plane.add<MeshRenderer>(nullptr, makeMaterial("decal"));
}

ViewHeroPK& DuelStage::figure(Side side) {
    ViewHeroPK*& horseman = m_figures[indexOf(side)];
    if (!horseman) horseman = &m_set.node().addChild("horseman").add<ViewHeroPK>();
    return *horseman;
}

void DuelStage::open(const DataHero& a, const DataHero& b, std::optional<Side> /*player*/) {
    m_set.enter([&] {
        MeshRenderer& ground = *m_plane.get<MeshRenderer>();
        ground.mesh = groundMesh(Rng::cosmetic().pick(kGrounds));
        ground.material->set("_MainTex", BuiltIn::texture("terrain/atlas_2"));
        figure(Side::A).Init(a);
        figure(Side::B).Init(b);
        place({.radius = kStartingRadius});
        panel<ui_pk>().open(a, b);
    });
}

void DuelStage::close() {
    m_set.leave([this] {
        m_motions.close();
        for (const Side side : kBothSides) figure(side).stop();
        panel<ui_pk>().Close();
    });
}

void DuelStage::showGauges(Side side, int hp, int pow) {
    panel<ui_pk>().setGauges(side, hp / kFullGauge, pow / kFullGauge);
}

void DuelStage::showTurns(int actions) { panel<ui_pk>().setTurns(actions); }

void DuelStage::talk(const DataHero& speaker, const std::string& text) {
    panel<ui_talk>().Open(speaker, text);
}

void DuelStage::offerStances(std::optional<PK_STRATEGY> selected) {
    panel<ui_pk>().enableOperation(selected.has_value());
    if (selected) panel<ui_pk>().SetDefaultButton(*selected);
}

std::optional<PK_STRATEGY> DuelStage::takeStance() { return panel<ui_pk>().takePressed(); }

void DuelStage::place(Ring ring) {
    m_ring = ring;
    const Mat4 turned = Transform{{ring.centre, 0.f, 0.f}, {0.f, ring.angle, 0.f}}.matrix();
    for (const Side side : kBothSides) {
        const Vec3 spot = turned * Vec4(signOf(side) * ring.radius, 0.f, signOf(side) * kAbreast, 1.f);
        figure(side).node().setTransform({spot, {0.f, ring.angle + (side == Side::A ? 0.f : 180.f), 0.f}});
    }
}

void DuelStage::wheelTo(Ring ring, float seconds) {
    tween(seconds, Ease::InOutSine, [this, from = m_ring, ring](float progress) {
        place({std::lerp(from.centre, ring.centre, progress), std::lerp(from.radius, ring.radius, progress),
               std::lerp(from.angle, ring.angle, progress)});
    });
}

void DuelStage::playApproach() {
    for (const Side side : kBothSides) figure(side).play();
    wheelTo({.radius = kFightingRadius}, kApproachSeconds);
    m_motions.start([this] {
        Random& random = Rng::cosmetic();
        for (float way = 1.f;; way = -way) {
            wheelTo({way * random.range(0.f, kMostDrift), kFightingRadius * random.range(1.f, 1.3f),
                     random.range(-kMostWheeling, kMostWheeling)},
                    random.range(1.f, 1.5f));
        }
    });
}

void DuelStage::endFight() {
    m_motions.close();
    for (const Side side : kBothSides) figure(side).stop();
}

void DuelStage::playAttack(Side side) { figure(side).PlayAttackAsync(); }

void DuelStage::playPow(Side side) { figure(side).PlayPow(); }

void DuelStage::playDefend(Side side) { figure(side).PlayDefend(); }

void DuelStage::playHit(Side side, int damage) {
    const Vec3 spot = figure(side).node().position();
    figure(side).PlayUnderAttack();
    m_set.playAttackLight(spot + kChest);
    panel<ui_pk>().playFlyText(m_set.camera().worldToScreen(spot + kOverhead), -damage);
}

// The horse wheels about and leaves by the side from which it came.
void DuelStage::rideOff(Side side) {
    Node& horse = figure(side).node();
    const Transform from = horse.transform();
    figure(side).play();
    tween(kEscapeSeconds, Ease::Linear, [&](float progress) {
        const Vec3 ridden{signOf(side) * kOffStage * progress * progress, 0.f, progress};
        const Vec3 turned{0.f, 180.f * clamp01(3 * progress), 0.f};
        horse.setTransform({from.position + ridden, from.rotation + turned});
    });
    figure(side).stop();
}

void DuelStage::playFall(Side side) {
    figure(side).dead();
    m_motions.start([this, side] { rideOff(side); });
}

void DuelStage::playEscape(Side side) { rideOff(side); }

void DuelStage::showResult(const std::string& banner, std::optional<Side> winner) {
    m_motions.start([banner] { StageSet::showBanner(banner); });
    if (winner) m_motions.start([this, winner] { figure(*winner).PlayWin(); });
}
