// The boxes in which heroes speak. A line is typed out, and stays until the player clicks.
#pragma once

#include <array>
#include <span>
#include <vector>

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
    /// While held, a line is shown along the top of the screen: for a comment that a form does not wait for,
    /// so that it hides none of the figures at the form's foot by which the player decides.
    class AtTop {
    public:
        AtTop();
        ~AtTop();
        AtTop(const AtTop&) = delete;
        AtTop& operator=(const AtTop&) = delete;
    };

protected:
    void update(float seconds) override;

private:
    bool say(const DataHero* hero, std::string line);
    void place();

    TalkBoard& m_board;
    bool m_clicked = false;
    bool m_clearFoot = false;
    static inline int s_heldAtTop = 0;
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
        std::string text;
    };

    void speak(const Line& line);

    std::array<TalkBoard*, 2> m_boards;
    std::vector<Line> m_lines;
    std::size_t m_line = 0;
    bool m_clicked = false;
};
