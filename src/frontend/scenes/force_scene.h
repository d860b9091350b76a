// The choice of the forces that the player commands: one from the list, or up to four from the map.
#pragma once

#include <vector>

#include "frontend/scenes/front_scene.h"
#include "state/records/custom.h"
#include "state/records/fwd.h"

class minimap;
class Portrait;

class SceneSelectGroup : public BoardScene {
public:
    SceneSelectGroup();

    /// What the custom-force manager returns: the game is dealt again with these forces in it.
    void takeCustomGroups(const std::vector<DataCustomGroup>& forces);

private:
    void onOk() override;
    void onBack() override;

    void addMap(engine::Widget& row);
    void addInformation(engine::Widget& column);
    void loadMinimap();
    void InitOptions();
    void chooseOnly(int index);
    void onGroupClicked(int groupid);
    void showGroup(const DataGroup* group);
    void refreshSelection();
    void addCustomForceButton();
    void editCustomForces();

    std::vector<DataGroup*> m_grouplist;  // those on offer
    std::vector<DataGroup*> m_selected_groups;
    std::vector<int> m_customgroups;  // the ids of the player's own forces, which head the list

    minimap* m_minimap;
    engine::DropDown* m_dp_groups;
    Portrait* m_img_head;
    engine::Label* m_txt_mastername;
    std::vector<engine::Label*> m_figures;
    engine::Label* m_txt_detail;
    engine::Label* m_txt_selection;
};
