/*
 * Moves, poses and sounds one mounted duellist. Three nodes carry separate motions, so that none
 * overwrites another: the component's own node travels over the field, m_body springs along x on a
 * blow, and m_rider bobs in the saddle. Init readies a figure for a new duel and leaves the horse
 * standing; play then sets it off, and update drives hoof beats, the return to idle and the
 * rider's unprompted blows. Blows, guards and flourishes start their clip through pose, whose
 * length sets how long the caller waits.
 */
#include "ui/panels/contests/horseman.h"

#include "base/random.h"
#include "base/tasks.h"
#include "engine/anim/clip.h"
#include "engine/anim/tween.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/mesh_renderer.h"
#include "map3d/effects/emitters.h"
#include "map3d/map_style.h"
#include "ports/sound.h"
#include "state/records/hero.h"
#include "ui/panels/contests/stage_set.h"

using namespace engine;

namespace {

constexpr float kStepPause = 0.3f;  // between hoof beats, beyond the part of the gallop skipped at the start
constexpr float kBobSpeed = 1.f;    // up and down, in units a second
constexpr float kBobHeight = 0.1f;  // above and below the saddle
constexpr float kLunge = 0.7f;
constexpr float kRecoil = -0.35f;
constexpr float kRecoilSeconds = 0.4f;
constexpr Color kNoForce{0.5f, 0.5f, 0.5f};
constexpr std::array kClangs{PK_EFFECT::ATTACK_1, PK_EFFECT::ATTACK_2, PK_EFFECT::ATTACK_3,
                             PK_EFFECT::ATTACK_4};

}  // namespace

void ViewHeroPK::onCreate() {
    m_body = &node().addChild("body");
    m_horse = &StageSet::addModel(*m_body, "prefabs/duel/horse");
    m_rider = &StageSet::addModel(*m_body, "prefabs/duel/rider");
    StageSet::addShadow(*m_body, {3.2f, 1.8f});

    m_dust = &m_body->addChild("dust");
    m_dust->setPosition({-0.8f, -0.25f, 0.f});
    Fx::addEmitters(*m_dust, Fx::kLasting, {Fx::dustTrail(Color::rgb(0xd9b98a), 9.f, 0.55f)});
    m_fury = &m_body->addChild("fury");
    Fx::addEmitters(*m_fury, 1.2f,
                    {Fx::shockwave(Color::rgb(0xff8a2c), 5.f),
                     Fx::rising("spark", Color::rgb(0xffc02e), 50.f, 0.6f, 5.f)});
}

void ViewHeroPK::Init(const DataHero& hero) {
    // A material of his own, shared by all his meshes, so that colouring one horseman leaves the
    // other as he was.
    const MaterialPtr colours = makeMaterial("model");
    colours->set("_Color", MapStyle::colorOf(hero.group, kNoForce));
    for (MeshRenderer* part : m_body->all<MeshRenderer>()) part->material = colours;
    m_rider->setTransform({});
    // Undoes dead(), since the same figure serves again in later duels.
    m_rider->setActive(true);
    m_rising = true;
    if (Node* beard = m_rider->findBelow("beard")) beard->setActive(hero.Male());
    m_fury->setActive(false);
    m_horse_dir = {};
    stop();
}

// Each horse sets off at its own moment and stride, so that the two never gallop in step.
void ViewHeroPK::play() {
    Random& random = Rng::cosmetic();
    m_delay = random.range(0.f, 1.f);
    float stride = 0.f;
    if (ClipPlayer* legs = m_horse->get<ClipPlayer>(); legs && legs->play("running")) {
        // m_delay serves twice: as the fraction of the clip to skip and as the seconds before the
        // beat timer starts. With a clip of 0.8 s and a delay of 0.25, the legs start at 0.2 s and
        // beats come 0.2 + 0.3 = 0.5 s apart. Without the clip the interval is 0.3 s.
        legs->seek(m_delay * legs->length("running"));
        stride = legs->time();
    }
    m_dust->get<ParticleSystem>()->play();
    m_horse_running = true;
    m_timer = m_step_interval = stride + kStepPause;
    if (ClipPlayer* rider = m_rider->get<ClipPlayer>()) rider->play("idle");
    m_rider->setPosition({0.f, random.range(-kBobHeight, kBobHeight), 0.f});
}

