// The forces that the player puts together from his custom heroes before a game starts: a list of them, with
// a cap on their heroes that the scenario may set, and the editor of one force.
#pragma once

#include <optional>
#include <vector>

#include "state/records/custom.h"
#include "ui/framework/dialog.h"

namespace engine {
class InputField;
}
class PickedTable;

class ui_customgroup_editor : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Dialog, .transient = false};

    ui_customgroup_editor();

    /// Waits. Edits a copy, and gives it after OK.
    std::optional<DataCustomGroup> Open(const DataCustomGroup& group);

    /// The custom heroes that no other custom force has taken.
    static HeroList GetUnusedCustomHeros(const DataCustomGroup& group);
    /// The cities that no force holds and no other custom force has chosen.
    static std::vector<DataCity*> GetUnusedCity(const DataCustomGroup& group);

    const DataCustomGroup& group() const { return m_cgroup; }

private:
    void pickMaster();
    void pickCity();
    void pickHeros();
    void onGuohao(const std::string& text);
    void RefreshCustomGroupUI();

    DataCustomGroup m_cgroup;
    engine::Button* m_btn_customgroup_master;
    engine::Button* m_btn_customgroup_city;
    engine::Button* m_btn_customgroup_heros;
    engine::Widget* m_swatch;
    engine::InputField* m_ip_customgroup_guohao;
};

class ui_customgroup_list : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Dialog, .transient = false};

    ui_customgroup_list();

    /// Waits. The custom forces when the player leaves by Back; nothing when the panel was closed otherwise.
    std::optional<std::vector<DataCustomGroup>> Open();

private:
    void onBack() override;

    void LoadCustomGroups();
    void NewGroup();
    void EditGroup();
    void DeleteGroup();
    std::optional<DataCustomGroup> selectedGroup() const;
    void refreshButtons();
    void checkGroupHeroNum();

    std::vector<DataCustomGroup> m_customgrouplist;
    PickedTable* m_ui_grouplist;
    engine::Button* m_btn_newgroup;
    engine::Button* m_btn_editgroup;
    engine::Button* m_btn_deletegroup;
    engine::Label* m_text_notice;
};
