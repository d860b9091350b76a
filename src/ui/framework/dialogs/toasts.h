// Messages that need no answer: the toast, the banners, the speech bubble and the blinking prompt.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "ui/framework/panel.h"

/// The toast. Each opening cancels the timers of the one before.
class ui_sysinfo : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Toast};

    ui_sysinfo();

    /// With a timeout of 0 seconds it stays until it is closed.
    void open(std::string content, int timeout);
    /// With running dots, until it is closed or a close set before comes due.
    void openDotted(std::string content);
    /// Waits for the timeout, and then closes the toast, whatever it shows by then.
    void openAsync(std::string content, int timeout);
    /// Ends both the timed close and the dots.
    void Close() override;

protected:
    void update(float seconds) override;

private:
    engine::Widget& m_image;
    engine::Label& m_text_content;
    std::string m_org_content;
    void show(const std::string& content);

    int m_dot_num = 0;
    std::optional<float> m_untilClosing;
    std::optional<float> m_untilNextDot;
};

/// A few great words on a band across the screen.
class ui_hbigword : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Toast};

    ui_hbigword();

    void Open(std::string words);
    /// Waits while band and words slide in from both sides. They stay until closed.
    void OpenAsync(std::string words);

private:
    void slideTo(float remaining);

    engine::Widget& m_bg;
    engine::Label& m_text;
};

/// The banner of something achieved.
class ui_tech_comp : public Panel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Toast};

    ui_tech_comp();

    /// Waits until it has been shown.
    void Open(std::string words);

private:
    engine::Widget& m_banner;
    engine::Label& m_text;
};

/// A line said over a point of the screen.
class ui_bubbletalk : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Message};

    ui_bubbletalk();

    /// Puts the tip of the bubble's tail there.
    void pointAt(engine::Vec2 pixel) { m_tip = pixel; }
    /// Waits for the timer. The bubble stays whole on the screen, its tail towards the point where it can.
    void open(std::string content, float timer);

private:
    void place();

    engine::Widget& m_board;
    engine::Label& m_text_h;
    engine::Widget& m_tail;
    engine::Vec2 m_tip{0, 0};
};

/// Makes its children blink for as long as it is shown.
class ui_flash : public engine::Widget {
public:
    explicit ui_flash(std::string name, float interval = 1) : Widget(std::move(name)), m_interval(interval) {}

    void play();
    void stop() { m_untilToggle.reset(); }

protected:
    void becameVisible() override { play(); }
    void becameHidden() override { stop(); }
    void update(float seconds) override;

private:
    float m_interval;
    std::optional<float> m_untilToggle;
};

enum class EVENT_ID { MASTER_DEAD = 19, HERO_DEAD = 20, GROUP_DEAD = 21 };

/// A picture of a great event, with a toast.
class ui_event : public Panel {
public:
    ui_event();

    /// Waits until it has been shown.
    void Show(EVENT_ID eventid, std::string str);
    void Close() override;

private:
    engine::Picture& m_eventimage;
    ui_sysinfo& m_uisysinfo;
};
