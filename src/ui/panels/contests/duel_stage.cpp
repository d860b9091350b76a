/*
 * Stages a duel between two horsemen on a StageSet, with a ground mesh, marks to ride between and
 * a panel for gauges, turns and stances. open comes first: behind the covered screen it readies
 * figures, ground and panel; close stops them in the same way. playApproach rides both to their
 * fighting marks, then leaves weave running in m_motions. weave has no exit of its own and lasts
 * until endFight or close shuts that scope. It only hands each figure a drift, which ViewHeroPK
 * applies at each step of the physics.
 */
#include "ui/panels/contests/duel_stage.h"

#include "base/dbg.h"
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

// Each side's marks: where he is placed, then moved on by up to one along x and along z; where he fights,
// keeping to his right so that the horses' necks pass; and where he flees to.
constexpr std::array kMarks{
    std::array{Vec3{-3.3f, 0.f, -1.f}, Vec3{-1.15f, 0.f, -0.5f}, Vec3{-10.f, 0.f, -0.5f}},
    std::array{Vec3{2.8f, 0.f, 0.f}, Vec3{1.15f, 0.f, 0.5f}, Vec3{10.f, 0.f, 0.5f}}};
constexpr int kStart = 0;
constexpr int kFight = 1;
constexpr int kRefuge = 2;
constexpr float kApproachSeconds = 2.f;
constexpr float kEscapeSeconds = 1.5f;
constexpr Vec3 kRiderless{0.f, 0.f, -0.3f};  // at each step of the physics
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
    // The cells used lie in the row that ends at v = 1. The inset of 0.002 keeps texture filtering
    // out of the neighbouring cells: for cell 1, uv runs from (0.1687, 0.752) to (0.3313, 0.998).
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
    // Alpha is 0.8 up to z = 0, about 0.49 at z = 6 and 0 at z = 14, the far edge, so that no hard
    // border shows against the backdrop.
    for (Vertex& vertex : ground.vertices)
        vertex.color =
            toColor32(kDusk.withAlpha(0.8f * (1.f - glm::smoothstep(0.f, kFarthest, vertex.position.z))));
    return std::make_shared<Mesh>(std::move(ground));
}

Vec3 markOf(Side side, int mark) { return kMarks[indexOf(side)][mark]; }

}  // namespace

DuelStage::DuelStage(Node& sceneRoot)
    : m_set(sceneRoot.addChild("duel").add<StageSet>(SCENEMODE::PK, "pictures/duel")),
      m_plane(m_set.node().addChild("ground")) {
    m_set.camera().node().add<CameraPK>();
    m_plane.add<MeshRenderer>(nullptr, makeMaterial("decal"));
}

ViewHeroPK& DuelStage::figure(Side side) {
    // A reference to the slot itself, so that a new figure is stored there and later duels use it
    // again. Init clears what the last duel left on it.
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
        Random& random = Rng::cosmetic();
        for (const Side side : kBothSides) {
            const float across = random.range(0.f, 1.f);
            // A starts with x from -3.3 to -2.3 and z from -1 to 0, B with x from 2.8 to 3.8 and z
            // from 0 to 1. Figures face their own +x, so B turns by 180 degrees to meet A.
            const Vec3 spot = markOf(side, kStart) + Vec3{across, 0.f, random.range(0.f, 1.f)};
            figure(side).node().setTransform({spot, {0.f, side == Side::A ? 0.f : 180.f, 0.f}});
        }
        m_turns = 0;
        panel<ui_pk>().open(a, b);
        for (const Side side : kBothSides) figure(side).play();
    });
}

void DuelStage::close() {
    m_set.leave([this] {
        // Comes first, so that weave no longer steers figures that are being halted.
        m_motions.close();
        for (const Side side : kBothSides) figure(side).stop();
        panel<ui_pk>().Close();
    });
}

