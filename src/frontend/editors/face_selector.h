// The paged picker of the built-in faces, from which the hero editor takes a hero's face.
#pragma once

#include <vector>

#include "ui/framework/dialog.h"

/// The face ids of the built-in resource pack, in its order; none without the pack.
std::vector<int> builtInFaceIds();

class ui_face_selector : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::List, .transient = false};
    static constexpr int kColumns = 6;
    static constexpr int kRows = 3;

    ui_face_selector();

    /// Waits, on the page that holds `cur_faceid`. Gives the face id chosen, or -1 for none.
    int Open(int cur_faceid);
    void RefreshUI();

    const std::vector<int>& faceIds() const { return faceidlist; }
    int page() const { return m_cur_page; }

    int SelectedFaceId = -1;

private:
    void choose(int button);
    void turnPage(int by);

    std::vector<int> faceidlist;  // of the built-in pack, in its order
    int m_page_size = kColumns * kRows;
    int m_cur_page = 0;
    int m_total_page = 0;
    std::vector<engine::Button*> m_face_list;
    engine::Button* m_btn_prev;
    engine::Button* m_btn_next;
    engine::Label* m_text_page;
};
