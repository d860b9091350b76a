/*
 * Plays the close-quarters tactics of spear, halberd, riding and ship troops on the 3D map. Each
 * public method returns at once when neither end of the fight is in view; otherwise it wraps the
 * armies in Troop, plays the start effect and picks a helper or a few steps by tactic. The order
 * of lines is the choreography: moveTo, lungeAt and tasks::delay hold up the caller, while
 * startMoveTo runs on beside it. Worn effects are held as Lent, so they last until reset or the
 * end of the scope. The spear, halberd and riding methods put the default formation back at the
 * end.
 */
#include "base/random.h"
#include "base/tasks.h"
#include "engine/effects/particle_system.h"
#include "map3d/effects/animations.h"
#include "map3d/effects/movers.h"
#include "map3d/effects/playback.h"
#include "map3d/effects/troop.h"
#include "map3d/map_geometry.h"
#include "map3d/view/army_view.h"
#include "state/map/hex.h"
#include "state/records/army.h"

using namespace engine;
using CONST::ZHANFAID;
using enum CONST::ARMYFORMAT;

namespace {

constexpr float kSnap = 0.05f;
constexpr float kBeat = 0.1f;
constexpr float kSwingSeconds = 0.3f;
constexpr float kChargeSeconds = 0.3f;
constexpr float kRammingSeconds = 0.5f;
// Speeds are in world units per second: the length of a move divided by one of them gives its
// duration.
constexpr float kThrownSpeed = 6.f;
constexpr float kBouncingSpeed = 4.f;
constexpr float kPushedArc = 1.5f;
constexpr float kBouncingArc = 0.8f;
constexpr float kThrownArc = 2.f;
constexpr Vec3 kThrustReach{2 * GridSize, 0.f, 0.f};
constexpr Vec3 kChargeTrailPlace{0.f, 0.2f, 0.f};

/// A turn of the halberds, in degrees from the heading of the target.
struct Turn {
    float from;
    float to;
    float seconds;
};

// The picture that the halberds wear and the two turns they make with it, in order.
struct Sweep {
    POOLITEM effect;
    std::array<Turn, 2> turns;
};

// With the target at heading 90, the troop turns from 90 to 135 in 0.3 s, then strikes from 125 to
// -45 in 0.15 s, an arc of 170 degrees.
constexpr Sweep kHengshao{POOLITEM::ZF_JI_2, {{{0, 45, 0.3f}, {35, -135, 0.15f}}}};
// The long turn ends four full circles back, so the troop faces the target again: at heading 90 it
// runs from 105 to -1350, which is 90 once more.
constexpr Sweep kXuanfeng{POOLITEM::ZF_JI_3, {{{0, 15, 0.2f}, {15, -1440, 0.5f}}}};

float headingOf(const Troop& troop, GridXY target) {
    return ViewArmy3D::Dir2Angle(MapData::calcGridDir(troop.xy(), target));
}

/// The blow lands, and jars the army that the target is about to be driven into.
void strike(const Troop& target, GridXY dto, GridXY dend) {
    target.startHit();
    Fx::sound(BATTLE_EFFECT::CRITICAL);
    // When dto and dend differ, the target runs into something on dto and rebounds to dend. If
    // that is no army, the lookup gives null and only the target reacts.
    if (const DataArmy* obstacle = dto != dend ? DataHelper::getArmyAtTile(dto) : nullptr)
        Troop(*obstacle).startUnderAttack();
}

// Two legs, each as long as its distance over its speed: 3 units to dto at 6 take 0.5 s, and 2
// units on to dend at 4 take 0.5 s. With dend equal to dto the second leg has no length. An
// Invalid dto, or the target's own tile, means that it was not pushed.
void driveBack(const Troop& target, GridXY dto, GridXY dend) {
    if (dto == target.xy() || dto == GridXY::Invalid) return;
    const Vec3 reached = GridToGPos(dto);
    target.moveTo(reached, glm::distance(target.place(), reached) / kThrownSpeed, kPushedArc);
    const Vec3 rest = GridToGPos(dend);
    target.moveTo(rest, glm::distance(reached, rest) / kBouncingSpeed, kBouncingArc);
}

void thrust(const Troop& spears, GridXY sto, const Troop& target, GridXY dto, GridXY dend) {
    Lent point = spears.wear(POOLITEM::ZF_QIANG_1);
    if (point)
        point->getOrAdd<Tweener>().start("thrust", {kBeat}, [&node = *point](float progress) {
            node.setPosition(kThrustReach * progress);
        });
    spears.lungeAt(sto, kBeat);
    strike(target, dto, dend);
    point.reset();
    // Not waited for, so the spears step back while the target is being driven off.
    spears.startMoveTo(GridToGPos(spears.xy()), kSnap);
    driveBack(target, dto, dend);
}

void spin(const Troop& spears, const Troop& target) {
    spears.lungeAt(target.xy(), kBeat);
    Lent strikes = Fx::borrow(POOLITEM::ZF_QIANG_3, spears.place());
    strikes->setRotation({0.f, headingOf(spears, target.xy()), 0.f});
    // Each strike flashes once, in an order drawn afresh, and the last one's sparks are let fall.
    std::vector<ParticleSystem*> left;
    // The template builds these systems with playOnEnable off, so they stay dark until the loop
    // below plays them.
    for (const NodePtr& spark : strikes->children())
        if (auto* system = spark->get<ParticleSystem>()) left.push_back(system);
    // Read now, because the loop empties the list.
    const float falling = left.empty() ? 0.f : left.front()->settings.duration;
    // Five strikes make five passes of 0.1 s, so 0.5 s in all.
    while (!left.empty()) {
        const auto drawn = left.begin() + Rng::cosmetic().range(0, static_cast<int>(left.size()));
        (*drawn)->play();
        tasks::delay(kBeat);
        (*drawn)->stop();
        // Comes last in the pass, since erasing makes the iterator unusable.
        left.erase(drawn);
    }
    tasks::delay(falling + kBeat);
    target.startHit();
    Fx::sound(BATTLE_EFFECT::CRITICAL);
    strikes.reset();
    spears.moveTo(GridToGPos(spears.xy()), kSnap);
}

// Without a blade only the swing is skipped; the drag to sto and dto still plays.
void hookAndDrag(const Troop& halberds, const Troop& target, GridXY sto, GridXY dto) {
    halberds.playArmyFormat(F_HEYI);
    halberds.setAngle(headingOf(halberds, target.xy()));
    halberds.lungeAt(target.xy(), kSnap);
    const Lent blade = halberds.wear(POOLITEM::ZF_JI_1);
    if (blade) {
        // The blade stands at 90 degrees at progress 0, at 45 halfway, and lies level at 1.
        const auto lower = [&](float progress) { blade->setRotation({0.f, 0.f, 90.f * (1.f - progress)}); };
        lower(0.f);
        tasks::delay(kBeat);
        Fx::runFrames(kSwingSeconds, lower);  // it stops where its last frame left it
    }
    Fx::startArmyLight(GridToGPos(target.xy()));
    target.playUnderAttack();
    halberds.startMoveTo(GridToGPos(sto), kSnap);
    target.startMoveTo(GridToGPos(dto), kSnap);
    // Both moves last 0.05 s and run unattended; this pause lets them finish while the blade is
    // still worn.
    tasks::delay(2 * kBeat);
}

// The armies in hit react together, after the last turn. An empty list leaves just the swing, but
// a null entry is not allowed, as each one is dereferenced.
void sweep(const Troop& halberds, GridXY aim, const Sweep& way, ports::EffectsPort::Armies hit) {
    halberds.playArmyFormat(F_FANGYUAN);
    const Lent blades = halberds.wear(way.effect);
    const float heading = headingOf(halberds, aim);
    halberds.setAngle(heading);
    tasks::delay(kBeat);
    for (const Turn& turn : way.turns) {
        Fx::RotateHelper(halberds.node(), heading + turn.from, heading + turn.to, turn.seconds);
        tasks::delay(kBeat);
    }
    for (const DataArmy* army : hit) Troop(*army).startHit();
    // The turns may end off the heading, by -135 degrees with kHengshao, so it is set outright.
    halberds.setAngle(heading);
}

void charge(const Troop& riders, const Troop& target, Vec3 aim, Vec3 end, Vec3 landing) {
    const Lent trail = riders.wear(POOLITEM::ZF_QI, kChargeTrailPlace);
    // Runs beside the code below, so the target is hit after 0.1 s of a 0.3 s ride. The captures
    // are copies and do not hang on this call's references.
    const tasks::Task gallop = tasks::scene().start([=] { riders.moveTo(aim, kChargeSeconds); });
    tasks::delay(kBeat);
    target.startHit();
    // A throw adds 0.2 s, which gives the gallop its full 0.3 s. With the landing at the target's
    // own place there is no throw, and the gallop is cut short after the first beat.
    if (const float thrown = glm::distance(target.place(), landing); thrown > 0.f) {
        target.startMoveTo(landing, thrown / kThrownSpeed, kThrownArc);
        tasks::delay(2 * kBeat);
    }
    gallop.cancel();  // or it would outlast the last move, and leave the riders on the target's tile
    riders.startMoveTo(end, 0.08f);
}

// The target is hit but not moved: the riders reach aim, pause for a beat and ride on to end.
void breakThrough(const Troop& riders, const Troop& target, Vec3 aim, Vec3 end) {
    const Lent trail = riders.wear(POOLITEM::ZF_QI, kChargeTrailPlace);
    riders.moveTo(aim, kBeat);
    target.startHit();
    tasks::delay(kBeat);
    riders.moveTo(end, 2 * kBeat);
    tasks::delay(2 * kBeat);
}

}  // namespace

