// What a tap, a hover, a drag or a zoom on the map means, and the commands that a tap starts.
#pragma once

#include <vector>

#include "base/tasks.h"
#include "engine/core/signal.h"
#include "map3d/camera/touch.h"
#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

class MapView3D;

/// It is the player's turn, and no command is running.
bool awaitsOrders();

/// The next tap on the facility tapped last shows its range again, as after a tap on an empty tile.
void forgetTappedFacility();

/// Listens to the view for as long as it lives.
class MapInput {
public:
    explicit MapInput(MapView3D& view);
    MapInput(const MapInput&) = delete;
    MapInput& operator=(const MapInput&) = delete;
    ~MapInput();

private:
    void OnMapClicked(GridXY xy);
    void OnMapHover(GridXY xy);
    void OnMapDrag(DRAG_STATE state);
    void OnSummaryMode(bool on);
    void OnScreenScale();

    void pointAt(GridXY xy, const TileData& tile);
    void tapArmy(DataArmy& army);
    void tapFacility(DataSheshi& sheshi);
    void markDelegation(const DataArmy& army);
    void showAllLabels();
    void asyncSheshiCmd(DataSheshi& sheshi);

    MapView3D& m_view;
    tasks::Task m_buildingMenu;
    std::vector<engine::Connection> m_connections;
};
