/*
 * Keeps a map with no picture: calls that would show or change something become transcript
 * entries, and nothing is drawn or waited for. They go to note, or to noteAt when a tile is kept
 * with the entry. The only state is the camera tile, which CamMoveTo and CamReturnTo set and
 * cameraTile and cameraSpot read back. Callers reach the class through map(), which falls back to
 * it when no other MapPort is plugged in.
 */
#include "ports/map.h"

#include "base/lists.h"
#include "base/numeric.h"
#include "ports/plug.h"
#include "ports/windowless/transcript.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"

namespace ports {
namespace {

// A camera that can be moved about, and sees nothing.
class WindowlessMap final : public MapPort {
    void armyAdded(const DataArmy& army) override { noteAt("armyAdded", army.cxy, army.id); }
    void armyChanged(const DataArmy& army, ArmyChange change) override {
        noteAt("armyChanged", army.cxy, army.id, toInt(change));
    }
    void armyRemoved(const DataArmy& army) override { noteAt("armyRemoved", army.cxy, army.id); }
    void sheshiAdded(const DataSheshi& sheshi) override { noteAt("sheshiAdded", sheshi.xy, sheshi.id); }
    void sheshiCompleted(const DataSheshi& sheshi) override {
        noteAt("sheshiCompleted", sheshi.xy, sheshi.id);
    }
    void sheshiBurnChanged(const DataSheshi& sheshi, GridXY xy, int level) override {
        noteAt("sheshiBurnChanged", xy, sheshi.id, level);
    }
    void sheshiRemoved(const DataSheshi& sheshi) override { noteAt("sheshiRemoved", sheshi.xy, sheshi.id); }
    void fogChanged(std::span<const GridXY> tiles) override {
        // Only the number of tiles is kept: 3 tiles give value 3, and an empty span still leaves
        // an entry with 0.
        note({.what = "fogChanged", .value = countOf(tiles)});
    }

    void updateArmyHud(const DataArmy& army) override { note({.what = "updateArmyHud", .id = army.id}); }
    void updateAllArmyHud() override { note({"updateAllArmyHud"}); }
    void updateBuildingHud(const DataBuilding& building) override {
        note({.what = "updateBuildingHud", .id = building.id});
    }
    void enableArmyHud(const DataArmy& army, bool show) override {
        noteAt("enableArmyHud", army.cxy, army.id, show);
    }
    void enableAllHud(bool show) override { note({.what = "enableAllHud", .value = show}); }

    void showIndicator(std::span<const GridXY> tiles, INDICATORTYPE type, int) override {
        // Here the tiles themselves go into the text, so a test can tell which were marked; the
        // last argument leaves no trace.
        note({.what = "showIndicator", .text = GridXY::PrintGridList(tiles), .value = toInt(type)});
    }
    void closeIndicator() override { note({"closeIndicator"}); }
    void setPointer(GridXY xy) override { noteAt("setPointer", xy); }
    void refreshGridByGroup(const DataGroup& group) override {
        note({.what = "refreshGridByGroup", .id = group.id});
    }
    // The 0 fills the id so that lit lands in value, as 1 or 0.
    void showMystery(GridXY xy, bool lit) override { noteAt("showMystery", xy, 0, lit); }
    void delMystery(GridXY xy) override { noteAt("delMystery", xy); }

    void setSeason(CONST::SEASON season) override { note({.what = "setSeason", .value = toInt(season)}); }
    void setMapDark(float, float, float) override { note({"setMapDark"}); }

    // These answers do not depend on m_camera: even the tile just moved to counts as out of view.
    bool isInCamera(GridXY) const override { return false; }
    bool isVisible(GridXY) const override { return false; }
    bool isSummaryMode() const override { return false; }
    GridXY cameraTile() const override { return m_camera; }
    CameraSpot cameraSpot() const override {
        // The spot holds tile coordinates as floats, so CamReturnTo can turn it back: tile (12, 7)
        // gives 12.0 and 7.0, and returns as (12, 7).
        return {static_cast<float>(m_camera.x), static_cast<float>(m_camera.y)};
    }
    // Arrives at once; the flag and the speed are ignored.
    void CamMoveTo(GridXY xy, bool, float) override {
        m_camera = xy;
        noteAt("CamMoveTo", xy);
    }
    void CamReturnTo(CameraSpot spot, bool, float) override {
        m_camera = {toInt(spot.x), toInt(spot.z)};
        noteAt("CamReturnTo", m_camera);
    }

    GridXY m_camera;
};

}  // namespace

MapPort& map() {
    static WindowlessMap windowless;
    return Plug<MapPort>::currentOr(windowless);
}

}  // namespace ports
