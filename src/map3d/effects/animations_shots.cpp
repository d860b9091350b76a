/*
 * Stages arrows, thrown stones, flame jets and the engines' own clips. Arrow methods go through
 * volley, and most stone methods go through throwStone, which adds the sound and the impact. The
 * sequences run in the calling task, while flinches and the splash are started beside them.
 * Visibility is checked before a scene begins, and views are looked up again after a wait, since
 * an army or tower may have lost its view by then.
 */
#include "base/tasks.h"
#include "engine/anim/clip.h"
#include "engine/effects/particle_system.h"
#include "map3d/effects/animations.h"
#include "map3d/effects/missiles.h"
#include "map3d/effects/playback.h"
#include "map3d/effects/troop.h"
#include "map3d/view/army_view.h"
#include "map3d/view/map_view.h"
#include "map3d/view/sheshi_view.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"

using namespace engine;
using CONST::ZHANFAID;
using enum CONST::ARMYFORMAT;

namespace {

constexpr float kBeat = 0.1f;
constexpr float kWindUpSeconds = 1.f;  // an engine's clip strikes, or lets go, after this
constexpr float kTowerTurningSeconds = 0.2f;
constexpr float kJetSeconds = 3.f;
constexpr float kJetFadingSeconds = 1.5f;

Gradient trailOf(EF_ARCHTYPE type) {
    // The head colour blends into the tail colour over the first 40 percent, and the tail then
    // fades to transparent at the end.
    const auto from = [](std::uint32_t head, std::uint32_t tail) {
        return Gradient{
            {0.f, Color::rgb(head)}, {0.4f, Color::rgb(tail)}, {1.f, Color::rgb(tail).withAlpha(0.f)}};
    };
    if (type == EF_ARCHTYPE::FIRE) return from(0xffe060, 0xe8481a);
    // Every type other than fire and cross gets the pale trail.
    return type == EF_ARCHTYPE::CROSS ? from(0xe8fbff, 0x38a0e8) : from(0xffffff, 0xf6ecd4);
}

/// Waits for one volley. Those it is meant for flinch a moment after it is loosed.
void volley(const Lent& launcher, GridXY from, GridXY to, EF_ARCHTYPE type, ports::EffectsPort::Armies hit) {
    // The flinches are started before Play because Play holds this task until the volley is over;
    // started afterwards, they would come too late. Each task keeps its own Troop, so it needs
    // nothing from the span once it is running.
    for (const DataArmy* army : hit) {
        Fx::start([victim = Troop(*army)] {
            tasks::delay(kBeat);
            victim.playUnderAttack();
        });
    }
    launcher.as<EfArchLauncher>().Play(GridToGPos(from), GridToGPos(to), trailOf(type));
}

void playClip(const DataArmy& army, std::string_view clip) {
    // An army without a view simply plays no clip.
    if (ViewArmy3D* view = MapView3D::Instance->viewOf(army)) view->Play(clip);
}

Node* modelOf(const DataSheshi& tower) {
    const ViewSheshi3D* view = MapView3D::Instance->viewOf(tower);
    return view ? view->model() : nullptr;
}

void windUp(const DataSheshi& tower, GridXY aim) {
    if (Node* model = modelOf(tower)) {
        // The top's angle is relative to what it stands on, so the yaw of the model and of its
        // parent is taken off. A target at 90 degrees, with the model at 10 and its parent at 30,
        // leaves 50 for the top.
        const float heading =
            Fx::calcAngle(tower.xy, aim) - model->rotation().y - model->parent()->rotation().y;
        if (Node* top = model->findBelow("s_toushitai_top"))
            Fx::turnModelAngle(*top, heading, kTowerTurningSeconds);
    }
    // The tower may have fallen, or left the screen, while it turned.
    if (const Node* model = modelOf(tower)) {
        if (ClipPlayer* player = model->first<ClipPlayer>()) player->play("toushitai_toushi");
    }
    // The wait is outside both checks, so the throw keeps its timing even when the tower has no
    // model to animate.
    tasks::delay(kWindUpSeconds);
}

}  // namespace

void MapAnimations::playArchAttack(GridXY from, GridXY to, EF_ARCHTYPE type, MapObject source,
                                   MapObject target) {
    if (!Fx::eitherVisible(from, to)) return;
    // Stays empty when the shooter is not an army; the arrows then fly without anyone aiming or
    // forming up.
    std::optional<Troop> archers;
    if (source.army()) {
        archers.emplace(*source.army());
        archers->startAimAt(to);
        archers->playArmyFormat(F_YANXING);
    }
    // The span passed below points at this local variable, which is sound because volley copies
    // what its tasks need before it returns. Without an army as target the span has length zero
    // and nobody flinches.
    DataArmy* const victim = target.army();
    volley(Fx::borrow(POOLITEM::ARCH_LAUNCHER, GridToGPos(from)), from, to, type,
           {&victim, victim ? 1u : 0u});
    if (archers) archers->playArmyFormat(F_DEFAULT);
}

