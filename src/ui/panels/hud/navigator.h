// The list at the left edge that takes the camera to a building, a hero or an army.
#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "state/map/grid_xy.h"
#include "ui/panels/hud/hud_panel.h"

namespace engine {
class DropDown;
class ScrollView;
}  // namespace engine

/// Its rows are named "row0", "row1"...
class ui_navigator : public HudPanel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Navigator, .transient = false};
    static constexpr float kWidth = 236;

    struct Entry {
        std::string label;
        engine::Color color;
        GridXY target;
    };

    ui_navigator();

    /// Reads the game afresh.
    void open();
    /// Its switch on the main board, which closes it; while the bar of switches is folded away, the back key
    /// does as the switch would.
    engine::Widget* backControl() override;
    engine::Widget* backKeyArea() override { return m_board; }
    void closeForBackKey() override;

private:
    void showPage();
    void addCell();

    engine::Widget* m_board;
    engine::DropDown* m_dp_page;
    engine::ScrollView* m_cellroot;
    std::vector<engine::Button*> m_cells;
    std::vector<Entry> m_entries;
};