void DuelStage::showGauges(Side side, int hp, int pow) {
    panel<ui_pk>().setGauges(side, hp / kFullGauge, pow / kFullGauge);
}

void DuelStage::showTurns(int actions) {
    m_turns = actions;
    panel<ui_pk>().setTurns(actions);
}

void DuelStage::talk(const DataHero& speaker, const std::string& text) {
    panel<ui_talk>().Open(speaker, text);
}

void DuelStage::offerStances(std::optional<PK_STRATEGY> selected) {
    panel<ui_pk>().enableOperation(selected.has_value());
    if (selected) panel<ui_pk>().SetDefaultButton(*selected);
}

std::optional<PK_STRATEGY> DuelStage::takeStance() { return panel<ui_pk>().takePressed(); }

void DuelStage::rideTo(std::span<const Side> sides, int mark, float seconds) {
    std::array<Vec3, 2> from{};
    // Starting points are read once, and each position is worked out from them. Any drift that
    // fixedUpdate adds during the ride is therefore overwritten, and progress 1 lands on the mark.
    // The callback holds locals by reference, so tween must finish before this method returns.
    for (const Side side : sides) from[indexOf(side)] = figure(side).node().position();
    tween(seconds, Ease::Linear, [&](float progress) {
        for (const Side side : sides) {
            const Vec3 start = from[indexOf(side)];
            figure(side).node().setPosition(start + (markOf(side, mark) - start) * progress);
        }
    });
}

void DuelStage::playApproach() {
    rideTo(kBothSides, kFight, kApproachSeconds);
    m_motions.start([this] { weave(); });
}

void DuelStage::weave() {
    Random& random = Rng::cosmetic();
    for (float timer = random.range(1.f, 3.f);; tasks::nextFrame()) {
        if (timer > 0.f) {
            timer -= tasks::deltaTime();
            continue;
        }
        // With a frame of 0.02 s this gives 0.03 to 0.04, and each horse takes 90 to 110 percent
        // of it. Both share one sign, chosen from A's position alone, so that they stay roughly
        // abreast.
        float perStep = random.range(1.5f, 2.f) * tasks::deltaTime();
        if (figure(Side::A).node().position().z > 0.f) perStep = -perStep;  // A heads back to the middle
        Dbg::PkLog("turn={0},zspeed={1}", m_turns, perStep);
        for (const Side side : kBothSides)
            figure(side).setHorseDir({0.f, 0.f, perStep * random.range(0.9f, 1.1f)});
        timer = random.range(1.f, 1.5f);
    }
}

// The horses ride on as they were until the stage closes.
void DuelStage::endFight() { m_motions.close(); }

void DuelStage::playAttack(Side side) { figure(side).PlayAttackAsync(); }

void DuelStage::playPow(Side side) { figure(side).PlayPow(); }

void DuelStage::playDefend(Side side) { figure(side).PlayDefend(); }

void DuelStage::playHit(Side side, int damage) {
    // The recoil shifts the figure's body and not its node, so this spot holds for both flash and
    // number. Damage of 12 is shown as -12.
    const Vec3 spot = figure(side).node().position();
    figure(side).PlayUnderAttack();
    m_set.playAttackLight(spot + kChest);
    panel<ui_pk>().playFlyText(m_set.camera().worldToScreen(spot + kOverhead), -damage);
}

// The riderless horse drifts away.
void DuelStage::playFall(Side side) {
    figure(side).dead();
    figure(side).setHorseDir(kRiderless);
}

void DuelStage::playEscape(Side side) { rideTo(std::array{side}, kRefuge, kEscapeSeconds); }

void DuelStage::showResult(const std::string& banner, std::optional<Side> winner) {
    // The banner is copied because the task may outlast the caller's string. The win pose is a
    // task of its own, so neither waits for the other; without a winner there is only the banner.
    m_motions.start([banner] { StageSet::showBanner(banner); });
    if (winner) m_motions.start([this, winner] { figure(*winner).PlayWin(); });
}
