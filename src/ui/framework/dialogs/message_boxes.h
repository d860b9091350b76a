// The boxes that tell the player something and wait, or ask for a yes or a no.
#pragma once

#include <span>
#include <vector>

#include "ui/framework/dialog.h"

class Gauge;

/// A text that a click anywhere dismisses.
class ui_msgbox : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Message};

    ui_msgbox();

    /// Waits.
    void Open(std::string content);
    // These do not wait. Each click turns a page, and the last one closes the box.
    void Show(std::string content);
    void Show(std::vector<std::string> pages);
    /// Forgets the pages still to come.
    void Clear() { m_comingPages.clear(); }
    void OnClicked();

private:
    engine::Label* m_content;
    std::vector<std::string> m_comingPages;
};

class ui_confirm : public Dialog {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Confirm};

    ui_confirm();

    /// Waits; true for OK.
    bool Show(std::string content);

private:
    void fitQuestion();

    engine::Label& m_content;
};

/// A titled text, as long as need be, with one button.
class ui_notice : public Dialog {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Message};
    static constexpr int kWidth = 940;
    static constexpr int kHeight = 470;

    ui_notice();

    /// Waits.
    void Show(std::string title, std::string content, int width = kWidth, int height = kHeight,
              std::string btn_string = tr("COMMON.OK"));

private:
    engine::Label& m_content;
};

/// How far a download has come, with a button that gives up on it. Its owner closes it.
class ui_msgbox_progress : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Message};

    ui_msgbox_progress();

    void Open() {
        m_givenUp = false;
        reveal();
    }
    /// The player pressed Cancel since the box opened.
    bool givenUp() const { return m_givenUp; }
    void SetText(std::string text) { m_text_msg->text(std::move(text)); }
    void SetProgress(float fraction, const std::string& note);

private:
    engine::Label* m_text_msg;
    Gauge* m_progress;
    engine::Label* m_text_progress;
    bool m_givenUp = false;
};

/// The pages of a scenario's event, under a picture if there is one.
class ui_eventmsgbox : public ui_base {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Message};

    ui_eventmsgbox();

    /// Waits until the last page is clicked away.
    void Open(std::span<const std::string> contents, engine::SpriteRef picture = {});

private:
    void turnPage();

    engine::Widget* m_img_board;
    engine::Picture* m_img_content;
    engine::Label* m_text_content;
    std::vector<std::string> m_pages;
    std::size_t m_page = 0;
};

/// The scenario's introduction.
class ui_story : public Dialog {
public:
    ui_story();

    /// Waits.
    void open(std::string detail);
    void Close() override;

private:
    engine::Label& m_text_detail;
};

/// A pair of buttons at the foot of the screen. Whoever shows it polls the flags, and closes it.
class ui_yesno : public Panel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Menu};

    ui_yesno();

    void Show(bool yes, bool no);
    /// Forgets the answer as well, as showing neither button does.
    void Close() override;
    void OnYesClicked();
    void OnNoClicked();
    engine::Widget* backControl() override { return m_btnno; }

private:
    engine::Button* m_btnno;
    engine::Button* m_btnyes;
};

/// A wrapped text that scrolls when it is longer than the room it is given. The scroll view is "scroll".
engine::Label& addScrollingText(engine::Widget& column, std::string name);
