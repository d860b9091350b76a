// The scenario manager: browses the scenarios published on the story service page by page, downloads one,
// likes it once a day, opens its comments, and reports one that is installed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/table.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "frontend/scenes/service_lists.h"
#include "state/records/story_index.h"
#include "ui/framework/dialog.h"

class ui_report;

class ui_story_cell : public engine::Button {
public:
    explicit ui_story_cell(std::string name);

    void setCell(const MetaDataStory& entry);

private:
    engine::Label* m_id;
    engine::Label* m_title;
    engine::Label* m_author;
    engine::Label* m_downloads;
    engine::Label* m_likes;
    engine::Label* m_size;
    engine::Label* m_alert;
};

/// The day of each scenario's last accepted like.
struct TodayLikes {
    Table<int, int> data;

    void fields(JsonFields& field);
};

/// A day number of the local calendar: the same exactly for moments of the same date.
int dateTime2Int();

class ui_storymanager : public Dialog {
public:
    enum class TOPMODE { TOTAL, LASTUPDATE, SPEC, STAR, COMMENT, PRE, MYDEV };
    static constexpr int kRowHeight = 40;
    static constexpr int kListHeight = 400;

    ui_storymanager();

    /// Waits until Back or Download; true after a download was tried, whatever came of it.
    bool Open();

private:
    struct TOPOptions {
        TOPMODE id;
        const char* title;
    };

    void onOk() override { OnDownload = true; }
    void onBack() override { OnBack = true; }

    void addFilters();
    void addList(engine::Widget& row);
    void addFooter();
    void runLoop();
    bool handleOneFlag();

    void fetchStory(int page, TOPMODE topmode);
    void downloadStory(int sid, const std::string& downloadcode);
    bool report(int sid, const std::string& text);
    void like();
    void comment();
    void selectMode(int option);
    void find();

    void preProcessMetaStroy();
    void updateStoryList();
    void updateButtonState();
    void OnClicked(int idx);
    const MetaDataStory* selected() const;
    const MetaDataStory* entryOf(int sid) const;
    int clientVersion() const;

    bool isTodayLiked(int sid) const;
    void setTodayLike(int sid);

    int SelectedIdx = -1;
    int m_cur_page = 1;
    int m_pages = 0;
    TOPMODE m_topmode = TOPMODE::TOTAL;
    int m_page_size = 10;
    std::vector<MetaDataStory> m_mstorylist;
    std::vector<ui_story_cell*> m_pool;
    std::vector<TOPOptions> m_options;
    TodayLikes m_likes;

    bool OnDownload = false;
    bool OnBack = false;
    bool OnSelectMode = false;
    bool OnReport = false;
    bool m_downloaded = false;

    engine::DropDown* m_dp_topmod;
    engine::InputField* m_if_sid;
    engine::InputField* m_if_downloadcode;
    engine::Button* m_btn_find;
    engine::Widget* m_rows;
    engine::Label* m_txt_story_desc;
    PageButtons m_pager{footer()};
    engine::Button* m_btn_like;
    engine::Button* m_btn_comment;
    engine::Button* m_btn_report;
    SystemMessage* m_sysmsg;
};
