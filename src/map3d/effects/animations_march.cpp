#include <optional>

#include "base/random.h"
#include "base/tasks.h"
#include "engine/effects/particle_system.h"
#include "map3d/effects/animations.h"
#include "map3d/effects/movers.h"
#include "map3d/effects/playback.h"
#include "map3d/effects/troop.h"
#include "map3d/view/army_view.h"
#include "map3d/view/map_view.h"
#include "rules/formulas/weapon_classes.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/group.h"

using namespace engine;
using CONST::ARMYFORMAT;

namespace {

constexpr float kFormingSeconds = 0.5f;
constexpr float kLatestStart = 1.f;

bool isLand(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    return !tile || tile->kindOfLand();
}

bool isShown(std::span<const GridXY> path) {
    return !path.empty() && Fx::eitherVisible(path.front(), path.back());
}

void setEmitting(const Lent& effect, bool on) {
    if (!effect || effect->destroyed()) return;
    ParticleSystem& particles = effect.as<ParticleSystem>();
    on ? particles.play() : particles.stop();
}

/// The player's own army, whose march the camera keeps in sight; the computer's are watched only on request.
bool isFollowed(const DataArmy& army) { return army.subgroup && army.subgroup->isPlayerSb1(); }

/// An army under way, with the dust or the wake that it raises.
class Column {
public:
    Column(const Troop& troop, std::optional<GridXY> followTo)
        : m_troop(troop),
          m_followTo(followTo),
          m_smoke(troop.wear(POOLITEM::MOVE_SMOKE)),
          m_wave(troop.wear(POOLITEM::MOVE_WAVE)),
          m_onLand(troop.army().onLand()) {
        raiseTrail();
    }

    void step(GridXY from, GridXY to) {
        ViewArmy3D& view = *m_troop.view();
        if (isLand(to) != m_onLand) crossShore(view);
        view.OnDir(MapData::calcGridDir(from, to));
        MapView3D& map = *MapView3D::Instance;
        view.show((m_followTo && map.keepInView(from, to, *m_followTo)) || map.isVisible(to));
        raiseTrail();
    }

private:
    /// Afloat the ranks are dressed, ashore loosened again from where they stood when they embarked.
    void crossShore(ViewArmy3D& view) {
        m_onLand = !m_onLand;
        view.OnWeapon(m_onLand ? m_troop.army().wp_l : m_troop.army().wp_w);
        m_troop.playArmyFormat(m_onLand ? ARMYFORMAT::F_MOVEING : ARMYFORMAT::F_DEFAULT, 0.f, 0.f);
    }

    void raiseTrail() {
        setEmitting(m_smoke, m_onLand);
        setEmitting(m_wave, !m_onLand);
    }

    const Troop& m_troop;
    std::optional<GridXY> m_followTo;  // the end of the way, when the camera follows
    Lent m_smoke;
    Lent m_wave;
    bool m_onLand;
};

/// Waits while each figure walks a stretch that is all land or all water, and then brings the view after
/// them.
void straggle(const Troop& troop, std::span<const GridXY> stretch) {
    std::vector<Vec3> points;
    for (const GridXY xy : stretch) points.push_back(GridToGPos(xy));
    std::vector<NodePtr> walkers = troop.view()->GetUnit();
    if (walkers.empty()) walkers.push_back(troop.node().shared_from_this());

    tasks::Scope walks;
    for (const NodePtr& walker : walkers) {
        walks.start([&, offset = walker->worldPosition() - troop.place()] {
            EfTroopMoving::StartToMovingAsync(*walker, points, offset,
                                              Rng::cosmetic().range(0.f, kLatestStart));
        });
    }
    tasks::until([&] { return walks.taskCount() == 0; });
    troop.node().setPosition(points.back());
    troop.playArmyFormat(ARMYFORMAT::F_DEFAULT, 0.f, 0.f);
}

}  // namespace

void MapAnimations::playFaceTo(const DataArmy& army, GridXY xy) { Troop(army).playFaceTo(xy); }

void MapAnimations::faceExactly(const DataArmy& army, GridXY xy) {
    const Troop troop(army);
    if (troop.view() && xy != army.cxy) troop.setAngle(Fx::calcAngle(army.cxy, xy));
}

void MapAnimations::playArmyMoving(const DataArmy& army, std::span<const GridXY> path) {
    if (!isShown(path)) return;
    const Troop troop(army);
    // The camera that follows the army takes its starting tile out of sight, but the march keeps the time
    // that it would take under a camera that stood still.
    const bool startSeen = MapView3D::Instance->isVisible(army.cxy);
    troop.playArmyFormat(ARMYFORMAT::F_MOVEING, kFormingSeconds, 0.f);

    const bool followed = isFollowed(army);
    Column column(troop, followed ? std::optional(path.back()) : std::nullopt);
    if (army.onLand())
        Fx::sound(DataHelper::isLandBigWp(army.weapon) ? BATTLE_EFFECT::LANDWP_MOVE : BATTLE_EFFECT::MOVE);
    const TweenPath walk{.onStep = [&](GridXY from, GridXY to) { column.step(from, to); }};
    if (troop.view()) walk.play(troop.node(), path);
    // The dust and the wake go on while the ranks are dressed.
    if (followed) troop.playArmyFormat(ARMYFORMAT::F_DEFAULT, kFormingSeconds, 0.f, startSeen);
    else troop.playArmyFormat(ARMYFORMAT::F_DEFAULT, kFormingSeconds, 0.f);
}

void MapAnimations::playArmyMovingV2(const DataArmy& army, std::span<const GridXY> path) {
    if (!isShown(path)) return;
    const Troop troop(army);
    for (auto next = path.begin(); next != path.end() && troop.view();) {
        const bool land = isLand(*next);
        const auto shore = std::find_if(next, path.end(), [&](GridXY xy) { return isLand(xy) != land; });
        troop.view()->OnWeapon(land ? army.wp_l : army.wp_w);
        straggle(troop, {std::exchange(next, shore), shore});
    }
}
