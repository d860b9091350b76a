// The window that shows the minimap in play, with its filters and the list of forces.
#pragma once

#include "ui/framework/dialog.h"
#include "ui/panels/hud/minimap.h"

namespace engine {
class DropDown;
class ScrollView;
}  // namespace engine

class ui_minimap : public Dialog {
public:
    ui_minimap();

    /// Does not wait. Relations are coloured as `myGroup` sees them.
    void open(const DataGroup* myGroup);

private:
    void updateMinimap();
    void updateGroupList();

    minimap* m_minimap;
    engine::DropDown* m_dp_base_mode;
    engine::Widget* m_toggles;
    engine::ScrollView* m_sr_groups;
    int m_mygroupid = 0;
    int m_optionsbits = 0;
};
