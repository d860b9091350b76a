// The latest lines of the game's news, at the foot of the map.
#pragma once

#include <array>
#include <deque>

#include "engine/widgets/scrollbar.h"
#include "ui/panels/hud/hud_panel.h"

/// Its rows are named "line0", "line1"... from the top.
class ui_msglist : public HudPanel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Hud, .transient = false};
    static constexpr int kRows = 5;

    ui_msglist();

    void open();
    void addMsgItem(std::string line);
    /// The lines added while the list was out of sight, since it was last opened.
    int unread() const { return m_unread; }

private:
    int hiddenLines() const;
    void showFrom(int first);

    std::array<engine::Label*, kRows> m_texts;
    engine::Scrollbar* m_scrollbar;
    std::deque<std::string> m_msglist;  // oldest first
    int m_first = 0;
    int m_unread = 0;
};