void MapAnimations::playQiangZhanfa(const DataArmy& source, GridXY sto, ZHANFAID tactic, const DataArmy& dest,
                                    GridXY dto, GridXY dend) {
    if (!Fx::eitherVisible(source.cxy, dest.cxy)) return;
    const Troop spears(source);
    const Troop target(dest);
    Fx::playStartZhanfa(source.cxy, source.weapon);
    spears.playArmyFormat(F_YULIN);
    if (tactic == ZHANFAID::TUCI || tactic == ZHANFAID::ERDUANTUCI) thrust(spears, sto, target, dto, dend);
    else if (tactic == ZHANFAID::LUOXUANTUCI) spin(spears, target);
    spears.playArmyFormat(F_DEFAULT);
}

// Only the XIONGSHOU branch uses sto and dto, and only the two sweeps use hit.
void MapAnimations::playJiZhanfa(const DataArmy& source, const DataArmy& dest, ZHANFAID tactic, GridXY sto,
                                 GridXY dto, Armies hit) {
    if (!Fx::eitherVisible(source.cxy, dest.cxy)) return;
    const Troop halberds(source);
    const Troop target(dest);
    Fx::playStartZhanfa(source.cxy, source.weapon);
    if (tactic == ZHANFAID::XIONGSHOU) hookAndDrag(halberds, target, sto, dto);
    else if (tactic == ZHANFAID::HENGSHAO) sweep(halberds, target.xy(), kHengshao, hit);
    else if (tactic == ZHANFAID::XUANFENG) sweep(halberds, target.xy(), kXuanfeng, hit);
    halberds.playArmyFormat(F_DEFAULT);
}

