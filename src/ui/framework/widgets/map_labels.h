// The labels that float over armies and buildings. They only read; the map's views place and refresh them.
#pragma once

#include "state/records/fwd.h"
#include "ui/framework/pieces.h"

/// Its position is that of the middle of its lower edge.
class MapLabel : public engine::Widget {
public:
    /// The name plate of the zoomed-out map, in place of the whole label.
    void SummeryMode(bool summary);

protected:
    explicit MapLabel(std::string name);
    void setName(const std::string& name);
    void setForce(const DataGroup* force);
    /// In the fog, the force is not told.
    void hideForce(bool hidden);

    engine::Widget& m_detail;
    engine::Widget& m_summary;
    engine::Picture& m_groupcolor;
    engine::Picture& m_groupcolor_sum;
    engine::Label& m_name_sum;
    engine::Widget& m_lines;
    engine::Widget& m_headline;
    engine::Label& m_name;
    engine::Label& m_soldier;
};

class ui_armyhud : public MapLabel {
public:
    ui_armyhud();

    /// Fills everything but the badge.
    void initArmy(const DataArmy& army);
    void updateArmy(const DataArmy& army);
    void updateArmyQili(const DataArmy& army);
    /// The badge says what the army is to the acting force.
    void setCurGroup(const DataGroup* acting);

private:
    void showStrength(const DataArmy& army);

    const DataArmy* m_darmy = nullptr;
    engine::Picture& m_face;
    engine::Picture& m_state;
    Gauge& m_qili;
};

class ui_buildinghud : public MapLabel {
public:
    ui_buildinghud();

    /// In the fog only the name is shown. It lasts through `setBuilding`.
    void DarkMode(bool dark);
    void setBuilding(const DataBuilding& building);

private:
    void showWhatIsKnown();

    engine::Picture& m_subid;
    engine::Picture& m_subid_sum;
    engine::Picture& m_kind;
    Gauge& m_hp;
    Gauge& m_qili;
    bool m_dark = false;
    bool m_inLegion = false;
};
