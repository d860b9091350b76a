// The view of the big map. It keeps a view for every army, facility and piece of scenery, steers the camera,
// and turns touches into events about tiles. From `Init` on it is what `ports::map()` answers with.
#pragma once

#include <map>

#include "engine/core/signal.h"
#include "map3d/camera/touch.h"
#include "map3d/effects/effect_pool.h"
#include "map3d/map_geometry.h"
#include "map3d/view/liveries.h"
#include "map3d/view/model_pool.h"
#include "map3d/view/overlays.h"
#include "ports/map.h"
#include "ports/plug.h"

class Camera3D;
class MapBuilder3D;
class ViewArmy3D;
class ViewMapObject;
class ViewPointer;
class ViewSheshi3D;

class MapView3D : public engine::Component, public ports::MapPort {
public:
    static inline MapView3D* Instance = nullptr;
    /// Whether the map answers the pointer. It is false while a panel locks the map.
    static inline bool Touchable = false;

    engine::Signal<GridXY> OnMapClicked;
    engine::Signal<GridXY> OnMapDoubleClicked;
    engine::Signal<GridXY> OnMapHover;
    engine::Signal<DRAG_STATE> OnMapDrag;
    engine::Signal<bool> OnSummaryMode;
    engine::Signal<float> OnScreenScale;
    /// For the labels: the army or the facility of this id has something new to show.
    engine::Signal<int> OnArmyHudStale;
    engine::Signal<int> OnBuildingHudStale;

    MapView3D(MapBuilder3D& terrain, Camera3D& rig) : m_terrain(terrain), m_rig(rig) {}

    /// Once the terrain is built. It also places the scenario's scenery; `LogicHelper::retrieveAll` brings
    /// the facilities and armies.
    void Init();

    // Armies and facilities (map_view.cpp)

    void armyAdded(const DataArmy& army) override;
    void armyChanged(const DataArmy& army, ports::ArmyChange change) override;
    void armyRemoved(const DataArmy& army) override;
    void sheshiAdded(const DataSheshi& sheshi) override;
    void sheshiCompleted(const DataSheshi& sheshi) override;
    void sheshiBurnChanged(const DataSheshi& sheshi, GridXY xy, int level) override;
    void sheshiRemoved(const DataSheshi& sheshi) override;

    /// Null for a record without a view, such as one that was removed.
    ViewArmy3D* viewOf(const DataArmy& army) const;
    ViewSheshi3D* viewOf(const DataSheshi& sheshi) const;
    const std::map<int, ViewArmy3D*>& armyViews() const { return m_armies; }
    const std::map<int, ViewSheshi3D*>& sheshiViews() const { return m_vs; }

    bool isInCamera(GridXY xy) const override;
    bool isVisible(GridXY xy) const override;

    // Scenery

    /// Gives its key, the lowest that is free. A reference to no model places an object that shows nothing.
    int AddMapObj(const std::string& objname, const std::string& resid, GridXY xy, engine::Vec3 scale,
                  engine::Vec3 rotate);
    void DelMapObject(int id);
    ViewMapObject* GetMapObject(int id) const;
    void EachMapObject(const std::function<void(ViewMapObject&)>& callback) const;

    // Labels (map_view_marks.cpp). They follow their objects and the mode by themselves.

    void updateArmyHud(const DataArmy& army) override;
    void updateAllArmyHud() override;
    void updateBuildingHud(const DataBuilding& building) override;
    void updateAllBuildingHud();
    void enableArmyHud(const DataArmy& army, bool show) override;
    void enableAllHud(bool show) override;
    void enableAllArmyHud(bool show);
    void enabelAllBuildingHud(bool show) { m_buildingHuds = show; }
    bool buildingHudsEnabled() const { return m_buildingHuds; }

    // Marks on the ground