void MapAnimations::playQiZhanfa(const DataArmy& source, const DataArmy& dest, ZHANFAID tactic, GridXY sto,
                                 GridXY send, GridXY dto) {
    if (!Fx::eitherVisible(sto, dto)) return;
    const Troop riders(source);
    const Troop target(dest);
    Fx::playStartZhanfa(source.cxy, source.weapon);
    riders.playArmyFormat(F_ZHUIXING);
    // The riders strike at sto and finish on send. For TUPO, dto counts only in the visibility
    // test above.
    if (tactic == ZHANFAID::TUJI || tactic == ZHANFAID::TUJIN)
        charge(riders, target, GridToGPos(sto), GridToGPos(send), GridToGPos(dto));
    else if (tactic == ZHANFAID::TUPO) breakThrough(riders, target, GridToGPos(sto), GridToGPos(send));
    riders.playArmyFormat(F_DEFAULT);
}

void MapAnimations::playWp2Zhanfa(const DataArmy& source, MapObject target, ZHANFAID tactic, GridXY dto,
                                  GridXY dend) {
    const GridXY aim = target.xy();
    if (!Fx::eitherVisible(source.cxy, aim)) return;
    const Troop ship(source);
    Fx::playStartZhanfa(source.cxy, source.weapon);
    if (tactic != ZHANFAID::S_MENGZHUANG) return;
    ship.playFaceTo(aim);
    ship.lungeAt(aim, kRammingSeconds);
    // Started without waiting, so the ship draws back while the blow and the push play out.
    ship.startMoveTo(GridToGPos(ship.xy()), kRammingSeconds);
    // A target that is no army has no troop to jar or drive back, so its tile gets the flash and
    // the sound instead.
    if (target.army()) {
        const Troop rammed(*target.army());
        strike(rammed, dto, dend);
        driveBack(rammed, dto, dend);
    } else {
        Fx::startArmyLight(GridToGPos(aim));
        Fx::sound(BATTLE_EFFECT::CRITICAL);
    }
}
