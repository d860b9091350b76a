// Things that mark a tile: the pointers, and the glow of a reward.
#pragma once

#include "map3d/view/view_base.h"
#include "state/map/grid_xy.h"

/// Bobs and spins, by the clock of what moves on its own.
class ViewPointer : public engine::Component {
public:
    /// `GridXY::Invalid` hides it.
    void pointAt(GridXY xy);
    void lateUpdate(float seconds) override;
};

class ViewMystery : public ViewBase {
public:
    bool Enable() const { return m_enable; }
    void setEnable(bool lit);

private:
    bool m_enable = false;
};
