// The resource packs: the manager orders and deletes those installed, and its downloader fetches more from
// the story service. Where packs share a face, the first in the order wins.
#pragma once

#include <vector>

#include "frontend/scenes/service_lists.h"
#include "state/records/res_pack.h"
#include "ui/framework/dialog.h"

/// A row of either list.
class ui_res_cell : public engine::Button {
public:
    explicit ui_res_cell(std::string name);

    void setCell(const MetaDataResPack& pack);
    void setCell(const DataResPack& pack);

private:
    engine::Label* m_id;
    engine::Label* m_title;
    engine::Label* m_author;
    engine::Label* m_size;
};

class ui_res_downloader : public Dialog {
public:
    static constexpr int kRowHeight = 40;
    static constexpr int kListHeight = 360;

    ui_res_downloader();

    /// Waits until Back or one download; always true.
    bool Open();

private:
    void onOk() override { OnDownload = true; }
    void onBack() override { OnBack = true; }
    void runLoop();
    void fetchResPack(int page);
    void downloadResPack(int rid);
    void updateResPackList();
    void updateButtonState();
    void OnClicked(int idx);

    int SelectedIdx = -1;
    int m_cur_page = 1;
    int m_pages = 0;
    int m_page_size = 10;
    std::vector<MetaDataResPack> m_mrespack_list;
    std::vector<ui_res_cell*> m_pool;
    bool OnDownload = false;
    bool OnBack = false;

    PageButtons m_pager{footer()};
    engine::Widget* m_rows;
    engine::Label* m_txt_respack_desc;
    SystemMessage* m_sysmsg;
};

class ui_res_manager : public Dialog {
public:
    ui_res_manager();

    /// Waits until OK.
    void open();
    void close();

private:
    void onOk() override { OnOkClicked = true; }
    void onBack() override { OnOkClicked = true; }
    void runLoop();
    bool handleOneFlag();
    void refreshList();
    void updateInfo();
    void moveResPos(int idx, int movedir);
    void save();

    int m_selected_idx = -1;
    std::vector<ui_res_cell*> m_rows;
    bool OnOkClicked = false;
    bool OnAddClicked = false;
    bool OnDelClicked = false;
    bool OnUpClicked = false;
    bool OnDownClicked = false;

    engine::Widget* m_grid;
    engine::Button* m_btn_add;
    engine::Button* m_btn_del;
    engine::Button* m_btn_up;
    engine::Button* m_btn_down;
};
