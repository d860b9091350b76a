/*
 * Sets up small controls whose handlers capture the control itself and change its state in place.
 * A tab click goes through `Select`, as a caller's choice does, while an options click only
 * advances `SelectedIdx`. The cancel panel reports through `Clicked`, which `open` resets for the
 * next command.
 */
#include "ui/framework/widgets/controls.h"

#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr int kTabsInARow = 9;  // more would squeeze their captions past reading: they take two rows

}  // namespace

ui_tab::ui_tab(std::string name) : Chained(std::move(name)) { row(3); }

void ui_tab::addTab(std::string caption, Widget* page) {
    const int index = static_cast<int>(m_tabs.size());
    Button& button = add<Button>("tab" + std::to_string(index), std::move(caption));
    button.look("tab").height(44).minSize(124, 0).padding({12, 2}).onClick(
        [this, index] { Select(index, true); });
    if (page) page->hide();
    m_tabs.push_back({&button, page});
    const int count = static_cast<int>(m_tabs.size());
    // Ten tabs make five columns; eleven make six, with five buttons in the second row.
    if (count > kTabsInARow) grid((count + 1) / 2, 3);
}

// `row` takes back the grid that more than nine tabs had set. The pages stay as they are, shown or
// hidden.
void ui_tab::removeTabs() {
    m_tabs.clear();
    clear();
    row(3);
}

void ui_tab::Select(int idx, bool fireEvent) {
    if (idx < 0 || idx >= std::ssize(m_tabs)) return;
    SelectedIdx = idx;
    for (int i = 0; const Tab& tab : m_tabs) {
        const bool selected = i++ == idx;
        tab.button->look(selected ? "tab_on" : "tab");
        if (tab.page) tab.page->visible(selected);
    }
    if (fireEvent && OnSelected) OnSelected(idx);
}

ui_options::ui_options(std::string name) : Button(std::move(name)) {
    look("button_paper").onClick([this] {
        // Also keeps the modulo below from dividing by zero before `Open` has supplied options.
        if (m_options.size() < 2) return;
        SelectedIdx = (SelectedIdx + 1) % static_cast<int>(m_options.size());
        text(m_options[SelectedIdx]);
    });
}

void ui_options::Open(ui_option_param param) {
    // `at` comes before any change, so a bad default, a negative one included, throws with the old
    // state intact.
    text(param.optionlist.at(param.defaultSelected));
    SelectedIdx = param.defaultSelected;
    m_options = std::move(param.optionlist);
    enabled(param.active && m_options.size() > 1);
}

ui_btn::ui_btn(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
    on(Gesture::Down, [this](const GestureEvent&) {
        // A second Down without an Up keeps the first position, so the offset cannot add up.
        if (!m_org_pos) m_org_pos = position();
        position(*m_org_pos + Vec2{1, -1});
    });
    on(Gesture::Up, [this](const GestureEvent&) {
        if (m_org_pos) position(*m_org_pos);
        m_org_pos.reset();
    });
}

ui_pkbutton::ui_pkbutton(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
    look("button_dark").label().color(kWhite);
}

void ui_pkbutton::setSelected(bool selected) {
    m_selected = selected;
    // The glow passes through black and red, which a dark rim would lose on the red of the chosen button.
    label().outline(selected ? style::kPaper : style::kInk);
    if (!selected) label().color(kWhite);
}

void ui_pkbutton::fixedUpdate(float seconds) {
    if (!m_selected) return;
    // One channel rises at a time, by 1 a second, so the way from black to white takes about three
    // seconds before the drop back.
    if (m_c.r < 1) m_c.r += seconds;
    else if (m_c.g < 1) m_c.g += seconds;
    else if (m_c.b < 1) m_c.b += seconds;
    else m_c = kBlack;
    label().color(m_c);
}

ui_globalcancel::ui_globalcancel()
    : Panel("globalcancel"),
      m_hint(add<Label>("hint")),
      m_button(add<Button>("cancel", tr("UI.CANCEL")).icon("icon_back", 28)) {
    m_hint.background("tooltip")
        .padding({24, 10})
        .passThrough()
        .at(Align::Top, 0, 84)
        .fitParent(style::kScale);
    m_button.at(Align::BottomRight, 40, 40).fitParent(style::kScale).onClick([this] {
        Clicked = true;
        decline();
    });
}

void ui_globalcancel::keepHintClearOf(const Rect& card) {
    constexpr float kGap = 12;  // in pixels
    m_hint.position(0, m_hint.position().y);
    const Rect middle = m_hint.screenRect();
    if (middle.intersection(card).empty()) return;
    // A hint from 500 to 780 and a card from 300 to 600 give 600 + 12 - 500 = 112 pixels to the
    // right.
    const float shift =
        card.center().x < middle.center().x ? card.right() + kGap - middle.x : card.x - kGap - middle.right();
    const Affine screen = toScreen();
    // Subtracting the mapped origin turns the shift into the panel's units without the panel's own
    // offset on the screen.
    m_hint.position((screen.unapply({shift, 0}) - screen.unapply({0, 0})).x, m_hint.position().y);
}

void ui_globalcancel::open(std::string hint) {
    m_hint.visible(!hint.empty()).text(std::move(hint));
    m_hint.position(0, m_hint.position().y);
    Clicked = false;
    reveal();
}
