// Texts that do more than stand still: links, scrolling, typing, and translation by key.
#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

/// A text whose web links open in the player's browser.
class TextExt : public engine::Label {
public:
    explicit TextExt(std::string name, std::string text = {});
};

/// A text that is looked up by its key.
class UITextTranslate : public engine::Label {
public:
    /// `fallback` stays when the key's text is empty.
    UITextTranslate(std::string name, std::string_view Id, std::string fallback = {});

    /// Sets a text that keeps its label's size. Only a text that, broken at the label's width, stands taller
    /// than the label is wide is broken into lines and shrunk to fit (never grown); any other runs on in one
    /// line past its ends, at its size.
    static void ResetTextAttrForFix(engine::Label& txt, std::string str);
};

/// One line in a room of known width, at its own size. Too long, it is clipped at the room's edges and
/// scrolls to its end and back, resting three seconds at each end.
class ui_text : public engine::Chained<ui_text> {
public:
    ui_text(std::string name, float width);

    ui_text& text(std::string text);
    const std::string& text() const { return m_text; }
    /// Both hold from the next text on.
    ui_text& room(float width, engine::Align align = engine::Align::Left);
    /// For the size and colour of the letters.
    engine::Label& label() const { return m_label; }

    bool isOverflow() const { return m_hiddenWidth > 0; }
    /// A text that overflows switches both on.
    void setClamp(bool on) { clip(on); }
    void setScrolling(bool on);
    void resetPosistion() { m_label.position(0, 0); }

protected:
    void fixedUpdate(float seconds) override;

private:
    engine::Label& m_label;
    std::string m_text;
    float m_room;
    engine::Align m_align = engine::Align::Left;
    float m_hiddenWidth = 0;
    bool m_scrolling = false;
    float m_delay_before = 0;
    float m_delay_after = 0;
};

/// A text that appears a character at a time. Whatever stands between two tags appears with them, at once.
class TypedText : public engine::Label {
public:
    explicit TypedText(std::string name) : Label(std::move(name)) {}

    void type(std::string line);
    bool finished() const;

protected:
    void update(float seconds) override;

private:
    std::string m_line;
    std::vector<std::size_t> m_stepEnds;  // how much of the line each step shows
    float m_seconds = 0;
};

/// The bobbing arrow that asks for a click.
class ClickHint : public engine::Widget {
public:
    ClickHint();

protected:
    void update(float seconds) override;

private:
    engine::Picture& m_arrow;
    float m_seconds = 0;
};

/// A tip on a small dark plate.
class l1_ui_tips : public engine::Widget {
public:
    explicit l1_ui_tips(std::string name = "tips");

    void SetText(std::string content) { m_text.text(std::move(content)); }

private:
    engine::Label& m_text;
};
