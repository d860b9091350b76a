// The bars along the top and the foot of the map, and the buttons in its corner.
#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "state/map/grid_xy.h"
#include "state/records/fwd.h"
#include "ui/panels/hud/hud_panel.h"

class ui_text;

class ui_mainboard : public HudPanel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Hud, .transient = false};

    ui_mainboard();

    void setTime(int year, int month, int xun);
    const std::string& dateText() const { return m_year->text(); }
    /// Describes the tile for a few seconds.
    void setTerrain(GridXY xy, const TileData& tile);
    void setGroup(const DataGroup* group);
    /// Does nothing unless it is the force on show.
    void UpdateGroupInfo(const DataGroup* group);

    /// The navigator, news, grid, labels and advert button: as the player has chosen them, or out of the way.
    void showUserInterface(bool enable);
    void showTop(bool shown) { m_top->visible(shown); }
    void SetShortcurBoardOnOff(bool isOn);
    /// What a click on the switch of that name does, also while the bar is folded away.
    void flipSwitch(const std::string& name);

protected:
    void update(float seconds) override;

private:
    struct Switch {
        engine::Button* button;
        bool DataSysSetting::* setting;
        void (*apply)();
    };

    void addTopBar();
    void addShortcuts();
    void addSwitch(const char* name, const char* key, bool DataSysSetting::* setting, void (*apply)());
    void flip(const Switch& change);
    void colorSwitches();
    void countNews();

    engine::Widget* m_top;
    engine::Picture* m_img_season;
    engine::Label* m_year;
    engine::Picture* m_groupcolor;
    ui_text* m_groupname;
    engine::Label* m_mp;
    engine::Label* m_sp;
    engine::Widget* m_terrainboard;
    engine::Label* m_terrain;
    engine::Widget* m_btn_shortcut_board;
    engine::Button* m_btn_set_switch;
    std::vector<Switch> m_switches;
    engine::Button* m_news;
    engine::Widget* m_newsBadge;
    engine::Label* m_newsCount;

    int m_cur_groupid = 0;
    float m_terrainSeconds = 0;
};

/// Holds the button that ends the turn, and those of the information and system menus.
class ui_run : public HudPanel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Hud};

    ui_run();

    void open() { show(/*systemOnly=*/false); }
    /// While the scenario's script holds the game: only the way to save, load or leave.
    void openSystemOnly() { show(/*systemOnly=*/true); }

    engine::Button& btnSys;
    engine::Button& btnInfo;
    engine::Button& btnRun;

private:
    void show(bool systemOnly);
};
