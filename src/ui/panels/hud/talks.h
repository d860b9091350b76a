// The boxes in which heroes speak. A line is typed out, and stays until the player clicks.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "ports/messages.h"
#include "ui/framework/panel.h"

class TalkBoard;

/// One speaker and one line.
class ui_talk : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Talk};

    ui_talk();

    // These wait, and end a talk that is still going on.
    void Open(const DataHero& hero, std::string content);
    void Open(std::span<const TalkContent> talklist);
    /// Lifts the box over the buttons along the foot of the screen, for a guide who speaks of them.
    void clearFoot(bool clear);
    /// Hides a word aside that still stands, as the form that it speaks of closes.
    void closeAside();
    /// While held, the next line opened is shown within a room of the screen (in pixels) that a form leaves
    /// empty, and takes only the clicks on itself: for a comment that the form does not wait for, so that it
    /// hides nothing by which the player decides and the form's buttons answer while it stands. A line that
    /// follows it, such as the officer's answer when the form is confirmed, stands at the foot as ever.
    class Aside {
    public:
        explicit Aside(engine::Rect room);
        ~Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;
    };

protected:
    void update(float seconds) override;

private:
    bool say(const DataHero* hero, std::string line);
    void place();

    engine::Widget& m_room;  // the whole screen, or the room of a comment aside
    TalkBoard& m_board;
    bool m_clicked = false;
    bool m_clearFoot = false;
    std::optional<engine::Rect> m_asideRoom;                // of the line shown
    bool m_aside = false;                                   // the line shown stands aside
    static inline std::optional<engine::Rect> s_asideRoom;  // offered to the next line
};

/// Two boards that take turns; the silent one is grey.
class ui_talks : public ui_base {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Talk};

    ui_talks();

    /// Waits, and ends a conversation that is still going on.
    void Open(std::span<const TalksContent> talks_contents);

protected:
    void update(float seconds) override;

private:
    struct Line {
        std::size_t board;
        const DataHero* hero;
        std::optional<std::string> text;  // none for a turn without words, whose board only shows the speaker
    };

    /// Plays the lines from this one on, up to one with words, which waits for a click. False when none has.
    bool speakFrom(std::size_t line);
    void speak(const Line& line);

    std::array<TalkBoard*, 2> m_boards;
    std::vector<Line> m_lines;
    std::size_t m_line = 0;
    bool m_clicked = false;
};
