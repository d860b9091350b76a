#include "ui/panels/hud/talks.h"

#include <algorithm>
#include <utility>

#include "state/records/hero.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/texts.h"
#include "ui/panels/dialogs/hero_widgets.h"

using namespace engine;

namespace {

constexpr float kAboveFoot = 36;
// Under a box lifted over the buttons along the foot, the round ones beside the end-turn button are the
// tallest; the end-turn button stands beyond its end.
constexpr float kAboveButtons = 144;

/// The sizes of a talk board, before the box is scaled to the screen.
struct BoardLook {
    Vec2 size;
    float boardHeight;
    float faceWidth;
    float facePad;  // from the board's outer edge, and from the box's foot where the portrait stands over it
    float faceGap;  // between the portrait and the words
    float farPad;   // from the words to the other end, where the hint to click stands
    float textPad;  // above and below the words
    float nameSize;
    float textSize;
    bool nameBeforeText;      // on one line, else above it
    bool faceInside = false;  // the portrait stands within the board, else over its foot
};

/// A board of its own, with a portrait that stands before one end of it.
constexpr BoardLook kFullBoard{.size = {1020, 256},
                               .boardHeight = 208,
                               .faceWidth = 184,
                               .facePad = 28,
                               .faceGap = 24,
                               .farPad = 56,
                               .textPad = 26,
                               .nameSize = 28,
                               .textSize = 26,
                               .nameBeforeText = false};
/// A board for a word that nothing waits for, small enough to stand in a room that a form leaves empty, with
/// words as large as the form's own over two lines.
constexpr BoardLook kSideBoard{.size = {460, 112},
                               .boardHeight = 112,
                               .faceWidth = 64,
                               .facePad = 12,
                               .faceGap = 14,
                               .farPad = 40,
                               .textPad = 8,
                               .nameSize = 24,
                               .textSize = 24,
                               .nameBeforeText = false,
                               .faceInside = true};

/// Smaller than this, the words aside could hardly be read, and the box stands at the foot as ever.
constexpr float kLeastSideScale = 0.8f;

/// The size of a rectangle of screen pixels in the widget's parent.
Vec2 sizeIn(const Widget& widget, Rect pixels) {
    const Affine toScreen = widget.parent()->toScreen();
    return toScreen.unapply(pixels.max()) - toScreen.unapply(pixels.min());
}

bool holdsSideBoard(Vec2 room) {
    return std::min(room.x / kSideBoard.size.x, room.y / kSideBoard.size.y) >= kLeastSideScale;
}

void placeOnScreen(Widget& widget, Rect pixels) {
    const Vec2 size = sizeIn(widget, pixels);
    widget.at(Align::BottomLeft).size(size.x, size.y);
    widget.moveToScreen(pixels.min());
}

}  // namespace

/// A portrait that stands before one end of a board with the speaker's name and words.
class TalkBoard : public Widget {
public:
    TalkBoard(std::string name, bool portraitOnRight)
        : Widget(std::move(name)), m_portraitOnRight(portraitOnRight) {
        m_board = &addColumn("board", 4).background("board");
        m_name = &m_board->add<Label>("name").bold().color(style::kLacquer);
        m_text = &m_board->add<TypedText>("text");
        m_text->wrap().grow();
        m_hint = &m_board->add<ClickHint>();
        m_portrait = &add<Portrait>("portrait", kFullBoard.faceWidth);
        look(kFullBoard);
    }

    /// The side of the portrait, as the board is next given a look.
    TalkBoard& portraitOnRight(bool onRight) {
        m_portraitOnRight = onRight;
        return *this;
    }

    void look(const BoardLook& look) {
        const float besideFace = look.faceWidth + look.facePad + look.faceGap;
        size(look.size.x, look.size.y);
        m_board->dock(Align::Bottom, look.boardHeight);
        m_board->padding(m_portraitOnRight ? Insets{look.farPad, look.textPad, besideFace, look.textPad}
                                           : Insets{besideFace, look.textPad, look.farPad, look.textPad});
        if (look.nameBeforeText) m_board->row(look.faceGap);
        else m_board->column(4);
        m_name->fontSize(look.nameSize).hug(look.nameBeforeText);
        m_text->fontSize(look.textSize).align(look.nameBeforeText ? Align::Left : Align::TopLeft);
        if (look.nameBeforeText) m_hint->at(Align::Right, look.farPad / 2);
        else m_hint->at(Align::BottomRight, m_portraitOnRight ? besideFace - 16 : 32, look.textPad - 2);
        m_portrait->size(look.faceWidth, look.faceWidth * 1.25f);
        if (look.nameBeforeText || look.faceInside) m_portrait->at(Align::Left, look.facePad);
        else
            m_portrait->at(m_portraitOnRight ? Align::BottomRight : Align::BottomLeft, look.facePad,
                           look.facePad - 4);
    }

