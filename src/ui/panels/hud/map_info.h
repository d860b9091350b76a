// The cards of an army, of another's building, and of a lesser facility.
#pragma once

#include <vector>

#include "ui/panels/hud/info_card.h"

class ui_3hero;

class ui_armyinfo : public InfoCard {
public:
    ui_armyinfo();

    void open(const DataArmy& army);

private:
    void listHeroes() const;

    ui_3hero* m_heros;
    std::vector<engine::Label*> m_figures;
    engine::Label* m_text_wp;
    engine::Label* m_text_wpcap;
    engine::Label* m_text_ship;
    engine::Label* m_text_shipcap;
    engine::Label* m_text_state;
    engine::Label* m_text_acted;
    engine::Label* m_text_deletype;
    engine::Label* m_text_deletarget;
    int m_armyid = 0;
};

class ui_buildinginfo : public InfoCard {
public:
    ui_buildinginfo();

    /// Without figures where the data fog hides them.
    void Show(const DataBuilding& building);

protected:
    void update(float seconds) override;

private:
    void fill(const DataBuilding& building);
    void listHeroes() const;

    engine::Label* m_mastername;
    engine::Label* m_taishouname;
    std::vector<engine::Label*> m_figures;
    engine::Button* m_btn_herolist;
    int m_sheshiid = 0;
};

class ui_sheshi : public InfoCard {
public:
    ui_sheshi();

    void open(const DataSheshi& sheshi);

private:
    engine::Picture* m_icon;
    engine::Label* m_text_state;
    engine::Label* m_text_groupname;
    engine::Label* m_text_hp;
};

/// Closes whichever card tells of a tile: an army's, a building's or a facility's.
void closeInfoCards();
