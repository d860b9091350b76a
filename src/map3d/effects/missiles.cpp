/*
 * Flies arrows, a thrown stone and rock splinters, with two kinds of timing. Arrows advance by
 * themselves in fixed steps once launched; their launcher starts them in batches and waits out the
 * time they report. The stone and the splinters are moved from inside the waiting call itself, by
 * a tween or by a loop over frames. Arrows and splinters are made once, kept hidden, and used
 * again at each play.
 */
#include "map3d/effects/missiles.h"

#include "base/log.h"
#include "base/random.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbons.h"
#include "engine/scene/sprite_renderer.h"
#include "map3d/effects/emitters.h"
#include "map3d/effects/movers.h"
#include "map3d/map_geometry.h"
#include "ports/sound.h"

using namespace engine;

namespace {

constexpr float kArrowSpeed = 6.5f;
constexpr float kArrowApex = 1.5f;
constexpr float kArrowPitch = 45.f;
constexpr int kArrowsPerBatch = 9;
constexpr int kBatches = 3;
constexpr float kBatchSeconds = 0.8f;
constexpr float kLandingScatter = 0.8f;

constexpr float kStoneSpeed = 5.f;
constexpr float kStoneGravity = 20.f;
constexpr float kStoneSpin = 180.f;

constexpr std::array<Vec3, 6> kPieceDirections{
    {{0, 1, 1}, {-0.6f, 1, 0.4f}, {-0.6f, 1, -0.4f}, {0, 1, -1}, {0.6f, 1, -0.4f}, {0.6f, 1, 0.4f}}};
constexpr float kPieceWidth = 0.6f;
constexpr float kSmallestPiece = 0.5f;  // of its full size, along any of its axes
constexpr int kSlowestSpin = 10;        // degrees a second
constexpr int kFastestSpin = 180;       // never quite reached
constexpr float kSplashSeconds = 1.f;

/// Turns a node about the axes of the world, whatever its parent's turn.
void turnInWorld(Node& node, Vec3 degrees) {
    const Node* parent = node.parent();
    // Only the parent's rotation is taken, so that its position and scale stay out of the product
    // below.
    const Mat4 parentTurn =
        parent ? Transform{.rotation = Transform::of(parent->worldMatrix()).rotation}.matrix() : Mat4(1.f);
    // The parent's turn is applied again when the node is drawn, so parent * result must equal
    // turn * parent * old rotation. Solving that for the result puts the inverse in front.
    const Mat4 turned = glm::inverse(parentTurn) * Transform{.rotation = degrees}.matrix() * parentTurn *
                        Transform{.rotation = node.rotation()}.matrix();
    node.setRotation(Transform::of(turned).rotation);
}

/// How much of its full size a piece of a burst stone has along each of its axes.
Vec3 pieceSize(Random& random) {
    const float x = random.range(kSmallestPiece, 1.f);
    const float y = random.range(kSmallestPiece, 1.f);
    const float z = random.range(kSmallestPiece, 1.f);
    return {x, y, z};
}

/// How fast a piece tumbles about the world's axes, in degrees a second: whole degrees about y and z.
Vec3 pieceSpin(Random& random) {
    const float aboutX = random.range(static_cast<float>(kSlowestSpin), static_cast<float>(kFastestSpin));
    const int aboutY = random.range(kSlowestSpin, kFastestSpin);
    const int aboutZ = random.range(kSlowestSpin, kFastestSpin);
    return {aboutX, static_cast<float>(aboutY), static_cast<float>(aboutZ)};
}

/// Where an arrow lands: about the target, on the ground whatever its height.
Vec3 RandomDestPos(Vec3 to) {
    Random& random = Rng::cosmetic();
    // The two offsets are drawn separately, so the landings fill a square 1.6 units wide around
    // the target, not a circle.
    return {to.x + random.range(-kLandingScatter, kLandingScatter), 0.f,
            to.z + random.range(-kLandingScatter, kLandingScatter)};
}

}  // namespace

