/*
 * Keeps the latest news lines in a queue and shows a window of kRows of them. The scroll bar, the
 * wheel and each new line all move that window through showFrom, whose argument must lie between 0
 * and hiddenLines(). On the scroll bar, 0 is the oldest line and 1 the newest.
 */
#include "ui/panels/hud/message_list.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numeric.h"
#include "state/records/cfg.h"
#include "ui/panels/hud/navigator.h"

using namespace engine;
using namespace hud_style;

ui_msglist::ui_msglist() : HudPanel("msglist") {
    Widget& board = sheet().addRow("board", 8).background("hud_plate").padding({14, 8}).width(680);
    board.at(Align::BottomLeft, ui_navigator::kWidth + 2 * kMargin, kBottomBarHeight);
    Widget& lines = board.addColumn("lines").grow();
    for (int row = 0; row < kRows; ++row)
        m_texts[row] = &lines.add<Label>("line" + std::to_string(row)).fontSize(20).height(27);

    m_scrollbar = &board.add<Scrollbar>("scrollbar");
    m_scrollbar->onChange(
        [this](float value) { showFrom(toInt(static_cast<float>(hiddenLines()) * value)); });
    board.on(Gesture::Wheel, [this](const GestureEvent& event) {
        // Also keeps the division below from dividing by zero.
        if (hiddenLines() == 0) return;
        showFrom(std::clamp(m_first + (event.wheel > 0 ? -1 : 1), 0, hiddenLines()));
        m_scrollbar->setValueSilently(static_cast<float>(m_first) / static_cast<float>(hiddenLines()));
    });
    m_scrollbar->hide();
}

// Opened, the list shows its scroll bar only when it holds more lines than rows; each new line shows it.
void ui_msglist::open() {
    m_unread = 0;
    // The share of the lines in sight: 20 lines give 5 / (5 + 15) = 0.25, and five or fewer give
    // 1.
    m_scrollbar->handleSize(static_cast<float>(kRows) / static_cast<float>(kRows + hiddenLines()));
    m_scrollbar->setValueSilently(1).visible(hiddenLines() > 0);
    showFrom(hiddenLines());
    reveal();
}

void ui_msglist::addMsgItem(std::string line) {
    m_msglist.push_back(std::move(line));
    if (countOf(m_msglist) > Cfg::SYS::MSGLIST_MAX_ITEMS) m_msglist.pop_front();
    // Counted after the oldest line is dropped, so the unread never outnumber the lines still
    // held.
    if (!isShown()) m_unread = std::min(m_unread + 1, countOf(m_msglist));
    m_scrollbar->handleSize(static_cast<float>(kRows) / static_cast<float>(kRows + hiddenLines()));
    m_scrollbar->setValueSilently(1).show();
    // A new line brings the list back to its end, even if the player had scrolled up.
    showFrom(hiddenLines());
}

int ui_msglist::hiddenLines() const { return std::max(countOf(m_msglist) - kRows, 0); }

void ui_msglist::showFrom(int first) {
    m_first = first;
    // Rows past the last line are blanked, so no earlier text stays in them.
    for (int row = 0; row < kRows; ++row)
        m_texts[row]->text(first + row < countOf(m_msglist) ? m_msglist[first + row] : "");
}
