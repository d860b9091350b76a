/*
 * Moves nodes in two ways: functions that hold their caller until the move is over, and components
 * that advance a little at each update. The functions keep a shared pointer to the node, because
 * it may leave the scene while they wait. They read the start of each leg from the node itself, so
 * legs join without a jump. The components carry their velocity, texture offset or frame count
 * from one update to the next.
 */
#include "map3d/effects/movers.h"

#include <algorithm>
#include <cmath>

#include "base/tasks.h"
#include "engine/scene/mesh_renderer.h"
#include "map3d/view/map_view.h"

using namespace engine;

namespace {

constexpr float kTroopSpeed = 2.5f;
constexpr float kGravity = 9.8f;
constexpr float kLinkRepeatsPerUnit = 4.f;
constexpr float kLinkWidth = 0.4f;
// Each part of a spinning marker turns by its step at every frame, so that the spin follows the frame rate;
// on a still screen the steps of the frames gone by are shown together at the clock of what moves on its own.
constexpr std::array kChaosDegreesPerFrame{10.f, 20.f, -20.f};

/// One arrowhead, pointing along u.
TexturePtr chevronTexture() {
    constexpr int kSide = 16;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        // Rows 7 and 8 have their tip at x = 15, and rows 0 and 15 at x = 8. Eight pixels are
        // filled back from the tip, so x stays between 1 and 15 and the slanted edges form the
        // arrowhead.
        const int tip = kSide - 1 - std::abs(2 * y + 1 - kSide) / 2;
        for (int x = tip - kSide / 2 + 1; x <= tip; ++x)
            image.setPixel(x, y, toColor32(Color::rgb(0xffcb3d)));
    }
    return std::make_shared<Texture>(std::move(image), TextureOptions{.wrap = Wrap::Repeat});
}

}  // namespace

// Each frame steps before it is drawn, and the step that passes the end is shown and reported, a little below
// the line, before the object settles on its destination.
void ZTween::move(Node& go, Vec3 local_dest_pos, float time, float height, const TweenStep& OnMove) {
    const NodePtr node = go.shared_from_this();
    const Vec3 start = node->position();
    if (OnMove) OnMove(0.f);
    // A time of zero or less skips the loop, and with it the division, and the node goes straight
    // to its destination.
    for (float progress = 0.f; time > 0.f && progress < 1.f; tasks::nextFrame()) {
        progress += tasks::deltaTime() / time;
        const Vec3 arc{0.f, std::sin(progress * kPi) * height, 0.f};
        node->setPosition(glm::mix(start, local_dest_pos, std::min(progress, 1.f)) + arc);
        // The callback must accept values above 1: from 0.95, a step of 0.1 reports 1.05, and then
        // 1 follows from the last call.
        if (OnMove) OnMove(progress);
    }
    node->setPosition(local_dest_pos);
    if (OnMove) OnMove(1.f);
}

void TweenPath::play(Node& walker, std::span<const GridXY> path) const {
    const NodePtr node = walker.shared_from_this();
    bool skip = false;
    // The handler writes to a local, so the connection has to end with this call, as it does by
    // being a local too.
    const Connection hurry =
        MapView3D::Instance->OnMapDoubleClicked.connect([&skip](GridXY) { skip = true; });
    GridXY from = GposToGrid(node->worldPosition());
    for (const GridXY to : path) {
        if (node->destroyed()) return;
        // A path may begin with the tile the node stands on; that tile costs no time and reports
        // no step.
        if (to == from) continue;
        if (onStep) onStep(from, to);
        const Vec3 start = node->position();
        const Vec3 end = GridToGPos(to);
        // The flag is read as each tile begins: a step under way keeps its pace, and the later
        // ones take no time but still call `onStep`.
        tween(skip ? 0.f : m_time, Ease::Linear, [&](float progress) {
            node->setPosition(progress < 1.f ? glm::mix(start, end, progress) : end);
        });
        from = to;
    }
}

void EfTroopMoving::StartToMovingAsync(Node& walker, std::span<const Vec3> path, Vec3 offset, float delay) {
    const NodePtr node = walker.shared_from_this();
    tasks::delay(delay);
    // The path is only a view, read again after each wait, so the caller must keep the points
    // alive until this returns.
    for (const Vec3 point : path) {
        const Vec3 start = node->worldPosition();
        const Vec3 end = point + offset;
        // The time follows the distance to keep the speed even: 5 units take 2 seconds.
        tween(glm::distance(start, end) / kTroopSpeed, Ease::Linear,
              [&](float progress) { node->setWorldPosition(glm::mix(start, end, progress)); });
    }
}

void EfParabolic::fixedUpdate(float seconds) {
    if (!m_translation) return;
    // The test sees the position left by the previous step, so the node spends one step below zero
    // before it is switched off.
    if (node().position().y < 0.f) return node().setActive(false);
    m_translation->y -= kGravity * seconds;
    node().setPosition(node().position() + *m_translation * seconds);
}

void EfBufLink::onCreate() {
    m_mat = makeMaterial("transparent", chevronTexture());
    Node& strip = node().addChild("strip");
    // The quarter turn about x lays the upright quad flat, and the lift holds it just above the
    // node.
    strip.setTransform({{0.f, 0.15f, 0.f}, {90.f, 0.f, 0.f}, {1.f, kLinkWidth, 1.f}});
    strip.add<MeshRenderer>(Mesh::quad(), m_mat);
}

void EfBufLink::setLenght(float length) {
    node().setScale({length, node().scale().y, node().scale().z});
    // The node's scale stretches the strip, so the repeats grow with it to keep the arrowheads the
    // same length: 2.5 units show 10 of them.
    m_v2_tilling.x = kLinkRepeatsPerUnit * length;
    m_mat->setTextureTransform("_MainTex", m_v2_tilling, m_v2_offset);
}

void EfBufLink::fixedUpdate(float seconds) {
    // Lowering the offset moves the pattern toward +x, by one repeat or a quarter of a unit each
    // second. Whole repeats look alike, so the remainder can be kept small without a visible jump.
    m_v2_offset.x = std::fmod(m_v2_offset.x - seconds, 1.f);
    m_mat->setTextureTransform("_MainTex", m_v2_tilling, m_v2_offset);
}

void EfChaos::lateUpdate(float seconds) {
    ViewBase::lateUpdate(seconds);
    if (!IsInCamera()) return;
    ++m_frames;
    if (!engine::pace::steps()) return;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        // After three frames without a turn, the parts catch up by 30, 60 and -60 degrees at once.
        const float step = kChaosDegreesPerFrame[i] * static_cast<float>(m_frames);
        const float turned = std::fmod(m_parts[i]->rotation().y + step, 360.f);
        m_parts[i]->setRotation({m_parts[i]->rotation().x, turned, m_parts[i]->rotation().z});
    }
    m_frames = 0;
}