void EfArchUnit::onCreate() {
    node()
        .add<Line>(RibbonStyle{.width = Curve<float>::constant(0.06f),
                               .color = {{0.f, Color::rgb(0xf6ecd4)}, {0.3f, Color::rgb(0x241c18)}}})
        .points = {{0.f, 0.f, -0.6f}, {0.f, 0.f, -0.4f}, {0.f, 0.f, 0.1f}};
    node().add<Trail>(RibbonStyle{.width = {{0.f, 0.15f}, {1.f, 0.02f}}}, 0.22f);
}

float EfArchUnit::Play(Vec3 start, Vec3 stop, const Gradient& gcolor) {
    m_startPos = start;
    m_stopPos = stop;
    m_curDistance = 0.f;
    m_totalDistance = glm::distance(onGround(start), onGround(stop));
    // The arrow is put at its start before it is switched on, and its trail is cleared after that,
    // so that a reused arrow draws no streak from where it last landed.
    place();
    node().setActive(true);
    Trail& trail = *node().get<Trail>();
    trail.style.color = gcolor;
    trail.clear();
    // A flight of 13 units at 6.5 units a second gives 2 seconds.
    return m_totalDistance / kArrowSpeed;
}

void EfArchUnit::fixedUpdate(float seconds) {
    // Both distances begin at zero, so an arrow that was never launched counts as arrived and
    // stays put.
    if (IsArrived()) return;
    m_curDistance += kArrowSpeed * seconds;
    place();
}

// The last step carries the arrow a little past its mark, and as far below its arc.
void EfArchUnit::place() {
    // A start and stop at the same spot would divide by zero; such an arrow is taken as landed at
    // once.
    const float flown = m_totalDistance > 0.f ? m_curDistance / m_totalDistance : 1.f;
    const Vec3 way = m_stopPos - m_startPos;
    // The added height is a parabola: 0 at both ends, 1.125 at a quarter of the way and 1.5 at the
    // middle. It comes on top of the straight line between the two points, whose heights may
    // differ.
    node().setWorldPosition(m_startPos + way * flown + Vec3(0.f, 4 * kArrowApex * flown * (1 - flown), 0.f));
    // The pitch runs evenly from -45 degrees at launch through 0 at the top to 45 at the landing.
    // The heading is measured from +z towards +x, so a shot along +x faces 90.
    node().setRotation({(2 * flown - 1) * kArrowPitch, toDegrees(std::atan2(way.x, way.z)), 0.f});
}

void EfArchLauncher::onCreate() {
    for (int i = 0; i < kArrowsPerBatch * kBatches; ++i)
        m_unit.push_back(&node().addChild("arrow").add<EfArchUnit>());
    m_ripples = &node().addChild("ripples");
    Fx::addEmitters(*m_ripples, Fx::kLasting, {Fx::ripples(kWhite, 12.f, kLandingScatter, 1.f)});
    // Called directly so that the new arrows and ripples start hidden.
    onDisable();
}

void EfArchLauncher::onDisable() {
    // Switching the launcher off hides landed arrows too, which otherwise stay where they fell.
    for (const NodePtr& part : node().children()) part->setActive(false);
}

void EfArchLauncher::Play(Vec3 from, Vec3 to, const Gradient& gc) {
    // The ripples may still be on from an earlier play; they are moved and recoloured while off,
    // and come on again after the first pause.
    m_ripples->setActive(false);
    m_ripples->setWorldPosition(to);
    for (ParticleSystem* system : m_ripples->all<ParticleSystem>()) system->settings.colorOverLife = gc;
    float flight = 0.f;
    for (int batch = 0; batch < kBatches; ++batch) {
        // Each batch has its own nine arrows, batch 1 taking indices 9 to 17, so a new batch never
        // recalls arrows still in the air. A new `Play` does reuse them all.
        for (EfArchUnit* arrow : std::span(m_unit).subspan(batch * kArrowsPerBatch, kArrowsPerBatch))
            flight = arrow->Play(from, RandomDestPos(to), gc);
        ports::sound().PlayBEF(BATTLE_EFFECT::ATTACK_GONGJIAN);
        tasks::delay(kBatchSeconds);
        // The first ripples come 0.8 s after the first batch is loosed, whatever the range; an
        // arrow has then covered about 5.2 units.
        m_ripples->setActive(true);
    }
    // `flight` belongs to the last arrow launched, though another of its batch may fly longer.
    // Landing points lie at most about 2.3 units apart, or 0.35 s of flight, and the 0.8 s pause
    // already spent after the last batch covers that.
    tasks::delay(flight);
    m_ripples->first<ParticleSystem>()->stop();
}

