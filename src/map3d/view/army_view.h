// An army on the map: soldiers, an engine or a ship under a flag. It reads its record and never writes it.
// An animation may move and turn the node, or call `OnDir` and `OnWeapon`, ahead of the record.
// One that waits holds the node's pointer: a destroyed view stays harmless.
#pragma once

#include "map3d/effects/effect_pool.h"
#include "map3d/view/view_base.h"
#include "state/records/const/armies.h"
#include "state/records/const/places.h"
#include "state/records/fwd.h"

class Figures;
class ViewFlag;

class ViewArmy3D : public ViewBase {
public:
    /// Degrees about the vertical. At 0 the army faces east.
    static float Dir2Angle(CONST::MAP_DIR dir);
    static CONST::MAP_DIR Angle2Dir(float angle);
    static bool isFootUnit(const DataArmy& army);

    explicit ViewArmy3D(const DataArmy& army) : m_dataarmy(army) {}

    const DataArmy& army() const { return m_dataarmy; }

    float Angle() const { return node().rotation().y; }
    /// The figures turn with it.
    void setAngle(float degrees);
    void OnDir(CONST::MAP_DIR dir) { setAngle(Dir2Angle(dir)); }
    /// Shows the land or the water model.
    void OnWeapon(CONST::WEAPON weapon);
    /// Hangs the mark of confusion or of a false report over the army.
    void OnState(CONST::ARMYSTATE state);
    /// Its tile has come into the player's sight, or left it.
    void Onvisiable(bool visible);
    bool isVisible() const { return m_visable; }

    /// Hides the army whole, as under fog.
    void show(bool shown) { node().setActive(shown); }
    void enableHud(bool wanted) { m_hud_enable = wanted; }
    bool hudEnabled() const { return m_hud_enable; }

    /// The figures, shown or not, the nearest to the centre first. None afloat, or without figures.
    std::vector<engine::NodePtr> GetUnit() const;
    /// Null for an army of engines or wagons.
    Figures* figures() const { return m_figures; }
    /// The land or the water model, whichever is shown.
    engine::Node& model() const { return m_water_root->active() ? *m_water_root : *m_land_root; }
    /// Starts a clip of that model, and gives its length in seconds.
    float Play(std::string_view clip);

    /// From 0.5 to 1.2, by its strength.
    float size() const { return m_size; }

    // For scripts.
    int UnitCount() const { return m_unit_count; }
    /// From 0 up, the number of soldiers no longer decides it.
    void setUnitCount(int count);
    float UnitScale() const { return m_unit_scale; }
    void setUnitScale(float scale);
    bool FlagEnable() const;
    void setFlagEnable(bool shown);

    void lateUpdate(float seconds) override;

private:
    void onCreate() override;
    void onDestroy() override;
    void OnVisible(bool onScreen) override;

    void addLandModel();
    void addWaterModel();
    void followRecord();
    void setSize(float strength);
    void showFigures(int count);
    void updateGroundEffects();

    const DataArmy& m_dataarmy;
    const DataGroup* m_dressedFor = nullptr;

    engine::Node* m_body = nullptr;  // all that is drawn; it follows the ground
    engine::Node* m_land_root = nullptr;
    engine::Node* m_water_root = nullptr;
    Figures* m_figures = nullptr;
    ViewFlag* m_flag = nullptr;
    Lent m_shadow;
    Lent m_idlesmoke;
    Lent m_ef_state;

    bool m_visable = false;
    bool m_hud_enable = false;
    float m_size = 1.f;
    int m_unit_count = -1;
    float m_unit_scale = 1.f;
};
