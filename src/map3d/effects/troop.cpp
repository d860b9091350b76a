#include "map3d/effects/troop.h"

#include "base/tasks.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/movers.h"
#include "map3d/effects/playback.h"
#include "map3d/view/army_view.h"
#include "map3d/view/formations.h"
#include "map3d/view/map_view.h"
#include "state/map/hex.h"
#include "state/records/army.h"

using namespace engine;
using CONST::ARMYFORMAT;

namespace {

constexpr float kDegreesPerSecond = 720.f;
constexpr float kAimingSeconds = 0.2f;

/// Across the ground only: every figure keeps its height.
std::vector<Vec3> spreadOut(std::vector<Vec3> places, std::span<const Vec3> factors) {
    for (std::size_t i = 0; i < std::min(places.size(), factors.size()); ++i) {
        places[i].x *= factors[i].x;
        places[i].z *= factors[i].z;
    }
    return places;
}

/// A hit and a march loosen whatever formation stands.
std::vector<Vec3> placesIn(ARMYFORMAT format, const std::vector<Vec3>& present) {
    const BigMapEffect& effects = *BigMapEffect::Inst;
    if (format == ARMYFORMAT::F_UNDERATTACK_1) return spreadOut(present, effects.underAttackFactors());
    return format == ARMYFORMAT::F_MOVEING ? spreadOut(present, effects.movingFactors())
                                           : getArmyFormat(format);
}

void applyArmyUnitsPos(const std::vector<NodePtr>& units, ARMYFORMAT format, float interval) {
    std::vector<Vec3> from;
    from.reserve(units.size());
    for (const NodePtr& unit : units) from.push_back(unit->position());
    const std::vector<Vec3> to = placesIn(format, from);
    const auto blend = [&](float progress) {
        for (std::size_t i = 0; i < std::min(units.size(), to.size()); ++i)
            units[i]->setPosition(glm::mix(from[i], to[i], progress));
    };
    // At once, or frame by frame until the time is up: then the figures stay where the last frame left them,
    // about a frame short of their places.
    if (interval <= 0.f) blend(1.f);
    else Fx::runFrames(interval, blend);
}

}  // namespace

Troop::Troop(const DataArmy& army) : m_army(&army), m_xy(army.cxy) {
    const ViewArmy3D* shown = view();
    m_node = shown ? shown->node().shared_from_this() : Node::create();
}

ViewArmy3D* Troop::view() const { return MapView3D::Instance->viewOf(*m_army); }

void Troop::moveTo(Vec3 place, float seconds, float arc) const {
    if (view()) ZTween::move(*m_node, place, seconds, arc);
}

void Troop::startMoveTo(Vec3 place, float seconds, float arc) const {
    Fx::start([=, *this] { moveTo(place, seconds, arc); });
}

void Troop::lungeAt(GridXY xy, float seconds) const {
    moveTo((GridToGPos(m_xy) + GridToGPos(xy)) / 2.f, seconds);
}

void Troop::playFaceTo(GridXY xy) const {
    if (!view() || xy == m_xy) return;
    const float heading = Fx::calcAngle(m_xy, xy);
    // An army that already faces that way in its record turns at once, wherever its view points.
    const bool shown = BigMapEffect::isVisible(xy) && MapData::calcGridDir(m_xy, xy) != m_army->dir;
    // The time is taken from the plain difference of the angles, folded once, not from the short way round.
    const float apart = std::abs(heading - m_node->rotation().y);
    const float seconds = (apart > 180.f ? apart - 180.f : apart) / kDegreesPerSecond;
    Fx::turnModelAngle(*m_node, heading, shown ? seconds : 0.f);
}

// Unseen, the army does not aim: it only takes the angle of its record's direction.
void Troop::startAimAt(GridXY xy) const {
    if (!BigMapEffect::isVisible(m_xy)) {
        if (view()) setAngle(ViewArmy3D::Dir2Angle(m_army->dir));
        return;
    }
    Fx::start([=, *this] { Fx::turnModelAngle(*m_node, Fx::calcAngle(m_xy, xy), kAimingSeconds); });
}

void Troop::setAngle(float degrees) const { m_node->setRotation({0.f, degrees, 0.f}); }

void Troop::playArmyFormat(ARMYFORMAT format, float interval, float delay) const {
    if (view()) playArmyFormat(format, interval, delay, MapView3D::Instance->isVisible(m_army->cxy));
}

void Troop::playArmyFormat(ARMYFORMAT format, float interval, float delay, bool visible) const {
    if (!view()) return;
    if (const std::vector<NodePtr> units = view()->GetUnit(); !units.empty())
        applyArmyUnitsPos(units, format, visible ? interval : 0.f);
    if (visible && delay > 0.f) tasks::delay(delay);
}

void Troop::playUnderAttack() const {
    if (!view() || !BigMapEffect::isVisible(m_xy)) return;
    playArmyFormat(ARMYFORMAT::F_UNDERATTACK_1);
    if (view()) Fx::start([at = place()] { Fx::playUnderAttackBlood(at); });
    playArmyFormat(ARMYFORMAT::F_DEFAULT);
}

void Troop::startUnderAttack() const {
    Fx::start([*this] { playUnderAttack(); });
}

void Troop::startHit() const {
    if (view()) Fx::startArmyLight(place());
    startUnderAttack();
}

Lent Troop::wear(POOLITEM kind, Vec3 offset) const {
    return view() ? BigMapEffect::Inst->pool().getObj(kind, offset, m_node.get()) : Lent();
}