void EFToushi::play(Node& stone, Vec3 from, Vec3 to) {
    const float distance = glm::distance(from, to);
    const float seconds = distance / kStoneSpeed;
    Log::info("dist={0},t={1},v_start={2}", distance, seconds, 0.5f * kStoneGravity * seconds);
    tween(seconds, Ease::Linear, [&](float progress) {
        const float elapsed = progress * seconds;
        Vec3 place = glm::mix(from, to, progress);
        // This replaces the height interpolated above, so the arc starts and ends at 0 whatever
        // the heights of `from` and `to`. Over 10 units the flight takes 2 s and peaks at 0.5 * 20
        // * 1 * 1 = 10 units after one second.
        place.y = 0.5f * kStoneGravity * elapsed * (seconds - elapsed);
        stone.setTransform({place, {0.f, 0.f, kStoneSpin * elapsed}});
    });
    // Restores the height of `to`, which the arc left out.
    stone.setPosition(to);
}

// Each piece is two pictures crossed, so that it shows as it tumbles.
void EfSplashLauncher::onCreate() {
    while (m_rock_pieces.size() < kPieceDirections.size()) {
        Node& rock = node().addChild("rock");
        rock.add<SpriteRenderer>(Fx::picture("rock", kPieceWidth));
        Node& across = rock.addChild("across");
        across.setRotation({0.f, 90.f, 0.f});
        across.add<SpriteRenderer>(Fx::picture("rock", kPieceWidth));
        rock.setActive(false);
        m_rock_pieces.push_back(&rock);
    }
}

void EfSplashLauncher::initOnce() {
    // Pieces beyond the six directions keep a zero vector and move by the drift alone.
    m_speed_vectors.assign(m_rock_pieces.size(), Vec3(0.f));
    std::copy_n(kPieceDirections.begin(), std::min(kPieceDirections.size(), m_rock_pieces.size()),
                m_speed_vectors.begin());
}

void EfSplashLauncher::close() {
    for (Node* rock : m_rock_pieces) rock->setActive(false);
}

void EfSplashLauncher::Play() {
    // Vectors that are already set are kept. There must be one for each piece, since the loop
    // below indexes both lists together.
    if (m_speed_vectors.empty()) initOnce();
    Random& random = Rng::cosmetic();
    std::vector<Vec3> spins;
    for (Node* rock : m_rock_pieces) {
        // The pieces start again from the launcher's own place with new sizes, but keep the
        // rotation they ended with last time.
        rock->setTransform({Vec3(0.f), rock->rotation(), pieceSize(random)});
        rock->setActive(true);
        spins.push_back(pieceSpin(random));
    }
    // Hides the pieces on every way out, also when a wait below ends by an exception.
    const Finally hide([this] { close(); });
    const Vec3 drift{0.f, gravity_scale, 0.f};
    for (float timer = 0.f; timer < kSplashSeconds;) {
        const float step = tasks::deltaTime();
        for (std::size_t i = 0; i < m_rock_pieces.size(); ++i) {
            Node& rock = *m_rock_pieces[i];
            // The drift is positive and so adds to the climb: a direction with y = 1 rises at 2
            // units a second at first and at 2.05 after half a second. Scaling by `step` keeps the
            // speed independent of the frame rate.
            rock.setWorldPosition(rock.worldPosition() +
                                  (m_speed_vectors[i] * init_speed + drift * timer) * step);
            turnInWorld(rock, spins[i] * step);
        }
        timer += step;
        tasks::nextFrame();
    }
}
