// The choice of a scenario. Picking one builds its game at once, so that the map can show who holds what.
#pragma once

#include <vector>

#include "frontend/scenes/front_scene.h"

class minimap;
class ui_text;
struct DataStory;
struct MetaStoryIndex;

enum class StoryMode { HISTORY, DOWNLOAD };

/// The ids in the order of the list. Of the built-in scenarios the lessons come first.
std::vector<int> listedStories(const MetaStoryIndex& index, StoryMode mode);

class SceneSelectStory : public BoardScene {
public:
    static inline StoryMode mode = StoryMode::HISTORY;

    SceneSelectStory();

private:
    void onOk() override;
    void onBack() override;

    void addList(engine::Widget& row);
    void addPreview(engine::Widget& row);
    void reloadStoryList();
    void turnPage(int by);
    void refreshStoryList();
    void openStoryManager();
    void onStoryBtnClicked(int cell);
    void showStory(const DataStory& story);
    void clearSelected();
    void asyncDelStory(int storyid);

    std::vector<int> m_sidlist;
    int m_cur_page = 1;
    int m_max_page = 1;

    std::vector<engine::Button*> m_cell_list;
    std::vector<ui_text*> m_cell_titles;  // of the cells, in order
    engine::Widget* m_pager;
    engine::Button* m_btn_prev;
    engine::Label* m_text_pages;
    engine::Button* m_btn_next;
    engine::Button* m_btn_del;
    engine::Widget* m_preview;
    engine::Label* m_prompt;
    engine::Picture* m_img_cover;
    engine::Label* m_text_title;
    engine::Label* m_text_detail;
    minimap* m_minimap;
};