    void say(const DataHero* speaker, std::string line) {
        m_portrait->setHero(speaker);
        m_name->text(nameOr(speaker));
        m_text->type(std::move(line));
        setSpeaking(true);
        show();
    }

    void setSpeaking(bool speaking) {
        m_speaking = speaking;
        grey(!speaking);
        update(0);
    }

    bool finished() const { return m_text->finished(); }

private:
    void update(float) override { m_hint->visible(m_speaking && finished()); }

    bool m_portraitOnRight;
    Widget* m_board;
    Label* m_name;
    TypedText* m_text;
    Widget* m_hint;
    Portrait* m_portrait;
    bool m_speaking = false;
};

ui_talk::ui_talk()
    : Panel("talk"),
      m_room(add("room")),
      m_board(m_room.add<TalkBoard>("speaker", /*portraitOnRight=*/false)) {
    m_board.fitParent(style::kScale);
    place();
    onClick([this] { m_clicked = true; });
}

void ui_talk::clearFoot(bool clear) {
    m_clearFoot = clear;
    place();
}

ui_talk::Aside::Aside(Rect room) { s_asideRoom = room; }

ui_talk::Aside::~Aside() { s_asideRoom.reset(); }

void ui_talk::place() {
    const std::optional<Rect>& room = m_asideRoom;
    const bool aside = room && holdsSideBoard(sizeIn(m_room, *room));
    m_aside = aside;
    // Lifted over the buttons, the box turns its portrait to the right, where it rises over the empty map and
    // not over the card of a place at the top left.
    m_board.portraitOnRight(m_clearFoot && !aside).look(aside ? kSideBoard : kFullBoard);
    // A word aside takes only the clicks on itself: the form beside it goes on.
    touchable(!aside);
    if (aside) {
        placeOnScreen(m_room, *room);
        m_board.at(Align::TopLeft);  // under the caption beside which it stands
        m_board.keepOnScreen();      // of a form that stands partly beyond an edge
    } else {
        m_room.size(kAuto, kAuto).fill().position(0, 0);  // as it was before any word aside
        m_board.at(Align::Bottom, 0, m_clearFoot ? kAboveButtons : kAboveFoot);
    }
}

void ui_talk::closeAside() {
    if (m_aside && isShown()) Close();
}

void ui_talk::Open(const DataHero& hero, std::string content) { say(&hero, std::move(content)); }

void ui_talk::Open(std::span<const TalkContent> talklist) {
    for (const TalkContent& line : talklist) {
        if (!say(line.hero, line.msg)) return;
    }
}

bool ui_talk::say(const DataHero* hero, std::string line) {
    Close();
    m_clicked = false;
    m_asideRoom = std::exchange(s_asideRoom, std::nullopt);
    place();
    m_board.say(hero, std::move(line));
    return present();
}

void ui_talk::update(float) {
    if (!m_clicked || !m_board.finished()) return;
    playSound(EFFECT::BTN);
    accept();
}

ui_talks::ui_talks() : ui_base("talks") {
    background(style::kVeil).onClick([this] { m_clicked = true; });
    Widget& stage = add("stage").size(1160, 560).margin(8).fitParent(style::kScale);
    m_boards = {&stage.add<TalkBoard>("first", /*portraitOnRight=*/false),
                &stage.add<TalkBoard>("second", /*portraitOnRight=*/true)};
    m_boards[0]->at(Align::TopLeft);
    m_boards[1]->at(Align::BottomRight);
}

void ui_talks::Open(std::span<const TalksContent> talks_contents) {
    Close();
    m_lines.clear();
    for (std::size_t turn = 0; turn < talks_contents.size(); ++turn) {
        const TalksContent& words = talks_contents[turn];
        if (words.msgs.empty()) m_lines.push_back({turn % 2, words.hero, std::nullopt});
        for (const std::string& text : words.msgs) m_lines.push_back({turn % 2, words.hero, text});
    }
    for (TalkBoard* board : m_boards) board->hide();
    if (speakFrom(0)) present();
}

bool ui_talks::speakFrom(std::size_t line) {
    for (m_line = line; m_line < m_lines.size(); ++m_line) {
        speak(m_lines[m_line]);
        if (m_lines[m_line].text) return true;
    }
    return false;
}

void ui_talks::update(float) {
    if (!m_clicked || !m_boards[m_lines[m_line].board]->finished()) return;
    playSound(EFFECT::BTN);
    if (!speakFrom(m_line + 1)) accept();
}

void ui_talks::speak(const Line& line) {
    m_clicked = false;
    m_boards[1 - line.board]->setSpeaking(false);
    m_boards[line.board]->say(line.hero, line.text.value_or(""));
}