    void fogChanged(std::span<const GridXY> tiles) override;
    void showIndicator(std::span<const GridXY> tiles, INDICATORTYPE type, int strong) override;
    void closeIndicator() override;
    void setPointer(GridXY xy) override;
    void setPointerTarget(GridXY xy);
    /// The grid stays off in summary mode.
    void GridEnable(bool on);
    void refreshGridByGroup(const DataGroup& group) override;
    void showMystery(GridXY xy, bool lit) override;
    void delMystery(GridXY xy) override;
    /// The ground is repainted in the background.
    void setSeason(CONST::SEASON season) override;
    void setMapDark(float dark);
    void setMapDark(float from, float to, float seconds) override;
    float mapDark() const { return m_dark; }

    // Camera and touch (map_view_input.cpp)

    void ZoomTo(float zoom);
    void ZoomAdd(float amount);
    bool isSummaryMode() const override { return m_summary_mode; }
    bool isDragging() const { return m_isDragging; }
    bool CamDragging() const { return m_grabbed.has_value(); }
    bool CamMoving() const { return m_cameraMoves > 0 || m_glideTo.has_value(); }
    GridXY cameraTile() const override;
    ports::CameraSpot cameraSpot() const override;
    void CamMoveTo(GridXY xy, bool animate, float speed) override;
    void CamMoveTo(engine::Vec3 gpos, bool animate, float speed);
    void CamReturnTo(ports::CameraSpot spot, bool animate, float speed) override;
    /// Glides the camera, while the game goes on, so that an army stepping from `from` to `to` on its way to
    /// `ahead` stays well inside the screen. True when the camera takes the tile in; false when it lies well
    /// inside already, under fog, or the map is summarised or in the player's hand. Another move ends it.
    bool keepInView(GridXY from, GridXY to, GridXY ahead);

    // For the views

    float groundHeight(engine::Vec3 place) const;
    MapOverlays& overlays() { return *m_overlays; }
    ModelPool& models() { return m_mapobj_pool; }
    Liveries& liveries() { return m_liveries; }

    void update(float seconds) override;
    void lateUpdate(float seconds) override;

private:
    void onCreate() override;
    void onDestroy() override;

    void placeArmy(ViewArmy3D& view);
    void updateArmyVisiable(ViewArmy3D& view);
    void updateAllArmyVisiable();

    void hookTouches();
    bool acceptsTouches() const;
    void onClick(engine::Vec3 point);
    void onSummaryClick(GridXY xy);
    void onHover(engine::Vec3 point);
    void onDrag(DRAG_STATE state);
    void followPinch();
    void glide(float seconds);
    void stepZoom(int steps);

    MapBuilder3D& m_terrain;
    Camera3D& m_rig;
    engine::Node* m_armyroot = nullptr;
    engine::Node* m_sheshi_root = nullptr;
    ViewPointer* m_pointer = nullptr;
    ViewPointer* m_pointer_target = nullptr;

    std::optional<MapOverlays> m_overlays;
    ModelPool m_mapobj_pool;
    Liveries m_liveries;
    std::map<int, ViewArmy3D*> m_armies;
    std::map<int, ViewSheshi3D*> m_vs;
    std::map<int, ViewMapObject*> m_mapobject;
    std::map<int, Lent> m_mysteries;  // by the packed tile

    bool m_summary_mode = false;
    bool m_gridWanted = false;
    bool m_buildingHuds = false;
    float m_dark = 0.f;

    bool m_isDragging = false;
    int m_cameraMoves = 0;
    std::optional<engine::Vec3> m_glideTo;  // where the rig glides, easing in and out
    engine::Vec3 m_glideVelocity{0.f};
    std::optional<engine::Vec3> m_grabbed;  // the ground that a drag keeps under the pointer
    std::optional<float> m_pinchSpan;
    std::optional<double> m_click_last_time;
    GridXY m_desttop_last_xy = GridXY::Invalid;
    engine::Mat4 m_lastView{0.f};

    std::vector<engine::Connection> m_connections;
    std::optional<ports::Plug<ports::MapPort>> m_plug;
};
