#include "ui/panels/hud/talks.h"

#include "state/records/hero.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/texts.h"
#include "ui/panels/dialogs/hero_widgets.h"

using namespace engine;

namespace {

constexpr float kAboveFoot = 36;
constexpr float kAboveButtons = 210;  // the end-turn button is the tallest thing there
constexpr float kBelowTopBar = 56;

}  // namespace

/// A portrait that stands before one end of a board with the speaker's name and words.
class TalkBoard : public Widget {
public:
    TalkBoard(std::string name, bool portraitOnRight) : Widget(std::move(name)) {
        constexpr float kFaceWidth = 184;
        constexpr float kBesideFace = kFaceWidth + 52;
        constexpr float kMargin = 56;
        size(1020, 256);

        Widget& board = addColumn("board", 4).dock(Align::Bottom, 208).background("board");
        board.padding(portraitOnRight ? Insets{kMargin, 26, kBesideFace, 26}
                                      : Insets{kBesideFace, 26, kMargin, 26});
        m_name = &board.add<Label>("name").fontSize(28).bold().color(style::kLacquer);
        m_text = &board.add<TypedText>("text");
        m_text->fontSize(26).wrap().align(Align::TopLeft).grow();
        m_hint = &board.add<ClickHint>().at(Align::BottomRight, portraitOnRight ? kBesideFace - 16 : 32, 24);

        m_portrait = &add<Portrait>("portrait", kFaceWidth);
        m_portrait->at(portraitOnRight ? Align::BottomRight : Align::BottomLeft, 28, 24);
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

    Label* m_name;
    TypedText* m_text;
    Widget* m_hint;
    Portrait* m_portrait;
    bool m_speaking = false;
};

ui_talk::ui_talk() : Panel("talk"), m_board(add<TalkBoard>("speaker", /*portraitOnRight=*/false)) {
    m_board.fitParent(style::kScale);
    place();
    onClick([this] { m_clicked = true; });
}

void ui_talk::clearFoot(bool clear) {
    m_clearFoot = clear;
    place();
}

ui_talk::AtTop::AtTop() { ++s_heldAtTop; }

ui_talk::AtTop::~AtTop() { --s_heldAtTop; }

void ui_talk::place() {
    if (s_heldAtTop > 0) m_board.at(Align::Top, 0, kBelowTopBar);
    else m_board.at(Align::Bottom, 0, m_clearFoot ? kAboveButtons : kAboveFoot);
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
        for (const std::string& text : talks_contents[turn].msgs)
            m_lines.push_back({turn % 2, talks_contents[turn].hero, text});
    }
    if (m_lines.empty()) return;
    for (TalkBoard* board : m_boards) board->hide();
    m_line = 0;
    speak(m_lines.front());
    present();
}

void ui_talks::update(float) {
    if (!m_clicked || !m_boards[m_lines[m_line].board]->finished()) return;
    playSound(EFFECT::BTN);
    if (++m_line < m_lines.size()) speak(m_lines[m_line]);
    else accept();
}

void ui_talks::speak(const Line& line) {
    m_clicked = false;
    m_boards[1 - line.board]->setSpeaking(false);
    m_boards[line.board]->say(line.hero, line.text);
}