void ViewHeroPK::stop() {
    if (ClipPlayer* legs = m_horse->get<ClipPlayer>()) legs->stop();
    m_dust->get<ParticleSystem>()->stop();
    m_horse_running = false;
}

float ViewHeroPK::pose(std::string_view clip) {
    ClipPlayer* player = m_rider->get<ClipPlayer>();
    // A missing player or clip gives 0, so callers do not wait for a pose that never started, and
    // update has no return to idle to count down.
    m_untilIdle = player && player->play(clip) ? player->length(clip) : 0.f;
    return m_untilIdle;
}

void ViewHeroPK::spring(float distance, float seconds) {
    m_body->getOrAdd<Tweener>().start("spring", {seconds}, [this, distance](float progress) {
        // Half a sine wave: out at full distance halfway, back at 0 at the end. For an attack clip
        // of 0.8 s the body is 0.7 forward at 0.4 s, which is when PlayAttackAsync returns and the
        // blow can land.
        m_body->setPosition({distance * std::sin(progress * kPi), 0.f, 0.f});
    });
}

float ViewHeroPK::PlayAttack() {
    ports::sound().PlayPKEF(Rng::cosmetic().pick(kClangs));
    return pose("attack_1");
}

void ViewHeroPK::PlayAttackAsync() {
    const float seconds = PlayAttack();
    spring(kLunge, seconds);
    tasks::delay(seconds / 2);
}

void ViewHeroPK::PlayDefend() {
    ports::sound().PlayPKEF(PK_EFFECT::ATTACK_DEFEND);
    tasks::delay(pose("defend") / 2);
}

void ViewHeroPK::PlayPow() {
    ports::sound().PlayPKEF(PK_EFFECT::ATTACK_DEFEND);
    m_fury->setActive(true);
    tasks::delay(pose("pow"));
    // Reached only after the whole clip, so the effect lasts as long as the pose.
    m_fury->setActive(false);
}

void ViewHeroPK::PlayWin() {
    ports::sound().PlayPKEF(PK_EFFECT::SHIQI_UP);
    tasks::delay(pose("win"));
}

void ViewHeroPK::PlayUnderAttack() {
    ports::sound().PlayPKEF(PK_EFFECT::ATTACK_4);
    spring(kRecoil, kRecoilSeconds);
}

// The saddle is empty; the horse goes on.
void ViewHeroPK::dead() {
    m_rider->setActive(false);
    tasks::nextFrame();
}

void ViewHeroPK::update(float seconds) {
    if (m_untilIdle > 0.f) {
        m_untilIdle -= seconds;
        if (m_untilIdle <= 0.f) {
            if (ClipPlayer* player = m_rider->get<ClipPlayer>()) player->play("idle");
        }
    }
    // Follows the countdown above, so that a pose that has just given way to idle can lead to the
    // next blow in the same frame.
    if (m_horse_running) gallop(seconds);
    bob(seconds);
}

// A fixed distance at each step, whatever its length.
void ViewHeroPK::fixedUpdate(float /*seconds*/) {
    if (m_horse_running) node().setPosition(node().position() + m_horse_dir);
}

void ViewHeroPK::gallop(float seconds) {
    if (m_delay > 0.f) {
        m_delay -= seconds;
    } else if (m_timer > 0.f) {
        m_timer -= seconds;
    } else {
        ports::sound().PlayPKEF(PK_EFFECT::HORSE_STEP);
        m_timer = m_step_interval;
    }
    // In the saddle he is never still: each blow is followed by the next.
    const ClipPlayer* player = m_rider->get<ClipPlayer>();
    // Only idle lets a new blow start, so a guard or flourish is not cut short. Without the test
    // for attack_1, a rider lacking that clip would stay idle and sound a clang every frame.
    if (m_rider->active() && player && player->current() == "idle" && player->has("attack_1")) PlayAttack();
}

// Up at a steady speed to the top, and down to the bottom.
void ViewHeroPK::bob(float seconds) {
    // From bottom to top is 0.2 units, so 0.2 s each way. The clamps below keep a long frame from
    // carrying him past either end: 0.09 + 0.02 becomes 0.1, and he turns.
    float y = m_rider->position().y + (m_rising ? 1.f : -1.f) * kBobSpeed * seconds;
    if (y > kBobHeight) {
        y = kBobHeight;
        m_rising = false;
    } else if (y < -kBobHeight) {
        y = -kBobHeight;
        m_rising = true;
    }
    m_rider->setPosition({0.f, y, 0.f});
}