void MapAnimations::playArchZhanfa(const DataArmy& source, ZHANFAID tactic, Armies hit) {
    // The emptiness check must come first, since the aim is taken from the front of the list.
    if (hit.empty() || !isVisible(source.cxy)) return;
    const Troop archers(source);
    const GridXY aim = hit.front()->cxy;
    archers.startAimAt(aim);
    archers.playArmyFormat(F_YANXING);
    Fx::playStartZhanfa(archers.xy(), source.weapon);

    Lent launcher = Fx::borrow(POOLITEM::ARCH_LAUNCHER, GridToGPos(archers.xy()));
    // With three armies hit, HUOSHI looses one volley and only the first army flinches, GUANCHUAN
    // looses one volley and all three flinch, and LUANSHE looses three, one for each. Any other
    // tactic shows the stance and the opening but no arrows.
    if (tactic == ZHANFAID::HUOSHI) {
        volley(launcher, archers.xy(), aim, EF_ARCHTYPE::FIRE, hit.first(1));
    } else if (tactic == ZHANFAID::GUANCHUAN) {
        volley(launcher, archers.xy(), aim, EF_ARCHTYPE::CROSS, hit);
    } else if (tactic == ZHANFAID::LUANSHE) {
        // Each army given takes its whole volley, even one that has left the map since: the bolts then
        // strike its last tile, and only the flinch is spared, as it has no view.
        for (DataArmy* const& victim : hit) {
            archers.startAimAt(victim->cxy);
            volley(launcher, archers.xy(), victim->cxy, EF_ARCHTYPE::CROSS, {&victim, 1});
        }
    }
    launcher.reset();
    archers.playArmyFormat(F_DEFAULT);
}

void MapAnimations::playMGunFire1(GridXY from_xy, GridXY to_xy, int count) {
    if (!isVisible(from_xy)) return;
    for (int shot = 0; shot <= count; ++shot) {
        Lent flash = Fx::borrow(POOLITEM::MGUN_FIRE_1, GridToGPos(from_xy));
        flash->setRotation({0.f, Fx::calcAngle(from_xy, to_xy), 0.f});
        tasks::delay(kBeat);
        // The flash is given back before the second beat, which leaves a dark gap of 0.1 seconds
        // between shots.
        flash.reset();
        tasks::delay(kBeat);
    }
}

void MapAnimations::playToushi(GridXY sourcexy, GridXY destxy) {
    if (!Fx::eitherVisible(sourcexy, destxy)) return;
    const Lent stone = Fx::borrow(POOLITEM::SHITOU, GridToGPos(sourcexy));
    // This waits for the stone to land, so the sound after it marks the impact.
    EFToushi::play(*stone, GridToGPos(sourcexy), GridToGPos(destxy));
    Fx::sound(BATTLE_EFFECT::POSUI);
}

// Has no visibility check for its opening sound, so callers make one first. The shooter may be
// null, as it is for falling rocks, and then there is no splash.
void MapAnimations::throwStone(GridXY from, GridXY to, const DataGroup* shooter) {
    Fx::sound(BATTLE_EFFECT::TOUSHI);
    playToushi(from, to);
    // Started on its own so that the dust below need not wait for it. The tile is captured by
    // value, since the task can outlast this call.
    if (shooter && shooter->hasTech(CONST::TECHID::PILI)) Fx::start([this, to] { playSplash(to); });
    if (const TileData* tile = MapData::getTile(to); tile && tile->kindOfLand()) playHitDust(to);
}

void MapAnimations::playZhanfaToushi(const DataArmy& source, MapObject /*target*/, GridXY xy,
                                     ZHANFAID /*tactic*/) {
    // The tile is copied before the wind-up, so the stone leaves from where the throw began even
    // if the army's record changes meanwhile.
    if (const GridXY from = source.cxy; isVisible(from)) {
        playClip(source, "toushi");
        tasks::delay(kWindUpSeconds);
        throwStone(from, xy, source.group);
    }
    // This beat is kept out of sight too, so the caller is always held for at least 0.1 seconds.
    tasks::delay(kBeat);
}

void MapAnimations::playToushitaiToushi(const DataSheshi& tower, const DataArmy& target, GridXY xy) {
    if (isVisible(tower.xy)) {
        // The tower turns towards the army's tile, while the stone flies to the tile given, which
        // may be another one.
        windUp(tower, target.cxy);
        throwStone(tower.xy, xy, tower.group);
    }
    tasks::delay(kBeat);
}

void MapAnimations::playLuoshi(GridXY from, GridXY to) {
    // Unlike the other throws, this one needs both ends in sight.
    if (isVisible(from) && isVisible(to)) throwStone(from, to, nullptr);
    tasks::delay(kBeat);
}

void MapAnimations::playWp1Zhanfa(const DataArmy& source, MapObject /*target*/, GridXY xy, ZHANFAID tactic) {
    const GridXY from = source.cxy;
    if (!isVisible(from)) return;
    if (tactic == ZHANFAID::L_FANGSHE) return playFangshe(source, kJetSeconds);
    // Tactics other than the two named here play nothing.
    if (tactic != ZHANFAID::L_POSUI) return;
    playClip(source, "zhanfa_1");
    Fx::sound(BATTLE_EFFECT::POSUI);
    tasks::delay(kWindUpSeconds);
    // The light comes after the first second, when the clip strikes, and the second wait lets the
    // scene finish.
    Fx::startSheshiLight(from, xy);
    tasks::delay(kWindUpSeconds);
}

void MapAnimations::playFangshe(const DataArmy& army, float seconds) {
    if (!isVisible(army.cxy)) return;
    const Troop beast(army);
    Lent jet = beast.wear(POOLITEM::FANGSHE);
    Fx::sound(BATTLE_EFFECT::FIRE);
    tasks::delay(seconds);
    // The army may have lost its view during the wait. Returning here still gives the jet back, as
    // its loan ends with the scope.
    if (!beast.view()) return;
    // Stopping only ends the emission. The particles already in the air get 1.5 seconds to fade
    // before the effect is returned, or they would vanish at once.
    jet.as<ParticleSystem>().stop();
    tasks::delay(kJetFadingSeconds);
    jet.reset();
    for (const GridXY ahead : MapData::crossGridDir(beast.xy(), army.dir, 1))
        Fx::playAttackArmyLight(GridToGPos(ahead));
}
