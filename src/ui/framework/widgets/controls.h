// Small controls: the tab bar, the button that cycles through options, and buttons with a look of their own.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/button.h"
#include "ui/framework/panel.h"

/// A row of buttons "tab0", "tab1"..., each of which shows its page and hides the others.
class ui_tab : public engine::Chained<ui_tab> {
public:
    explicit ui_tab(std::string name = "tabs");

    /// The page, if any, is hidden until its tab is selected.
    void addTab(std::string caption, engine::Widget* page = nullptr);
    void removeTabs();
    /// Ignores a tab that does not exist.
    void Select(int idx, bool fireEvent);

    int SelectedIdx = 0;
    std::function<void(int)> OnSelected;

private:
    struct Tab {
        engine::Button* button;
        engine::Widget* page;
    };

    std::vector<Tab> m_tabs;
};

struct ui_option_param {
    std::vector<std::string> optionlist;
    int defaultSelected = 0;
    bool active = true;
};

/// A button that shows one of several options, and the next at each click.
class ui_options : public engine::Button {
public:
    explicit ui_options(std::string name);

    /// Throws std::out_of_range when the default is not among the options.
    void Open(ui_option_param param);

    int SelectedIdx = -1;

private:
    std::vector<std::string> m_options;
};

/// A button that gives way a little under the finger.
class ui_btn : public engine::Button {
public:
    explicit ui_btn(std::string name, std::string text = {});

private:
    std::optional<engine::Vec2> m_org_pos;  // while it is pressed
};

/// A command of the duel. Its text glows from black through red and yellow to white while it is selected,
/// with a light rim that keeps it readable on the chosen button.
class ui_pkbutton : public engine::Button {
public:
    explicit ui_pkbutton(std::string name, std::string text = {});

    void setSelected(bool selected);

protected:
    void fixedUpdate(float seconds) override;

private:
    engine::Color m_c = engine::kWhite;
    bool m_selected = false;
};

/// The way out while a command waits for a target on the map. The command polls `Clicked`.
class ui_globalcancel : public Panel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Menu};

    ui_globalcancel();

    /// The hint, if any, says what the command waits for.
    void open(std::string hint = {});
    engine::Widget* backControl() override { return &m_button; }
    /// Null while no hint is in sight. Other notes at the top of the screen keep clear of it.
    const engine::Widget* shownHint() const { return m_hint.isShown() ? &m_hint : nullptr; }
    /// Moves the hint along the top, from the middle to the nearest side of a card beside it, given in
    /// pixels.
    void keepHintClearOf(const engine::Rect& card);

    bool Clicked = false;

private:
    engine::Label& m_hint;
    engine::Button& m_button;
};
