// The view of the big map: what it is told about the records it shows, its markings, and its camera.
// The view never writes a record. Game code changes armies, facilities and fog through `rules/field/`,
// which sends the notifications below. Only the calls that say so wait.
#pragma once

#include <span>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace CONST {
enum class SEASON;
}

/// What a highlight on the map means, which decides its colour.
enum class INDICATORTYPE {
    ATTACK = 1,
    JIMOU,
    MOVE_RANGE,
    MY_SHESHI_RANGE,
    ENEMY_SHESHI_RANGE,
    ALLIED_SHESHI_RANGE,
    SELECT,
    PATH,
    PREPATH,
};

namespace ports {

enum class ArmyChange { Position, Facing, Weapon, Acted, State, Delegation, Force };

/// A point on the ground, in the view's own units, that the camera can return to.
struct CameraSpot {
    float x = 0;
    float z = 0;
};

class MapPort {
public:
    virtual ~MapPort() = default;

    /// Notifications, sent after the record was written. Troop numbers are not announced: views read them.
    virtual void armyAdded(const DataArmy& army) = 0;
    virtual void armyChanged(const DataArmy& army, ArmyChange change) = 0;
    virtual void armyRemoved(const DataArmy& army) = 0;
    virtual void sheshiAdded(const DataSheshi& sheshi) = 0;
    virtual void sheshiCompleted(const DataSheshi& sheshi) = 0;
    virtual void sheshiBurnChanged(const DataSheshi& sheshi, GridXY xy, int level) = 0;
    virtual void sheshiRemoved(const DataSheshi& sheshi) = 0;
    virtual void fogChanged(std::span<const GridXY> tiles) = 0;

    /// The labels over armies and buildings.
    virtual void updateArmyHud(const DataArmy& army) = 0;
    virtual void updateAllArmyHud() = 0;
    virtual void updateBuildingHud(const DataBuilding& building) = 0;
    virtual void enableArmyHud(const DataArmy& army, bool show) = 0;
    /// Hides every label, or shows those that the player's settings allow.
    virtual void enableAllHud(bool show) = 0;

    /// Highlights tiles, the last `strong` of them more strongly, in place of any earlier highlight.
    virtual void showIndicator(std::span<const GridXY> tiles, INDICATORTYPE type, int strong) = 0;
    virtual void closeIndicator() = 0;
    /// `GridXY::Invalid` hides the pointer.
    virtual void setPointer(GridXY xy) = 0;
    /// Draws the grid on the tiles that this force can enter.
    virtual void refreshGridByGroup(const DataGroup& group) = 0;
    /// Adds the marker of a reward point, or lights or dims the one that is there.
    virtual void showMystery(GridXY xy, bool lit) = 0;
    virtual void delMystery(GridXY xy) = 0;

    virtual void setSeason(CONST::SEASON season) = 0;                  // waits
    virtual void setMapDark(float from, float to, float seconds) = 0;  // waits

    virtual bool isInCamera(GridXY xy) const = 0;
    /// In the camera and not under fog.
    virtual bool isVisible(GridXY xy) const = 0;
    /// Zoomed out to the overview, where no effects play.
    virtual bool isSummaryMode() const = 0;
    virtual GridXY cameraTile() const = 0;
    virtual CameraSpot cameraSpot() const = 0;
    /// An animated move waits for the camera's arrival.
    virtual void CamMoveTo(GridXY xy, bool animate, float speed) = 0;
    virtual void CamReturnTo(CameraSpot spot, bool animate, float speed) = 0;
};

MapPort& map();

}  // namespace ports
