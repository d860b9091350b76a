// An army as an animation handles it: moved, turned, drawn up and struck. Once the army has left the map,
// all of this does nothing, so an animation that outlives it ends quietly.
#pragma once

#include "map3d/effects/effect_pool.h"
#include "state/map/grid_xy.h"
#include "state/records/const/armies.h"
#include "state/records/fwd.h"

class ViewArmy3D;

/// Cheap to copy. Every move waits, unless its name begins with "start".
class Troop {
public:
    explicit Troop(const DataArmy& army);

    const DataArmy& army() const { return *m_army; }
    /// Its tile when the animation began.
    GridXY xy() const { return m_xy; }
    /// Null once the army is gone.
    ViewArmy3D* view() const;
    engine::Node& node() const { return *m_node; }
    engine::Vec3 place() const { return m_node->position(); }

    void moveTo(engine::Vec3 place, float seconds, float arc = 0.f) const;
    void startMoveTo(engine::Vec3 place, float seconds, float arc = 0.f) const;
    /// Half-way from its tile to that one.
    void lungeAt(GridXY xy, float seconds) const;

    /// By the short way, and at once where nobody sees it.
    void playFaceTo(GridXY xy) const;
    void startAimAt(GridXY xy) const;
    void setAngle(float degrees) const;

    /// Draws the figures up over `interval` seconds, and then holds for `delay`. Unseen, it takes no time.
    void playArmyFormat(CONST::ARMYFORMAT format, float interval = 0.5f, float delay = 0.3f) const;
    /// The same, seen or not as `seen` says rather than as the army's tile shows now.
    void playArmyFormat(CONST::ARMYFORMAT format, float interval, float delay, bool seen) const;
    void playUnderAttack() const;
    void startUnderAttack() const;
    /// The flash of a blow where it stands, and its reaction.
    void startHit() const;

    /// An effect that moves and turns with the army. It is empty when the army is gone.
    [[nodiscard]] Lent wear(POOLITEM kind, engine::Vec3 offset = {}) const;

private:
    const DataArmy* m_army;
    GridXY m_xy;
    engine::NodePtr m_node;
};
