/*
 * Turns a list of entries into columns of buttons and reports which entry was pressed. Show and
 * open both set m_awaited before fillWith, because the touch setting made there reads it. A press
 * ends in choose, which records the position, tells the listener and closes the menu when a caller
 * waits or AutoClose is set. Meanwhile update decides which greyed button's reason stands beside
 * the menu. The second menu takes its place from the first whenever it becomes visible.
 */
#include "ui/panels/hud/menu.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr float kButtonGap = 4;
constexpr float kWidestButton = 800;
constexpr float kFromEdge = 36;
constexpr float kGreyedOpacity = 0.45f;
constexpr float kWhyWidth = 560;  // at most; a short reason takes only its own room
constexpr float kWhyGap = 8;      // between the reason and the menu

bool canBePressed(const MenuButton& cell) { return cell.active && cell.interactable; }

}  // namespace

ui_dynmenu::ui_dynmenu(std::string name)
    : Panel(std::move(name)), m_board(addRow("board", kButtonGap)), m_why(add("why")) {
    m_board.background("board_dark").padding(14).fitParent(style::kScale);
    m_why.background("board_dark").padding({16, 10}).maxSize(kWhyWidth, kAuto).at(Align::BottomLeft).hide();
    m_why.pivot({1, 0.5f}).passThrough();
    m_why.add<Label>("text").wrap().align(Align::Left).color(style::kLightGold);
    // A click between two buttons is not one beside the menu, and leaves no reason standing.
    m_board.onClick([this] { m_tapped = nullptr; });
    onClick([this] {
        if (!m_touchToClose) return;
        // Set before declining, so that whoever learns of the closing can already tell a touch
        // beside the menu from a pick.
        MaskClicked = true;
        decline();
    });
}

// To let a touch beside it close this menu, call setTouchToClose after Show, since filling
// switches that off.
void ui_dynmenu::Show(std::span<const MenuButton> cells) {
    m_awaited = false;
    fillWith(cells, /*resizeButtons=*/true);
    reveal();
}

int ui_dynmenu::open(std::span<const MenuButton> cells, bool touch_to_close, bool resize_buttons) {
    m_awaited = true;
    fillWith(cells, resize_buttons);
    setTouchToClose(touch_to_close);
    // With no pressable entry and no touch to close, the wait could not end. One inactive and one
    // greyed entry, for instance, give kNoPick at once.
    if (touch_to_close || std::ranges::any_of(cells, canBePressed)) return present() ? LastBtnId : kNoPick;
    Close();
    return kNoPick;
}

void ui_dynmenu::Close() {
    // A listener serves one showing; the next user of the menu must set its own.
    OnClicked = nullptr;
    Panel::Close();
}

void ui_dynmenu::setTouchToClose(bool on) {
    m_touchToClose = on;
    // An awaited menu takes touches beside its buttons even when they do not close it; the click
    // handler then just returns.
    touchable(on || m_awaited);
}

void ui_dynmenu::fillWith(std::span<const MenuButton> cells, bool resizeButtons) {
    LastBtnId = kNoPick;
    MaskClicked = false;
    setTouchToClose(false);
    m_board.clear();
    // The reasons and m_tapped point at buttons of the old filling, so they go together with the
    // board's contents.
    m_reasons.clear();
    m_tapped = nullptr;
    m_why.hide();

    Widget* column = nullptr;
    for (int position = 0; position < std::ssize(cells); ++position) {
        const MenuButton& cell = cells[position];
        // The position still counts: of three entries with the second inactive, the buttons are
        // named 1 and 3, and the last reports 2.
        if (!cell.active) continue;
        // Only buttons fill a column: with 11 rows, 25 active entries stand as 11, 11 and 3.
        if (!column || std::ssize(column->children()) == m_rows)
            column = &m_board.addColumn("column", kButtonGap);
        Button& button = column->add<Button>(std::to_string(position + 1), cell.name);
        button.look("button_dark").color(cell.color).height(48).enabled(cell.interactable);
        button.opacity(cell.interactable ? 1 : kGreyedOpacity);
        button.onClick([this, position] { choose(position); });
        // A greyed button takes no press, but hears the finger lift: a touch screen has no pointer to hover.
        const bool explained = !cell.interactable && !cell.whyNot.empty();
        if (explained) m_reasons.emplace_back(&button, cell.whyNot);
        button.on(Gesture::Up, [this, &button, explained](const GestureEvent&) {
            m_tapped = explained ? &button : nullptr;
        });
        // The width only grows, and outlasts this filling: from 190, buttons preferring 150, 260
        // and 230 leave it at 190, 260 and 260.
        if (resizeButtons) m_buttonWidth = std::clamp(button.preferredWidth(), m_buttonWidth, kWidestButton);
    }
    for (const auto& each : m_board.children()) each->width(m_buttonWidth);
}

void ui_dynmenu::update(float) {
    const auto under =
        std::ranges::find_if(m_reasons, [](const auto& reason) { return reason.first->isHovered(); });
    const auto tapped =
        std::ranges::find(m_reasons, m_tapped, [](const auto& reason) { return reason.first; });
    // The pointer wins over the last tap. A null m_tapped matches no reason, as each holds a real
    // button.
    const auto shown = under != m_reasons.end() ? under : tapped;
    if (shown == m_reasons.end()) m_why.hide();
    else explain(shown->first, shown->second);
}

/// Beside the menu, level with the button, on the side away from the screen's edge, and whole on the screen.
void ui_dynmenu::explain(const Widget* button, const std::string& why) {
    m_why.get<Label>("text").text(why);
    const Rect board = m_board.screenRect();
    const bool onLeft = board.center().x > screenRect().center().x;
    // The gap is converted to screen units: at a scale of 1.5, 8 becomes 12.
    const float gap = kWhyGap * toScreen().xAxis.x;
    m_why.pivot({onLeft ? 1.f : 0.f, 0.5f}).show();
    m_why.moveToScreen({onLeft ? board.x - gap : board.right() + gap, button->screenRect().center().y});
    m_why.keepOnScreen();
}

void ui_dynmenu::choose(int position) {
    LastBtnId = position;
    playSound(EFFECT::BTN);
    if (const auto listener = OnClicked) listener(position);  // a copy, as it may close the menu
    if (AutoClose || m_awaited) accept();
}

uiDynMenu1::uiDynMenu1() : ui_dynmenu("dynmenu1") { board().at(Align::Right, kFromEdge); }

uiDynMenu2::uiDynMenu2() : ui_dynmenu("dynmenu2"), m_first(panel<uiDynMenu1>()) {}

void uiDynMenu2::becameVisible() {
    // The distance from this panel's right edge to the first menu's left edge, plus the gap: 1920
    // wide with that edge at 1690 gives 230 + 4 = 234.
    const float besideFirst = width() - toScreen().unapply(m_first.board().screenRect().min()).x + kButtonGap;
    board().at(Align::Right, m_first.isShown() ? besideFirst : kFromEdge);
    board().keepOnScreen();  // over the first, when that is too wide to stand beside
}

uiDynMenu3::uiDynMenu3() : ui_dynmenu("dynmenu3") {}
