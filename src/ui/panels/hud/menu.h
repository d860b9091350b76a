// The command menus: a column of buttons made from a list of entries.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "ui/framework/panel.h"

/// What a menu shows of an entry.
struct MenuButton {
    std::string name = "undefined";
    bool active = true;        ///< An inactive entry gets no button, but keeps its position.
    bool interactable = true;  ///< False greys the button.
    engine::Color color = engine::kWhite;
    std::string whyNot = {};  ///< Said beside a greyed button under the pointer, or after a tap on it.
};

/// The button of the entry at position i is named i + 1.
class ui_dynmenu : public Panel {
public:
    static constexpr int kNoPick = -1;

    explicit ui_dynmenu(std::string name);

    /// Does not wait: poll `LastBtnId`, or set `OnClicked`.
    void Show(std::span<const MenuButton> cells);
    /// Waits. Gives the position picked, or kNoPick for a menu that was dismissed or offers no way out.
    int open(std::span<const MenuButton> cells, bool touch_to_close, bool resize_buttons = true);
    /// Also forgets `OnClicked`.
    void Close() override;

    /// The most buttons in one column.
    void SetRows(int rows) { m_rows = std::max(rows, 1); }
    /// A touch beside the menu then closes it. Each showing switches this off.
    void setTouchToClose(bool on);
    /// A touch beside the menu, while that closes it.
    engine::Widget* backControl() override { return m_touchToClose ? this : nullptr; }
    /// For placing the menu.
    engine::Widget& board() const { return m_board; }

    int LastBtnId = kNoPick;
    bool MaskClicked = false;
    bool AutoClose = false;
    std::function<void(int)> OnClicked;

protected:
    void update(float seconds) override;

private:
    void fillWith(std::span<const MenuButton> cells, bool resizeButtons);
    void choose(int position);
    void explain(const engine::Widget* button, const std::string& why);

    engine::Widget& m_board;
    engine::Widget& m_why;
    std::vector<std::pair<const engine::Widget*, std::string>> m_reasons;  // of the greyed buttons
    const engine::Widget* m_tapped = nullptr;                              // the greyed button tapped last
    int m_rows = 11;
    float m_buttonWidth = 190;
    bool m_touchToClose = false;
    bool m_awaited = false;
};

/// The first level of a command menu, at the right edge.
class uiDynMenu1 : public ui_dynmenu {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Menu};
    uiDynMenu1();
};

/// The second level, which stands beside the first.
class uiDynMenu2 : public ui_dynmenu {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Menu};
    uiDynMenu2();

protected:
    void becameVisible() override;

private:
    const uiDynMenu1& m_first;
};

/// The choices of events and scripts, in the middle of the screen.
class uiDynMenu3 : public ui_dynmenu {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Dialog, .transient = false};
    uiDynMenu3();
};
